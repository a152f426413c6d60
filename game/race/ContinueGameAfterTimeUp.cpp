/*
 * Runs the offer of more time when a stage's clock has run out. SetMenuUI derives the price from
 * the stage's time-up count and shows either the video panel or the coin panel. Coins or a fully
 * watched video lead to ContinueGame, which reports the stage as continued; refusing or letting
 * the countdown end leads to DestroyPlayerHandler, which reports it as finished. The window closes
 * before either report, and its object is destroyed last.
 */
#include "game/race/ContinueGameAfterTimeUp.h"

#include <climits>

#include "engine/core/Time.h"
#include "game/core/SharedMenuData.h"
#include "game/core/StaticValues.h"
#include "game/race/PlayerStrikeDetection.h"

int ContinueGameAfterTimeUp::Price(int timeUpNo) {
    if (timeUpNo <= 0) return 1;
    // A count of 0 costs 1 coin and a count of 3 costs 1 << 3 = 8. The count is cut off at 31
    // because 1 << 31 does not fit a signed 32-bit int.
    if (timeUpNo >= 31) return INT_MAX;
    return 1 << timeUpNo;
}

ContinueGameAfterTimeUp* ContinueGameAfterTimeUp::Create() {
    using engine::GameObject;
    GameObject* root = GameObject::Create("ContinueGameAfterTimeUp");
    GameObject* panel = GameObject::Create("Panel", root);
    GameObject* withVideo = GameObject::Create("PanelWithVideo", panel);
    GameObject* withoutVideo = GameObject::Create("PanelWithoutVideo", panel);
    root->SetActive(false);
    auto* w = root->AddComponent<ContinueGameAfterTimeUp>();
    // "Pay X gold coins for more time"
    w->MakeParts(panel, withoutVideo, "برای زمان بیشتر X سکه طلا بپرداز");
    w->panelWithVideo = withVideo;
    w->panelWithoutVideo = withoutVideo;
    if (port().dressWindow) port().dressWindow(*w);
    root->SetActive(true);
    return w;
}

void ContinueGameAfterTimeUp::Awake() {
    // Goes by the crash window's menu name, since that is the one the shared Update compares with
    // topMenuName.
    SetMenuName("ContinueAfterCrash", false);
    SharedMenuData::state().previousMenuName = "ContinueAfterCrash";
    // The condition tests whether the optional holds a value, not the number in it: an active
    // stage with a count of 0 still gets its offer.
    if (port().activeCareerTimeUpNo && port().activeCareerTimeUpNo()) SetMenuUI();
    StaticValues::isGameRunning = false;
}

void ContinueGameAfterTimeUp::SetMenuUI() {
    neededGoldCoin =
        Price(port().activeCareerTimeUpNo ? port().activeCareerTimeUpNo().value_or(0) : 0);
    // A price of 1 means a time-up count of 0, so a video can replace the coins only at that
    // point; the ad hook is not asked at higher prices.
    const bool video = neededGoldCoin == 1 && port().hasAd && port().hasAd();
    if (panelWithVideo) panelWithVideo->SetActive(video);
    if (panelWithoutVideo) panelWithoutVideo->SetActive(!video);
    ShowPriceAndStart(!video);
}

void ContinueGameAfterTimeUp::btnContinueGame_Click() {
    if (n != 0) return;
    n += 1;
    CountdownOff();
    if (ContinueGameWindow::port().blockClicks) ContinueGameWindow::port().blockClicks(0.2f);
    started = false;
    Click1();
    SharedMenuData::state().topMenuName = "InGameMenu";
    const auto& pay = ContinueGameWindow::port().applyContinueGameAfterCrash;
    if (pay && pay(neededGoldCoin)) {
        // Only the coin path raises keyNo; continuing by video leaves it unchanged.
        if (PlayerStrikeDetection* s = PlayerStrikeDetection::instance().get()) s->keyNo += 1;
        StartCoroutine(ContinueGame());
        return;
    }
    noCoinStoped = true;
    if (ContinueGameWindow::port().openNoCoinWindow)
        ContinueGameWindow::port().openNoCoinWindow();
    else
        SharedMenuData::state().topMenuName = "ContinueAfterCrash";
}

void ContinueGameAfterTimeUp::btnContinueGameWithVideo_Click() {
    if (n != 0) return;
    CountdownOff();
    if (ContinueGameWindow::port().playClick2) ContinueGameWindow::port().playClick2();
    started = false;
    // The video may outlast the window, so the callback holds a Ref and gives up if the window has
    // been destroyed meanwhile.
    engine::Ref<ContinueGameAfterTimeUp> self = this;
    auto done = [self](bool watched) {
        if (!self) return;
        // A video that was not watched to the end brings the offer back: the countdown starts from
        // its full length and the buttons accept clicks again.
        if (!watched) {
            self->StartCoroutine(self->ReloadTimeLineAnim());
            self->started = true;
            self->n = 0;
        } else if (self->n == 0) {
            // Starts the continue only while n is 0 and then raises it, so a second success report
            // does nothing.
            self->StartCoroutine(self->ContinueGame());
            self->n += 1;
        }
    };
    // With no video service the click counts as an unwatched video and merely restarts the
    // countdown.
    if (port().showNewVideo)
        port().showNewVideo(done);
    else done(false);
}

void ContinueGameAfterTimeUp::btnNoThank_Click() {
    if (n != 0) return;
    n += 1;
    if (ContinueGameWindow::port().blockClicks) ContinueGameWindow::port().blockClicks(0.2f);
    started = false;
    CountdownOff();
    Click1();
    StartCoroutine(DestroyPlayerHandler(true));
}

void ContinueGameAfterTimeUp::CloseMenu() {
    started = false;
    StartCoroutine(DestroyPlayerHandler(false));
}

engine::Routine ContinueGameAfterTimeUp::ContinueGame() {
    co_await CloseWindowHandler();
    if (port().setCareerContinued) port().setCareerContinued();
    engine::Object::Destroy(gameObject());
}

engine::Routine ContinueGameAfterTimeUp::DestroyPlayerHandler(bool needWait) {
    co_await CloseWindowHandler();
    if (port().setCareerFinished)
        port().setCareerFinished();
    else if (PlayerStrikeDetection* s = PlayerStrikeDetection::instance().get()) {
        // No stage service: the stage's failure still ends the race.
        engine::Time::timeScale = 1;
        s->SetCareerTimeUp();
    }
    // After a click the window stays alive until the crash camera is done, then puts the time
    // scale back to 1; the countdown has reset the scale already and skips this.
    if (needWait) co_await ReleaseAfterCrashCamera();
    engine::Object::Destroy(gameObject());
}
