/*
 * Puts the currency of the failed payment into the window's template texts, then leads to the coin
 * store or closes the window.
 */
#include "game/economy/NoCoins.h"

#include "engine/core/Time.h"
#include "game/core/SceneManagerPro.h"
#include "game/core/SharedMenuData.h"
#include "game/economy/MenuServices.h"
#include "game/economy/PurchaseManager.h"

std::string NoCoins::CurrencyWord() {
    return PurchaseManager::state().lastBuyType == PurchaseManager::BuyType::key ? "کلید" : "سکه";
}

void NoCoins::Start() {
    SetMenuName("NoCoinMenu", false);
    // A prefix test: objects whose name begins with "Offer" keep their texts as they are.
    if (gameObject()->name.rfind("Offer", 0) == 0) return;
    const std::string word = CurrencyWord();
    for (const auto& label : {txtHeader, description, txtBtnText})
        if (label) label->SetPersianText(MenuServices::Replace(label->persianText, "X", word));
}

void NoCoins::BuyCoin_Clicked() {
    // For a player outside Iran the buy button only closes the window; the store is not loaded.
    if (!MenuServices::IsPlayerFromIran()) {
        CloseMenu();
        return;
    }
    MenuServices::BlockClicks(0.2f);
    MenuServices::PlayClick1();
    SceneManagerPro::LoadScene("StoreMenu", engine::LoadSceneMode::Additive);
    engine::Object::Destroy(gameObject());
}

void NoCoins::CloseMenu() {
    MenuServices::BlockClicks(0.2f);
    MenuServices::PlayClick1();
    StartCoroutine(CloseHandler());
}

engine::Routine NoCoins::CloseHandler() {
    SharedMenuData::state().topMenuName = SharedMenuData::state().previousMenuName;
    MenuServices::Trigger(panelAnim, "deactive");
    // The wait shrinks with the time scale: 0.125 at half speed, and 0 when time is stopped, so a
    // paused game does not hold the window open.
    co_await engine::WaitForSeconds{0.25 * engine::Time::timeScale};
    engine::Object::Destroy(gameObject());
}
