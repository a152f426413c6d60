#include "game/race/ContinueGameCloseHandler.h"

#include "engine/core/Time.h"

void ContinueGameCloseHandler::OnEnable() {
    StopAllCoroutines();
    StartCoroutine(Countdown());
}

engine::Routine ContinueGameCloseHandler::Countdown() {
    co_await engine::WaitForSecondsRealtime{countdownSeconds};
    TimeUp();
}

void ContinueGameCloseHandler::TimeUp() {
    engine::Time::timeScale = 1;
    if (BaseMenu* w = baseMenu.get()) w->CloseMenu();
}
