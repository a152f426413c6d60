#pragma once

namespace engine {
class Component;
class GameObject;
}  // namespace engine

// What the race, the cockpit and the car sound read of the player car's drive model and
// write into it, and the few body operations the crash rules need. The component that joins
// the drive model to a race car implements it; the car's parts and the race find it with
// ComponentOn.
//
// Speeds are in m/s along +z. Factors are the drive model's inputs: steer -1..1, power and
// brake 0..1.
class DriveTrainView {
public:
    enum class SteerDisable { none = 0, left = 1, right = 2 };

    virtual ~DriveTrainView() = default;

    // The first component of `go` that is a drive view, or null (also for no object). Held as
    // a component so that a weak handle to it reads null once the car is gone.
    static engine::Component* ComponentOn(engine::GameObject* go);

    virtual float GetSpeed() const = 0;  // along +z
    virtual float m_speed() const = 0;   // the body's speed
    virtual float powerFactor() const = 0;
    virtual float brakeFactor() const = 0;
    virtual float steerFactor() const = 0;
    virtual float nitroFactor() const = 0;
    virtual float animateSteer() const = 0;  // the steering as the model shows it, -1..1
    virtual float initialYPos() const = 0;   // the height the car drives at

    virtual void SetFactors(float power, float brake, float steer) = 0;
    virtual void SetBrakeFactor(float brake) = 0;
    virtual void SetFindCrashedCar(bool on) = 0;
    virtual void SetSteerDisable(SteerDisable side) = 0;

    // The car's body and its input controller.
    virtual void SetKinematic(bool on) = 0;
    virtual void SetVelocity(float x, float y, float z) = 0;
    virtual void StopRotation() = 0;
    virtual void SetInputControllerEnabled(bool on) = 0;
};
