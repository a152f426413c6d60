#include "game/social/EventScore.h"

#include <cmath>

#include "game/race/PlayerScore.h"

void EventScore::Start() {
    BaseStart();
    eventType = EventType::Score;
    eventName = "Score";
    progressType = EventProgressType::none;
}

void EventScore::Update() {
    BaseUpdate();
    if (!Measuring()) return;
    // A score beyond the range of a whole number keeps the last one that fits.
    const float s = std::trunc(playerScore->score);
    if (s >= 0 && s < 2147483520.0f) score = static_cast<int>(s);
}

void EventScore::SetEventDescription() {
    description = Describe("در X ثانیه بیشترین امتیاز رو جمع کن");
    passedDescription = "";
}

void EventScore::ReloadEventData() {
    EventBase::ReloadEventData();
    score = 0;
}

float EventScore::GetEventValue() { return static_cast<float>(score); }
