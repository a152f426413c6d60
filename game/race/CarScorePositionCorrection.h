#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

// Keeps a screen-space label at the screen point of an anchor in the world, at the anchor's z
// as it was when the label was made.
class CarScorePositionCorrection : public engine::Behaviour {
    ENGINE_COMPONENT(CarScorePositionCorrection)

    engine::Ref<engine::Transform> scoreWorldPos;
    float zPos = 0;

    void Awake() override;
    // The car drives on along z while a label is hidden: each showing takes the anchor's z anew.
    void OnEnable() override;
    void Start() override { Place(); }
    void Update() override { Place(); }
    void Place();
};
