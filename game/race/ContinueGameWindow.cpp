/*
 * Holds what the continue windows share: their labels, the countdown and the closing steps.
 * MakeParts creates the parts, and ShowPriceAndStart fills in the texts and sets the countdown
 * going. When a payment fails, the flags started and noCoinStoped let Update resume the offer
 * later. The closing coroutines are awaited by the derived windows, which destroy the object
 * afterwards.
 */
#include "game/race/ContinueGameWindow.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "game/core/SharedMenuData.h"
#include "game/core/StaticValues.h"
#include "game/race/CameraMoveStrike.h"
#include "game/race/ContinueGameCloseHandler.h"
#include "game/race/LevelController.h"
#include "game/race/RaceAnimator.h"
#include "game/race/RaceText.h"

void ContinueGameWindow::MakeParts(engine::GameObject* panel, engine::GameObject* priceParent,
                                   const std::string& description) {
    using engine::GameObject;
    panelAnim = panel;
    txtDescription = GameObject::Create("txtDescription", priceParent)->AddComponent<PersianText>();
    txtDescription->persianText = description;
    txtNeededKey = GameObject::Create("txtNeededKey", priceParent)->AddComponent<engine::Text>();
    txtTotalOwnedKey = GameObject::Create("txtTotalOwnedKey", panel)->AddComponent<engine::Text>();
    GameObject* timeline = GameObject::Create("TimeLine", panel);
    // Switched off before the handler is added, because the handler's OnEnable starts the
    // countdown; it should run only from ShowPriceAndStart on.
    timeline->SetActive(false);
    auto* close = timeline->AddComponent<ContinueGameCloseHandler>();
    close->baseMenu = this;
    timeLineAnim = close;
}

void ContinueGameWindow::ShowPriceAndStart(bool showPrice) {
    if (showPrice) {
        const std::string price = std::to_string(neededGoldCoin);
        if (txtDescription) {
            std::string text = txtDescription->persianText;
            // Only the first X is replaced: at a price of 4 it becomes "4". A text without an X is
            // passed on unchanged.
            if (auto at = text.find('X'); at != std::string::npos) text.replace(at, 1, price);
            txtDescription->SetPersianText(text);
        }
        if (txtNeededKey) txtNeededKey->setText("×" + price);
    }
    if (txtTotalOwnedKey) txtTotalOwnedKey->setText(RaceText::N0(StaticValues::goldCoinNo));
    started = true;
    if (timeLineAnim) {
        SetCountdownRunning(true);
        timeLineAnim->gameObject()->SetActive(true);
    }
}

void ContinueGameWindow::Update() {
    // All three conditions together mean that the window was halted for lack of coins and is now
    // on top again. Clearing noCoinStoped makes the restart happen once, and n = 0 lets the
    // buttons work again.
    if (!started && noCoinStoped && SharedMenuData::state().topMenuName == "ContinueAfterCrash") {
        started = true;
        noCoinStoped = false;
        StartCoroutine(ReloadTimeLineAnim());
        n = 0;
    }
}

void ContinueGameWindow::SetCountdownRunning(bool on) {
    if (!timeLineAnim) return;
    timeLineAnim->setEnabled(on);
    // The countdown's picture, when it has one, stands and restarts with it.
    if (auto* picture = timeLineAnim->gameObject()->GetComponent<engine::Animator>())
        picture->setEnabled(on);
}

// Switching the countdown's object off and on makes its OnEnable run again, which restarts the
// full time. The coroutine belongs to the window, not to that object, so it survives the
// switch-off.
engine::Routine ContinueGameWindow::ReloadTimeLineAnim() {
    if (!timeLineAnim) co_return;
    SetCountdownRunning(true);
    timeLineAnim->gameObject()->SetActive(false);
    // Real time matters here: at a time scale of a thousandth, 0.01 s of game time would last 10
    // real seconds.
    co_await engine::WaitForSecondsRealtime{0.01};
    if (timeLineAnim) timeLineAnim->gameObject()->SetActive(true);
}

void ContinueGameWindow::CountdownOff() { SetCountdownRunning(false); }

void ContinueGameWindow::Click1() const {
    if (port().playClick1) port().playClick1();
}

engine::Routine ContinueGameWindow::CloseWindowHandler() {
    if (port().blockClicks) port().blockClicks(0.2f);
    if (port().playClick2) port().playClick2();
    RaceAnimator::Trigger(panelAnim.get(), "deactive");
    // Leaves the panel's closing animation a quarter of a second before the caller goes on and
    // destroys the window; real time keeps that short in a slowed game.
    co_await engine::WaitForSecondsRealtime{0.25};
}

engine::Routine ContinueGameWindow::ReleaseAfterCrashCamera() {
    // Checks each frame whether the crash camera's inited flag has cleared, and only then restores
    // normal time. If there is no level or no such camera, the time scale is restored at once.
    while (LevelController::instance() && LevelController::instance()->cameraMove &&
           LevelController::instance()->cameraMove->inited)
        co_await engine::NextFrame{};
    engine::Time::timeScale = 1;
}
