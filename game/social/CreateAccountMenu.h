#pragma once
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

// The older first-run sequence: a name, an avatar, then the first car, while the next scene
// loads behind it and opens once the sequence ends.
class CreateAccountMenu : public engine::Behaviour {
    ENGINE_COMPONENT(CreateAccountMenu)
public:
    engine::Ref<engine::InputField> insertName;
    engine::Ref<engine::Button> submitBtn;
    engine::Ref<engine::Animator> usernameContentAnimator, chooseAvatarContentAnimator, avatarPanelAnimator,
        buyCarContentAnimator, characterAnimator;
    // The sequence ends in the garage.
    std::string nextSceneName = "CarGarage";
    std::shared_ptr<engine::AsyncOperation> nextScene;

    void Start() override;
    void Update() override;

    // A name may be sent when it holds at least one ASCII letter.
    static bool CanSubmit(const std::string& text);

    void SumbitName();
    void ChooseAvatarOk();
    void AvatarSelected();
    void BuyCarOk();

private:
    engine::Routine StartRoutine();
    static void Step(const engine::Ref<engine::Animator>& a, int value);
};
