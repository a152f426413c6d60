#pragma once
#include "game/social/EventBase.h"

// A club event won by the most near misses within the event's seconds.
class EventNearMiss : public EventBase {
    ENGINE_COMPONENT(EventNearMiss)
public:
    int nearMissCount = 0;

    void Start() override;
    void Update() override;
    void SetEventDescription() override;
    void ReloadEventData() override;
    float GetEventValue() override;
};
