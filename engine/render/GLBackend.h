#pragma once
#include <memory>

#include "engine/render/RenderBackend.h"

namespace engine {

// Draws with OpenGL 3.3 core (functions loaded through libepoxy) into the current GL
// context: the window's, or any a test made current. Programs: lit, car paint, unlit, sky
// and interface, each with the blend, depth and culling its shader kind asks for.
class GLBackend : public RenderBackend {
public:
    // Null, logged, when the current context is missing or older than 3.3.
    static std::unique_ptr<GLBackend> Create();
    ~GLBackend() override;

    const char* name() const override { return "gl"; }
    bool drawsPixels() const override { return true; }
    void BeginFrame(int screenWidth, int screenHeight) override;
    void DrawCamera(const CameraDraw& camera, const DrawList& list) override;
    void DrawInterface(const UiDrawList& ui, int screenWidth, int screenHeight) override;
    void EndFrame() override;
    bool ReadScreen(std::vector<Color32>& out, int& width, int& height) override;
    void ReadPixels(const RenderTexture* texture, std::vector<Color32>& out) override;

    // Draw calls and material changes of the last frame.
    int drawCalls() const;
    int materialChanges() const;

private:
    GLBackend();
    void ApplyMotionBlur(float amount, int x, int y, int w, int h);
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
