#pragma once
#include <string>

#include "engine/routine/Routine.h"

// The older unload: no variant lookup and no open check. Nothing in the game calls it.
class UnloadSceneManager {
public:
    static void UnloadScene(const std::string& name);
    static engine::Routine UnloadSceneRoutine(std::string name);
};
