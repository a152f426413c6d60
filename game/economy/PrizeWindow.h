#pragma once
#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/ui/BaseMenu.h"
#include "game/ui/PersianText.h"

// Pays and shows the prize waiting in the game state (the server's pending prizes, a referral
// prize) as soon as the window exists.
class PrizeWindow : public BaseMenu {
    ENGINE_COMPONENT(PrizeWindow)
public:
    engine::Ref<engine::Animator> panelAnim;
    engine::Ref<engine::Text> coinPrize;
    engine::Ref<engine::Text> keyPrize;
    engine::Ref<engine::Text> primaryKeyPrize;
    engine::Ref<PersianText> txtDescription;

    static inline const std::string kDefaultDescription = "یه هدیه از طرف تیم Quorvatek واست رسیده";
    static inline std::string description = kDefaultDescription;

    static inline std::function<void(int, bool)> setSilverCoinNumber;
    static inline std::function<void(int, bool)> setGoldCoinNumber;
    static inline std::function<void(int, bool)> setKeyNumber;

    void Awake() override;
    void CloseWindow();
    void CloseMenu() override { CloseWindow(); }

    static void ResetState();

private:
    engine::Routine CloseHandler();
};
