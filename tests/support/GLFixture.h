#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/Window.h"
#include "engine/render/GLBackend.h"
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
    std::string why;
    auto window = engine::Window::Open("korvand test", o, &why);
    if (!window) {
        whyNot = "no OpenGL 3.3 window could be opened: " + why;
        // A renderer whose programs do not build is a fault of ours, not of the machine.
        if (why.rfind("the renderer cannot start", 0) == 0 && why.find("OpenGL 3.3 is not available") == std::string::npos)
            ADD_FAILURE() << why;
        return nullptr;
    }
    engine::Graphics::SetScreenSize(width, height);
    return window;
}
// Fails the test when a frame drawn in the window ended with a GL error.
inline void ExpectNoGLErrors() {
    if (auto* gl = dynamic_cast<engine::GLBackend*>(&engine::Graphics::backend())) {
        EXPECT_EQ(gl->glErrors(), 0) << gl->lastGLError();
    }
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
        if (window) testgl::ExpectNoGLErrors();
        window.reset();
        EngineFixture::TearDown();
    }

    std::unique_ptr<engine::Window> window;
};
