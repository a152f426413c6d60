#pragma once
#include "game/social/EventBase.h"

// A club event won by the highest mean speed within the event's seconds, sampled five times a second.
class EventAverageSpeed : public EventBase {
    ENGINE_COMPONENT(EventAverageSpeed)
public:
    float averageSpeed = 0;  // m/s
    int averageSpeedCounter = 1;
    float lastCheckTime = 0;
    // Carried by the kind's template; nothing reads them.
    float neededDistance = 0, desiredAverageSpeed = 0, remainDistance = 0;
    int checkPointNumber = 0;
    float checkPointTime = 0;

    void Start() override;
    void Update() override;
    void SetEventDescription() override;
    void ReloadEventData() override;
    float GetEventValue() override;
};
