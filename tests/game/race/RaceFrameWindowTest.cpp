// A race frame drawn in a window under the (virtual) display: road, traffic, the player's car
// and the display's labels over them, and a near-miss label beside the car.
#include <gtest/gtest.h>

#include <set>

#include "engine/app/Window.h"
#include "engine/render/Graphics.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "game/race/CarScoreController.h"
#include "game/race/IngameMenu.h"
#include "game/race/PauseGameMenuAnim.h"
#include "tests/support/RaceWindowFixture.h"

namespace {

class RaceFrameWindowTest : public RaceWindowFixture {
protected:
    using RaceWindowFixture::Count;
    // The pixels of a label's rectangle on screen that pass `ink`, and the rectangle's size.
    template <class Ink>
    static std::pair<int, int> Count(const engine::Texture2D& shot, const engine::Text& label, Ink ink) {
        return Count(shot, label.gameObject(), ink);
    }
};

bool White(engine::Color32 p) { return p.r > 200 && p.g > 200 && p.b > 200; }
bool WhiteOrGreen(engine::Color32 p) { return White(p) || (p.g > 200 && p.r < 80 && p.b < 80); }
bool Amber(engine::Color32 p) { return p.r > 200 && p.g > 150 && p.g < 235 && p.b < 90; }
// The dark plate, even over the bright sky.
bool Plate(engine::Color32 p) { return p.r < 90 && p.g < 90 && p.b < 120; }

TEST_F(RaceFrameWindowTest, ARaceFrameShowsTheRoadTheTrafficTheCarAndTheDisplay) {
    StartRace(Mode::endless, Direction::twoWay);
    Run(4);
    ASSERT_TRUE(IngameMenu::instance());
    IngameMenu& hud = *IngameMenu::instance();
    auto shot = Frame();
    ASSERT_TRUE(shot);
    std::set<unsigned> colours;
    for (const auto& p : shot->GetPixels32())
        colours.insert((unsigned(p.r) << 16) | (unsigned(p.g) << 8) | p.b);
    // A drawn scene, not a cleared screen: sky, asphalt, lane lines, roadside and cars.
    EXPECT_GT(colours.size(), 50u);

    if (!engine::Font::Default()) GTEST_SKIP() << "no interface font installed";
    // Speed, score and distance stand on their dark plates, inked in the label colour.
    for (auto [label, ink] : {std::pair{hud.txtSpeed.get(), &White},
                              {hud.txtDistance.get(), &White},
                              {hud.txtScore.get(), &WhiteOrGreen}}) {
        ASSERT_TRUE(label);
        EXPECT_NE(label->text(), "");
        auto [hits, all] = Count(*shot, *label, ink);
        auto [plate, _] = Count(*shot, *label, &Plate);
        EXPECT_GT(all, 200) << label->gameObject()->name << " lies off the screen";
        EXPECT_GT(hits, 10) << label->gameObject()->name << " \"" << label->text()
                            << "\" is not drawn";
        EXPECT_LT(hits, all / 2) << label->gameObject()->name << " is a filled box, not text";
        EXPECT_GT(plate, all / 4) << label->gameObject()->name << " has no plate behind it";
    }

    // A near miss on the left shows its amber label beside the car, and hiding it takes the ink.
    ASSERT_TRUE(CarScoreController::instance());
    hud.SetScoreBoard(200, 0, 0, 1);
    engine::Text* left = CarScoreController::instance()->txtTPLeftScore.get();
    ASSERT_TRUE(left);
    ASSERT_TRUE(left->gameObject()->activeInHierarchy());
    EXPECT_EQ(left->text(), "+200");
    shot = Frame();
    const int shown = Count(*shot, *left, &Amber).first;
    left->gameObject()->SetActive(false);
    shot = Frame();
    const auto [hidden, all] = Count(*shot, *left, &Amber);
    EXPECT_GT(all, 200) << "the near-miss label lies off the screen";
    EXPECT_GT(shown - hidden, 10) << "the near-miss label is not drawn";

    // Shown again after the car drove on, the label stands at the same place beside the car.
    const engine::Rect first = engine::RectTransform::Of(left->gameObject())->worldRect();
    const float z = CarScoreController::instance()->transform().position().z;
    Run(2);
    ASSERT_GT(CarScoreController::instance()->transform().position().z, z + 10);
    hud.SetScoreBoard(300, 0, 0, 1);
    ASSERT_TRUE(left->gameObject()->activeInHierarchy());
    const engine::Rect again = engine::RectTransform::Of(left->gameObject())->worldRect();
    EXPECT_NEAR(again.x, first.x, 40);
    EXPECT_NEAR(again.y, first.y, 40);
}

// The pause menu opened over the race stands drawn: its dark panel fills its rectangle and its
// title is inked on it.
TEST_F(RaceFrameWindowTest, ThePauseMenuOverTheRaceShowsItsPanelAndTitle) {
    StartRace(Mode::endless, Direction::oneWay);
    Run(3);
    ASSERT_TRUE(IngameMenu::instance());
    IngameMenu::instance()->btnPause_Clicked();
    Run(0.5);
    ASSERT_TRUE(PauseGameMenuAnim::instance());
    engine::GameObject* panel = PauseGameMenuAnim::instance()->panelAnim.get();
    ASSERT_TRUE(panel);
    auto shot = Frame();
    ASSERT_TRUE(shot);
    auto [dark, all] = Count(*shot, panel, &Plate);
    EXPECT_GT(all, 10000) << "the pause panel lies off the screen";
    EXPECT_GT(dark, all * 3 / 4) << "the pause panel is not drawn";

    if (!engine::Font::Default()) GTEST_SKIP() << "no interface font installed";
    engine::Transform* title = panel->transform().Find("txtTitle");
    ASSERT_TRUE(title);
    auto* label = title->gameObject()->GetComponent<engine::Text>();
    ASSERT_TRUE(label);
    EXPECT_NE(label->text(), "");
    auto [hits, box] = Count(*shot, *label, &White);
    EXPECT_GT(hits, 10) << "the pause title is not drawn";
    EXPECT_LT(hits, box / 2) << "the pause title is a filled box, not text";
}

}  // namespace
