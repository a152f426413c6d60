#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

namespace engine {

class Shader;
class Texture;

// A shader and its named properties: colours ("_Color", "_DiffuseColor", "_EmissionColor"),
// floats ("_MatCapLookupIntensity", "_ReflectionStrength", "_Mipmap") and textures
// ("_MainTex", "_DiffuseMap") with an offset and scale each. Renderers share materials; a
// renderer's own copy comes from Renderer::material(). A new material holds the defaults of
// its shader's properties ("_Color" white). Every property can be named by its id
// (Shader::PropertyToID) as well as by its name; the renderer reads them by id.
class Material {
public:
    explicit Material(std::shared_ptr<Shader> shader);
    // Finds the shader by name (Shader::Find; the lit shader when it is unknown).
    explicit Material(const std::string& shaderName);
    // A copy is a new material with its own id and the same values.
    Material(const Material& other);
    Material& operator=(const Material&) = delete;

    std::string name;

    struct ColorProp {
        int id;
        Color value;
    };
    struct FloatProp {
        int id;
        float value;
    };
    struct TextureProp {
        int id;
        std::shared_ptr<Texture> texture;
        Vector2 offset{0, 0}, scale{1, 1};
    };
    const std::shared_ptr<Shader>& shader() const { return shader_; }
    // Keeps the values of properties both shaders have and adds the new one's defaults.
    void setShader(std::shared_ptr<Shader> shader);

    bool HasProperty(int id) const;
    void SetColor(int id, const Color& c);
    // An unset colour reads as transparent black.
    Color GetColor(int id) const;
    void SetFloat(int id, float v);
    float GetFloat(int id) const;
    void SetTexture(int id, std::shared_ptr<Texture> t);
    // The texture property, or null when the material has none of that id.
    const TextureProp* FindTexture(int id) const;
    std::shared_ptr<Texture> GetTexture(int id) const;
    void SetTextureOffset(int id, Vector2 offset);
    Vector2 GetTextureOffset(int id) const;
    void SetTextureScale(int id, Vector2 scale);
    Vector2 GetTextureScale(int id) const;

    bool HasProperty(const std::string& prop) const { return HasProperty(Id(prop)); }
    void SetColor(const std::string& prop, const Color& c) { SetColor(Id(prop), c); }
    Color GetColor(const std::string& prop) const { return GetColor(Id(prop)); }
    void SetFloat(const std::string& prop, float v) { SetFloat(Id(prop), v); }
    float GetFloat(const std::string& prop) const { return GetFloat(Id(prop)); }
    void SetTexture(const std::string& prop, std::shared_ptr<Texture> t) { SetTexture(Id(prop), std::move(t)); }
    std::shared_ptr<Texture> GetTexture(const std::string& prop) const { return GetTexture(Id(prop)); }
    void SetTextureOffset(const std::string& prop, Vector2 offset) { SetTextureOffset(Id(prop), offset); }
    Vector2 GetTextureOffset(const std::string& prop) const { return GetTextureOffset(Id(prop)); }
    void SetTextureScale(const std::string& prop, Vector2 scale) { SetTextureScale(Id(prop), scale); }
    Vector2 GetTextureScale(const std::string& prop) const { return GetTextureScale(Id(prop)); }

    // The ids of the properties every shader has.
    static int ColorId();
    static int MainTexId();
    static int EmissionColorId();

    Color color() const { return GetColor(ColorId()); }
    void setColor(const Color& c) { SetColor(ColorId(), c); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture(MainTexId()); }
    void setMainTexture(std::shared_ptr<Texture> t) { SetTexture(MainTexId(), std::move(t)); }
    Vector2 mainTextureOffset() const { return GetTextureOffset(MainTexId()); }
    void setMainTextureOffset(Vector2 o) { SetTextureOffset(MainTexId(), o); }
    Vector2 mainTextureScale() const { return GetTextureScale(MainTexId()); }
    void setMainTextureScale(Vector2 s) { SetTextureScale(MainTexId(), s); }

    // The draw order bucket: the shader's (2000 opaque, 3000 blended) unless set.
    int renderQueue() const;
    void setRenderQueue(int q) { renderQueue_ = q; }

    int id() const { return id_; }
    // Bumped on every change.
    unsigned version() const { return version_; }

    const std::vector<ColorProp>& colors() const { return colors_; }
    const std::vector<FloatProp>& floats() const { return floats_; }
    const std::vector<TextureProp>& textures() const { return textures_; }

private:
    static int Id(const std::string& prop);
    void AddDefaults();
    TextureProp& TextureSlot(int id);

    int id_;
    unsigned version_ = 1;
    int renderQueue_ = -1;
    std::shared_ptr<Shader> shader_;
    std::vector<ColorProp> colors_;
    std::vector<FloatProp> floats_;
    std::vector<TextureProp> textures_;
};

}  // namespace engine
