#pragma once
#include "game/social/EventBase.h"

// A club event won by the highest score within the event's seconds.
class EventScore : public EventBase {
    ENGINE_COMPONENT(EventScore)
public:
    int score = 0;

    void Start() override;
    void Update() override;
    void SetEventDescription() override;
    void ReloadEventData() override;
    float GetEventValue() override;
};
