/*
 * Each frame turns the player's input into the drive train's steering, power and brake factors,
 * smoothing the steering through steerValue. Nothing is written during the hold-off.
 */
#include "game/world/TouchUserController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/core/StaticValues.h"

using engine::Input;
using engine::Mathf;

void TouchUserController::Update() {
    if (!driveTrain || InHoldOff(instanciateTime)) return;
    float dt = static_cast<float>(engine::Time::deltaTime());
    float speed = driveTrain->GetSpeed();
    // With a car steering of 350, the limit is 150 up to 8.33 m/s, 250 at about 18 m/s and 350
    // from 27.8 m/s.
    driveTrain->maxSteer = Mathf::Clamp((speed - 8.333334f) / 19.444445f, 0, 1) * (maxSteer - 150) + 150;
    using CT = Setting::ControlType;
    switch (StaticValues::controlType) {
    case CT::tilt:
    case CT::auto_tilt: {
        engine::Vector3 acc = Input::acceleration();
        float a = acc == engine::Vector3::zero() ? 0 : acc.x;
        // A small reading counts as zero only when it also barely differs from the last one, which
        // filters out sensor jitter.
        if (std::fabs(a) < 0.02f && std::fabs(a - lastAngle) < 0.005f) a = 0;
        lastAngle = a;
        float s = StaticValues::sensivity;
        // At sensivity 1, a scaled tilt of 7 gives t = 0.75 and a steering target of 0.5. At
        // sensivity 2 the same tilt gives full steering.
        float t = Mathf::InverseLerp(-fullTiltAngle / s, fullTiltAngle / s, a * 90);
        steerValue = Mathf::MoveTowards(steerValue, 2 * t - 1, dt * 12);
        break;
    }
    case CT::touch:
    case CT::auto_touch: {
        float h = Input::GetAxis("Horizontal");
        if (std::fabs(h) < 0.05f) h = 0;
        steerValue = Mathf::Lerp(steerValue, h, dt * 12);
        break;
    }
    }
    driveTrain->steerFactor = steerValue;
    driveTrain->powerFactor = Input::GetAxis("Vertical");
    float b = Input::GetAxis("Jump");
    // Braking cuts the throttle even while lockBrake holds the brake itself at 0.
    if (b > 0.1f) driveTrain->powerFactor = 0;
    driveTrain->brakeFactor = driveTrain->lockBrake ? 0 : b;
    if (lightController) lightController->SetBrakeLight(b);
}
