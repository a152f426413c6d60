// The career map's next-step button: from the mode menu on to the career map for a career, to
// the map menu otherwise, or back to the main menu; once a visit.
#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "game/career/CareerMenu.h"
#include "game/core/StaticValues.h"
#include "tests/support/GarageFixture.h"

namespace {

using Mode = StaticValues::GameMode;
using CareerNextStepTest = GarageFixture;

TEST_F(CareerNextStepTest, LeadsOnByTheModeOrBackToTheMainMenuOnce) {
    struct Case {
        Mode mode;
        bool forward;
        std::vector<const char*> opened;
    } cases[] = {
        {Mode::endless, true, {"SelectMapMenu"}},
        {Mode::freeRide, true, {"SelectMapMenu"}},
        {Mode::career, true, {"CareerMenu"}},
        {Mode::endless, false, {"TopMenu_Buttons", "MainMenu"}},
    };
    StaticValues::careerNumber = 3;
    OpenGarage();
    Advance(0.5);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + (c.forward ? " on" : " back"));
        for (const char* scene : {"MainMenu", "TopMenu_Buttons", "SelectMapMenu", "CareerMenu", "SelectGameModeMenu"})
            if (SceneOpen(scene)) engine::SceneManager::UnloadSceneAsync(scene);
        Advance(0.3);
        engine::SceneManager::LoadScene("SelectGameModeMenu", engine::LoadSceneMode::Additive);
        engine::SceneManager::LoadScene("CareerMenu", engine::LoadSceneMode::Additive);
        Advance(0.3);
        CareerMenu* map = CareerMenu::instance().get();
        ASSERT_TRUE(map);
        StaticValues::gameMode = c.mode;
        map->btnNextStep_Click(c.forward);
        // A second press while the first is on its way does nothing.
        map->btnNextStep_Click(!c.forward);
        Advance(0.5);
        EXPECT_FALSE(SceneOpen("SelectGameModeMenu"));
        for (const char* scene : c.opened) EXPECT_TRUE(SceneOpen(scene)) << scene;
        if (c.forward) EXPECT_FALSE(SceneOpen("MainMenu"));
        else EXPECT_FALSE(SceneOpen("SelectMapMenu"));
    }
}

}  // namespace
