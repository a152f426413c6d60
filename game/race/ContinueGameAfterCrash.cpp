/*
 * Runs the offer to go on after a strike. Create builds the window inactive and then wakes it;
 * Awake finds the player's strike detector, sets the price and starts the countdown. A paid
 * continue ends in SetReturnPlayer, while a refusal or the end of the countdown ends in
 * SetCarCrashed. The counter n lets one button click through until the shared window code resets
 * it to zero.
 */
#include "game/race/ContinueGameAfterCrash.h"

#include <climits>

#include "game/core/SharedMenuData.h"
#include "game/core/StaticValues.h"
#include "game/race/PlayerStrikeDetection.h"

int ContinueGameAfterCrash::Price(int strikeNo) {
    if (strikeNo <= 1) return 1;
    // Strike 3 costs 1 << 2 = 4, and strike 31 costs 1 << 30 = 1073741824. One more doubling would
    // not fit a signed 32-bit int.
    if (strikeNo >= 32) return INT_MAX;
    return 1 << (strikeNo - 1);
}

ContinueGameAfterCrash* ContinueGameAfterCrash::Create() {
    using engine::GameObject;
    GameObject* root = GameObject::Create("ContinueGameAfterCrash");
    GameObject* panel = GameObject::Create("Panel", root);
    // The window's fields are set before it wakes, as a template's would be.
    root->SetActive(false);
    auto* w = root->AddComponent<ContinueGameAfterCrash>();
    // "Pay X gold coins to go on with this race"
    w->MakeParts(panel, panel, "برای ادامه مسابقه X سکه طلا بپرداز");
    if (port().dressWindow) port().dressWindow(*w);
    root->SetActive(true);
    return w;
}

void ContinueGameAfterCrash::Awake() {
    SetMenuName("ContinueAfterCrash", false);
    SharedMenuData::state().previousMenuName = "ContinueAfterCrash";
    if (engine::GameObject* car = engine::GameObject::FindWithTag("PlayerCar"))
        strikeDetector = car->GetComponent<PlayerStrikeDetection>();
    if (strikeDetector) SetMenuUI();
    StaticValues::isGameRunning = false;
}

void ContinueGameAfterCrash::SetMenuUI() {
    neededGoldCoin = Price(strikeDetector->strikeNo);
    ShowPriceAndStart(true);
}

void ContinueGameAfterCrash::btnContinueGame_Click() {
    if (n != 0) return;
    n += 1;
    if (ContinueGameWindow::port().blockClicks) ContinueGameWindow::port().blockClicks(0.2f);
    // The countdown stops before the payment is tried, so it cannot close the window while the
    // outcome is open.
    CountdownOff();
    Click1();
    // The shared Update restarts the countdown when this name is "ContinueAfterCrash" again.
    // Moving it away first keeps a failed payment from restarting the countdown before the no-coin
    // window is done.
    SharedMenuData::state().topMenuName = "InGameMenu";
    const bool paid = ContinueGameWindow::port().applyContinueGameAfterCrash &&
                      ContinueGameWindow::port().applyContinueGameAfterCrash(neededGoldCoin);
    if (paid) {
        StartCoroutine(ContinueRoutine());
        return;
    }
    CountdownOff();
    noCoinStoped = true;
    started = false;
    if (ContinueGameWindow::port().openNoCoinWindow)
        ContinueGameWindow::port().openNoCoinWindow();
    else
        SharedMenuData::state().topMenuName = "ContinueAfterCrash";  // no window to wait for
}

engine::Routine ContinueGameAfterCrash::ContinueRoutine() {
    // The window finishes closing before the player is returned to the road, and the object is
    // destroyed last because this coroutine runs on it.
    co_await CloseWindowHandler();
    if (strikeDetector) strikeDetector->SetReturnPlayer();
    engine::Object::Destroy(gameObject());
}

void ContinueGameAfterCrash::btnNoThank_Click() {
    if (n != 0) return;
    n += 1;
    CountdownOff();
    if (ContinueGameWindow::port().blockClicks) ContinueGameWindow::port().blockClicks(0.2f);
    started = false;
    Click1();
    StartCoroutine(DestroyPlayerHandler(true));
}

void ContinueGameAfterCrash::CloseMenu() {
    started = false;
    StartCoroutine(DestroyPlayerHandler(false));
}

engine::Routine ContinueGameAfterCrash::DestroyPlayerHandler(bool needWait) {
    co_await CloseWindowHandler();
    if (strikeDetector) strikeDetector->SetCarCrashed();
    // A click has to wait for the crash camera and then restore the time scale. The countdown's
    // TimeUp has already set the scale to 1 before CloseMenu, which therefore passes false.
    if (needWait) co_await ReleaseAfterCrashCamera();
    engine::Object::Destroy(gameObject());
}
