// The career stage's progress bar drawn over the race display: its caption stands clear of the
// display's boxes and buttons, and is inked.
#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/career/CareerBase.h"
#include "game/career/CareerFlagCreator.h"
#include "game/career/CareerMenu.h"
#include "game/race/IngameMenu.h"
#include "tests/support/RaceWindowFixture.h"

namespace {

using CareerProgressBarWindowTest = RaceWindowFixture;

// The comparisons are strict, so boxes that merely share an edge do not overlap: spans 0..10 and
// 10..20 give 10 < 10, which is false.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

TEST_F(CareerProgressBarWindowTest, TheCaptionStandsClearOfTheDisplaysBoxesAndButtons) {
    // These statics outlive a scene, so they are set before the menu loads and the race starts
    // from known choices.
    StaticValues::careerNumber = 0;
    StaticValues::weather = SceneLoading::Weather::normal;
    StaticValues::controlType = Setting::ControlType::touch;
    engine::SceneManager::LoadScene("CareerMenu");
    Step(3);
    CareerMenu* menu = CareerMenu::instance().get();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->selectedCareer);
    menu->btnStart_Click();
    Run(4);
    ASSERT_TRUE(IngameMenu::instance());
    engine::GameObject* bar = engine::GameObject::Find("CareerProgressBar/Bar");
    ASSERT_NE(bar, nullptr);
    auto* flags = bar->GetComponent<CareerFlagCreator>();
    ASSERT_TRUE(flags->txtNormalHeader && flags->txtNormalHeader->activeInHierarchy());
    engine::GameObject* caption = flags->txtNormalHeader.get();
    const engine::Rect own = engine::RectTransform::Of(caption)->worldRect();
    EXPECT_GE(own.yMin(), 0);
    EXPECT_LE(own.yMax(), kHeight);

    // Climbs to the topmost parent, so that the search below covers the whole display and not just
    // the menu's own branch.
    engine::Transform* display = &IngameMenu::instance()->transform();
    while (display->parent()) display = display->parent();
    int plates = 0;
    for (engine::Image* plate : display->gameObject()->GetComponentsInChildren<engine::Image>()) {
        // Images with an alpha of 0.05 or less are as good as invisible, so the caption may lie
        // over them.
        if (plate->color.a <= 0.05f) continue;
        ++plates;
        EXPECT_FALSE(Overlap(own, engine::RectTransform::Of(plate->gameObject())->worldRect()))
            << "the stage's caption touches " << plate->gameObject()->name;
    }
    EXPECT_GT(plates, 5);  // the display's boxes and buttons were there to meet

    // Without a font there is no text to look for, so the ink check is left out. The layout checks
    // above have already run.
    if (!engine::Font::Default()) return;
    auto shot = Frame();
    ASSERT_TRUE(shot);
    // Counts near white pixels within the caption: (250, 250, 250) is ink, (250, 250, 200) is not.
    const int ink = Count(*shot, caption, [](engine::Color32 p) { return p.r > 220 && p.g > 220 && p.b > 220; }).first;
    EXPECT_GT(ink, 20) << "the caption is not drawn";
}

}  // namespace
