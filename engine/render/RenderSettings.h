#pragma once
#include "engine/core/Color.h"

namespace engine {

class Scene;

enum class FogMode { Linear, Exponential, ExponentialSquared };

// The lighting of one scene: ambient light, distance fog and the sky's colours (the sky a
// camera with the Skybox clear shows: a gradient from the horizon to the top). Each scene has
// its own; the active scene's are drawn.
struct RenderSettings {
    Color ambientLight{0.35f, 0.37f, 0.42f, 1};
    bool fog = false;
    FogMode fogMode = FogMode::Linear;
    Color fogColor{0.6f, 0.7f, 0.8f, 1};
    float fogDensity = 0.01f;
    float fogStartDistance = 0;
    float fogEndDistance = 300;
    Color skyTopColor{0.25f, 0.45f, 0.80f, 1};
    Color skyHorizonColor{0.70f, 0.80f, 0.92f, 1};

    // The settings of the scene being built (in a scene builder), else of the active scene.
    static RenderSettings& current();
    static RenderSettings& Of(const Scene& scene);
    // The settings that are drawn: the active scene's.
    static const RenderSettings& Active();
};

}  // namespace engine
