#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

// Waits for an object with a given tag to appear in the scene: run FindSceneObjectWithTag on
// any component that hosts routines, then read foundedObject. The finder must outlive its
// routine.
class SceneObjectFinder {
public:
    std::string tag;
    engine::Ref<engine::GameObject> foundedObject;

    explicit SceneObjectFinder(std::string tagValue) : tag(std::move(tagValue)) {}

    // Searches, waits 0.05 s of game time, and searches again until an object was found.
    engine::Routine FindSceneObjectWithTag();
};
