#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "game/world/CarDriveTrain.h"
#include "game/world/DriveTrainView.h"

// Joins the race car's drive model, body and input controllers to the race: what the score,
// the crash rules, the cockpit, the sound and the cameras read and write of the car.
class CarDriveTrainLink : public engine::Behaviour, public DriveTrainView {
    ENGINE_COMPONENT(CarDriveTrainLink)

    engine::Ref<CarDriveTrain> driveTrain;
    engine::Ref<engine::Rigidbody> body;

    void Awake() override;

    CarDriveTrain* drive() const { return driveTrain.get(); }
    float GetSpeed() const override { return drive() ? drive()->GetSpeed() : 0.0f; }
    float m_speed() const override { return drive() ? drive()->m_speed : 0.0f; }
    float powerFactor() const override { return drive() ? drive()->powerFactor : 0.0f; }
    float brakeFactor() const override { return drive() ? drive()->brakeFactor : 0.0f; }
    float steerFactor() const override { return drive() ? drive()->steerFactor : 0.0f; }
    float nitroFactor() const override { return drive() ? drive()->nitroFactor : 0.0f; }
    float animateSteer() const override { return drive() ? drive()->animateSteer : 0.0f; }
    float initialYPos() const override { return drive() ? drive()->initialYPos : 0.0f; }
    void SetFactors(float power, float brake, float steer) override;
    void SetBrakeFactor(float brake) override;
    void SetFindCrashedCar(bool on) override;
    void SetSteerDisable(SteerDisable side) override;
    void SetKinematic(bool on) override;
    void SetVelocity(float x, float y, float z) override;
    void StopRotation() override;
    void SetInputControllerEnabled(bool on) override;
};
