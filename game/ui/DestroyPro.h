#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

// Destroys an object after a wait of game time, on the resource manager's object, which
// outlives scene changes: the destroy happens even when the caller's scene is gone.
class DestroyPro {
public:
    static void Destroy(engine::GameObject* gameObject, float waitTime);
    static engine::Routine DestroyHandler(engine::Ref<engine::GameObject> gameObject, float time);
};
