#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// What the display's countdown object shows while it is on (the display shows it for 3 s of
// real time before the race runs again, and 0.5 s more): the seconds left, 3, 2 and 1, then
// the word "go". It counts on real time from the moment it is switched on, so it runs while
// the game's clock still stands.
class ResumeCountdown : public engine::Behaviour {
    ENGINE_COMPONENT(ResumeCountdown)

    engine::Ref<engine::Text> txtSeconds;
    engine::Ref<engine::GameObject> goLabel;
    float seconds = 3;

    // The label at `elapsed` real seconds since the countdown began: "3", "2", "1", then ""
    // once the seconds are over (the word "go" shows instead).
    static std::string SecondsText(double elapsed, float seconds);

    void OnEnable() override;
    void Update() override;

private:
    void Show();
    double startedAt = 0;
};
