#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/data/GameContext.h"

// The menu tutorials: packs of steps that lead a new player through the garage's menus, one
// step on screen at a time, and the level-based tutorials (the club tutorial). Lives on the
// persistent game-manager object, so the steps it keeps under itself outlive the menus.
class TutorialManager : public engine::Behaviour {
    ENGINE_COMPONENT(TutorialManager)
public:
    // One pack: the steps (prefab names) shown one after another. `level` 0 shows at once,
    // n > 0 only once the career has reached stage n, a negative level never.
    struct TutorialPack {
        std::string name;
        int level = 0;
        std::vector<std::string> tutorials;
    };

    bool isTutorialActived = false;
    std::vector<TutorialPack> tutorialPacks;
    std::vector<TutorialPack> levelBasedTutorial;
    // The step within the current pack; not stored, so a pack cut short by a restart begins
    // again at its first step.
    int tutorialIndex = 0;

    void Start() override;

    bool ExistAnotherTutorial() const;
    void LoadNextTutorial();
    void SetTutorialFinished();
    void CheckForNextTutorial();
    void CheckForLevelBasedTutorial();

    // The step object made last from the packs, while it lives.
    engine::GameObject* currentStep() const { return currentStep_.get(); }
    // The club tutorial step waiting or on screen, while it lives.
    engine::GameObject* levelBasedStep() const { return levelBasedStep_.get(); }

    // What the steps ask of the later layers (the profile and the clubs).
    struct Port {
        // Builds the profile editor under `parent` (hidden), its submit pressing `submit`
        // in place of its own; null when the profile screens are not there.
        std::function<engine::GameObject*(engine::GameObject* parent, std::function<void()> submit)>
            makeProfileEditor;
        // EditProfile.SubmitBtn_Clicked on the editor made above.
        std::function<void(engine::GameObject* editor)> submitProfileEditor;
        // GameDetailsManager.StartGatheringData, when the gatherer exists.
        std::function<void()> startGatheringData;
        // The main menu's screenshot of the showroom (MainMenu.btnCaptureScreen_Click); empty
        // while the garage has no screenshot share.
        std::function<void()> captureGarageScreen;
    };
    static Port& port() { return GameContext::Current().Port<Port>(); }

private:
    engine::Routine StartWhenGarageIsUp();
    engine::Ref<engine::GameObject> currentStep_;
    engine::Ref<engine::GameObject> levelBasedStep_;
};
