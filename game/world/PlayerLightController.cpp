/*
 * Sets the night lights once in Awake, then copies the brake and horn state to the light objects
 * in each Update. Without a tagged LevelController or a darkness answer, isNight keeps its value
 * and carLights is switched off.
 */
#include "game/world/PlayerLightController.h"

#include "game/world/DriveTrainView.h"
#include "game/world/PlayerHornController.h"
#include "game/world/RaceHooks.h"

void PlayerLightController::Awake() {
    const std::optional<bool> dark = engine::GameObject::FindWithTag("LevelController")
                                         ? RaceHooks::LevelIsDark()
                                         : std::nullopt;
    if (dark)
        isNight = *dark;
    else if (carLights)
        carLights->SetActive(false);  // the garage
    if (frontLights) frontLights->SetActive(isNight);
    if (rearLights) rearLights->SetActive(isNight);
    engine::GameObject* root = transform().root()->gameObject();
    // References that are already set are kept; the others are looked up on the root object.
    if (!drivetrain) drivetrain = DriveTrainView::ComponentOn(root);
    if (!horn) horn = root->GetComponent<PlayerHornController>();
}

void PlayerLightController::Update() {
    if (auto* d = engine::ComponentType::Cast<DriveTrainView>(drivetrain.get())) SetBrakeLight(d->brakeFactor());
    if (horn) SetHorn(horn->isActive);
}
