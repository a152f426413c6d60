/*
 * Assembles one road part as a root object with three children: asphalt, verge and walls. Each
 * mesh is built in the part's own coordinates, from z = 0 to kLength, and takes its shape and
 * colours from the map's MapLook. A cache passed in as shared lets parts reuse meshes; without
 * one, each call builds its own.
 */
#include "game/scenes/art/RoadPartBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/MeshBuilder.h"
#include "game/scenes/art/ArtMaterials.h"
#include "game/scenes/art/ArtObjects.h"
#include "game/scenes/art/MapLook.h"
#include "game/scenes/art/SharedMeshes.h"

using engine::Color;
using engine::MeshBuilder;

engine::GameObject* RoadPartBuilder::Build(SceneLoading::Map map, bool twoWay,
                                           engine::GameObject* parent, SharedMeshes* shared) {
    auto* root = engine::GameObject::Create("RoadPart", parent);
    const float L = kLength;
    // A part's meshes follow from the map (and the asphalt's from nothing at all).
    auto mesh = [&](const MeshBuilder& b, const char* name) {
        if (!shared) return b.Build(name);
        // The key is the mesh name and the map number, as in "verge 2". Anything else that comes
        // to change a mesh must join the key, or parts would share the wrong one. twoWay is not in
        // it because it only selects the asphalt material.
        return shared->Get(std::string(name) + " " + std::to_string(static_cast<int>(map)), b, name);
    };

    MeshBuilder asphalt;
    // The road from wall to wall; u is 0 at its left edge and 1 at its right, v counts 12 m
    // repeats along it.
    const float across = kRightEdge - kLeftEdge;
    // The quad reaches 0.5 m past both edges, and u is widened to match, so 0 and 1 still fall on
    // the edges. Over 600 m v counts 50 whole repeats, so the markings run on into the next part.
    asphalt.AddQuad({kLeftEdge - 0.5f, 0, 0}, {kLeftEdge - 0.5f, 0, L}, {kRightEdge + 0.5f, 0, L},
                    {kRightEdge + 0.5f, 0, 0}, Color::white(), {-0.5f / across, 0},
                    {1 + 0.5f / across, L / 12});
    auto* road = ArtObjects::MeshObject("Asphalt", root, mesh(asphalt, "asphalt"),
                                        ArtMaterials::Asphalt(twoWay));
    road->layer = 0;

    const MapLook& look = MapLook::For(map);
    MeshBuilder ground;
    // The ground starts exactly where the asphalt ends.
    ground.AddGround(-160, 0, kLeftEdge - 0.5f, L, look.vergeHeight, look.verge);
    ground.AddGround(kRightEdge + 0.5f, 0, 170, L, look.vergeHeight, look.verge);
    // The kerbs are 0.12 high, level with the city's raised verge, and cover the step at the
    // asphalt's border.
    if (look.kerbs) {
        // Kerbs along the pavements.
        ground.AddBox({kLeftEdge - 0.55f, 0.06f, L / 2}, {0.12f, 0.12f, L}, {0.7f, 0.7f, 0.7f, 1});
        ground.AddBox({kRightEdge + 0.55f, 0.06f, L / 2}, {0.12f, 0.12f, L}, {0.7f, 0.7f, 0.7f, 1});
    }
    ArtObjects::MeshObject("Verge", root, mesh(ground, "verge"), ArtMaterials::Lit());

    MeshBuilder walls;
    Color concrete{0.72f, 0.72f, 0.7f, 1}, rail{0.78f, 0.8f, 0.82f, 1},
        post{0.35f, 0.35f, 0.37f, 1};
    auto barrier = [&](float x) {
        walls.AddTaperedBox({x, 0.4f, L / 2}, {0.6f, 0.8f, L}, 0.18f, 0, 0, concrete);
    };
    auto guardRail = [&](float x) {
        walls.AddBox({x, 0.6f, L / 2}, {0.08f, 0.3f, L}, rail);
        // Posts stand at 2, 6 ... 598, so the 4 m spacing carries on across the joint between two
        // parts.
        for (float z = 2; z < L; z += 4)
            walls.AddBox({x + 0.1f, 0.35f, z}, {0.1f, 0.7f, 0.1f}, post);
    };
    // Each kind of wall has its own case, so a new one needs a case here or the part gets an empty
    // wall mesh.
    switch (look.walls) {
        case MapLook::Walls::rockFaceAndRail:
            // A rock face on the left, a guard rail over the drop on the right.
            walls.AddTaperedBox({-2.5f, 4, L / 2}, {5, 8, L}, 1.2f, 0, 0, {0.45f, 0.4f, 0.36f, 1});
            guardRail(kRightEdge + 0.6f);
            break;
        case MapLook::Walls::guardRails:
            guardRail(kLeftEdge - 0.6f), guardRail(kRightEdge + 0.6f);
            break;
        case MapLook::Walls::concrete:
            barrier(kLeftEdge - 0.5f), barrier(kRightEdge + 0.5f);
            break;
    }
    ArtObjects::MeshObject("Walls", root, mesh(walls, "walls"), ArtMaterials::Lit());
    return root;
}
