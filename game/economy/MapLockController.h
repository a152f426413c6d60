#pragma once
#include "game/economy/ItemLockController.h"

// The lock overlay of a map tile: the map with the tile's light.
class MapLockController : public ItemLockController {
    ENGINE_COMPONENT(MapLockController)
public:
    SceneLoading::Map map = SceneLoading::Map::map1;
    SceneLoading::Light light = SceneLoading::Light::day;

    MapLockController() { lockType = LockManager::LockType::map; }
    void CheckMapLockState(SceneLoading::Map newMap) override;
};
