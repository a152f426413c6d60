// The garage drawn in a window under the (virtual) display: the showroom car, the balances bar,
// the tab bar and the Persian menu; then the mouse takes the game from the garage through the
// mode and map menus into a race, and the pause menu's garage button brings it back.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/io/Picture.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "game/garage/MainMenu.h"
#include "game/garage/TopMenu.h"
#include "platform/ShareSheet.h"
#include "tests/support/GarageFixture.h"
#include "tests/support/RaceWindowFixture.h"

namespace {

using GarageWindowTest = WindowFixtureOn<GarageFixture>;

bool White(engine::Color32 p) { return p.r > 200 && p.g > 200 && p.b > 200; }
bool Orange(engine::Color32 p) { return p.r > 180 && p.g > 80 && p.g < 150 && p.b < 60; }

TEST_F(GarageWindowTest, TheGarageShowsTheCarTheBarsAndTheMenu) {
    OpenGarage();
    ASSERT_TRUE(WaitFor([] { return MainMenu::instance().get() != nullptr; }, 1));
    Advance(0.5);
    auto shot = Frame();
    ASSERT_TRUE(shot);
    // The car: hiding it changes the showroom's middle.
    engine::GameObject* car = SharedMenuData::state().selectedCar.get();
    ASSERT_TRUE(car);
    car->SetActive(false);
    auto empty = Frame();
    car->SetActive(true);
    int changed = 0;
    for (int y = kHeight / 4; y < kHeight * 3 / 4; ++y)
        for (int x = kWidth / 4; x < kWidth * 3 / 4; ++x) {
            const auto a = shot->GetPixel32(x, y), b = empty->GetPixel32(x, y);
            changed += (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b)) > 30 ? 1 : 0;
        }
    EXPECT_GT(changed, kWidth * kHeight / 40) << "the showroom car is not drawn";
    // The start button's orange plate, the bar's dark plate.
    engine::GameObject* start = engine::GameObject::Find("MainMenu/Panels/DownMenu/btnStart");
    ASSERT_TRUE(start);
    auto [orange, box] = Count(*shot, start, &Orange);
    EXPECT_GT(orange, box / 2) << "the start button is not drawn";
    engine::GameObject* bar = engine::GameObject::Find("TopMenu/Bar");
    ASSERT_TRUE(bar);
    EXPECT_GT(Count(*shot, bar, [](engine::Color32 p) { return p.r < 40 && p.g < 40 && p.b < 50; }).first,
              Count(*shot, bar, [](engine::Color32) { return true; }).second / 2);
    if (!engine::Font::Default()) GTEST_SKIP() << "no interface font installed";
    // The Persian captions and the balances are inked.
    for (const char* path : {"MainMenu/Panels/DownMenu/btnStart/txtCaption", "MainMenu/Panels/DownMenu/btnUpgradeMenu/txtCaption",
                             "TopMenu_Buttons/Tabs/btnSetting/txtCaption", "TopMenu/Bar/txtLevelNumber",
                             "TopMenu/Bar/txtSilverCoinNumber"}) {
        engine::GameObject* label = engine::GameObject::Find(path);
        ASSERT_TRUE(label) << path;
        EXPECT_GT(Count(*shot, label, &White).first, 5) << path << " is not drawn";
    }
}

