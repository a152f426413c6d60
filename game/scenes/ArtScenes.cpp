/*
 * Register wraps catalog entries, so it has to run after the two scenes have registered builders
 * of their own.
 */
#include "game/scenes/ArtScenes.h"

#include "engine/core/GameObject.h"
#include "engine/render/MotionBlur.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneCatalog.h"
#include "game/race/MotionBlurController.h"
#include "game/scenes/art/ShowroomBuilder.h"

void ArtScenes::Register() {
    for (const char* name : {"SplashScreen", "CarGarage"}) {
        if (!engine::SceneCatalog::Has(name)) continue;
        engine::SceneCatalog::Builder own;
        // Copied out before the entry is replaced; an empty builder is skipped when the scene is
        // made, leaving just the showroom.
        if (const auto* b = engine::SceneCatalog::BuilderOf(name)) own = *b;
        engine::SceneCatalog::Register(name, [own](engine::Scene& scene) {
            if (own) own(scene);
            ShowroomBuilder::Build();
        });
    }
    MotionBlurController::port().setMotionBlur = [](engine::Behaviour& controller, float amount) {
        if (auto* blur = controller.GetComponent<engine::MotionBlur>()) blur->blurAmount = amount;
    };
}
