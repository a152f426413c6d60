/*
 * Stores a material's properties as lists of id and value entries, one list per kind, searched
 * from the front. The property setters overwrite the entry with the given id or append one, and
 * raise version_; getters return a fixed fallback when there is no entry. Construction from a
 * shader and setShader both go through AddDefaults, which fills only the gaps, so values already
 * held survive a change of shader.
 */
#include "engine/render/Material.h"

#include "engine/render/RenderIds.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {
// Replaces a null shader with a new lit one, so the constructor below can read shader_ without a
// check.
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

// The textures themselves are shared with the source, since only the pointers are copied. version_
// is not carried over and starts at 1 again.
Material::Material(const Material& o)
    : name(o.name),
      id_(detail::NextRenderId()),
      renderQueue_(o.renderQueue_),
      shader_(o.shader_),
      colors_(o.colors_),
      floats_(o.floats_),
      textures_(o.textures_) {}

int Material::Id(const std::string& prop) { return Shader::PropertyToID(prop); }
int Material::ColorId() {
    static const int id = Shader::PropertyToID("_Color");
    return id;
}
int Material::MainTexId() {
    static const int id = Shader::PropertyToID("_MainTex");
    return id;
}
int Material::EmissionColorId() {
    static const int id = Shader::PropertyToID("_EmissionColor");
    return id;
}

// White goes in first, so a shader default for "_Color" is then skipped as already present.
void Material::AddDefaults() {
    if (!HasProperty(ColorId())) colors_.push_back({ColorId(), Color::white()});
    for (const Shader::Default& d : shader_->info().defaults) {
        // HasProperty looks through all three lists, so an id already held as any kind blocks the
        // default.
        if (HasProperty(d.property)) continue;
        if (d.isColor)
            colors_.push_back({d.property, d.color});
        else
            floats_.push_back({d.property, d.value});
    }
}

void Material::setShader(std::shared_ptr<Shader> shader) {
    // A null shader is ignored, which keeps shader_ non-null for renderQueue() and AddDefaults().
    if (!shader) return;
    shader_ = std::move(shader);
    AddDefaults();
    ++version_;
}

bool Material::HasProperty(int id) const {
    for (auto& c : colors_)
        if (c.id == id) return true;
    for (auto& f : floats_)
        if (f.id == id) return true;
    for (auto& t : textures_)
        if (t.id == id) return true;
    return false;
}

void Material::SetColor(int id, const Color& c) {
    ++version_;
    for (auto& p : colors_)
        if (p.id == id) {
            p.value = c;
            return;
        }
    colors_.push_back({id, c});
}

Color Material::GetColor(int id) const {
    for (auto& p : colors_)
        if (p.id == id) return p.value;
    return Color::clear();
}

void Material::SetFloat(int id, float v) {
    ++version_;
    for (auto& p : floats_)
        if (p.id == id) {
            p.value = v;
            return;
        }
    floats_.push_back({id, v});
}

float Material::GetFloat(int id) const {
    for (auto& p : floats_)
        if (p.id == id) return p.value;
    return 0;
}

// Finds or appends the entry and counts as a change even before the caller writes to it. Use the
// reference at once: a later append can move the entries.
Material::TextureProp& Material::TextureSlot(int id) {
    ++version_;
    for (auto& p : textures_)
        if (p.id == id) return p;
    textures_.push_back({id, nullptr});
    return textures_.back();
}

const Material::TextureProp* Material::FindTexture(int id) const {
    for (auto& p : textures_)
        if (p.id == id) return &p;
    return nullptr;
}

void Material::SetTexture(int id, std::shared_ptr<Texture> t) { TextureSlot(id).texture = std::move(t); }
std::shared_ptr<Texture> Material::GetTexture(int id) const {
    const TextureProp* p = FindTexture(id);
    return p ? p->texture : nullptr;
}
void Material::SetTextureOffset(int id, Vector2 offset) { TextureSlot(id).offset = offset; }
Vector2 Material::GetTextureOffset(int id) const {
    const TextureProp* p = FindTexture(id);
    return p ? p->offset : Vector2{};
}
void Material::SetTextureScale(int id, Vector2 scale) { TextureSlot(id).scale = scale; }
Vector2 Material::GetTextureScale(int id) const {
    const TextureProp* p = FindTexture(id);
    return p ? p->scale : Vector2{1, 1};
}

// Zero and above override the shader's queue; a negative value, such as the initial -1, hands the
// choice back to the shader.
int Material::renderQueue() const { return renderQueue_ >= 0 ? renderQueue_ : shader_->renderQueue(); }

}  // namespace engine
