#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/ui/BaseMenu.h"

class ProfilePictureManager;

// The window where the player chooses a name and an avatar; once, at the end of the first-run
// tutorial, it cannot be closed without submitting, and submitting ends the tutorial.
class EditProfile : public BaseMenu {
    ENGINE_COMPONENT(EditProfile)
public:
    engine::Ref<engine::InputField> insertName;
    engine::Ref<engine::Button> submitBtn;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Animator> panelAnim;
    engine::Ref<ProfilePictureManager> ppm;
    // The name is still the one a new player starts with.
    bool isFirstEditProfile = false;

    // The name a new player has before the first edit.
    static constexpr const char* kDefaultName = "Player";
    // The longest name, in characters.
    static constexpr int kMaxNameLength = 16;

    void Awake() override;
    void Update() override;

    // The field's text with every character a name may not hold removed; the default name by
    // itself is cleared.
    static std::string ValidateName(const std::string& text);
    // A name may be submitted when it holds something other than blanks.
    static bool CanSubmit(const std::string& text);
    // Whether a stored name still counts as the new player's default (nothing chosen yet).
    static bool IsDefaultName(const std::string& name);

    void SubmitBtn_Clicked();
    void CloseMenu() override;
    void CloseWindow();

private:
    engine::Routine CloseRoutine();
    bool closing_ = false;
};
