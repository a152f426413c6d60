#pragma once
#include "game/social/EventBase.h"

// A club event won by the longest distance driven on the oncoming side within the event's seconds.
class EventOppositeLine : public EventBase {
    ENGINE_COMPONENT(EventOppositeLine)
public:
    float oppositeLineDistance = 0;  // m

    void Start() override;
    void Update() override;
    void SetEventDescription() override;
    void ReloadEventData() override;
    float GetEventValue() override;
};
