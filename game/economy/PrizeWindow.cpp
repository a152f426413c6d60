/*
 * Pays the pending prizes as the window awakes and shows their amounts. The new balances go out
 * through the port, after which the pending amounts are cleared. Closing pays nothing more: it
 * refreshes the balances bar, triggers the closing animation and hands the menu name back.
 */
#include "game/economy/PrizeWindow.h"

#include <algorithm>
#include <limits>

#include "game/core/SharedMenuData.h"
#include "game/core/StaticValues.h"
#include "game/economy/MenuServices.h"
#include "game/ui/DestroyPro.h"

namespace {
// Summed as long long and clamped: 2147483640 plus 10 gives 2147483647 instead of wrapping round.
int Plus(int balance, int prize) {
    long long v = static_cast<long long>(balance) + prize;
    return static_cast<int>(
        std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace

void PrizeWindow::Awake() {
    SetMenuName("PrizeWindow", false);
    StaticValues::LoadEssensialData();
    MenuServices::SetText(coinPrize, std::to_string(StaticValues::coinPrize) + "×");
    MenuServices::SetText(keyPrize, std::to_string(StaticValues::keyPrize) + "×");
    MenuServices::SetText(primaryKeyPrize, std::to_string(StaticValues::primaryKeyPrize) + "×");
    if (port().setSilverCoinNumber)
        port().setSilverCoinNumber(Plus(StaticValues::silverCoinNo, StaticValues::coinPrize),
                                   false);
    // The names differ from the balances here: keyPrize is paid in gold coins, and primaryKeyPrize
    // below in keys.
    if (port().setGoldCoinNumber)
        port().setGoldCoinNumber(Plus(StaticValues::goldCoinNo, StaticValues::keyPrize), false);
    if (port().setKeyNumber)
        port().setKeyNumber(Plus(StaticValues::keyNumber, StaticValues::primaryKeyPrize), false);
    // Cleared last, because the labels and payments above read these values; left in place, they
    // would be paid again by the next window.
    StaticValues::coinPrize = 0;
    StaticValues::keyPrize = 0;
    StaticValues::primaryKeyPrize = 0;
    MenuServices::SetText(txtDescription, state().description);
}

void PrizeWindow::CloseWindow() {
    MenuServices::BlockClicks(0.2f);
    MenuServices::RefreshTopMenu();
    StartCoroutine(CloseHandler());
}

engine::Routine PrizeWindow::CloseHandler() {
    MenuServices::PlayClick1();
    MenuServices::Trigger(panelAnim, "deactive");
    SharedMenuData::state().topMenuName = SharedMenuData::state().previousMenuName;
    DestroyPro::Destroy(gameObject(), 0.25f);
    co_return;
}
