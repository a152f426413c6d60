/*
 * Measures the screen, finds the nearest named ratio in the table and publishes its name for other
 * classes. The measurement must come before FindAspectRatio, which compares against it.
 */
#include "game/core/AcpectRatioManager.h"

#include <cmath>
#include <limits>

#include "engine/app/Application.h"
#include "game/core/SceneManagerPro.h"
#include "game/core/StaticValues.h"

float AcpectRatioManager::MainCameraAspect() {
    // A screen without height yet gives 0 instead of a division by zero.
    if (engine::Screen::height <= 0) return 0;
    return static_cast<float>(engine::Screen::width) / static_cast<float>(engine::Screen::height);
}

void AcpectRatioManager::Start() {
    SceneManagerPro::FindSceneNames();
    screenAspectRatio = MainCameraAspect();
    FindAspectRatio();
    StaticValues::aspectRatio = deviceAspectRatioName;
}

void AcpectRatioManager::FindAspectRatio() {
    // Starting at infinity lets the first entry win at once; an empty table leaves the name as it
    // was.
    float best = std::numeric_limits<float>::infinity();
    for (const auto& entry : aspectRatio) {
        float d = GetRatioDistance(entry);
        if (d < best) {
            deviceAspectRatioName = entry.name;
            best = d;
        }
    }
}

float AcpectRatioManager::GetRatioDistance(const AspectRatio& aspect) const {
    return std::fabs(screenAspectRatio - aspect.ratio);
}
