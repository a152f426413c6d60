/*
 * Turns the button into a held state: the press and release handlers set isActive and the lamp,
 * and Update drives the horn ray and the sound from it each frame.
 */
#include "game/world/HornController.h"

#include "engine/core/GameObject.h"
#include "game/core/StaticValues.h"
#include "game/world/CarDashboard.h"
#include "game/world/PlayerHornController.h"

void HornController::FindCar() {
    if (engine::GameObject* car = engine::GameObject::FindWithTag("PlayerCar")) {
        hornController = car->GetComponent<PlayerHornController>();
        carDashboard = car->GetComponentInChildren<CarDashboard>(true);
    }
}

void HornController::OnHornDown() {
    // A car not found at Start is looked up again on the press.
    if (!hornController) FindCar();
    isActive = true;
    if (carDashboard) carDashboard->EnableLightUp();
}

void HornController::OnHornUp() {
    isActive = false;
    if (hornController) hornController->SetHornDeactive();
    if (carDashboard) carDashboard->DisableLightUp();
}

void HornController::Update() {
    if (horn) horn->mute = StaticValues::carSound == Setting::onOrOff::off;
    if (isActive) {
        if (hornController) hornController->btnHorn_Cliked(hornDistance);
        // Play is called only on a silent source, so holding the button does not restart the clip.
        if (horn && !horn->isPlaying()) horn->Play();
    } else if (horn && horn->isPlaying()) {
        horn->Stop();
    }
}
