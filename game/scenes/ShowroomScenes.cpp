/*
 * Wraps the builders of two catalogued scenes so that the showroom is built after their own
 * content; a name not yet in the catalogue is skipped, so those scenes must be registered first.
 */
#include "game/scenes/ShowroomScenes.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneCatalog.h"
#include "game/scenes/art/ShowroomBuilder.h"

void ShowroomScenes::Register() {
    for (const char* name : {"SplashScreen", "CarGarage"}) {
        if (!engine::SceneCatalog::Has(name)) continue;
        engine::SceneCatalog::Builder own;
        if (const auto* b = engine::SceneCatalog::BuilderOf(name)) own = *b;
        engine::SceneCatalog::Register(name, [own](engine::Scene& scene) {
            if (own) own(scene);
            ShowroomBuilder::Build();
        });
    }
}
