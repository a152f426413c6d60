// The race display's buttons and control panel drawn in a window under the (virtual) display:
// each stands on its dark plate with its icon or caption inked on it, and a pressed pad lights.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "game/race/IngameMenu.h"
#include "game/race/LevelController.h"
#include "game/race/PauseGameMenuAnim.h"
#include "game/world/HornController.h"
#include "game/ui/OnScreenControl.h"
#include "tests/support/RaceWindowFixture.h"

namespace {

class RaceDisplayWindowTest : public RaceWindowFixture {
protected:
    void TearDown() override {
        engine::Input::SetTouch(3, {0, 0}, false);
        engine::Input::SetMouseButton(0, false);
        RaceWindowFixture::TearDown();
    }
    static engine::Vector2 Centre(engine::GameObject* go) {
        return engine::RectTransform::Of(go)->worldRect().center();
    }
    // A click of the mouse at the centre of an element, through the game's event system.
    void Click(engine::GameObject* go) {
        engine::Input::SetMousePosition(Centre(go));
        Step();
        engine::Input::SetMouseButton(0, true);
        Step();
        engine::Input::SetMouseButton(0, false);
        Step();
    }
};

bool Plate(engine::Color32 p) { return p.r < 90 && p.g < 90 && p.b < 120; }
bool Icon(engine::Color32 p) { return p.r > 200 && p.g > 200 && p.b > 200; }
bool Red(engine::Color32 p) { return p.r > 170 && p.g < 90 && p.b < 90; }
bool Green(engine::Color32 p) { return p.g > 160 && p.r < 110 && p.b < 120; }
// The lit plate of a pressed pad: lighter than the idle plate, still bluish grey.
bool Lit(engine::Color32 p) { return p.r > 60 && p.r < 140 && p.b > 90 && p.b < 170 && p.b > p.r; }

TEST_F(RaceDisplayWindowTest, TheButtonsAndTheTouchPanelStandDrawnOnTheirPlates) {
    StartRace(Mode::endless, Direction::oneWay);
    Run(4);
    ASSERT_TRUE(IngameMenu::instance());
    IngameMenu& hud = *IngameMenu::instance();
    ASSERT_TRUE(hud.touchControl && hud.touchControl->activeInHierarchy());
    auto shot = Frame();
    ASSERT_TRUE(shot);
    struct Case {
        engine::GameObject* go;
        bool (*ink)(engine::Color32);
        int minInk;
    };
    engine::Transform* left = hud.touchSteerAnim->transform().Find("SteerLeft");
    engine::Transform* right = hud.touchSteerAnim->transform().Find("SteerRight");
    ASSERT_TRUE(left && right);
    const Case cases[] = {
        {hud.stopAnim.get(), &Icon, 200},         // the pause bars
        {hud.cameraAnim.get(), &Icon, 200},       // the camera
        {hud.touchBrakeAnim.get(), &Red, 100},    // the brake's ribs
        {hud.touchSpeedAnim.get(), &Green, 100},  // the gas pedal's ribs
        {left->gameObject(), &Icon, 200},         // the arrows
        {right->gameObject(), &Icon, 200},
        {hud.hornAnim.get(), &Icon, engine::Font::Default() ? 30 : 0},  // its caption
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.go);
        SCOPED_TRACE(c.go->name);
        auto [plate, all] = Count(*shot, c.go, &Plate);
        EXPECT_GT(all, 400) << "lies off the screen";
        EXPECT_GT(plate, all / 5) << "has no plate";
        const int ink = Count(*shot, c.go, c.ink).first;
        EXPECT_GE(ink, c.minInk) << "its icon is not drawn";
        EXPECT_LT(ink, all * 3 / 4) << "is a filled box, not an icon";
    }

    // A finger on the gas pedal lights its plate.
    engine::GameObject* gas = hud.touchSpeedAnim.get();
    const int idle = Count(*shot, gas, &Lit).first;
    const engine::Rect r = engine::RectTransform::Of(gas)->worldRect();
    engine::Input::SetTouch(3, {r.x + r.width / 2, r.y + r.height / 2}, true);
    Step(3);
    ASSERT_TRUE(gas->GetComponent<OnScreenControl>()->pressed());
    shot = Frame();
    auto [lit, all] = Count(*shot, gas, &Lit);
    EXPECT_GT(lit - idle, all / 4) << "the pressed pedal does not light";
}

