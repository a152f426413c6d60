/*
 * Each frame checks the distance to the player marker against the limit for the current graphic
 * level.
 */
#include "game/world/ProjectorManager.h"

#include "engine/core/GameObject.h"
#include "game/core/StaticValues.h"
#include "game/world/PlayerMarker.h"

void ProjectorManager::Start() {
    PlayerMarker::Find(playerPosition);
    myTransform = &transform();
    if (!projector) projector = GetComponent<engine::Projector>();
}

void ProjectorManager::Update() {
    if (!projector) return;
    if (!PlayerMarker::Find(playerPosition) || !myTransform) return;
    float d = PlayerMarker::Ahead(*myTransform, *playerPosition);
    using GL = Setting::GraphicLevel;
    GL level = StaticValues::graphicLevel;
    // Only the far side is limited, so a decal behind the player, with negative d, stays on.
    // Levels other than high and medium switch it off.
    projector->setEnabled((level == GL::high && d < 120) || (level == GL::medium && d < 70));
}
