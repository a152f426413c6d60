#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/Car.h"
#include "game/world/CarDriveTrain.h"

// The test bench of "AccelerationScene": builds one car as a race car without touch controls
// and measures its 0-100 km/h time and its braking time and distance from 100 km/h.
class CarAcceleration : public engine::Behaviour {
    ENGINE_COMPONENT(CarAcceleration)
    engine::Ref<engine::GameObject> playerPos;
    engine::Ref<engine::Text> txtSpeed, txtTimer, txtSpeed2, txtTimer2, txtBrakeDistance, txtBrakeTime;
    engine::Ref<CarDriveTrain> driveTrain;
    int carId = -1;
    float timer = 0;
    float speed = 0;  // km/h
    bool started = false;
    engine::Ref<engine::GameObject> car;
    bool speedOver100 = false;
    bool stoped = false;
    float brakeDistance = 0;
    float distance = 0;
    float brakeTimer = 0;
    // The time at which 100 km/h was first reached in the last test (s), -1 before.
    float zeroTo100Time = -1;

    void CreateNewCar();
    // Builds the bench car from a loaded record (CreateNewCar's second half).
    void BuildBenchCar(const Car& record);
    void StartTest();
    void ForceStop();
    void btn_Garage_Click();
    void Update() override;

private:
    static void Show(engine::Ref<engine::Text>& t, float value, int decimals);
};
