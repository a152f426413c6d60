#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/anim/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"

class CareerBase;

// A stage's pin on the career map: locked, passed, or easy, hard or very hard for the selected
// car, with the key mark once the bonus was earned.
class CareerPin : public engine::Behaviour {
    ENGINE_COMPONENT(CareerPin)
public:
    engine::Ref<CareerBase> careerController;
    engine::Ref<engine::MeshRenderer> pinMeshRenderer;
    engine::Ref<engine::GameObject> lockPin, keyPin;
    float carPower = 0;
    engine::Ref<engine::Animator> pinAnim;
    engine::Ref<engine::GameObject> sunShineObject;
    engine::Ref<engine::Image> sunShineImage;
    engine::Color easyModeColor{0.3f, 0.85f, 0.35f, 1}, hardModeColor{1, 0.6f, 0.1f, 1},
        superHardColor{0.9f, 0.15f, 0.15f, 1}, passedColor{0.35f, 0.55f, 1, 1};

    void OnEnable() override;
    void SetSunShineActive(bool on);

private:
    engine::Routine SetLook();
};
