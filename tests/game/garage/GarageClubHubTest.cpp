// The club hub over the garage: the main menu's club button opens it (hiding the showroom car
// and switching the showroom camera off) and its back button brings the main menu back.
#include <gtest/gtest.h>

#include "game/garage/CarGarageMenu.h"
#include "game/social/ClubData.h"
#include "game/social/ClubMenu.h"
#include "game/ui/NotificationWindow.h"
#include "tests/support/GarageFixture.h"

namespace {

using GarageClubHubTest = GarageFixture;

TEST_F(GarageClubHubTest, TheClubButtonOpensTheHubAndItsBackButtonReturnsToTheMainMenu) {
    SetLevel(8, 0);
    OpenGarage();
    ASSERT_TRUE(SceneOpen("MainMenu"));
    CarGarageMenu* garage = CarGarageMenu::instance().get();
    ASSERT_NE(garage, nullptr);
    ASSERT_TRUE(garage->camera);
    Click("btnClub");
    ASSERT_TRUE(WaitFor([&] { return SceneOpen("ClubMenu"); }, 2));
    Step(3);
    EXPECT_FALSE(SceneOpen("MainMenu"));
    EXPECT_FALSE(SceneOpen("TopMenu_Buttons"));
    EXPECT_TRUE(SceneOpen("TopMenu"));
    ClubMenu* hub = ClubMenu::instance().get();
    ASSERT_NE(hub, nullptr);
    EXPECT_FALSE(garage->camera->activeSelf());
    ASSERT_TRUE(SharedMenuData::state().selectedCar);
    EXPECT_FALSE(SharedMenuData::state().selectedCar->activeSelf());
    // No server here: the login cannot be made, and its notice leads back out.
    ASSERT_TRUE(WaitFor([&] { return hub->cannotConnectPanel->activeSelf(); }, 5));
    engine::Transform* ok = hub->cannotConnectPanel->transform().Find("btnOK");
    ASSERT_NE(ok, nullptr);
    Click(ok->gameObject());
    ASSERT_TRUE(WaitFor([&] { return !SceneOpen("ClubMenu") && SceneOpen("MainMenu"); }, 2));
    EXPECT_TRUE(SceneOpen("TopMenu_Buttons"));
    EXPECT_TRUE(garage->camera->activeSelf());
    EXPECT_TRUE(SharedMenuData::state().selectedCar->activeSelf());
    EXPECT_FALSE(ClubData::state().userClubLoaded);
}

TEST_F(GarageClubHubTest, ALowLevelKeepsTheHubClosed) {
    SetLevel(4, 0);
    OpenGarage();
    Click("btnClub");
    Step(10);
    EXPECT_FALSE(SceneOpen("ClubMenu"));
    EXPECT_TRUE(SceneOpen("MainMenu"));
    // What opens instead says why, and its close button takes it away.
    engine::GameObject* window = engine::GameObject::Find("LevelIsLowWindow(Clone)");
    ASSERT_NE(window, nullptr);
    auto* notice = window->GetComponent<NotificationWindow>();
    ASSERT_NE(notice, nullptr);
    EXPECT_NE(notice->notification.find("سطح 5"), std::string::npos) << notice->notification;
    ASSERT_TRUE(notice->notificationTXT);
    EXPECT_EQ(notice->notificationTXT->persianText, notice->notification);
    ASSERT_TRUE(notice->closeButton && notice->closeButton->activeInHierarchy());
    Click(notice->closeButton.get());
    EXPECT_TRUE(WaitFor([] { return engine::GameObject::Find("LevelIsLowWindow(Clone)") == nullptr; }, 2));
}

}  // namespace
