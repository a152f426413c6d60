#pragma once
#include <vector>

#include "engine/render/Color32.h"
#include "engine/render/DrawList.h"

namespace engine {

class RenderTexture;

// Where frames are drawn: the GL window or nothing at all (tests, headless runs).
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual const char* name() const = 0;
    // False for the null backend: nothing is drawn and no pixels can be read.
    virtual bool drawsPixels() const = 0;

    virtual void BeginFrame(int screenWidth, int screenHeight) = 0;
    virtual void DrawCamera(const CameraDraw& camera, const DrawList& list) = 0;
    virtual void DrawInterface(const UiDrawList& ui, int screenWidth, int screenHeight) = 0;
    virtual void EndFrame() = 0;

    // The frame drawn so far on the screen, first row at the bottom; false when there is none.
    virtual bool ReadScreen(std::vector<Color32>& out, int& width, int& height) = 0;
    // A render texture's pixels (sized width x height); transparent black when never drawn.
    virtual void ReadPixels(const RenderTexture* texture, std::vector<Color32>& out) = 0;
};

// Draws nothing and changes nothing else.
class NullBackend : public RenderBackend {
public:
    const char* name() const override { return "null"; }
    bool drawsPixels() const override { return false; }
    void BeginFrame(int, int) override {}
    void DrawCamera(const CameraDraw&, const DrawList&) override {}
    void DrawInterface(const UiDrawList&, int, int) override {}
    void EndFrame() override {}
    bool ReadScreen(std::vector<Color32>&, int&, int&) override { return false; }
    void ReadPixels(const RenderTexture*, std::vector<Color32>& out) override {
        for (auto& p : out) p = Color32{};
    }
};

}  // namespace engine
