/*
 * Maps shader names to kinds, kinds to rows of drawing settings, and property names to small
 * numbers. Find turns a name into a Shader, whose constructor takes its row from KindInfo;
 * building that table registers the property ids it needs. The tables are function statics, made
 * on first use and kept for the run.
 */
#include "engine/render/Shader.h"

#include <array>
#include <cstring>
#include <map>
#include <unordered_map>
#include <utility>

#include "engine/app/Debug.h"

namespace engine {

namespace {
// The two members mirror each other: an id is the index of its name in `names`, so entries may
// only be appended.
struct Properties {
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names;
};
Properties& AllProperties() {
    static Properties p;
    return p;
}
}  // namespace

int Shader::PropertyToID(const std::string& name) {
    Properties& p = AllProperties();
    // The next free id is the current name count and is used only if the name is new: the first
    // name gets 0, the second 1, and asking for the first again gives 0.
    auto [it, added] = p.ids.try_emplace(name, static_cast<int>(p.names.size()));
    if (added) p.names.push_back(name);
    return it->second;
}

const std::string& Shader::PropertyName(int id) {
    static const std::string none;
    const Properties& p = AllProperties();
    return id >= 0 && id < static_cast<int>(p.names.size()) ? p.names[id] : none;
}

bool Shader::Info::Defines(const char* name) const {
    // Compares the text, since equal literals need not share an address.
    for (const char* d : defines)
        if (std::strcmp(d, name) == 0) return true;
    return false;
}

const Shader::Info& Shader::KindInfo(Kind kind) {
    static const std::array<Info, kKinds> kTable = [] {
        const int diffuseMap = PropertyToID("_DiffuseMap"), diffuseColor = PropertyToID("_DiffuseColor"),
                  reflection = PropertyToID("_ReflectionStrength"),
                  matCap = PropertyToID("_MatCapLookupIntensity");
        // The fallbacks apply when a material lacks the property: reflection then reads 0,
        // although the defaults below start a material of these kinds at 0.2. The decal colour
        // counts as transparent until a decal texture is set.
        const std::vector<Binding> paint{{diffuseMap, Uniform::decalTexture},
                                         {diffuseColor, Uniform::decalColor, 0, diffuseMap},
                                         {reflection, Uniform::reflection},
                                         {matCap, Uniform::matCap, 1}};
        const std::vector<Default> paintDefaults{{matCap, false, {}, 1},
                                                 {reflection, false, {}, 0.2f},
                                                 {diffuseColor, true, Color::clear(), 0}};
        using K = Kind;
        using B = Blend;
        // Rows must stand in the order of the Kind enum, because the lookup below uses the kind's
        // number as the index. A new kind needs its row at the same place and a larger kKinds.
        return std::array<Info, kKinds>{{
            {K::Lit, {"LIT"}, 2000, B::none, true, false, {}, {}},
            {K::DecalPaint, {"LIT", "DECAL_PAINT"}, 2000, B::none, true, false, paint, paintDefaults},
            {K::DecalGlass, {"LIT", "DECAL_PAINT"}, 3000, B::alpha, true, false, paint, paintDefaults},
            {K::Transparent, {"LIT"}, 3000, B::alpha, true, false, {}, {}},
            {K::Unlit, {}, 2000, B::none, true, false, {}, {}},
            {K::UnlitBlend, {}, 3000, B::alpha, true, false, {}, {}},
            {K::Particles, {}, 3000, B::alpha, false, false, {}, {}},
            {K::ParticlesAdd, {}, 3000, B::additive, false, true, {}, {}},
            {K::UI, {}, 3000, B::alpha, false, false, {}, {}},
        }};
    }();
    return kTable[static_cast<int>(kind)];
}

Shader::Shader(std::string name, Kind kind) : name_(std::move(name)), kind_(kind), info_(&KindInfo(kind)) {}

namespace {
// The names the game gave its own shaders.
std::map<std::string, Shader::Kind>& AddedNames() {
    static std::map<std::string, Shader::Kind> names;
    return names;
}
}  // namespace

// Naming again replaces the kind for later lookups, but a shader Find has already made keeps its
// old one.
void Shader::AddName(const std::string& name, Kind kind) { AddedNames()[name] = kind; }

std::shared_ptr<Shader> Shader::Find(const std::string& name) {
    static const std::pair<const char*, Kind> kKnown[] = {
        {"Standard", Kind::Lit},
        {"Diffuse", Kind::Lit},
        {"Legacy Shaders/Diffuse", Kind::Lit},
        {"Transparent/Diffuse", Kind::Transparent},
        {"Unlit/Color", Kind::Unlit},
        {"Unlit/Texture", Kind::Unlit},
        {"Unlit/Transparent", Kind::UnlitBlend},
        {"Sprites/Default", Kind::UnlitBlend},
        {"Particles/Alpha Blended", Kind::Particles},
        {"Particles/Additive", Kind::ParticlesAdd},
        {"UI/Default", Kind::UI},
    };
    static std::map<std::string, std::shared_ptr<Shader>> shaders;
    // Repeated lookups return the same object. Failures are not stored, so a name added later can
    // still be found.
    if (auto it = shaders.find(name); it != shaders.end()) return it->second;
    // Built-in names are tried first and win over an added name that is spelled the same.
    for (auto& [n, k] : kKnown)
        if (name == n) return shaders[name] = std::make_shared<Shader>(name, k);
    if (auto it = AddedNames().find(name); it != AddedNames().end())
        return shaders[name] = std::make_shared<Shader>(name, it->second);
    Debug::LogError("shader " + name + " is not known");
    return nullptr;
}

}  // namespace engine
