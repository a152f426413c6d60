// A tutorial step drawn over the garage's main menu under the (virtual) display: the veil
// dims the menu around it, its own start button stands lit and framed over the real one, and
// its bubble's text is inked.
#include <gtest/gtest.h>

#include "engine/ui/Font.h"
#include "game/garage/TP3_T1_StartGame.h"
#include "tests/support/RaceWindowFixture.h"
#include "tests/support/TutorialFixture.h"

namespace {

using TutorialWindowTest = WindowFixtureOn<TutorialFixture>;

int Brightness(engine::Color32 p) { return p.r + p.g + p.b; }
bool Orange(engine::Color32 p) { return p.r > 180 && p.g > 80 && p.g < 150 && p.b < 60; }
bool Accent(engine::Color32 p) { return p.r > 220 && p.g > 150 && p.g < 210 && p.b < 80; }
bool White(engine::Color32 p) { return p.r > 200 && p.g > 200 && p.b > 200; }

TEST_F(TutorialWindowTest, AStepIsDrawnOverTheMainMenu) {
    StaticValues::lastCompletedTutorialPack = 4;  // no step yet
    OpenGarage();
    ASSERT_TRUE(WaitFor([] { return MainMenu::instance().get() != nullptr; }, 1));
    Advance(0.5);
    auto before = Frame();
    ASSERT_TRUE(before);
    StaticValues::lastCompletedTutorialPack = 1;
    Tutorials()->CheckForNextTutorial();
    Advance(0.6);
    ASSERT_TRUE(StepObject<TP3_T1_StartGame>());
    auto after = Frame();
    // The veil: a tab of the bar is dimmer with the step on screen.
    engine::GameObject* tab = engine::GameObject::Find("TopMenu_Buttons/Tabs/btnSetting");
    ASSERT_TRUE(tab);
    long lit = 0, dimmed = 0;
    const engine::Rect r = engine::RectTransform::Of(tab)->worldRect();
    for (int y = int(r.yMin()); y < int(r.yMax()); ++y)
        for (int x = int(r.xMin()); x < int(r.xMax()); ++x) {
            lit += Brightness(before->GetPixel32(x, y));
            dimmed += Brightness(after->GetPixel32(x, y));
        }
    EXPECT_LT(dimmed, lit * 3 / 4) << "no veil over the menu";
    // The step's own start button: lit orange over the veil, with its accent frame.
    engine::GameObject* step = StepObject<TP3_T1_StartGame>();
    engine::GameObject* own = step->transform().Find("Panel/btnTutorial")->gameObject();
    auto [orange, box] = Count(*after, own, &Orange);
    EXPECT_GT(orange, box / 2) << "the step's button is not drawn";
    engine::GameObject* frameTop = step->transform().Find("Panel/Frame/Top")->gameObject();
    EXPECT_GT(Count(*after, frameTop, &Accent).first, Count(*after, frameTop, &Accent).second / 2) << "no frame";
    if (!engine::Font::Default()) GTEST_SKIP() << "no interface font installed";
    engine::GameObject* text = step->transform().Find("Panel/Bubble/txtDescription")->gameObject();
    EXPECT_GT(Count(*after, text, &White).first, 20) << "the bubble's text is not drawn";
}

}  // namespace
