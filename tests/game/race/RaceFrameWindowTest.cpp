// A race frame drawn in a window under the (virtual) display: road, traffic and the player's
// car. The display's labels are filled in but not drawn yet: the display has no canvas.
#include <gtest/gtest.h>

#include <set>

#include "engine/app/Window.h"
#include "engine/render/Graphics.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "game/race/IngameMenu.h"
#include "tests/support/SimulatedRace.h"

namespace {

class RaceFrameWindowTest : public SimulatedRace {
protected:
    void SetUp() override {
        SimulatedRace::SetUp();
        if (!engine::Window::DisplayAvailable()) GTEST_SKIP() << "no display to draw on";
        engine::Window::Options o;
        o.width = 320;
        o.height = 180;
        o.vsync = false;
        o.hidden = true;
        window = engine::Window::Open("korvand race", o);
        if (!window) GTEST_SKIP() << "no OpenGL 3.3 window could be opened";
        engine::Graphics::SetScreenSize(320, 180);
    }
    void TearDown() override {
        window.reset();
        SimulatedRace::TearDown();
    }
    std::unique_ptr<engine::Window> window;
};

TEST_F(RaceFrameWindowTest, ARaceFrameShowsTheRoadTheTrafficAndTheCar) {
    StartRace(Mode::endless, Direction::twoWay);
    Run(4);
    ASSERT_TRUE(IngameMenu::instance);
    EXPECT_NE(IngameMenu::instance->txtSpeed->text(), "");
    engine::ScreenCapture::CaptureScreenshot("race-frame.png");
    engine::Graphics::RenderFrame();
    auto shot = engine::Texture2D::Load(engine::ScreenCapture::PathFor("race-frame.png"));
    ASSERT_TRUE(shot);
    std::set<unsigned> colours;
    for (const auto& p : shot->GetPixels32())
        colours.insert((unsigned(p.r) << 16) | (unsigned(p.g) << 8) | p.b);
    // A drawn scene, not a cleared screen: sky, asphalt, lane lines, roadside and cars.
    EXPECT_GT(colours.size(), 50u);
}

}  // namespace
