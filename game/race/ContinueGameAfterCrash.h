#pragma once
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/ui/BaseMenu.h"
#include "game/ui/PersianText.h"

class PlayerStrikeDetection;
class ContinueGameCloseHandler;

// The window over a stopped endless race after a strike: continue the same run for gold
// coins (a price that doubles with every strike) before its countdown ends, or finish.
class ContinueGameAfterCrash : public BaseMenu {
    ENGINE_COMPONENT(ContinueGameAfterCrash)

    engine::Ref<engine::GameObject> panelAnim;
    engine::Ref<PersianText> txtDescription;
    engine::Ref<engine::Text> txtNeededKey, txtTotalOwnedKey;
    engine::Ref<ContinueGameCloseHandler> timeLineAnim;
    engine::Ref<PlayerStrikeDetection> strikeDetector;
    int neededGoldCoin = 0;
    bool started = false;
    bool noCoinStoped = false;
    int n = 0;

    // ---- hooks ----------------------------------------------------------------------------
    // Spends gold coins for the continue; false (not enough coins) until the spending
    // connects it.
    static inline std::function<bool(int)> applyContinueGameAfterCrash;
    // Opens the no-coins window; when nothing connects it, the countdown restarts at once.
    static inline std::function<void()> openNoCoinWindow;
    static inline std::function<void(float)> blockClicks;
    static inline std::function<void()> playClick1, playClick2;

    // The price of the continue after strike number `strikeNo`: 2^(strikeNo − 1) gold coins,
    // held at the largest whole number from strike 32 on.
    static int Price(int strikeNo);
    // Builds the window over the race.
    static ContinueGameAfterCrash* Create();

    void Awake() override;
    void Update() override;
    void SetMenuUI();
    void btnContinueGame_Click();
    void btnNoThank_Click();
    void CloseMenu() override;

private:
    engine::Routine ContinueRoutine();
    engine::Routine DestroyPlayerHandler(bool needWait);
    engine::Routine CloseWindowHandler();
    engine::Routine ReloadTimeLineAnim();
    void CountdownOff();
};
