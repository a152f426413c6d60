#pragma once
#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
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

    static inline std::function<void(int, bool)> setSilverCoinNumber;
    static inline std::function<void(int, bool)> setGoldCoinNumber;
    static inline std::function<void(int, bool)> setKeyNumber;

    void OnEnable() override;
    // Credits the prize in the window's currency and opens the window.
    void SetGiftMenu(int prizeValue);
    void btnOK_Click();

    static void ResetState();

private:
    engine::Routine CloseHandler();
};
