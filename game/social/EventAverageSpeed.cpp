/*
 * Keeps a running mean of the car's speed while the base class's race clock runs and gives it in
 * km/h as the event's value.
 */
#include "game/social/EventAverageSpeed.h"

#include "engine/core/Time.h"
#include "game/race/PlayerScore.h"
#include "game/world/DriveTrainView.h"

void EventAverageSpeed::Start() {
    BaseStart();
    eventType = EventType::AverageSpeed;
    eventName = "AverageSpeed";
    progressType = EventProgressType::text_float;
}

void EventAverageSpeed::Update() {
    // Runs first, so the frame on which time runs out takes no sample.
    BaseUpdate();
    if (!Measuring()) return;
    const float now = static_cast<float>(engine::Time::time());
    if (now - lastCheckTime <= 0.2f) return;
    lastCheckTime = now;
    if (DriveTrainView* drive = playerScore->drive()) {
        const int n = averageSpeedCounter;
        // n counts the sample being added, so no list is needed: speeds of 10, 20 and 30 give 10,
        // then (10 * 1 + 20) / 2 = 15, then (15 * 2 + 30) / 3 = 20.
        averageSpeed = (averageSpeed * (n - 1) + drive->GetSpeed()) / n;
        averageSpeedCounter = n + 1;
    }
}

void EventAverageSpeed::SetEventDescription() {
    description = Describe("در X ثانیه حداکثر میانگین سرعت ممکن رو ثبت کن");
    passedDescription = "میانگین سرعت";
}

void EventAverageSpeed::ReloadEventData() {
    EventBase::ReloadEventData();
    averageSpeed = 0;
    lastCheckTime = 0;
    averageSpeedCounter = 1;
}

// km/h
float EventAverageSpeed::GetEventValue() { return averageSpeed * 3.6f; }
