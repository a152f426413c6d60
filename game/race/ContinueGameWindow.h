#pragma once
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "game/data/GameContext.h"
#include "game/ui/BaseMenu.h"
#include "game/ui/PersianText.h"

class ContinueGameCloseHandler;

// What the two continue windows of a race share: the price on show, the countdown that closes
// the window at its end (restarted from its beginning once the no-coins window has closed),
// the closing animation, and the services they pay and sound through.
class ContinueGameWindow : public BaseMenu {
    ENGINE_COMPONENT(ContinueGameWindow)
public:
    ContinueGameWindow() = default;
    ContinueGameWindow(const ContinueGameWindow&) = default;

    engine::Ref<engine::GameObject> panelAnim;
    engine::Ref<PersianText> txtDescription;
    engine::Ref<engine::Text> txtNeededKey, txtTotalOwnedKey;
    engine::Ref<ContinueGameCloseHandler> timeLineAnim;
    int neededGoldCoin = 0;
    bool started = false;
    bool noCoinStoped = false;
    int n = 0;

    // Its own step in place of the menu base's: the back key does nothing over the window;
    // once the no-coins window has closed, the countdown restarts and the buttons reopen.
    void Update() override;

protected:
    // Makes the parts both windows have: the description (its "X" stands for the price) and
    // the price under `priceParent`, the player's gold coins and the countdown on `panel`.
    void MakeParts(engine::GameObject* panel, engine::GameObject* priceParent, const std::string& description);
    // Shows `neededGoldCoin` in the description's "X" and as "×price" (unless the offer on
    // show has no price), the player's gold coins, and starts the countdown.
    void ShowPriceAndStart(bool showPrice);
    // Stops the countdown where it stands.
    void CountdownOff();
    // The countdown again from its beginning.
    engine::Routine ReloadTimeLineAnim();
    // Blocks clicks, clicks, plays the closing animation and waits for it in real time.
    engine::Routine CloseWindowHandler();
    // Waits while the crash camera glides, then lets the game's clock run again.
    engine::Routine ReleaseAfterCrashCamera();
    void Click1() const;

private:
    void SetCountdownRunning(bool on);

public:
    // What this class asks of the later layers; they install it in the game context.
    struct Port {
        // ---- hooks ----------------------------------------------------------------------------
        // Spends gold coins for the continue; false (not enough coins) until the spending
        // connects it.
        std::function<bool(int)> applyContinueGameAfterCrash;

        // Opens the no-coins window; when nothing connects it, the countdown restarts at once.
        std::function<void()> openNoCoinWindow;
        std::function<void(float)> blockClicks;
        std::function<void()> playClick1, playClick2;
    };
    static Port& port() { return GameContext::Current().Port<Port>(); }
};
