// The race display's buttons and control panel drawn in a window under the (virtual) display:
// each stands on its dark plate with its icon or caption inked on it, and a pressed pad lights.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/input/Input.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "game/race/IngameMenu.h"
#include "game/ui/OnScreenControl.h"
#include "tests/support/RaceWindowFixture.h"

namespace {

class RaceDisplayWindowTest : public RaceWindowFixture {
protected:
    void TearDown() override {
        engine::Input::SetTouch(3, {0, 0}, false);
        RaceWindowFixture::TearDown();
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

}  // namespace