TEST_F(GarageWindowTest, TheMouseTakesTheGameIntoARaceAndBack) {
    StaticValues::careerNumber = 1;
    OpenGarage();
    ASSERT_TRUE(WaitFor([] { return MainMenu::instance().get() != nullptr; }, 1));
    Advance(0.5);
    Click("MainMenu/Panels/DownMenu/btnStart");
    ASSERT_TRUE(WaitFor([this] { return SceneOpen("SelectGameModeMenu"); }, 2));
    Step(3);
    Click("SelectGameModeMenu/EndlessParent/btnGameMode");
    Click("SelectGameModeMenu/btnNextStep");
    ASSERT_TRUE(WaitFor([this] { return SceneOpen("SelectMapMenu"); }, 2));
    Step(3);
    auto shot = Frame();
    engine::GameObject* startRace = engine::GameObject::Find("SelectMapMenu/btnStart");
    ASSERT_TRUE(startRace);
    auto [orange, box] = Count(*shot, startRace, &Orange);
    EXPECT_GT(orange, box / 2) << "the map menu's start button is not drawn";
    Click(startRace);
    ASSERT_TRUE(WaitFor([] { return engine::GameObject::Find("InGameMenu/Stop/btnPause") != nullptr; }, 8));
    Run(1);
    Click("InGameMenu/Stop/btnPause");
    ASSERT_TRUE(WaitFor([] { return engine::GameObject::Find("PauseGameMenu/Panel/btnGarage") != nullptr; }, 2));
    Advance(0.5);
    Click("PauseGameMenu/Panel/btnGarage");
    ASSERT_TRUE(WaitFor([this] { return Active() == "CarGarage" && MainMenu::instance().get() != nullptr; }, 3));
    EXPECT_TRUE(SceneOpen("TopMenu_Buttons"));
    EXPECT_FALSE(SceneOpen("map1-day-normal"));
}

// The shared picture shows the car with the game's logo in its corner, and none of the free
// camera's buttons.
TEST_F(GarageWindowTest, TheSharedPictureShowsTheLogoAndNotTheControls) {
    namespace fs = std::filesystem;
    OpenGarage();
    ASSERT_TRUE(WaitFor([] { return MainMenu::instance().get() != nullptr; }, 1));
    Advance(0.5);
    Click("MainMenu/Panels/btnFreeCamera");
    Advance(1.5);
    engine::GameObject* back = engine::GameObject::Find("MainMenu/FreeCameraMenu/btnBack");
    engine::GameObject* logo = MainMenu::instance()->freeCameraLogo.get();
    ASSERT_TRUE(back && logo);
    const engine::Rect backRect = engine::RectTransform::Of(back)->worldRect();
    Click("MainMenu/FreeCameraMenu/btnCaptureScreen");
    const engine::Rect logoRect = engine::RectTransform::Of(logo)->worldRect();
    // Frames drawn as the game draws them, so the capture asked for is taken.
    for (int i = 0; i < 40; ++i) {
        Step();
        engine::Graphics::RenderFrame();
    }
    ASSERT_TRUE(MainMenu::instance()->captureScreenCompleted);
    std::shared_ptr<engine::Picture> picture;
    for (const auto& e : fs::directory_iterator(platform::ShareSheet::OutboxFolder()))
        picture = engine::Picture::LoadFile((e.path() / "KorvandTraffic.png").string());
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->width, kWidth);
    // Pixels of a screen rectangle (from the bottom left) in the picture (rows from the top).
    auto count = [&](const engine::Rect& r, auto ink) {
        int n = 0;
        for (int y = std::max(0, int(r.yMin())); y < std::min(picture->height, int(r.yMax())); ++y)
            for (int x = std::max(0, int(r.xMin())); x < std::min(picture->width, int(r.xMax())); ++x) {
                const std::uint8_t* p = &picture->pixels[static_cast<std::size_t>(((picture->height - 1 - y) * picture->width + x) * 4)];
                n += ink(p[0], p[1], p[2]) ? 1 : 0;
            }
        return n;
    };
    // The buttons' plate colour, and the logo's dark plate.
    auto plate = [](int r, int g, int b) { return std::abs(r - 41) < 12 && std::abs(g - 48) < 12 && std::abs(b - 77) < 14; };
    auto logoPlate = [](int r, int g, int b) { return r < 60 && g < 60 && b < 75 && b > r; };
    EXPECT_EQ(count(backRect, plate), 0) << "the free camera's back button is in the picture";
    EXPECT_GT(count(logoRect, logoPlate), int(logoRect.width * logoRect.height / 3)) << "no logo in the picture";
    if (engine::Font::Default())
        EXPECT_GT(count(logoRect, [](int r, int g, int b) { return r > 200 && g > 200 && b > 200; }), 20)
            << "the logo's name is not in the picture";
}

}  // namespace
