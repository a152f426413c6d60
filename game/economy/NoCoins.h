#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "game/ui/BaseMenu.h"
#include "game/ui/PersianText.h"

// The window telling the player that a payment failed for lack of coins or keys, with a way to
// the coin store (which opens on the tab of the failed currency).
class NoCoins : public BaseMenu {
    ENGINE_COMPONENT(NoCoins)
public:
    engine::Ref<engine::Animator> panelAnim;
    // Template texts with an "X" where the currency word goes.
    engine::Ref<PersianText> txtHeader;
    engine::Ref<PersianText> description;
    engine::Ref<PersianText> txtBtnText;

    void Start() override;
    void BuyCoin_Clicked();
    void CloseMenu() override;

    // "کلید" after a failed key spend, else "سکه".
    static std::string CurrencyWord();

private:
    engine::Routine CloseHandler();
};
