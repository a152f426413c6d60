#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/ui/BaseMenu.h"

// The countdown of a continue window: it runs in real time from the moment it is switched
// on and, at its end, closes the window it serves.
class ContinueGameCloseHandler : public engine::Behaviour {
    ENGINE_COMPONENT(ContinueGameCloseHandler)

    engine::Ref<BaseMenu> baseMenu;  // the window to close
    float countdownSeconds = 5;      // the countdown's length, real time

    void OnEnable() override;
    void OnDisable() override { StopAllCoroutines(); }
    void TimeUp();

private:
    engine::Routine Countdown();
};
