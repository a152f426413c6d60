#pragma once

// What the crash rules call on a traffic car. The component that joins a traffic car to the
// race implements it; the crash rules find it on the traffic car's root object.
class OpponentView {
public:
    virtual ~OpponentView() = default;
    virtual bool getHittedByPlayer() const = 0;
    virtual void SetHittedByPlayer() = 0;
    virtual void SetBackCrash() = 0;
    virtual void SetLeftCrash() = 0;
    virtual void SetRightCrash() = 0;
    virtual void StopOpponent() = 0;
    virtual void SetCrashed() = 0;     // isCrashed := true
    virtual float GetSpeed() const = 0;  // signed, m/s along +z
    // After a light hit the traffic car is held: no vertical movement, no rotation, mass 50000.
    virtual void HoldBody() = 0;
    // The struck car's blink on the crashed-car layer.
    virtual void SetOpponentMeshRenderer() = 0;
};
