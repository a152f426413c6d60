#include "game/race/ContinueGameCloseHandler.h"

#include "engine/core/Time.h"
#include "game/race/ContinueWindow.h"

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
    if (auto* w = dynamic_cast<ContinueWindow*>(baseMenu.get())) w->CloseMenu();
}
