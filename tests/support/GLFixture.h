#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/app/Window.h"
#include "engine/render/Graphics.h"
#include "tests/support/EngineFixture.h"

// Boots the engine as EngineFixture does and opens a small hidden window whose GL backend
// draws the frames. Without a display the test is skipped with the reason (scripts/test
// starts a virtual display when there is none).
class GLFixture : public EngineFixture {
protected:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 120;

    void SetUp() override {
        EngineFixture::SetUp();
        if (!engine::Window::DisplayAvailable()) GTEST_SKIP() << "no display to draw on";
        engine::Window::Options o;
        o.width = kWidth;
        o.height = kHeight;
        o.vsync = false;
        o.hidden = true;
        window = engine::Window::Open("korvand test", o);
        if (!window) GTEST_SKIP() << "no OpenGL 3.3 window could be opened";
        engine::Graphics::SetScreenSize(kWidth, kHeight);
    }
    void TearDown() override {
        window.reset();
        EngineFixture::TearDown();
    }

    std::unique_ptr<engine::Window> window;
};
