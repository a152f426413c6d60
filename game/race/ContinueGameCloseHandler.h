#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/ui/BaseMenu.h"

// The countdown of a continue window: it runs in real time from the moment it is switched
// on and, at its end, closes the window it serves. A label, when given, shows the whole
// seconds left.
class ContinueGameCloseHandler : public engine::Behaviour {
    ENGINE_COMPONENT(ContinueGameCloseHandler)

    engine::Ref<BaseMenu> baseMenu;  // the window to close
    float countdownSeconds = 5;      // the countdown's length, real time
    engine::Ref<engine::Text> txtSeconds;

    void OnEnable() override;
    void OnDisable() override { StopAllCoroutines(); }
    void Update() override;
    void TimeUp();
    // The real seconds left of the running countdown.
    double SecondsLeft() const;

private:
    engine::Routine Countdown();
    void ShowSeconds();
    double startedAt = 0;
};
