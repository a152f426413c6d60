/*
 * Credits a prize and shows it in one step. SetGiftMenu adds the prize to the balance chosen by
 * prizeType, sets the icon and text and activates the window, so the caller must set prizeType
 * first. The credit is made on opening; btnOK_Click only restores the menu name and closes the
 * window after its animation.
 */
#include "game/economy/GiftWindow.h"

#include <algorithm>
#include <limits>

#include "game/core/SharedMenuData.h"
#include "game/core/StaticValues.h"
#include "game/economy/MenuServices.h"

namespace {
int Plus(int balance, int prize) {
    // Added in a wider type and clamped, so 2147483647 plus 1 stays 2147483647 and does not
    // overflow.
    long long v = static_cast<long long>(balance) + prize;
    return static_cast<int>(
        std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace

void GiftWindow::OnEnable() { SetMenuName("GiftWindow", false); }

void GiftWindow::SetGiftMenu(int prizeValue) {
    prize = prizeValue;
    // Credited against the stored balance.
    StaticValues::LoadEssensialData();
    std::string amount = std::to_string(prize);
    switch (prizeType) {
        case PrizeType::SilverCoin:
            // The setter takes the new total, not the prize: a balance of 120 and a prize of 5
            // pass 125.
            if (port().setSilverCoinNumber)
                port().setSilverCoinNumber(Plus(StaticValues::silverCoinNo, prize), false);
            amount += " سکه نقره";
            break;
        case PrizeType::GoldCoin:
            if (port().setGoldCoinNumber)
                port().setGoldCoinNumber(Plus(StaticValues::goldCoinNo, prize), false);
            amount += " سکه طلا";
            break;
        case PrizeType::Key:
            if (port().setKeyNumber)
                port().setKeyNumber(Plus(StaticValues::keyNumber, prize), false);
            amount += " کلید";
            break;
    }
    MenuServices::SetActive(silverCoinIcon, prizeType == PrizeType::SilverCoin);
    MenuServices::SetActive(goldCoinIcon, prizeType == PrizeType::GoldCoin);
    MenuServices::SetActive(keyIcon, prizeType == PrizeType::Key);
    if (txtDesc) {
        // Taken from the text only while still empty, so a reused window fills the template again
        // and not a sentence whose X is already replaced.
        if (descTemplate.empty()) descTemplate = txtDesc->persianText;
        txtDesc->SetPersianText(MenuServices::Replace(descTemplate, "X", amount));
    }
    gameObject()->SetActive(true);
}

void GiftWindow::btnOK_Click() {
    MenuServices::RefreshTopMenu();
    SharedMenuData::state().topMenuName = SharedMenuData::state().previousMenuName;
    StartCoroutine(CloseHandler());
}

engine::Routine GiftWindow::CloseHandler() {
    MenuServices::PlayClick1();
    MenuServices::Trigger(panelAnim, "deactive");
    // Gives the closing animation a quarter of a second; deactivating at once would cut it off.
    co_await engine::WaitForSeconds{0.25};
    gameObject()->SetActive(false);
}
