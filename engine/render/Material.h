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
// its shader's properties ("_Color" white).
class Material {
public:
    explicit Material(std::shared_ptr<Shader> shader);
    // Finds the shader by name (Shader::Find; the lit shader when it is unknown).
    explicit Material(const std::string& shaderName);
    // A copy is a new material with its own id and the same values.
    Material(const Material& other);
    Material& operator=(const Material&) = delete;

    std::string name;

    const std::shared_ptr<Shader>& shader() const { return shader_; }
    // Keeps the values of properties both shaders have and adds the new one's defaults.
    void setShader(std::shared_ptr<Shader> shader);

    bool HasProperty(const std::string& prop) const;
    void SetColor(const std::string& prop, const Color& c);
    // An unset colour reads as transparent black.
    Color GetColor(const std::string& prop) const;
    void SetFloat(const std::string& prop, float v);
    float GetFloat(const std::string& prop) const;
    void SetTexture(const std::string& prop, std::shared_ptr<Texture> t);
    std::shared_ptr<Texture> GetTexture(const std::string& prop) const;
    void SetTextureOffset(const std::string& prop, Vector2 offset);
    Vector2 GetTextureOffset(const std::string& prop) const;
    void SetTextureScale(const std::string& prop, Vector2 scale);
    Vector2 GetTextureScale(const std::string& prop) const;

    Color color() const { return GetColor("_Color"); }
    void setColor(const Color& c) { SetColor("_Color", c); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void setMainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }
    Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void setMainTextureOffset(Vector2 o) { SetTextureOffset("_MainTex", o); }
    Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
    void setMainTextureScale(Vector2 s) { SetTextureScale("_MainTex", s); }

    // The draw order bucket: the shader's (2000 opaque, 3000 blended) unless set.
    int renderQueue() const;
    void setRenderQueue(int q) { renderQueue_ = q; }

    int id() const { return id_; }
    // Bumped on every change.
    unsigned version() const { return version_; }

    struct ColorProp {
        std::string name;
        Color value;
    };
    struct FloatProp {
        std::string name;
        float value;
    };
    struct TextureProp {
        std::string name;
        std::shared_ptr<Texture> texture;
        Vector2 offset{0, 0}, scale{1, 1};
    };
    const std::vector<ColorProp>& colors() const { return colors_; }
    const std::vector<FloatProp>& floats() const { return floats_; }
    const std::vector<TextureProp>& textures() const { return textures_; }

private:
    void AddDefaults();
    TextureProp& TextureSlot(const std::string& prop);

    int id_;
    unsigned version_ = 1;
    int renderQueue_ = -1;
    std::shared_ptr<Shader> shader_;
    std::vector<ColorProp> colors_;
    std::vector<FloatProp> floats_;
    std::vector<TextureProp> textures_;
};

}  // namespace engine
