#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/world/CarDriveTrain.h"
#include "game/world/DriveTrainView.h"

// Joins the player car's drive model to what the race reads and writes of it; on the race
// car's root beside the drive model.
class CarDriveTrainView : public engine::Behaviour, public DriveTrainView {
    ENGINE_COMPONENT(CarDriveTrainView)
    float GetSpeed() const override { return Drive() ? Drive()->GetSpeed() : 0; }
    float m_speed() const override { return Drive() ? Drive()->m_speed : 0; }
    float powerFactor() const override { return Drive() ? Drive()->powerFactor : 0; }
    float brakeFactor() const override { return Drive() ? Drive()->brakeFactor : 0; }
    float steerFactor() const override { return Drive() ? Drive()->steerFactor : 0; }
    float nitroFactor() const override { return Drive() ? Drive()->nitroFactor : 0; }
    float animateSteer() const override { return Drive() ? Drive()->animateSteer : 0; }
    float initialYPos() const override { return Drive() ? Drive()->initialYPos : 0.7f; }

    void SetFactors(float power, float brake, float steer) override;
    void SetBrakeFactor(float brake) override;
    void SetFindCrashedCar(bool on) override;
    void SetSteerDisable(SteerDisable side) override;
    void SetKinematic(bool on) override;
    void SetVelocity(float x, float y, float z) override;
    void StopRotation() override;
    void SetInputControllerEnabled(bool on) override;

    // The drive model beside the view, looked up again only once it is gone: the race reads
    // the speed and the factors through the view many times a frame.
    CarDriveTrain* Drive() const {
        if (!drive_) drive_ = GetComponent<CarDriveTrain>();
        return drive_.get();
    }

private:
    mutable engine::Ref<CarDriveTrain> drive_;
};
