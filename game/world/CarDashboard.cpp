/*
 * Turns the speed, engine speed and steering held by the hand controller and drive model into
 * needle angles, label texts and a wheel rotation. Step does all the drawing: Update calls it with
 * the frame time for smooth motion, while SetAtOnce calls it so that everything lands on its
 * target immediately. The started flag gates both Update and OnEnable, so Start must have run
 * first and SetGameEnded can freeze the display.
 */
#include "game/world/CarDashboard.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/core/Time.h"
#include "game/core/SharedMenuData.h"
#include "game/world/DashboardHandController.h"
#include "game/world/DriveTrainView.h"
#include "game/world/WorldMath.h"

namespace {

std::string Fixed(float v, int decimals) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, static_cast<double>(v));
    return buf;
}

// Spherical interpolation of unit quaternions, fraction clamped to 0..1.
engine::Quaternion Slerp(engine::Quaternion a, engine::Quaternion b, float t) {
    t = WorldMath::Clamp01(t);
    float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // q and -q are the same rotation; flipping one takes the shorter way round.
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    float wa, wb;
    // Nearly equal rotations make sin(th) approach zero, so plain linear weights avoid the
    // division; the normalisation below restores unit length.
    if (d > 0.9995f) {
        wa = 1 - t;
        wb = t;
    } else {
        const float th = std::acos(d), s = std::sin(th);
        wa = std::sin((1 - t) * th) / s;
        wb = std::sin(t * th) / s;
    }
    engine::Quaternion q{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb,
                         a.w * wa + b.w * wb};
    const float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return {q.x / n, q.y / n, q.z / n, q.w / n};
}

}  // namespace

std::string CarDashboard::FormatODO(float km) { return Fixed(km, 1); }

engine::Quaternion CarDashboard::About(float angle) const {
    switch (rotationType) {
        case RotationType::X_Rotate: return engine::Quaternion::Euler(angle, 0, 0);
        case RotationType::Y_Rotate: return engine::Quaternion::Euler(0, angle, 0);
        default: return engine::Quaternion::Euler(0, 0, angle);
    }
}

void CarDashboard::Start() {
    // Zero means no separate stop was set, so the needle may travel to the full-speed angle.
    if (maxValidSpeedAngle == 0) maxValidSpeedAngle = maxSpeedAngle;
    carODO = SharedMenuData::state().ingameCar.odoMeter;
    if (!handController) handController = GetComponent<DashboardHandController>();
    SetAtOnce();
    started = true;
}

// The needles stand still while the view is disabled, so they jump to the current values instead
// of sweeping there. Before Start has run this does nothing, since Start does the same itself.
void CarDashboard::OnEnable() {
    if (started) SetAtOnce();
}

void CarDashboard::SetAtOnce() {
    // With a step of 1 these give a Slerp fraction of 100, clamped to 1, which is the target
    // itself. The normal rates must be put back afterwards, or every later frame would snap.
    speedNeedleFactor = rpmNeedleFactor = steeringWheelFactor = 100;
    speedLerped = handController ? handController->carSpeed : 0.0f;
    Step(1.0f);
    speedNeedleFactor = 3;
    rpmNeedleFactor = 2;
    steeringWheelFactor = 5;
}

void CarDashboard::Update() {
    if (!started) return;
    Step(static_cast<float>(engine::Time::deltaTime()));
}

void CarDashboard::Step(float dt) {
    if (!handController) return;
    const DashboardHandController& h = *handController;
    const float carSpeed = h.carSpeed;
    // At 40 m/s with the defaults: 40 / 80 * -260 = -130 degrees.
    float angle = carSpeed / maxSpeed * maxSpeedAngle;
    // The needle's resting stop: angles run negative, so "below" is past the stop.
    if (angle < maxValidSpeedAngle) angle = maxValidSpeedAngle;
    if (speedHand) speedHand->localRotation = About(angle);
    if (txtDigitalSpeed) txtDigitalSpeed->setText(Fixed(carSpeed * 3.6f, 0));
    if (RPMHand && h.maxRPM > 0)
        RPMHand->localRotation = Slerp(RPMHand->localRotation,
                                       About(h.currentRPM / h.maxRPM * maxRPMAngle),
                                       dt * rpmNeedleFactor);
    if (steeringWheel) {
        // Less wheel turn at higher speed: with a top speed of 50 m/s the factor is 1 up to 8.33
        // m/s, 0.8 at 18.33 and stays at 0.5 from 33.33.
        const float damp = WorldMath::Clamp((h.maxSpeed - (carSpeed - 8.33f)) / h.maxSpeed, 0.5f, 1);
        auto* d = engine::ComponentType::Cast<DriveTrainView>(h.driveTrain.get());
        const float steer = d ? d->animateSteer() : animateSteer;
        steeringWheel->localRotation = Slerp(steeringWheel->localRotation,
                                             engine::Quaternion::Euler(0, 0, steer * -30 * damp),
                                             dt * steeringWheelFactor);
    }
    if (txtClock_Dot) {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        char hh[8], mm[8];
        std::snprintf(hh, sizeof hh, "%02d", local.tm_hour);
        std::snprintf(mm, sizeof mm, "%02d", local.tm_min);
        if (txtClock_Hour) txtClock_Hour->setText(hh);
        if (txtClock_Minute) txtClock_Minute->setText(mm);
        // Shown in even seconds of game time and hidden in odd ones, which makes it blink.
        txtClock_Dot->SetActive(static_cast<long long>(engine::Time::time()) % 2 == 0);
    }
    const float distance = port().raceDistance ? port().raceDistance() : 0.0f;
    if (txtTotalODO) txtTotalODO->setText(FormatODO(carODO + distance));
    if (txtCurrentODO) txtCurrentODO->setText(FormatODO(distance));
}

void CarDashboard::SetGameEnded() {
    // Cleared first, so that neither Update nor OnEnable overwrites the zeroed instruments.
    started = false;
    if (speedHand) speedHand->localRotation = About(0);
    if (RPMHand) RPMHand->localRotation = About(0);
    if (txtDigitalSpeed) txtDigitalSpeed->setText("0");
    if (steeringWheel) steeringWheel->localRotation = engine::Quaternion::identity();
}