// Each button and pad of the display answers a press at its centre, where its icon or
// caption is drawn: the pictures on it only decorate and pass the press on.
TEST_F(RaceDisplayWindowTest, EveryButtonOfTheDisplayAnswersAPressAtItsCentre) {
    engine::GameObject* events = engine::GameObject::Create("EventSystem");
    events->AddComponent<engine::EventSystem>();
    engine::Object::DontDestroyOnLoad(events);
    StartRace(Mode::endless, Direction::oneWay);
    Run(4, Style::keepLane);
    ASSERT_TRUE(IngameMenu::instance());
    IngameMenu& hud = *IngameMenu::instance();
    Frame();

    // The pads are held by a finger resting at their centre.
    engine::GameObject* horn = hud.hornAnim.get();
    struct Pad {
        engine::GameObject* go;
    };
    const Pad pads[] = {{hud.touchBrakeAnim.get()},
                        {hud.touchSpeedAnim.get()},
                        {hud.touchSteerAnim->transform().Find("SteerLeft")->gameObject()},
                        {hud.touchSteerAnim->transform().Find("SteerRight")->gameObject()},
                        {horn}};
    for (const Pad& p : pads) {
        SCOPED_TRACE(p.go->name);
        engine::Input::SetTouch(3, Centre(p.go), true);
        Step(2);
        EXPECT_TRUE(p.go->GetComponent<OnScreenControl>()->pressed());
        if (p.go == horn) {
            EXPECT_TRUE(horn->GetComponent<HornController>()->isActive);
        }
        engine::Input::SetTouch(3, Centre(p.go), false);
        Step(2);
        EXPECT_FALSE(p.go->GetComponent<OnScreenControl>()->pressed());
    }

    // The camera button changes the view; the pause button opens the pause menu.
    ASSERT_TRUE(LevelController::instance());
    const auto view = LevelController::instance()->carView;
    Click(hud.cameraAnim.get());
    EXPECT_NE(LevelController::instance()->carView, view) << "the camera button did not answer";
    // The pause button's centre lies between its bars: it is pressed on a bar.
    Click(hud.stopAnim->transform().Find("PauseBar")->gameObject());
    for (int i = 0; i < 30 && !PauseGameMenuAnim::instance(); ++i) Step();
    EXPECT_TRUE(PauseGameMenuAnim::instance()) << "the pause button did not answer";
}

// Continuing from the pause menu counts the seconds down on screen before the race runs.
TEST_F(RaceDisplayWindowTest, TheResumeCountdownIsDrawn) {
    StartRace(Mode::endless, Direction::oneWay);
    Run(4, Style::keepLane);
    ASSERT_TRUE(IngameMenu::instance());
    IngameMenu& hud = *IngameMenu::instance();
    hud.btnPause_Clicked();
    for (int i = 0; i < 30 && !PauseGameMenuAnim::instance(); ++i) Step();
    ASSERT_TRUE(PauseGameMenuAnim::instance());
    Advance(0.5);
    PauseGameMenuAnim::instance()->btnCountinueGame();
    Advance(0.3);  // the pause panel has gone, the count has begun
    engine::GameObject* counter = hud.counterObject.get();
    ASSERT_TRUE(counter && counter->activeInHierarchy());
    auto* seconds = counter->transform().Find("txtSeconds")->GetComponent<engine::Text>();
    engine::GameObject* go = counter->transform().Find("txtGo")->gameObject();
    for (const char* expected : {"3", "2", "1"}) {
        SCOPED_TRACE(expected);
        EXPECT_FALSE(StaticValues::isGameRunning);
        EXPECT_EQ(seconds->text(), expected);
        auto shot = Frame();
        ASSERT_TRUE(shot);
        auto [plate, all] = Count(*shot, counter, &Plate);
        EXPECT_GT(plate, all / 4) << "the countdown has no plate";
        if (engine::Font::Default()) {
            EXPECT_GT(Count(*shot, seconds->gameObject(), &Icon).first, 150) << "no figure drawn";
        }
        Advance(1);
    }
    // The last half second says "go", then the race runs.
    EXPECT_TRUE(go->activeInHierarchy());
    EXPECT_FALSE(seconds->gameObject()->activeInHierarchy());
    Advance(0.5);
    EXPECT_FALSE(counter->activeInHierarchy());
    EXPECT_TRUE(StaticValues::isGameRunning);
}

}  // namespace
