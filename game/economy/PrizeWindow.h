#pragma once
#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/data/GameContext.h"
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

    void Awake() override;
    void CloseWindow();
    void CloseMenu() override { CloseWindow(); }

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

    // What this class keeps for the running game; it lives in the game context, so a new
    // game starts from these values.
    struct State {
        std::string description = kDefaultDescription;
    };
    static State& state() { return GameContext::Current().State<State>(); }
};
