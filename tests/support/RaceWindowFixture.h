#pragma once
// A simulated race (or any fixture built on one, such as the garage's) drawn in a small hidden
// window under the (virtual) display, with a way to count the pixels of an element's rectangle
// that pass a colour test. Without a display the test is skipped with the reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "engine/app/Window.h"
#include "engine/render/Graphics.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/GLFixture.h"
#include "tests/support/SimulatedRace.h"

template <class Base>
class WindowFixtureOn : public Base {
protected:
    static constexpr int kWidth = 640, kHeight = 360;

    void SetUp() override {
        Base::SetUp();
        std::string whyNot;
        window = testgl::OpenWindow(kWidth, kHeight, whyNot);
        if (!window) GTEST_SKIP() << whyNot;
    }
    void TearDown() override {
        if (window) testgl::ExpectNoGLErrors();
        window.reset();
        Base::TearDown();
    }
    // Draws a frame and reads it back.
    std::shared_ptr<engine::Texture2D> Frame() {
        engine::Graphics::RenderFrame();
        return engine::ScreenCapture::CaptureScreenshotAsTexture();
    }
    // The pixels of the object's rectangle on screen that pass `ink`, and the rectangle's size.
    template <class Ink>
    static std::pair<int, int> Count(const engine::Texture2D& shot, engine::GameObject* go, Ink ink) {
        const engine::Rect r = engine::RectTransform::Of(go)->worldRect();
        int hits = 0, all = 0;
        for (int y = std::max(0, int(r.yMin())); y < std::min(kHeight, int(r.yMax())); ++y)
            for (int x = std::max(0, int(r.xMin())); x < std::min(kWidth, int(r.xMax())); ++x, ++all)
                hits += ink(shot.GetPixel32(x, y)) ? 1 : 0;
        return {hits, all};
    }
    std::unique_ptr<engine::Window> window;
};

using RaceWindowFixture = WindowFixtureOn<SimulatedRace>;
