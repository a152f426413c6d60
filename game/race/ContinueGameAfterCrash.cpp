#include "game/race/ContinueGameAfterCrash.h"

#include <climits>

#include "engine/core/Time.h"
#include "game/core/SharedMenuData.h"
#include "game/core/StaticValues.h"
#include "game/race/CameraMoveStrike.h"
#include "game/race/ContinueGameCloseHandler.h"
#include "game/race/LevelController.h"
#include "game/race/PlayerStrikeDetection.h"
#include "game/race/RaceAnimator.h"
#include "game/race/RaceText.h"

int ContinueGameAfterCrash::Price(int strikeNo) {
    if (strikeNo <= 1) return 1;
    if (strikeNo >= 32) return INT_MAX;
    return 1 << (strikeNo - 1);
}

ContinueGameAfterCrash* ContinueGameAfterCrash::Create() {
    using engine::GameObject;
    GameObject* root = GameObject::Create("ContinueGameAfterCrash");
    GameObject* panel = GameObject::Create("Panel", root);
    auto* description = GameObject::Create("txtDescription", panel)->AddComponent<PersianText>();
    // "Pay X gold coins to go on with this race"
    description->persianText = "برای ادامه مسابقه X سکه طلا بپرداز";
    auto* needed = GameObject::Create("txtNeededKey", panel)->AddComponent<engine::Text>();
    auto* owned = GameObject::Create("txtTotalOwnedKey", panel)->AddComponent<engine::Text>();
    GameObject* timeline = GameObject::Create("TimeLine", panel);
    timeline->SetActive(false);
    auto* close = timeline->AddComponent<ContinueGameCloseHandler>();
    // The window's fields are set before it wakes, as a template's would be.
    root->SetActive(false);
    auto* w = root->AddComponent<ContinueGameAfterCrash>();
    w->panelAnim = panel;
    w->txtDescription = description;
    w->txtNeededKey = needed;
    w->txtTotalOwnedKey = owned;
    w->timeLineAnim = close;
    close->baseMenu = w;
    root->SetActive(true);
    return w;
}

void ContinueGameAfterCrash::Awake() {
    SetMenuName("ContinueAfterCrash", false);
    SharedMenuData::previousMenuName = "ContinueAfterCrash";
    if (engine::GameObject* car = engine::GameObject::FindWithTag("PlayerCar"))
        strikeDetector = car->GetComponent<PlayerStrikeDetection>();
    if (strikeDetector) SetMenuUI();
    StaticValues::isGameRunning = false;
}

void ContinueGameAfterCrash::SetMenuUI() {
    neededGoldCoin = Price(strikeDetector->strikeNo);
    const std::string price = std::to_string(neededGoldCoin);
    if (txtDescription) {
        std::string text = txtDescription->persianText;
        if (auto at = text.find('X'); at != std::string::npos) text.replace(at, 1, price);
        txtDescription->SetPersianText(text);
    }
    if (txtNeededKey) txtNeededKey->setText("×" + price);
    if (txtTotalOwnedKey) txtTotalOwnedKey->setText(RaceText::N0(StaticValues::goldCoinNo));
    started = true;
    if (timeLineAnim) {
        timeLineAnim->setEnabled(true);
        timeLineAnim->gameObject()->SetActive(true);
    }
}

void ContinueGameAfterCrash::Update() {
    // Its own step in place of the menu base's: the back key does nothing over this window.
    if (!started && noCoinStoped && SharedMenuData::topMenuName == "ContinueAfterCrash") {
        started = true;
        noCoinStoped = false;
        StartCoroutine(ReloadTimeLineAnim());
        n = 0;
    }
}

engine::Routine ContinueGameAfterCrash::ReloadTimeLineAnim() {
    if (!timeLineAnim) co_return;
    timeLineAnim->setEnabled(true);
    timeLineAnim->gameObject()->SetActive(false);
    co_await engine::WaitForSecondsRealtime{0.01};
    if (timeLineAnim) timeLineAnim->gameObject()->SetActive(true);
}

void ContinueGameAfterCrash::CountdownOff() {
    if (timeLineAnim) timeLineAnim->setEnabled(false);
}

void ContinueGameAfterCrash::btnContinueGame_Click() {
    if (n != 0) return;
    n += 1;
    if (blockClicks) blockClicks(0.2f);
    CountdownOff();
    if (playClick1) playClick1();
    SharedMenuData::topMenuName = "InGameMenu";
    const bool paid = applyContinueGameAfterCrash && applyContinueGameAfterCrash(neededGoldCoin);
    if (paid) {
        StartCoroutine(ContinueRoutine());
        return;
    }
    CountdownOff();
    noCoinStoped = true;
    started = false;
    if (openNoCoinWindow) openNoCoinWindow();
    else SharedMenuData::topMenuName = "ContinueAfterCrash";  // no window to wait for
}

engine::Routine ContinueGameAfterCrash::ContinueRoutine() {
    co_await CloseWindowHandler();
    if (strikeDetector) strikeDetector->SetReturnPlayer();
    engine::Object::Destroy(gameObject());
}

void ContinueGameAfterCrash::btnNoThank_Click() {
    if (n != 0) return;
    n += 1;
    CountdownOff();
    if (blockClicks) blockClicks(0.2f);
    started = false;
    if (playClick1) playClick1();
    StartCoroutine(DestroyPlayerHandler(true));
}

void ContinueGameAfterCrash::CloseMenu() {
    started = false;
    StartCoroutine(DestroyPlayerHandler(false));
}

engine::Routine ContinueGameAfterCrash::CloseWindowHandler() {
    if (blockClicks) blockClicks(0.2f);
    if (playClick2) playClick2();
    RaceAnimator::Trigger(panelAnim.get(), "deactive");
    co_await engine::WaitForSecondsRealtime{0.25};
}

engine::Routine ContinueGameAfterCrash::DestroyPlayerHandler(bool needWait) {
    co_await CloseWindowHandler();
    if (strikeDetector) strikeDetector->SetCarCrashed();
    if (needWait) {
        LevelController* level = LevelController::instance.get();
        CameraMoveStrike* cam = level ? level->cameraMove.get() : nullptr;
        while (cam && cam->inited) {
            co_await engine::NextFrame{};
            cam = LevelController::instance ? LevelController::instance->cameraMove.get() : nullptr;
        }
        engine::Time::timeScale = 1;
    }
    engine::Object::Destroy(gameObject());
}
