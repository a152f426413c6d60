#pragma once
#include <memory>
#include <string>

#include "engine/render/RenderBackend.h"

namespace engine {

// Draws with OpenGL 3.3 core (functions loaded through libepoxy) into the current GL
// context: the window's, or any a test made current. Programs: lit, car paint, unlit, sky
// and interface, each with the blend, depth and culling its shader kind asks for.
class GLBackend : public RenderBackend {
public:
    // Null, logged and said in `whyNot`, when the current context is missing or older than
    // 3.3, or when one of the programs does not compile or link: every program is made and
    // checked here, so none is compiled while the game runs. `shaderDefines` go before every
    // scene program's source (tests use it to break them).
    static std::unique_ptr<GLBackend> Create(std::string* whyNot = nullptr, const std::string& shaderDefines = {});
    ~GLBackend() override;

    const char* name() const override { return "gl"; }
    bool drawsPixels() const override { return true; }
    void BeginFrame(int screenWidth, int screenHeight) override;
    void DrawCamera(const CameraDraw& camera, const DrawList& list) override;
    void DrawInterface(const UiDrawList& ui, int screenWidth, int screenHeight) override;
    void EndFrame() override;
    bool ReadScreen(std::vector<Color32>& out, int& width, int& height) override;
    void ReadPixels(const RenderTexture* texture, std::vector<Color32>& out) override;

    // The GL errors found at the ends of frames so far, and the last one in words.
    int glErrors() const;
    const std::string& lastGLError() const;
    void ForgetGLErrors();
    // Draw calls and material changes of the last frame.
    int drawCalls() const;
    int materialChanges() const;

private:
    explicit GLBackend(const std::string& shaderDefines);
    void ApplyMotionBlur(float amount, int x, int y, int w, int h);
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
