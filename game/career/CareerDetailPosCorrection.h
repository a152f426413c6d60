#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

class CareerPin;

// Keeps the career map's detail panel on the selected pin's place on the screen.
class CareerDetailPosCorrection : public engine::Behaviour {
    ENGINE_COMPONENT(CareerDetailPosCorrection)
public:
    engine::Ref<engine::Camera> careerCamera;
    engine::Ref<engine::Transform> detailPanel;
    engine::Ref<CareerPin> careerPinController;

    void OnEnable() override;
    void Update() override;
    void SetSunShineActive(bool on);
};
