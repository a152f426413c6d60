#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/data/GameContext.h"

class DashboardHandController;

// The cockpit's instruments in the driver's-seat view: speed and engine-speed needles, the
// digital speed, the clock, the odometers and the steering wheel. Enabled only in that view.
class CarDashboard : public engine::Behaviour {
    ENGINE_COMPONENT(CarDashboard)

    enum class RotationType { X_Rotate = 0, Y_Rotate = 1, Z_Rotate = 2 };

    engine::Ref<DashboardHandController> handController;
    RotationType rotationType = RotationType::Z_Rotate;
    float maxSpeed = 80;  // m/s at full needle
    float maxSpeedAngle = -260;
    float maxValidSpeedAngle = 0;
    engine::Ref<engine::Transform> speedHand, RPMHand, steeringWheel;
    engine::Ref<engine::Text> txtDigitalSpeed;
    engine::Ref<engine::GameObject> txtClock_Dot;
    engine::Ref<engine::Text> txtClock_Hour, txtClock_Minute, txtTotalODO, txtCurrentODO;
    float maxRPMAngle = -240;
    engine::Ref<engine::GameObject> lightUp;
    bool started = false;
    float carODO = 0;  // km, the car's odometer when the race began
    int speedNeedleFactor = 3, rpmNeedleFactor = 2, steeringWheelFactor = 5;
    float speedLerped = 0;
    float dampSpeed = 0;

    // The steering as the drive model shows it, -1..1.
    float animateSteer = 0;

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void SetGameEnded();
    void EnableLightUp() { if (lightUp) lightUp->SetActive(true); }
    void DisableLightUp() { if (lightUp) lightUp->SetActive(false); }

    // The odometer labels, km with one decimal: the car's total and this race's.
    static std::string FormatODO(float km);

private:
    void SetAtOnce();
    void Step(float dt);
    engine::Quaternion About(float angle) const;

public:
    // What this class asks of the later layers; they install it in the game context.
    struct Port {
        // ---- hooks ----------------------------------------------------------------------------
        // The race distance so far in km; 0 outside a race (the race's score keeper connects it).
        std::function<float()> raceDistance;
    };
    static Port& port() { return GameContext::Current().Port<Port>(); }
};
