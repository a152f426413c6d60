/*
 * Turns animation events into calls on the game's sound controller. OnAnimationEvent matches the
 * event's function name to one of the Play methods, and those for locked modes ask ModeUnlocked
 * before they play the slide. While the game state holds no sound controller, the calls do
 * nothing.
 */
#include "game/ui/UISoundPlayer.h"

#include "game/core/GameManager.h"
#include "game/core/StaticValues.h"
#include "game/ui/GameSoundController.h"

namespace {
GameSoundController* Sound() { return GameManager::state().soundManager.get(); }
}  // namespace

bool UISoundPlayer::ModeUnlocked(const std::string& modeName) {
    // Without an installed port the level is 0, so the mode passes as long as careerNumber is not
    // negative.
    const int level = port().getUnlockLevel ? port().getUnlockLevel(1, modeName) : 0;
    return StaticValues::careerNumber >= level;
}

void UISoundPlayer::PlayJopJop() {
    if (auto* s = Sound()) s->PlaySlide();
}
void UISoundPlayer::PlayJopJopCareer() { PlayJopJop(); }
void UISoundPlayer::PlayJopJopEndless() {
    if (ModeUnlocked("endless oneWay")) PlayJopJop();
}
void UISoundPlayer::PlayJopJopTimeTrail() {
    if (ModeUnlocked("timeTrail oneWay")) PlayJopJop();
}
void UISoundPlayer::PlayJopJopFreeRide() {
    if (ModeUnlocked("freeRide oneWay")) PlayJopJop();
}
void UISoundPlayer::PlayJopJopDailyBonus() {
    if (ModeUnlocked("dailyBonus")) PlayJopJop();
}
void UISoundPlayer::PlayCounterTick() {
    if (auto* s = Sound()) s->PlayCounterTick();
}
void UISoundPlayer::PlayAfterCrashSound() {
    if (auto* s = Sound()) s->PlayAfterCrashResume();
}

// The result tells whether the name was known, not whether a sound was heard: a locked mode's
// event still returns true.
bool UISoundPlayer::OnAnimationEvent(const std::string& f) {
    if (f == "PlayJopJop") PlayJopJop();
    else if (f == "PlayJopJopCareer") PlayJopJopCareer();
    else if (f == "PlayJopJopEndless") PlayJopJopEndless();
    else if (f == "PlayJopJopTimeTrail") PlayJopJopTimeTrail();
    else if (f == "PlayJopJopFreeRide") PlayJopJopFreeRide();
    else if (f == "PlayJopJopDailyBonus") PlayJopJopDailyBonus();
    else if (f == "PlayCounterTick") PlayCounterTick();
    else if (f == "PlayAfterCrashSound") PlayAfterCrashSound();
    else return false;
    return true;
}
