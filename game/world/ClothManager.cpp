/*
 * Looks for the player until one is found, then uses the distance between them each frame to
 * switch the renderer and the cloth separately.
 */
#include "game/world/ClothManager.h"

#include "engine/core/GameObject.h"
#include "game/core/StaticValues.h"
#include "game/world/PlayerMarker.h"

void ClothManager::Awake() {
    myTransform = &transform();
    if (!skin) skin = GetComponent<engine::Renderer>();
}

void ClothManager::Update() {
    if (!playerPosition) {
        PlayerMarker::Find(playerPosition);
        return;
    }
    float d = PlayerMarker::Ahead(*myTransform, *playerPosition);
    auto simulate = [this](bool on) {
        if (cloth) cloth->setEnabled(on);
    };
    if (d < -5 || d > 240) {
        if (skin) skin->setEnabled(false);
        simulate(false);
        return;
    }
    if (skin) skin->setEnabled(true);
    using GL = Setting::GraphicLevel;
    GL level = StaticValues::graphicLevel;
    // At a distance of 200 the high level simulates and medium does not; other levels draw the
    // cloth without simulating it.
    simulate((level == GL::high && d < 230) || (level == GL::medium && d < 160));
}
