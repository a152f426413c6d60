/*
 * Closes a continue window when its countdown ends. Each enabling starts the full length anew, and
 * a coroutine alone decides the end, while Update just refreshes the label. Both use real time, so
 * a slowed game does not stretch the countdown.
 */
#include "game/race/ContinueGameCloseHandler.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Time.h"

void ContinueGameCloseHandler::OnEnable() {
    StopAllCoroutines();
    startedAt = engine::Time::realtimeSinceStartup();
    ShowSeconds();
    StartCoroutine(Countdown());
}

engine::Routine ContinueGameCloseHandler::Countdown() {
    co_await engine::WaitForSecondsRealtime{countdownSeconds};
    TimeUp();
}

double ContinueGameCloseHandler::SecondsLeft() const {
    return std::max(0.0, countdownSeconds - (engine::Time::realtimeSinceStartup() - startedAt));
}

void ContinueGameCloseHandler::Update() { ShowSeconds(); }

void ContinueGameCloseHandler::ShowSeconds() {
    // Rounded up, so 4.2 s left reads 5 and 0 appears only at the end.
    if (txtSeconds) txtSeconds->setText(std::to_string(static_cast<int>(std::ceil(SecondsLeft()))));
}

void ContinueGameCloseHandler::TimeUp() {
    engine::Time::timeScale = 1;
    if (BaseMenu* w = baseMenu.get()) w->CloseMenu();
}
