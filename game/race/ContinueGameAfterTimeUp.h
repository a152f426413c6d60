#pragma once
#include <functional>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/data/GameContext.h"
#include "game/race/ContinueGameWindow.h"

// The window over a career stage or daily race whose time ran out: more time for gold coins
// (a price that doubles with every time-up of the stage), or for a rewarded video when the
// price is one coin and a video is ready; otherwise the stage is failed.
class ContinueGameAfterTimeUp : public ContinueGameWindow {
    ENGINE_COMPONENT(ContinueGameAfterTimeUp)

    engine::Ref<engine::GameObject> panelWithVideo, panelWithoutVideo;

    // 2^timeUpNo gold coins, at least 1, held at the largest whole number from 31 on.
    static int Price(int timeUpNo);
    static ContinueGameAfterTimeUp* Create();

    void Awake() override;
    void SetMenuUI();
    void btnContinueGame_Click();
    void btnContinueGameWithVideo_Click();
    void btnNoThank_Click();
    void CloseMenu() override;

private:
    engine::Routine ContinueGame();
    engine::Routine DestroyPlayerHandler(bool needWait);

public:
    // What this class asks of the later layers; they install it in the game context.
    struct Port {
        // ---- hooks to the active stage and the services ----------------------------------------
        // The active stage's continued time-ups, when a stage is active.
        std::function<std::optional<int>()> activeCareerTimeUpNo;
        std::function<void()> setCareerContinued, setCareerFinished;
        std::function<bool()> hasAd;
        std::function<void(std::function<void(bool)>)> showNewVideo;

        // Gives a new window its look before it wakes; without it the window works undrawn.
        std::function<void(ContinueGameAfterTimeUp&)> dressWindow;
    };
    static Port& port() { return GameContext::Current().Port<Port>(); }
};
