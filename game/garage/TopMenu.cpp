/*
 * Shows the balances, level and experience, and opens the store. Awake publishes the bar in
 * SharedMenuData so that other code can reach it, and SetMenu redraws whatever is bound.
 * CheckPlayerLocation decides separately whether the store button is visible.
 */
#include "game/garage/TopMenu.h"

#include <algorithm>
#include <cctype>

#include "engine/routine/Routine.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/core/SceneManagerPro.h"
#include "game/core/SharedMenuData.h"
#include "game/core/StaticValues.h"
#include "game/net/InternetTaskExecuter.h"
#include "game/ui/BlockClickManager.h"
#include "game/ui/GameSoundController.h"

void TopMenu::Awake() { SharedMenuData::state().topMenu = this; }

void TopMenu::Start() { SetMenu(); }

void TopMenu::OnDestroy() {
    // Clears the entry only if it still points here, so a bar that has since registered itself is
    // kept.
    if (SharedMenuData::state().topMenu.get() == this) SharedMenuData::state().topMenu = nullptr;
}

float TopMenu::LevelBarWidth(int xp, int level, float backgroundWidth) {
    // A level below 1 counts as 1, which avoids dividing by zero. With 1500 points at level 3 and
    // a background of 335, the width is 1500 / 3000 * 300 + 35 = 185.
    const float perLevel = static_cast<float>(std::max(level, 1)) * 1000.0f;
    return static_cast<float>(xp) / perLevel * (backgroundWidth - 35.0f) + 35.0f;
}

void TopMenu::SetMenu() {
    if (port().getSilverCoin && txtSilverCoinNumber) txtSilverCoinNumber->setText(port().getSilverCoin());
    if (port().getGoldCoin && txtGoldCoinNumber) txtGoldCoinNumber->setText(port().getGoldCoin());
    // "level", already in right-to-left presentation form.
    if (txtLevelNumber) txtLevelNumber->setText(std::to_string(StaticValues::level) + "  \uFEA2\uFEC4\uFEB3");
    if (levelBar && levelBarBG)
        levelBar->sizeDelta.x = LevelBarWidth(StaticValues::xp, StaticValues::level, levelBarBG->sizeDelta.x);
}

void TopMenu::ShowMenu() const {
    if (topMenuAnim) topMenuAnim->SetTrigger("active");
}

void TopMenu::HideMenu() const {
    if (topMenuAnim) topMenuAnim->SetTrigger("deactive");
}

void TopMenu::btnStore_Click() {
    if (BlockClickManager* b = GameManager::state().blockClickManager.get()) b->StartBlockClick();
    if (GameSoundController* s = GameManager::state().soundManager.get()) s->PlayClick1();
    SceneManagerPro::LoadSceneAsync("StoreMenu", engine::LoadSceneMode::Additive);
}

engine::Routine TopMenu::CheckPlayerLocation() {
    if (btnShopObject) btnShopObject->SetActive(false);
    // The flag starts out true, so it is cleared before asking; no network object, a failed reply
    // or any answer but true leaves the store button hidden.
    isPlayerFromIran() = false;
    co_await engine::NextFrame{};
    InternetTaskExecuter* net = InternetTaskExecuter::instance().get();
    if (net == nullptr) co_return;
    // The reply may come after this bar is gone, so the callback captures the button's reference
    // and not the bar itself.
    engine::Ref<engine::GameObject> shop = btnShopObject;
    net->IsPlayerFromIran([shop](const NetResponse<std::string>& reply) {
        if (!reply.Successful) return;
        std::string body = reply.Body;
        // Lower-casing accepts True as well as true. The unsigned char parameter matters because
        // std::tolower is undefined for negative values other than EOF.
        std::transform(body.begin(), body.end(), body.begin(), [](unsigned char c) { return std::tolower(c); });
        if (body != "true") return;
        TopMenu::isPlayerFromIran() = true;
        if (shop) shop->SetActive(true);
    });
}
