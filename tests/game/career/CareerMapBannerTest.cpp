// The garage's car banner gives way to the career map while the map is open, and comes back
// whichever way the player leaves it.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/career/CareerMenu.h"
#include "game/core/SharedMenuData.h"
#include "game/garage/GraffitiMenu.h"
#include "tests/support/GarageFixture.h"

namespace {

using CareerMapBannerTest = GarageFixture;

TEST_F(CareerMapBannerTest, TheBannerHidesWhileTheMapIsOpenAndReturnsOnEveryWayOut) {
    OpenGarage();
    Advance(0.5);
    GraffitiMenu* banner = SharedMenuData::state().graffitiMenu.get();
    ASSERT_NE(banner, nullptr);
    ASSERT_TRUE(banner->gameObject()->activeSelf());
    // Both ways out run in the same garage session, so the second round also shows that the banner
    // can hide again after it has returned.
    for (const char* way : {"back", "upgrade"}) {
        SCOPED_TRACE(way);
        engine::SceneManager::LoadScene("CareerMenu", engine::LoadSceneMode::Additive);
        Advance(0.3);
        // The map is loaded anew in each round, so its instance has to be fetched again and not
        // kept from the round before.
        CareerMenu* map = CareerMenu::instance().get();
        ASSERT_NE(map, nullptr);
        EXPECT_FALSE(banner->gameObject()->activeSelf());
        if (std::string(way) == "back") map->btnBack_Click();
        else map->btnUpgradeCar_Click();
        Advance(0.5);
        EXPECT_FALSE(SceneOpen("CareerMenu"));
        EXPECT_TRUE(banner->gameObject()->activeSelf());
        // Leaving the map may open one of these scenes. The banner is checked first, with that
        // scene still there, and then whichever is open is unloaded before the next round.
        for (const char* scene : {"SelectGameModeMenu", "UpgradeMenu"})
            if (SceneOpen(scene)) engine::SceneManager::UnloadSceneAsync(scene);
        Advance(0.3);
    }
}

}  // namespace
