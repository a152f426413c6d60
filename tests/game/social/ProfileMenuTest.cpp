/*
 * Runs the profile screen, its edit window and the first-run name sequence, mostly through their
 * registered scenes and prefabs. StaticValues is the state they share: a test writes the player's
 * fields there, opens a screen and reads the labels back, or calls the click handlers and reads
 * what reached StaticValues, the store or the scripted server. The fields a screen shows on
 * opening have to be set before it is opened. Opening, closing and replies take frames, so checks
 * on them follow Step, Advance or RunUntil.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Sprite.h"
#include "game/core/StaticValues.h"
#include "game/data/StoredKeys.h"
#include "game/scenes/SocialScenes.h"
#include "game/social/CreateAccountMenu.h"
#include "game/social/EditProfile.h"
#include "game/social/GeneralProfileMenu.h"
#include "game/social/ProfileAvatars.h"
#include "game/social/ProfileMenu.h"
#include "game/social/SetProfile.h"
#include "game/social/ProfilePictureManager.h"
#include "tests/game/economy/EconomyUiFixture.h"

namespace {

TEST(ProfileTexts, TimesShowTotalHoursPastADay) {
    // Fractions are cut, not rounded (59.9 gives 59 seconds), and a negative time shows as zero.
    // Hours are not wrapped at a day: 90061 = 25 * 3600 + 60 + 1, so it reads 25:01:01.
    const std::pair<float, const char*> cases[] = {
        {0, "00:00:00"}, {59.9f, "00:00:59"}, {3661, "01:01:01"}, {86399, "23:59:59"},
        {86400, "24:00:00"}, {90061, "25:01:01"}, {360000, "100:00:00"}, {-5, "00:00:00"}};
    for (auto [seconds, text] : cases) EXPECT_EQ(ProfileMenu::TimeText(seconds), text) << seconds;
    // The float nearest to 12.345 lies slightly above it, so two decimals give 12.35. The unit is
    // appended as passed, with its own leading space.
    EXPECT_EQ(ProfileMenu::F2(12.345f, " KM"), "12.35 KM");
    // The profile card writes plain numbers.
    EXPECT_EQ(SetProfile::PlayTimeText(90061), "25:1:1");
    EXPECT_EQ(SetProfile::PlayTimeText(59), "0:0:59");
}

class ProfileMenuTest : public EconomyUiFixture {
protected:
    void SetUp() override {
        EconomyUiFixture::SetUp();
        SocialScenes::Register();
        // The owned-car total follows the first flag: cars 1 and 2 have "true" there, which gives
        // the 2 expected below. The last flag differs between those two and does not change the
        // count.
        db_->InsertCar(1, "Pride", "Hatch", "true", "true");
        db_->InsertCar(2, "Pride", "Wagon", "true", "false");
        db_->InsertCar(3, "Pride", "Van", "false", "false");
    }
    // Returns null when the scene does not open, so callers assert on the result before using it.
    ProfileMenu* OpenMenu() {
        if (!Open("ProfileMenu")) return nullptr;
        Step(2);
        return ProfileMenu::instance().get();
    }
    static std::string Stat(ProfileMenu* menu, const std::string& name) {
        for (auto& [key, label] : menu->statisticTexts)
            if (key == name) return label ? label->text() : "<none>";
        return "<missing>";
    }
};

TEST_F(ProfileMenuTest, TheProfileShowsTotalsHeldAndSpentAndEveryRecord) {
    StaticValues::username = "Sara";
    StaticValues::userStringId = "K7Q2ZX";
    // Totals shown are held plus spent: 1500 + 2500 silver reads "4,000", 3 + 4 gold reads "7",
    // and 1 + 0 keys reads "1".
    StaticValues::silverCoinNo = 1500;
    StaticValues::totalSpendedSilverCoin = 2500;
    StaticValues::goldCoinNo = 3;
    StaticValues::totalSpendedGoldCoin = 4;
    StaticValues::keyNumber = 1;
    StaticValues::totalSpendedKey = 0;
    StaticValues::level = 12;
    StaticValues::missionNumber = 2;
    StaticValues::totalHighSpeedTime = 90061;
    StaticValues::maxHighSpeedValue = 251.456f;
    StaticValues::endlessScore.oneWay.maxScore = 123456;
    StaticValues::timeTrailScore.twoWay.totalDistance = 3.5f;
    StaticValues::profilePictureName = "pp_3";
    ProfileMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    GeneralProfileMenu* general = menu->gProfile.get();
    ASSERT_NE(general, nullptr);
    EXPECT_EQ(general->txtUsername->text(), "Sara");
    EXPECT_EQ(general->txtUserStringId->text(), "K7Q2ZX");
    EXPECT_EQ(general->txtOwnedCars->text(), "2");
    EXPECT_EQ(general->txtSilverCoins->text(), "4,000");
    EXPECT_EQ(general->txtGoldCoins->text(), "7");
    EXPECT_EQ(general->txtScoreFactor->text(), "3");
    EXPECT_EQ(general->txtEndlessOneWay->text(), "123,456");
    ASSERT_NE(general->avatar->sprite, nullptr);
    EXPECT_EQ(general->avatar->sprite->name, "pp_3");
    EXPECT_EQ(Stat(menu, "ownedCars"), "2");
    EXPECT_EQ(Stat(menu, "keys"), "1");
    EXPECT_EQ(Stat(menu, "totalHighSpeedTime"), "25:01:01");
    EXPECT_EQ(Stat(menu, "maxHighSpeedValue"), "251.46 KM/H");
    EXPECT_EQ(Stat(menu, "timeTrailTwoWay.totalDistance"), "<missing>");  // not on the screen
    // The sum is 43 and is checked exactly, so adding or removing a statistic means changing this
    // line too.
    EXPECT_EQ(ProfileMenu::Statistics().size(), 19u + 4 * 6);
}

// Three layers are opened on top of the general panel, and each CloseMenu call takes off just one:
// first the connection notice, then the referral window, then the detail view. The tab is pressed
// only by the fourth call, when nothing inner is left.
TEST_F(ProfileMenuTest, TheBackKeyClosesTheInnerNoticesOneAtATimeFirst) {
    ProfileMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    GeneralProfileMenu* g = menu->gProfile.get();
    int pressed = 0;
    // Replaces the real tab action with a counter. Since the counter closes nothing, the test has
    // to call CloseWindow itself at the end.
    menu->pressProfileTab = [&] { ++pressed; };
    g->btnDetailView_Click();
    g->reagentWindow->SetActive(true);
    g->cannotConnectPanel->SetActive(true);
    menu->CloseMenu();
    EXPECT_FALSE(g->cannotConnectPanel->activeSelf());
    EXPECT_TRUE(g->reagentWindow->activeSelf());
    menu->CloseMenu();
    EXPECT_FALSE(g->reagentWindow->activeSelf());
    EXPECT_TRUE(g->detailPanel->activeSelf());
    menu->CloseMenu();
    EXPECT_FALSE(g->detailPanel->activeSelf());
    EXPECT_TRUE(g->generalPanel->activeSelf());
    EXPECT_EQ(pressed, 0);
    menu->CloseMenu();
    EXPECT_EQ(pressed, 1);
    menu->CloseWindow();
    ASSERT_TRUE(RunUntil([] { return !engine::SceneManager::GetSceneByName("ProfileMenu").isLoaded(); }));
}

TEST_F(ProfileMenuTest, TheReferralIsSentOnlyWithAPlayerCodeAndAnythingButOkCannotConnect) {
    ProfileMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    GeneralProfileMenu* g = menu->gProfile.get();
    // The text "none" counts as having no player code, so the click goes straight to the
    // connection notice without a request.
    StaticValues::userStringId = "none";
    g->btnShowReagent_Click();
    g->btnCreateReagent_Click();
    // Leaves time for a request to arrive if one had been sent; without the wait a count of zero
    // would prove little.
    Settle(0.3);
    EXPECT_EQ(server.count("CreateReagentRequest"), 0);
    EXPECT_TRUE(g->cannotConnectPanel->activeSelf());
    EXPECT_FALSE(g->reagentWindow->activeSelf());

    g->btnOK_CannotConnect_ClicK();
    StaticValues::userStringId = "K7Q2ZX";
    // A well-formed reply that is not OK must end in the same notice as no request at all.
    server.Script("CreateReagentRequest", {GameServer::Framed("NO")});
    g->btnShowReagent_Click();
    g->btnCreateReagent_Click();
    EXPECT_TRUE(g->waitPanel->activeSelf());
    ASSERT_TRUE(RunUntil([&] { return !g->waitPanel->activeSelf(); }));
    // Index 0 is the first request the server ever got in this test, and its first field is the
    // player code.
    EXPECT_EQ(server.received("CreateReagentRequest").at(0).fields.at(0), "K7Q2ZX");
    EXPECT_TRUE(g->cannotConnectPanel->activeSelf());
}

TEST_F(ProfileMenuTest, TheEditWindowStoresTheNameAndTheChosenAvatar) {
    // With no name stored, the window treats this as the first edit and keeps the submit button
    // off until a name is typed.
    StaticValues::username = "";
    StaticValues::profilePictureName = "pp_2";
    ProfileMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    menu->btnEditProfile_Click();
    Step(2);
    auto* window = engine::GameObject::FindObjectOfType<EditProfile>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isFirstEditProfile);
    EXPECT_FALSE(window->submitBtn->interactable());
    // The picker offers every avatar but "none" and starts at the player's.
    ASSERT_EQ(window->ppm->items.size(), static_cast<std::size_t>(ProfileAvatars::state().profilePictures.size() - 1));
    Advance(0.5);
    EXPECT_EQ(window->ppm->GetSelectedPictureName(), "pp_2");

    // The default word is not accepted as a name: the field is emptied on the next frame.
    window->insertName->setText("Player");
    Step(1);
    EXPECT_EQ(window->insertName->text(), "");
    window->insertName->setText("Sara علی 7");
    Step(1);
    // The Persian letters are dropped but the spaces on both sides of them stay, hence the two
    // spaces before the 7.
    EXPECT_EQ(window->insertName->text(), "Sara  7");
    EXPECT_TRUE(window->submitBtn->interactable());
    window->SubmitBtn_Clicked();
    EXPECT_EQ(StaticValues::username, "Sara  7");
    Advance(0.5);
    EXPECT_EQ(engine::GameObject::FindObjectOfType<EditProfile>(), nullptr);
    // Clears the values in memory first, so that what LoadData brings back can only come from the
    // store.
    StaticValues::username.clear();
    StaticValues::profilePictureName.clear();
    StaticValues::LoadData();
    EXPECT_EQ(StaticValues::username, "Sara  7");
    EXPECT_EQ(StaticValues::profilePictureName, "pp_2");
    // The menu was open all along, so its label must have been refreshed by the submit.
    EXPECT_EQ(menu->gProfile->txtUsername->text(), "Sara  7");
}

TEST_F(ProfileMenuTest, InTheTutorialTheEditCannotBeClosedAndSubmittingEndsTheTutorial) {
    // Registers a scene that only creates a marker object, so the test can see the scene change
    // without building the real one.
    engine::SceneCatalog::Register("GarageSceneLoading", [](engine::Scene&) {
        engine::GameObject::Create("GarageSceneLoadingMark");
    });
    StaticValues::gameMode = StaticValues::GameMode::tutorial;
    StaticValues::username = "Player";
    engine::GameObject* root = engine::Prefabs::Instantiate("EditProfileWindow");
    ASSERT_NE(root, nullptr);
    Step(2);
    auto* window = root->GetComponent<EditProfile>();
    EXPECT_TRUE(window->isFirstEditProfile);
    EXPECT_FALSE(window->closeButton->gameObject()->activeSelf());
    window->CloseMenu();  // the back key
    // Half a second is also what the previous test allows for the window to go, so finding it
    // still there shows that the close was refused.
    Advance(0.5);
    ASSERT_NE(engine::GameObject::FindObjectOfType<EditProfile>(), nullptr);
    EXPECT_EQ(window->insertName->text(), "");  // the default word is cleared
    window->insertName->setText("Nima");
    Step(1);
    window->SubmitBtn_Clicked();
    ASSERT_TRUE(RunUntil([] { return engine::GameObject::Find("GarageSceneLoadingMark") != nullptr; }));
    EXPECT_TRUE(StaticValues::tutorialCompleted);
    EXPECT_EQ(StaticValues::gameMode, StaticValues::GameMode::random);
    EXPECT_EQ(Stored(StoredKeys::tutorialCompleted), "True");
    EXPECT_EQ(Stored(StoredKeys::username), "Nima");
}

TEST_F(ProfileMenuTest, TheFirstRunSequenceTakesANameAndOpensTheGarageOnlyAtItsEnd) {
    // Spaces and digits alone are not a name; one letter is enough to make it valid.
    EXPECT_FALSE(CreateAccountMenu::CanSubmit("  7 "));
    EXPECT_TRUE(CreateAccountMenu::CanSubmit(" a7"));
    engine::SceneCatalog::Register("CarGarage", [](engine::Scene&) { engine::GameObject::Create("GarageMark"); });
    engine::GameObject* go = engine::GameObject::Create("CreateAccountMenu");
    // Keeps the menu alive when a scene load replaces the current scene. For the same reason the
    // test destroys it by hand at the end.
    engine::Object::DontDestroyOnLoad(go);
    auto* menu = go->AddComponent<CreateAccountMenu>();
    menu->insertName = engine::GameObject::Create("Name", go)->AddComponent<engine::InputField>();
    menu->submitBtn = engine::GameObject::Create("Submit", go)->AddComponent<engine::Button>();
    Advance(0.5);
    EXPECT_FALSE(menu->submitBtn->interactable());
    menu->insertName->setText("Kian");
    Step(1);
    EXPECT_TRUE(menu->submitBtn->interactable());
    menu->SumbitName();
    menu->ChooseAvatarOk();
    menu->AvatarSelected();
    Advance(0.5);
    // After the name and both avatar steps the garage must still be closed; BuyCarOk is the step
    // that opens it.
    EXPECT_EQ(engine::GameObject::Find("GarageMark"), nullptr);
    menu->BuyCarOk();
    ASSERT_TRUE(RunUntil([] { return engine::GameObject::Find("GarageMark") != nullptr; }));
    EXPECT_EQ(Stored(StoredKeys::username), "Kian");
    engine::Object::Destroy(go);
}

}  // namespace
