#pragma once
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/data/GameContext.h"
#include "game/race/EventSystemController.h"
#include "game/ui/BaseMenu.h"

// The pause menu (scene "PauseGameMenu"): freezes the race at a time scale of 1e-6 and offers
// to continue with the display's countdown, to start again, to go to the garage, or to open
// the missions and settings screens on top.
class PauseGameMenuAnim : public BaseMenu {
    ENGINE_COMPONENT(PauseGameMenuAnim)

    static engine::Ref<PauseGameMenuAnim>& instance() {
        return GameContext::Current().Instance<PauseGameMenuAnim>();
    }

    engine::Ref<engine::GameObject> panelAnim;
    engine::Ref<engine::GameObject> btnReplay;
    bool replayInteractable = true;
    engine::Ref<engine::GameObject> replayBlocker;
    EventSystemController eventSystemController;
    int index = 0;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void btnCountinueGame();
    void btnReply_Clicked();
    void btnGarage_Clicked();
    void btnMissions_Click();
    void btnSetting_Click();
    // The back key: continues the race as the continue button does.
    void CloseMenu() override;

private:
    engine::Routine ContinueRoutine();
    void SaveBeforeLeaving();
    void Click();

public:
    // What this class asks of the later layers; they install it in the game context.
    struct Port {
        // ---- hooks ----------------------------------------------------------------------------
        // Blocks all clicks for a real time; plays the click sound; saves the missions' partial
        // progress; loads a scene on top. Each does nothing until its service connects it (the
        // scene load falls back to the engine's loader).
        std::function<void(float)> blockClicks;
        std::function<void()> playClick1;
        std::function<void()> forceSavePatialMissions;
        std::function<void(const std::string&)> loadSceneAdditive, unloadScene;
    };
    static Port& port() { return GameContext::Current().Port<Port>(); }
};
