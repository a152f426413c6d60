#include "engine/render/Shader.h"

#include <map>
#include <utility>

#include "engine/app/Debug.h"

namespace engine {

Shader::Shader(std::string name, Kind kind) : name_(std::move(name)), kind_(kind) {
    switch (kind) {
        case Kind::Lit:
        case Kind::DecalPaint:
        case Kind::Unlit: renderQueue_ = 2000; break;
        default: renderQueue_ = 3000; break;
    }
}

namespace {
// The names the game gave its own shaders.
std::map<std::string, Shader::Kind>& AddedNames() {
    static std::map<std::string, Shader::Kind> names;
    return names;
}
}  // namespace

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
    if (auto it = shaders.find(name); it != shaders.end()) return it->second;
    for (auto& [n, k] : kKnown)
        if (name == n) return shaders[name] = std::make_shared<Shader>(name, k);
    if (auto it = AddedNames().find(name); it != AddedNames().end())
        return shaders[name] = std::make_shared<Shader>(name, it->second);
    Debug::LogError("shader " + name + " is not known");
    return nullptr;
}

}  // namespace engine
