/*
 * Looks a map tile up under its combined name, such as "map1 day".
 */
#include "game/economy/MapLockController.h"

void MapLockController::CheckMapLockState(SceneLoading::Map newMap) {
    map = newMap;
    CheckItemLockState(LockManager::MapName(map) + " " + LockManager::LightName(light));
}
