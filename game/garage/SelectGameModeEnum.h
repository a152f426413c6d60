#pragma once
#include "engine/core/Behaviour.h"
#include "game/core/StaticValues.h"

// What a game-mode tile or a direction button of the mode menu stands for.
class SelectGameModeEnum : public engine::Behaviour {
    ENGINE_COMPONENT(SelectGameModeEnum)
public:
    StaticValues::GameMode gameMode = StaticValues::GameMode::career;
    StaticValues::GameModeDirection gameModeDirection = StaticValues::GameModeDirection::oneWay;
};
