#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/Window.h"
#include "engine/render/Graphics.h"
#include "tests/support/EngineFixture.h"

// Boots the engine as EngineFixture does and opens a small hidden window whose GL backend
// draws the frames. Without a display the test is skipped with the reason (scripts/test
// starts a virtual display when there is none).
namespace testgl {
// Opens a hidden window of this size for drawing, or says in `whyNot` why none could be.
inline std::unique_ptr<engine::Window> OpenWindow(int width, int height, std::string& whyNot) {
    if (!engine::Window::DisplayAvailable()) {
        whyNot = "no display to draw on";
        return nullptr;
    }
    engine::Window::Options o;
    o.width = width;
    o.height = height;
    o.vsync = false;
    o.hidden = true;
    auto window = engine::Window::Open("korvand test", o);
    if (!window) {
        whyNot = "no OpenGL 3.3 window could be opened";
        return nullptr;
    }
    engine::Graphics::SetScreenSize(width, height);
    return window;
}
}  // namespace testgl

class GLFixture : public EngineFixture {
protected:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 120;

    void SetUp() override {
        EngineFixture::SetUp();
        std::string whyNot;
        window = testgl::OpenWindow(kWidth, kHeight, whyNot);
        if (!window) GTEST_SKIP() << whyNot;
    }
    void TearDown() override {
        window.reset();
        EngineFixture::TearDown();
    }

    std::unique_ptr<engine::Window> window;
};
