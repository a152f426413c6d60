#include "engine/render/Material.h"

#include "engine/render/RenderIds.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {
std::shared_ptr<Shader> OrLit(std::shared_ptr<Shader> s) {
    return s ? std::move(s) : std::make_shared<Shader>("Standard", Shader::Kind::Lit);
}
}  // namespace

Material::Material(std::shared_ptr<Shader> shader)
    : id_(detail::NextRenderId()), shader_(OrLit(std::move(shader))) {
    name = shader_->name();
    AddDefaults();
}

Material::Material(const std::string& shaderName) : Material(Shader::Find(shaderName)) {}

Material::Material(const Material& o)
    : name(o.name),
      id_(detail::NextRenderId()),
      renderQueue_(o.renderQueue_),
      shader_(o.shader_),
      colors_(o.colors_),
      floats_(o.floats_),
      textures_(o.textures_) {}

void Material::AddDefaults() {
    if (!HasProperty("_Color")) colors_.push_back({"_Color", Color::white()});
    switch (shader_->kind()) {
        case Shader::Kind::DecalPaint:
        case Shader::Kind::DecalGlass:
            if (!HasProperty("_MatCapLookupIntensity"))
                floats_.push_back({"_MatCapLookupIntensity", 1});
            if (!HasProperty("_ReflectionStrength"))
                floats_.push_back({"_ReflectionStrength", 0.2f});
            if (!HasProperty("_DiffuseColor")) colors_.push_back({"_DiffuseColor", Color::clear()});
            break;
        default: break;
    }
}

void Material::setShader(std::shared_ptr<Shader> shader) {
    if (!shader) return;
    shader_ = std::move(shader);
    AddDefaults();
    ++version_;
}

bool Material::HasProperty(const std::string& prop) const {
    for (auto& c : colors_)
        if (c.name == prop) return true;
    for (auto& f : floats_)
        if (f.name == prop) return true;
    for (auto& t : textures_)
        if (t.name == prop) return true;
    return false;
}

void Material::SetColor(const std::string& prop, const Color& c) {
    ++version_;
    for (auto& p : colors_)
        if (p.name == prop) {
            p.value = c;
            return;
        }
    colors_.push_back({prop, c});
}

Color Material::GetColor(const std::string& prop) const {
    for (auto& p : colors_)
        if (p.name == prop) return p.value;
    return Color::clear();
}

void Material::SetFloat(const std::string& prop, float v) {
    ++version_;
    for (auto& p : floats_)
        if (p.name == prop) {
            p.value = v;
            return;
        }
    floats_.push_back({prop, v});
}

float Material::GetFloat(const std::string& prop) const {
    for (auto& p : floats_)
        if (p.name == prop) return p.value;
    return 0;
}

Material::TextureProp& Material::TextureSlot(const std::string& prop) {
    ++version_;
    for (auto& p : textures_)
        if (p.name == prop) return p;
    textures_.push_back({prop, nullptr});
    return textures_.back();
}

void Material::SetTexture(const std::string& prop, std::shared_ptr<Texture> t) {
    TextureSlot(prop).texture = std::move(t);
}
std::shared_ptr<Texture> Material::GetTexture(const std::string& prop) const {
    for (auto& p : textures_)
        if (p.name == prop) return p.texture;
    return nullptr;
}
void Material::SetTextureOffset(const std::string& prop, Vector2 offset) {
    TextureSlot(prop).offset = offset;
}
Vector2 Material::GetTextureOffset(const std::string& prop) const {
    for (auto& p : textures_)
        if (p.name == prop) return p.offset;
    return {};
}
void Material::SetTextureScale(const std::string& prop, Vector2 scale) {
    TextureSlot(prop).scale = scale;
}
Vector2 Material::GetTextureScale(const std::string& prop) const {
    for (auto& p : textures_)
        if (p.name == prop) return p.scale;
    return {1, 1};
}

int Material::renderQueue() const { return renderQueue_ >= 0 ? renderQueue_ : shader_->renderQueue(); }

}  // namespace engine
