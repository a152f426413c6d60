/*
 * Works the label out afresh from the start time on each update and keeps no running count, so
 * uneven frames add no drift.
 */
#include "game/race/ResumeCountdown.h"

#include <cmath>
#include <string>

#include "engine/core/Time.h"

std::string ResumeCountdown::SecondsText(double elapsed, float seconds) {
    const double left = seconds - elapsed;
    if (left <= 0) return "";
    // Rounds up: of 3 seconds, 0.4 elapsed leaves 2.6 and shows "3".
    return std::to_string(static_cast<int>(std::ceil(left)));
}

void ResumeCountdown::OnEnable() {
    startedAt = engine::Time::unscaledTime();
    Show();
}

void ResumeCountdown::Update() { Show(); }

void ResumeCountdown::Show() {
    const std::string text = SecondsText(engine::Time::unscaledTime() - startedAt, seconds);
    if (txtSeconds) {
        if (txtSeconds->text() != text) txtSeconds->setText(text);
        txtSeconds->gameObject()->SetActive(!text.empty());
    }
    if (goLabel) goLabel->SetActive(text.empty());
}
