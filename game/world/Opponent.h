#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// One car of the traffic pool: free while its object is inactive.
class Opponent {
public:
    engine::Ref<engine::GameObject> gameobject;
    engine::Ref<engine::Transform> transform;
};
