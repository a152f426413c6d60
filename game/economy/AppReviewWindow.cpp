/*
 * Shows the rating prompt and carries out its three answers, each of which ends in CloseWindow. Ok
 * and Never also pass through Answered, which sets the flag in memory and in the store; Later
 * leaves it untouched.
 */
#include "game/economy/AppReviewWindow.h"

#include "game/core/SharedMenuData.h"
#include "game/core/StaticValues.h"
#include "game/data/StoredKeys.h"
#include "game/economy/MenuServices.h"
#include "game/net/URLManager.h"
#include "game/ui/DestroyPro.h"
#include "platform/DesktopOpener.h"

void AppReviewWindow::Start() {
    // Remembers the play count at which the prompt appeared.
    StaticValues::lastReviewCheck = StaticValues::GetTotalPlayNumber();
    SetMenuName("AppReviewWindow", false);
}

void AppReviewWindow::Answered() {
    StaticValues::appReviewed = true;
    StaticValues::UpdateData(StoredKeys::appReviewed, "true");
}

void AppReviewWindow::Ok() {
    MenuServices::BlockClicks(0.2f);
    platform::DesktopOpener::OpenURL(URLManager::generalAppReviewUrl());
    Answered();
    CloseWindow();
}

void AppReviewWindow::Later() {
    MenuServices::BlockClicks(0.2f);
    CloseWindow();
}

void AppReviewWindow::Never() {
    MenuServices::BlockClicks(0.2f);
    Answered();
    CloseWindow();
}

void AppReviewWindow::CloseWindow() {
    MenuServices::PlayClick1();
    MenuServices::Trigger(panelAnim, "deactive");
    SharedMenuData::state().topMenuName = SharedMenuData::state().previousMenuName;
    // The delay leaves the "deactive" animation time to show before the object goes.
    DestroyPro::Destroy(gameObject(), 0.25f);
}
