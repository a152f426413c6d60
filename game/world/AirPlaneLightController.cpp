/*
 * Blinks the lights by moving their objects between two layers in an endless coroutine, 0.5 s on
 * Flares and then 1 s on Career.
 */
#include "game/world/AirPlaneLightController.h"

#include "engine/physics/LayerMask.h"

void AirPlaneLightController::ChangeLayer(const std::string& layerName) {
    int layer = engine::LayerMask::NameToLayer(layerName);
    for (auto& l : airPlaneLights)
        if (l) l->layer = layer;
}

engine::Routine AirPlaneLightController::Blink() {
    while (true) {
        // lightOn starts false, so the first pass goes to Flares.
        if (lightOn) {
            ChangeLayer("Career");
            lightOn = false;
            co_await engine::WaitForSeconds{1};
        } else {
            ChangeLayer("Flares");
            lightOn = true;
            co_await engine::WaitForSeconds{0.5};
        }
    }
}
