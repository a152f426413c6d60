/*
 * Measures the metres driven on the opposite line from the player's score while the event is being
 * measured; the last figure read stays as the result.
 */
#include "game/social/EventOppositeLine.h"

#include "game/race/PlayerScore.h"

void EventOppositeLine::Start() {
    BaseStart();
    eventType = EventType::OppositeLine;
    eventName = "OppositeLine";
    progressType = EventProgressType::text;
}

void EventOppositeLine::Update() {
    BaseUpdate();
    // The score keeps kilometres; the event counts metres.
    if (Measuring())
        oppositeLineDistance =
            (playerScore->totalOppositeLineDistance + playerScore->oppositeLineDistance) * 1000;
}

void EventOppositeLine::SetEventDescription() {
    description = Describe("در X ثانیه حداکثر مسافت ممکن در لاین مخالف باش");
    passedDescription = "مسافت در لاین مخالف";
}

void EventOppositeLine::ReloadEventData() {
    EventBase::ReloadEventData();
    oppositeLineDistance = 0;
}

float EventOppositeLine::GetEventValue() { return oppositeLineDistance; }
