#pragma once
#include <memory>
#include <string>

namespace engine {

// What a material is drawn with. The backends know these programs:
//   Lit          "Standard", "Diffuse", "Legacy Shaders/Diffuse" and any unknown lit name
//   DecalPaint   lit, "_Color" with the "_DiffuseMap" decal tinted by "_DiffuseColor", a sky
//                reflection of "_ReflectionStrength", brightness by "_MatCapLookupIntensity"
//   DecalGlass   the same, blended by "_Color"'s alpha
//   Transparent  "Transparent/Diffuse": lit, blended
//   Unlit        "Unlit/Color", "Unlit/Texture"
//   UnlitBlend   "Unlit/Transparent", "Sprites/Default" (also blob shadows)
//   Particles    "Particles/Alpha Blended"; ParticlesAdd "Particles/Additive"
//   UI           "UI/Default" (canvases and 3D text)
// The two decal paints have no name of the engine's: the game names its shaders of those
// kinds at start-up (AddName).
class Shader {
public:
    enum class Kind {
        Lit,
        DecalPaint,
        DecalGlass,
        Transparent,
        Unlit,
        UnlitBlend,
        Particles,
        ParticlesAdd,
        UI
    };

    // The shader of that name; null, logged, for a name no backend draws.
    static std::shared_ptr<Shader> Find(const std::string& name);
    // Names a shader of the game's that a backend draws as `kind`; kept for the whole run.
    static void AddName(const std::string& name, Kind kind);

    const std::string& name() const { return name_; }
    Kind kind() const { return kind_; }
    // 2000 for opaque geometry, 3000 for blended.
    int renderQueue() const { return renderQueue_; }
    bool blended() const { return renderQueue_ >= 2500; }

    Shader(std::string name, Kind kind);

private:
    std::string name_;
    Kind kind_;
    int renderQueue_;
};

}  // namespace engine
