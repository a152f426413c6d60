/*
 * Switches light objects from state that callers set. The brake light and headlight change at the
 * call, while a signal is only enabled there and Update does the blinking, until
 * TurnOffSignalLight clears both sides.
 */
#include "game/world/OpponentLightController.h"

#include <cmath>

#include "engine/core/Time.h"
#include "game/world/RaceHooks.h"

void OpponentLightController::Awake() {
    if (engine::GameObject::FindWithTag("LevelController"))
        if (auto dark = RaceHooks::LevelIsDark()) isNight = *dark;
    if (frontLights) frontLights->SetActive(isNight);
    if (rearLights) rearLights->SetActive(isNight);
}

void OpponentLightController::SetBrakeLight(float brakeFactor) {
    if (brakeLight) brakeLight->SetActive(brakeFactor > 0);
}

void OpponentLightController::SetSignalLight(int lineIndex, int destLineIndex, bool bidirectional) {
    bool oncoming = bidirectional && (lineIndex == 0 || lineIndex == 1);
    // On a two-way road, lane 1 to 0 makes lower and oncoming both true, so the right signal is
    // chosen; on a one-way road the same move gives the left.
    bool lower = destLineIndex < lineIndex;
    // A car driving along -z has its left on the road's right.
    if (lower != oncoming)
        leftSignalEnabled = true;
    else
        rightSignalEnabled = true;
}

void OpponentLightController::TurnOnUpLight() {
    if (headLight) headLight->SetActive(true);
}
void OpponentLightController::TurnOffUpLight() {
    if (headLight) headLight->SetActive(false);
}

void OpponentLightController::Update() {
    bool phaseOn = std::fmod(engine::Time::time(), 1.0) <= 0.5;
    if (rightSignalLight) rightSignalLight->SetActive(rightSignalEnabled && phaseOn);
    if (leftSignalLight) leftSignalLight->SetActive(leftSignalEnabled && phaseOn);
}
