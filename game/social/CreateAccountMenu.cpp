/*
 * Leads a new player through name, avatar and first car by setting an integer on one animator per
 * step, with each button handler moving the sequence on. Start loads the next scene in the
 * background and holds it back, and BuyCarOk lets it open. Update keeps the submit button in line
 * with the typed name.
 */
#include "game/social/CreateAccountMenu.h"

#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneManager.h"
#include "engine/app/Debug.h"
#include "game/core/StaticValues.h"
#include "game/data/StoredKeys.h"
#include "game/economy/MenuServices.h"
#include "game/social/EditProfile.h"

void CreateAccountMenu::Start() {
    if (engine::SceneCatalog::Has(nextSceneName)) {
        nextScene = engine::SceneManager::LoadSceneAsync(nextSceneName, engine::LoadSceneMode::Single);
        // Without this hold the scene would replace the sequence as soon as it had loaded.
        if (nextScene) nextScene->allowSceneActivation = false;
    } else {
        // nextScene stays null here, so BuyCarOk plays its animations but opens nothing.
        engine::Debug::LogWarning("first run: the scene \"" + nextSceneName + "\" is not in this build");
    }
    StartCoroutine(StartRoutine());
}

engine::Routine CreateAccountMenu::StartRoutine() {
    co_await engine::WaitForSeconds{0.2};
    for (auto* a : {&usernameContentAnimator, &chooseAvatarContentAnimator, &avatarPanelAnimator, &buyCarContentAnimator})
        if (*a) (*a)->speed = 3.5f;
    Step(usernameContentAnimator, 1);
}

// "Ali7" passes and "1234" does not. A name wholly in Persian fails too, since its UTF-8 bytes all
// lie outside the ASCII letters.
bool CreateAccountMenu::CanSubmit(const std::string& text) {
    for (char c : text)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    return false;
}

void CreateAccountMenu::Update() {
    if (submitBtn && insertName) submitBtn->setInteractable(CanSubmit(insertName->text()));
}

void CreateAccountMenu::Step(const engine::Ref<engine::Animator>& a, int value) {
    if (a) a->SetInteger("animationSequence", value);
}

void CreateAccountMenu::SumbitName() {
    const std::string name = insertName ? EditProfile::ValidateName(insertName->text()) : "";
    // Checked again because ValidateName may return another text than the one Update tested.
    if (!CanSubmit(name)) return;
    StaticValues::username = name;
    StaticValues::UpdateData(StoredKeys::username, name);
    Step(usernameContentAnimator, 2);
    Step(chooseAvatarContentAnimator, 1);
}

void CreateAccountMenu::ChooseAvatarOk() {
    Step(chooseAvatarContentAnimator, 2);
    Step(avatarPanelAnimator, 1);
    MenuServices::Trigger(characterAnimator, "out");
}

void CreateAccountMenu::AvatarSelected() {
    MenuServices::Trigger(characterAnimator, "in");
    Step(buyCarContentAnimator, 1);
}

void CreateAccountMenu::BuyCarOk() {
    Step(buyCarContentAnimator, 2);
    MenuServices::Trigger(characterAnimator, "out");
    if (nextScene) nextScene->allowSceneActivation = true;
}
