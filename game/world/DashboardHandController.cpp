/*
 * Keeps a current gear with its speed band and moves it by at most one gear per step. Start sets
 * the top speed before choosing the gear, because the bands are fractions of it; Update then feeds
 * the car's speed to Step, which shifts or computes the engine speed.
 */
#include "game/world/DashboardHandController.h"

#include <algorithm>

#include "game/core/SharedMenuData.h"
#include "game/core/StaticValues.h"
#include "game/world/DriveTrainView.h"

float DashboardHandController::GetMinGearSpeed(int i) const {
    const int count = static_cast<int>(gearSpeedRatio.size());
    if (i >= 1 && i < count) return maxSpeed * gearSpeedRatio[i - 1];
    return 0;
}

float DashboardHandController::GetMaxGearSpeed(int i) const {
    const int count = static_cast<int>(gearSpeedRatio.size());
    if (i < 0 || count == 0) return -1;
    return maxSpeed * gearSpeedRatio[std::min(i, count - 1)];
}

// A positive start gear skips the search. With a top speed of 50, 15 m/s falls in gear 1 (above
// 10, up to 18). A speed of 0 matches no band and gives -1, whose upper end of -1 makes the next
// Step shift up into gear 0.
int DashboardHandController::GetGearIndex(float speed) const {
    if (startGearIndex > 0) return startGearIndex;
    const int count = static_cast<int>(gearSpeedRatio.size());
    for (int i = 0; i < count; ++i)
        if (speed > GetMinGearSpeed(i) && speed <= GetMaxGearSpeed(i)) return i;
    return -1;
}

void DashboardHandController::TakeBand(int i) {
    minGearSpeed = GetMinGearSpeed(i);
    maxGearSpeed = GetMaxGearSpeed(i);
}

void DashboardHandController::InitGear(float speed) {
    gearIndex = GetGearIndex(speed);
    TakeBand(gearIndex);
}

void DashboardHandController::Start() {
    if (!driveTrain) driveTrain = DriveTrainView::ComponentOn(gameObject());
    if (SharedMenuData::state().ingameCar.maxSpeed > 0) maxSpeed = SharedMenuData::state().ingameCar.maxSpeed;
    auto* d = engine::ComponentType::Cast<DriveTrainView>(driveTrain.get());
    InitGear(d ? d->GetSpeed() : 0.0f);
    started = true;
}

void DashboardHandController::SetCarCrashed() {
    gearIndex = startGearIndex;
    TakeBand(gearIndex);
}

void DashboardHandController::Update() {
    if (!started) return;
    auto* d = engine::ComponentType::Cast<DriveTrainView>(driveTrain.get());
    Step(d ? d->GetSpeed() : 0.0f);
}

void DashboardHandController::Step(float speed) {
    carSpeed = speed;
    // During a race the gearbox never sees less than 8.3333 m/s, which is 30 km/h.
    if (StaticValues::isGameRunning) carSpeed = std::max(carSpeed, 8.3333f);
    const int count = static_cast<int>(gearSpeedRatio.size());
    // Shifting down waits until the speed is below the band by a margin, which prevents flipping
    // at the border: gear 2 is entered above 18 but left at 16.5.
    if (carSpeed <= minGearSpeed - reduceSpeedBeforeShifting) {
        const int old = gearIndex;
        TakeBand(gearIndex - 1);
        gearIndex -= 1;
        currentRPM = old == 1 ? minRPM : shiftRPM;
    } else if (carSpeed <= maxGearSpeed) {
        const float base = gearIndex <= 0 ? minRPM : shiftRPM;
        const float span = maxGearSpeed - minGearSpeed;
        // In gear 2 (18 to 26), 22 m/s gives 4000 + 0.5 * 3000 = 5500.
        currentRPM = base + (span > 0 ? (carSpeed - minGearSpeed) / span : 0) * (maxRPM - base);
    } else if (gearIndex < count - 1) {
        TakeBand(gearIndex + 1);
        gearIndex += 1;
        currentRPM = shiftRPM;
    }
}
