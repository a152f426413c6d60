#pragma once
#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/GameContext.h"
#include "game/ui/BaseMenu.h"

// The balances bar over the garage (scene "TopMenu"): silver and gold balances, the player's
// level with the experience bar, and the store button. Everything that changes a balance, the
// level or the experience refreshes it through SetMenu.
class TopMenu : public BaseMenu {
    ENGINE_COMPONENT(TopMenu)
public:
    engine::Ref<engine::Animator> topMenuAnim;
    engine::Ref<engine::Text> txtLevelNumber;
    engine::Ref<engine::RectTransform> levelBarBG;
    engine::Ref<engine::RectTransform> levelBar;
    engine::Ref<engine::Text> txtSilverCoinNumber;
    engine::Ref<engine::Text> txtGoldCoinNumber;
    engine::Ref<engine::GameObject> btnShopObject;

    // Read by the no-coins window, which offers the store only while it holds.
    static bool& isPlayerFromIran() { return GameContext::Current().State<Location>().fromIran; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void SetMenu() override;
    void ShowMenu() const;
    void HideMenu() const;
    void btnStore_Click();
    engine::Routine CheckPlayerLocation();

    // The experience bar's fill width for a background of `backgroundWidth`: 35 units when
    // empty, the whole background at level x 1000 points.
    static float LevelBarWidth(int xp, int level, float backgroundWidth);

    // The wallet's balances as the bar shows them ("N0"); bound by the wallet's start-up wiring,
    // empty until then (the bar then keeps its texts).
    struct Port {
        std::function<std::string()> getSilverCoin;
        std::function<std::string()> getGoldCoin;
    };
    static Port& port() { return GameContext::Current().Port<Port>(); }

private:
    struct Location {
        bool fromIran = true;
    };
};
