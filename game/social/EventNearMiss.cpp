/*
 * Copies the player's near-miss count into the event while it is being measured, so the last count
 * read stays as the result when measuring ends.
 */
#include "game/social/EventNearMiss.h"

#include "game/race/PlayerScore.h"

void EventNearMiss::Start() {
    BaseStart();
    // Set after BaseStart so that this kind's own values stand.
    eventType = EventType::NearMiss;
    eventName = "NearMiss";
    progressType = EventProgressType::text;
}

void EventNearMiss::Update() {
    BaseUpdate();
    if (Measuring()) nearMissCount = playerScore->nearMissCount;
}

void EventNearMiss::SetEventDescription() {
    description = Describe("در X ثانیه بیشترین تعداد حرکت مویی رو بزن");
    passedDescription = "تعداد حرکت مویی";
}

void EventNearMiss::ReloadEventData() {
    EventBase::ReloadEventData();
    nearMissCount = 0;
}

float EventNearMiss::GetEventValue() { return static_cast<float>(nearMissCount); }
