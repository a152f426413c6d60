#pragma once
#include <functional>
#include <string>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/Behaviour.h"
#include "game/data/GameContext.h"

// Sounds that animations of interface elements call by name through their events. The slide
// of a game mode's button plays only while that mode is unlocked.
class UISoundPlayer : public engine::Behaviour, public engine::AnimationEventReceiver {
    ENGINE_COMPONENT(UISoundPlayer)
public:
    void PlayJopJop();
    void PlayJopJopCareer();
    void PlayJopJopEndless();
    void PlayJopJopTimeTrail();
    void PlayJopJopFreeRide();
    void PlayJopJopDailyBonus();
    void PlayCounterTick();
    void PlayAfterCrashSound();

    bool OnAnimationEvent(const std::string& functionName) override;

    static bool ModeUnlocked(const std::string& modeName);

    // What this class asks of the later layers; they install it in the game context.
    struct Port {
        // LockManager.GetUnlockLevel(lock type, name) through GameManager.lockManager; until the
        // lock table connects it every mode reads as unlocked at level 0.
        std::function<int(int lockType, const std::string& name)> getUnlockLevel;
    };
    static Port& port() { return GameContext::Current().Port<Port>(); }
};
