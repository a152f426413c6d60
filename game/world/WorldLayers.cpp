#include "game/world/WorldLayers.h"

#include <array>
#include <string>

#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/Shader.h"
#include "game/world/CarAssembly.h"

void WorldLayers::Configure() {
    // The engine's own five, then the game's from layer 8 on.
    std::array<std::string, 32> names = engine::LayerMask::EngineNames();
    const char* game[] = {"car",     "Opponent", "CrashedCar",     "Ground",  "Career",  "Flares",
                          "PowerUp", "Wall",     "PlayerPosition", "Scenery", "NearMiss"};
    int next = 8;
    for (const char* n : game) names[static_cast<size_t>(next++)] = n;

    auto layer = [&](const std::string& name) {
        for (int i = 0; i < 32; ++i)
            if (names[static_cast<size_t>(i)] == name) return i;
        return -1;
    };
    std::array<unsigned, 32> matrix = engine::Physics::AllLayersMeet();
    auto keepApart = [&](const char* a, const char* b) {
        engine::Physics::KeepApart(matrix, layer(a), layer(b));
    };
    // A crashed car is a ghost to the traffic (and the player's ghost while it is put back).
    keepApart("CrashedCar", "Opponent");
    // Power-ups are taken by the player's car only.
    for (int l = 0; l < 32; ++l)
        if (l != layer("car")) engine::Physics::KeepApart(matrix, layer("PowerUp"), l);
    // The near-miss volumes beside the traffic cars are there for the player's car alone.
    for (int l = 0; l < 32; ++l)
        if (l != layer("car")) engine::Physics::KeepApart(matrix, layer("NearMiss"), l);
    // The player's follow point only meets the road's trigger volumes.
    for (const char* l : {"car", "Opponent", "CrashedCar", "Wall", "Ground", "PowerUp"})
        keepApart("PlayerPosition", l);
    engine::Physics::Configure(names, matrix);

    // The car paints: a lit body colour with its decal, and the windows in the same light.
    engine::Shader::AddName(CarAssembly::kOpaquePaint, engine::Shader::Kind::DecalPaint);
    engine::Shader::AddName(CarAssembly::kTransparentPaint, engine::Shader::Kind::DecalGlass);
}
