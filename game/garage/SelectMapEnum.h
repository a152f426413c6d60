#pragma once
#include "engine/core/Behaviour.h"
#include "game/core/SceneLoading.h"

// What a map button or a light button of the map menu stands for.
class SelectMapEnum : public engine::Behaviour {
    ENGINE_COMPONENT(SelectMapEnum)
public:
    SceneLoading::Map mapName = SceneLoading::Map::map1;
    SceneLoading::Light light = SceneLoading::Light::day;
};
