#pragma once
#include <memory>

#include "engine/core/Color.h"

namespace engine {
class Material;
class Texture2D;
}  // namespace engine

// The few materials the game's procedural art is drawn with, made once and shared so the
// renderer batches by them: everything flat-shaded takes its colour from its vertices.
class ArtMaterials {
public:
    // Lit, vertex-coloured (bodies' trim, scenery, tyres, walls).
    static std::shared_ptr<engine::Material> Lit();
    // Unlit, vertex-coloured: what glows (lamps, lit windows, car lights).
    static std::shared_ptr<engine::Material> Glow();
    // The headlamps' light on the road at night, added to what lies under it: warm, strongest
    // just ahead of the lamps and fading out to the sides and the far end, so it has no edge.
    // Its texture runs u across the cone and v from the lamps (0) to the far end (1).
    static std::shared_ptr<engine::Material> LightCone();
    // A soft dark spot for the blob shadows under cars.
    static std::shared_ptr<engine::Material> BlobShadow();
    // New paint materials for one car (the opaque and the transparent car paint).
    static std::shared_ptr<engine::Material> NewBodyPaint(const engine::Color& color);
    static std::shared_ptr<engine::Material> NewWindowPaint(float alpha);
    // The road surface: asphalt with lane markings (a double centre line on a two-way road),
    // one texture repeat across the road from edge to edge and every 12 m along it.
    static std::shared_ptr<engine::Material> Asphalt(bool twoWay);
};
