#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Moves the chosen parts of a traffic car between the layers "Opponent" (alive) and
// "CrashedCar" (a crash the other traffic drives through).
class CrashedCarController : public engine::Behaviour {
    ENGINE_COMPONENT(CrashedCarController)
    std::vector<engine::Ref<engine::GameObject>> objectToBeCrashedCar;

    void SetCrashCarLayer();
    void SetLiveLayer();
};
