#pragma once
#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "game/data/GameContext.h"
#include "game/ui/BaseMenu.h"
#include "game/ui/PersianText.h"

// Credits a prize (a video gift, the finish board's doubled coins) and shows it. The window
// object stays for reuse: closing only deactivates it.
class GiftWindow : public BaseMenu {
    ENGINE_COMPONENT(GiftWindow)
public:
    enum class PrizeType { SilverCoin = 0, GoldCoin = 1, Key = 2 };

    engine::Ref<engine::Animator> panelAnim;
    // A template text with an "X" where the amount goes.
    engine::Ref<PersianText> txtDesc;
    std::string descTemplate;
    engine::Ref<engine::GameObject> silverCoinIcon;
    engine::Ref<engine::GameObject> goldCoinIcon;
    engine::Ref<engine::GameObject> keyIcon;
    PrizeType prizeType = PrizeType::GoldCoin;
    int prize = 0;

    void OnEnable() override;
    // Credits the prize in the window's currency and opens the window.
    void SetGiftMenu(int prizeValue);
    void btnOK_Click();

private:
    engine::Routine CloseHandler();

public:
    // What this class asks of the later layers; they install it in the game context.
    struct Port {
        std::function<void(int, bool)> setSilverCoinNumber;
        std::function<void(int, bool)> setGoldCoinNumber;
        std::function<void(int, bool)> setKeyNumber;
    };
    static Port& port() { return GameContext::Current().Port<Port>(); }
};
