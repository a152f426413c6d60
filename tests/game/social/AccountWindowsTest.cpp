// The account windows: the deletion window with its typed confirmation and the cloud save's
// two outcomes, the blocked-account notice and its ways out.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/app/Settings.h"
#include "engine/scene/Prefabs.h"
#include "game/core/CloudSave.h"
#include "game/core/SharedMenuData.h"
#include "game/core/StaticValues.h"
#include "game/net/InternetTaskExecuter.h"
#include "game/scenes/ClubViewScenes.h"
#include "game/social/BlockWindow.h"
#include "game/social/DeleteAccountFailedWindow.h"
#include "game/social/DeleteProfileWindow.h"
#include "tests/game/economy/EconomyUiFixture.h"

namespace fs = std::filesystem;

namespace {

class AccountWindowsTest : public EconomyUiFixture {
protected:
    void SetUp() override {
        EconomyUiFixture::SetUp();
        // The base SetUp has to come first, since manager is used from here on.
        ClubViewScenes::Register();
        ClubViewScenes::AddServices(manager);
        cloud = engine::GameObject::Create("CloudSave", manager)->AddComponent<CloudSave>();
        Step();
        // The quit request outlives a test, so it is cleared on both sides: one test's quit must
        // not satisfy or fail the checks of another.
        engine::Application::ResetQuit();
    }
    void TearDown() override {
        engine::Application::ResetQuit();
        // A static value, reset here because a failed ASSERT leaves a test early, possibly with
        // the player still blocked.
        StaticValues::blocked = false;
        EconomyUiFixture::TearDown();
    }
    // Takes the window from its own instance() after it has had time to open. The result can be
    // null, so tests assert it before use.
    DeleteProfileWindow* OpenDeletion() {
        engine::Instantiate(engine::Prefabs::Get("DeleteProfileWindow"));
        Advance(0.5);  // opened, and the opening click's block has passed
        return DeleteProfileWindow::instance().get();
    }
    void Type(DeleteProfileWindow* w, const std::string& text) {
        w->txtConfirmField->setText(text);
        Step();
    }
    // The key is held for one step and released for another, so that a later call counts as a
    // fresh press.
    void PressBack() {
        engine::Input::SetKey(engine::KeyCode::Escape, true);
        Step();
        engine::Input::SetKey(engine::KeyCode::Escape, false);
        Step();
    }
    // Tells only whether a notice is up: two at once would still give 1.
    static int FailureNotices() {
        return engine::GameObject::FindObjectOfType<DeleteAccountFailedWindow>() != nullptr ? 1 : 0;
    }
    CloudSave* cloud = nullptr;
};

TEST_F(AccountWindowsTest, OnlyTheExactConfirmationWordArmsTheButton) {
    DeleteProfileWindow* w = OpenDeletion();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(SharedMenuData::state().topMenuName, "DeleteAccWindow");
    // The near misses cover case, a space on either side and a longer word, so the match must be
    // exact with no trimming. The one right word comes last, after the button has been seen
    // disarmed.
    const std::pair<const char*, bool> cases[] = {
        {"", false}, {"confirm", false}, {"Confirm", false}, {"CONFIRM ", false},
        {"CONFIRMED", false}, {" CONFIRM", false}, {"CONFIRM", true}};
    for (auto [text, armed] : cases) {
        Type(w, text);
        EXPECT_EQ(w->btnConfirm->interactable(), armed) << "'" << text << "'";
    }
    // A press that reaches the button with another word deletes nothing.
    Type(w, "confirm");
    // Calls the handler directly, past the button's interactable state, so the handler has to
    // check the word itself.
    w->btnConfirm_Click();
    EXPECT_TRUE(w->defaultPanel->activeSelf());
    EXPECT_FALSE(w->waitPanel->activeSelf());
    EXPECT_TRUE(fs::exists(db_->path));
}

TEST_F(AccountWindowsTest, ADeletionWithoutTheGamesServiceEndsInTheFailureNoticeAndKeepsTheGame) {
    DeleteProfileWindow* w = OpenDeletion();
    // The Ref turns false once the window is destroyed, while the raw pointer would dangle. w is
    // used only until the wait below, and ref after it.
    engine::Ref<DeleteProfileWindow> ref = w;
    Type(w, "CONFIRM");
    w->btnConfirm->Press();  // not signed in: the cloud save answers at once
    Step();
    EXPECT_FALSE(w->waitPanel->activeSelf());
    EXPECT_EQ(FailureNotices(), 1);
    Advance(0.3);
    EXPECT_FALSE(ref) << "the window goes once the notice is up";
    // The local database survives because the cloud's answer comes first: a failure there must
    // leave this device's data alone.
    EXPECT_TRUE(fs::exists(db_->path));
    EXPECT_FALSE(engine::Application::quitRequested());

    // The notice's OK (or the back key) closes it and gives the profile back the top.
    auto* notice = engine::GameObject::FindObjectOfType<DeleteAccountFailedWindow>();
    ASSERT_NE(notice, nullptr);
    engine::Ref<DeleteAccountFailedWindow> n = notice;
    EXPECT_EQ(SharedMenuData::state().topMenuName, "DeleteProfileMenu");
    PressBack();
    Advance(0.3);
    EXPECT_FALSE(n);
    EXPECT_EQ(SharedMenuData::state().topMenuName, "ProfileMenu");
}

TEST_F(AccountWindowsTest, ADeletionWaitsForTheCloudThenOffersOnlyQuitting) {
    cloud->SignIn();
    Step();
    ASSERT_TRUE(cloud->authenticated);
    DeleteProfileWindow* w = OpenDeletion();
    engine::Ref<DeleteProfileWindow> ref = w;
    Type(w, "CONFIRM");
    w->btnConfirm->Press();
    // Checked with no step in between: the press itself must switch the panels, before the cloud
    // has answered.
    EXPECT_TRUE(w->waitPanel->activeSelf());
    EXPECT_FALSE(w->defaultPanel->activeSelf());
    PressBack();  // not while the deletion runs
    EXPECT_TRUE(ref);
    Advance(0.5);
    ASSERT_TRUE(ref);
    EXPECT_FALSE(fs::exists(db_->path)) << "this device's data is gone";
    EXPECT_FALSE(w->waitPanel->activeSelf());
    EXPECT_TRUE(w->exitGamePanel->activeInHierarchy());
    EXPECT_FALSE(w->defaultPanel->activeSelf());
    EXPECT_EQ(FailureNotices(), 0);
    // Nothing leads back into a game without its database: the back key stays ignored.
    SharedMenuData::state().topMenuName = "DeleteAccWindow";
    PressBack();
    Advance(0.5);
    ASSERT_TRUE(ref);
    EXPECT_TRUE(w->exitGamePanel->activeInHierarchy());
    w->exitGamePanel->transform().Find("btnQuitGame")->gameObject()->GetComponent<engine::Button>()->Press();
    // Quitting is only recorded as a request, so the test runs on and TearDown clears it.
    EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(AccountWindowsTest, CancellingADeletionFromTheBlockedNoticeBringsTheNoticeBackWhileBlocked) {
    // The notice is opened by hand in both rounds, so the flag matters only when the deletion is
    // cancelled: it decides whether the notice returns.
    for (bool blocked : {true, false}) {
        SCOPED_TRACE(blocked ? "blocked" : "no longer blocked");
        StaticValues::blocked = blocked;
        StaticValues::username = "Sara";
        StaticValues::userStringId = "K7Q2ZX";
        engine::Instantiate(resources->blockWindow.get());
        Advance(0.3);
        auto* notice = engine::GameObject::FindObjectOfType<BlockWindow>();
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->gameObject()->tag, BlockWindow::kTag);
        EXPECT_EQ(notice->txtUserName->text(), "Sara");
        EXPECT_EQ(notice->txtUserId->text(), "K7Q2ZX");
        engine::Ref<BlockWindow> first = notice;
        notice->btnDeleteAccount_Click();
        Advance(0.5);
        EXPECT_FALSE(first);
        DeleteProfileWindow* w = DeleteProfileWindow::instance().get();
        ASSERT_NE(w, nullptr);
        engine::Ref<DeleteProfileWindow> ref = w;
        PressBack();
        Advance(0.5);
        EXPECT_FALSE(ref);
        // Looks the notice up afresh by tag, because the first one was destroyed when the deletion
        // window took its place.
        engine::GameObject* again = engine::GameObject::FindWithTag(BlockWindow::kTag);
        EXPECT_EQ(again != nullptr, blocked);
        if (again) {
            // The server client lifts it once the block is gone.
            InternetTaskExecuter::port().closeBlockWindow(again);
            Advance(0.3);
            EXPECT_EQ(engine::GameObject::FindWithTag(BlockWindow::kTag), nullptr);
            EXPECT_EQ(SharedMenuData::state().topMenuName, "MainMenu");
        }
    }
}

TEST_F(AccountWindowsTest, TheSupportMailCarriesAnEncodedSubject) {
    engine::Settings::Set("url.supportMailUrl", "help@korvand.example");
    const std::string link = BlockWindow::MailLink();
    // rfind with position 0 can match only at the very start, so this is a starts-with test.
    // Letters outside ASCII must appear as their UTF-8 bytes in percent form, and the space as
    // %20.
    EXPECT_EQ(link.rfind("mailto:help@korvand.example?subject=%D8%AD%D9%84%20", 0), 0u) << link;
    EXPECT_NE(link.find("&body="), std::string::npos) << link;
    EXPECT_EQ(link.find(' '), std::string::npos) << link;
    // In a mailto link the subject is a query field written with "=", so the colon form of a mail
    // header must not appear.
    EXPECT_EQ(link.find("subject:"), std::string::npos) << link;
}

}  // namespace
