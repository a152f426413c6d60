#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

// A tile of the career map that slides into place once the career reaches its stage.
class TileSnapper : public engine::Behaviour {
    ENGINE_COMPONENT(TileSnapper)
public:
    int tileSnapAtLevel = 1;
    engine::Vector3 finalTilePos;
    float snapSpeed = 0.7f;
    engine::Ref<engine::Transform> myTransform;
    engine::Vector3 standUpPos;
    engine::Vector3 speed;
    bool smoothDamping = false;

    void Start() override;
    void Update() override;
};
