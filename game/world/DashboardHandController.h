#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class DriveTrainView;

// The player car's simulated gearbox: turns the car's speed into a gear and an engine speed
// for the dashboard, the driver's hands and the car sound. Speeds in m/s.
class DashboardHandController : public engine::Behaviour {
    ENGINE_COMPONENT(DashboardHandController)

    engine::Ref<engine::Component> driveTrain;  // a DriveTrainView
    float minRPM = 1000;
    float maxRPM = 7000;
    float shiftRPM = 4000;
    float maxSpeed = 50;
    float reduceSpeedBeforeShifting = 1.5f;
    // The upper end of each gear as a fraction of maxSpeed, rising.
    std::vector<float> gearSpeedRatio{0.2f, 0.36f, 0.52f, 0.68f, 0.84f, 1.0f};
    float currentRPM = 0;
    int gearIndex = 0;
    int startGearIndex = 0;
    float carSpeed = 0;
    float minGearSpeed = 0;
    float maxGearSpeed = 0;
    bool started = false;

    void Start() override;
    void Update() override;

    float GetMinGearSpeed(int i) const;
    float GetMaxGearSpeed(int i) const;
    int GetGearIndex(float speed) const;
    // After a crash the gearbox starts again from its start gear.
    void SetCarCrashed();
    // One step of the gearbox at a speed (the per-frame step's body).
    void Step(float speed);
    // Sets the gear for a speed and takes its band.
    void InitGear(float speed);

private:
    void TakeBand(int i);
};
