#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"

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
// How each kind draws (its program, queue, blending, culling, and which material property
// feeds which uniform) is one row of the table that KindInfo returns.
class Shader {
public:
    enum class Kind { Lit, DecalPaint, DecalGlass, Transparent, Unlit, UnlitBlend, Particles,
                      ParticlesAdd, UI };
    static constexpr int kKinds = 9;

    enum class Blend { none, alpha, additive };
    // The material uniforms a kind binds beyond its colour, emission and main texture.
    enum class Uniform { decalTexture, decalColor, reflection, matCap };
    // A material property bound to a uniform; `fallback` is the value when the material has
    // no such property, and a colour is transparent while the texture `maskedBy` is unset.
    struct Binding {
        int property;
        Uniform uniform;
        float fallback = 0;
        int maskedBy = -1;
    };
    // A property every material of the kind starts with.
    struct Default {
        int property;
        bool isColor;
        Color color;
        float value;
    };
    struct Info {
        Kind kind;
        std::vector<const char*> defines;  // the program's switches ("LIT", "DECAL_PAINT")
        int queue;                         // 2000 opaque, 3000 blended
        Blend blend;
        bool cull;
        bool fogToBlack;  // added light fades into the fog rather than towards its colour
        std::vector<Binding> bindings;
        std::vector<Default> defaults;
        bool Defines(const char* name) const;
    };
    static const Info& KindInfo(Kind kind);

    // A property name as a small number, the same for the whole run; lookups by it compare
    // numbers only.
    static int PropertyToID(const std::string& name);
    static const std::string& PropertyName(int id);

    // The shader of that name; null, logged, for a name no backend draws.
    static std::shared_ptr<Shader> Find(const std::string& name);
    // Names a shader of the game's that a backend draws as `kind`; kept for the whole run.
    static void AddName(const std::string& name, Kind kind);

    const std::string& name() const { return name_; }
    Kind kind() const { return kind_; }
    const Info& info() const { return *info_; }
    // 2000 for opaque geometry, 3000 for blended.
    int renderQueue() const { return info_->queue; }
    bool blended() const { return info_->queue >= 2500; }

    Shader(std::string name, Kind kind);

private:
    std::string name_;
    Kind kind_;
    const Info* info_;
};

}  // namespace engine
