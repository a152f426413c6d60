#pragma once
#include "engine/core/GameObject.h"
#include "game/garage/TutorialBase.h"

// Waits, hidden, for the main menu with no other step on screen, then invites the player to
// choose a name and an avatar; OK opens the step's own profile editor, whose submit ends it.
class TP5_T1_EditProfile : public TutorialBase {
    ENGINE_COMPONENT(TP5_T1_EditProfile)
public:
    engine::Ref<engine::GameObject> panel;
    // The profile editor the step holds (made when OK is pressed).
    engine::Ref<engine::GameObject> editProfilePanel;
    engine::Ref<engine::GameObject> profileEditer;

    void Awake() override;
    void Update() override;
    void btnOK_Click();
    void btnEditProfile_Click();

private:
    engine::Routine CloseHandler();
    engine::Routine SubmitHandler();
    bool shown_ = false;
    bool closing_ = false;
    bool editorShown_ = false;
};
