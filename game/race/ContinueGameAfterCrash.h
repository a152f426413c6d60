#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "game/data/GameContext.h"
#include "game/race/ContinueGameWindow.h"

class PlayerStrikeDetection;

// The window over a stopped endless race after a strike: continue the same run for gold
// coins (a price that doubles with every strike) before its countdown ends, or finish.
class ContinueGameAfterCrash : public ContinueGameWindow {
    ENGINE_COMPONENT(ContinueGameAfterCrash)

    engine::Ref<PlayerStrikeDetection> strikeDetector;

    // The price of the continue after strike number `strikeNo`: 2^(strikeNo − 1) gold coins,
    // held at the largest whole number from strike 32 on.
    static int Price(int strikeNo);
    // Builds the window over the race.
    static ContinueGameAfterCrash* Create();

    void Awake() override;
    void SetMenuUI();
    void btnContinueGame_Click();
    void btnNoThank_Click();
    void CloseMenu() override;

private:
    engine::Routine ContinueRoutine();
    engine::Routine DestroyPlayerHandler(bool needWait);

public:
    // What this class asks of the later layers; they install it in the game context.
    struct Port {
        // Gives a new window its look (canvas, panel, labels, buttons, animations) before it
        // wakes; without it the window works undrawn.
        std::function<void(ContinueGameAfterCrash&)> dressWindow;
    };
    static Port& port() { return GameContext::Current().Port<Port>(); }
};
