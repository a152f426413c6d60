// The notice, exit and credits windows as their templates build them.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/core/Utf16.h"
#include "engine/input/Input.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/net/InternetTaskExecuter.h"
#include "game/race/FinishGameMenu.h"
#include "game/scenes/AppWindowScenes.h"
#include "game/ui/Credit.h"
#include "game/ui/ExitGame.h"
#include "game/ui/NotificationWindow.h"
#include "platform/DesktopOpener.h"
#include "tests/support/InterfaceFixture.h"

namespace {

// The windows read and write static state that outlives a test, so the fixture saves the two
// strings the tests overwrite and restores them afterwards.
class AppWindowsTest : public InterfaceFixture {
protected:
    void SetUp() override {
        InterfaceFixture::SetUp();
        AppWindowScenes::Register();
        savedNotice_ = StaticValues::notificationString;
        savedStore_ = StaticValues::storeName;
    }
    // The resets stand here and not at the end of the tests because a failed ASSERT leaves the
    // test body early, while TearDown still runs. A time scale of 1e-6 or a held mouse button
    // would otherwise carry over into the next test.
    void TearDown() override {
        StaticValues::notificationString = savedNotice_;
        StaticValues::storeName = savedStore_;
        engine::Input::SetMouseButton(0, false);
        engine::Application::ResetQuit();
        engine::Time::timeScale = 1;
        InterfaceFixture::TearDown();
    }
    // The notice text has to be in StaticValues before the prefab is instantiated, and one frame
    // then runs before the window is handed out. The previous menu is set because that is the name
    // that returns to the top when the notice closes.
    NotificationWindow* OpenNotice(const std::string& text) {
        StaticValues::notificationString = text;
        SharedMenuData::state().previousMenuName = "MainMenu";
        auto* go = engine::Prefabs::Instantiate("NotificationWindow");
        Step();
        return go->GetComponent<NotificationWindow>();
    }
    // An empty reference counts as not active, so a layout that lacks a part can be tested without
    // a null check.
    static bool Active(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
    std::string savedNotice_, savedStore_;
};

TEST_F(AppWindowsTest, NoticeLayoutFollowsItsFields) {
    engine::Settings::Set("market.Myket.inAppReviewUrl", "myket://comment?id=korvand");
    // The store chosen here and its review link use the same scheme as the one store link that the
    // table accepts. A link with another store's scheme gives layout 0.
    StaticValues::storeName = "Myket";
    struct Case {
        std::string notice;
        std::string text, button;
        int layout;  // 0 text only, 1 with link, 2 forced link
    };
    const Case cases[] = {
        {"Hello-there_second-line", "Hello there\nsecond line", "مشاهده", 0},
        {"t,NONE,b,true", "t", "b", 0},
        {"t,none", "t", "مشاهده", 0},
        {"t,https://example.com/news,see-more", "t", "see more", 1},
        {"t,https://example.com/news,b,yes", "t", "b", 1},
        {"t,https://example.com/news,b,TRUE", "t", "b", 2},
        {"t,myket://details?id=korvand,b,true", "t", "b", 2},
        // Links the game does not open are no links, and the notice can be closed.
        {"t,javascript:alert(1),b,true", "t", "b", 0},
        {"t,http://example.com,b,true", "t", "b", 0},
        {"t,file:///etc/passwd,b", "t", "b", 0},
        {"t,bazaar://details,b,true", "t", "b", 0},
        {"t,https://,b", "t", "b", 0},
    };
    for (const Case& c : cases) {
        NotificationWindow* w = OpenNotice(c.notice);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->notification, c.text) << c.notice;
        EXPECT_EQ(w->buttonText, c.button) << c.notice;
        EXPECT_EQ(w->notificationTXT->persianText, c.text) << c.notice;
        EXPECT_EQ(Active(w->notificationWithoutUrl), c.layout == 0) << c.notice;
        EXPECT_EQ(Active(w->notificationWithUrl), c.layout == 1) << c.notice;
        EXPECT_EQ(Active(w->notificationWithUrlForce), c.layout == 2) << c.notice;
        // The forced layout has no close button; it ends through its link button or the back key,
        // as the tests below show.
        EXPECT_EQ(Active(w->closeButton), c.layout != 2) << c.notice;
        EXPECT_EQ(SharedMenuData::state().topMenuName, "NotificationWindow");
        // The window is destroyed and a frame is run so that the next case does not start with the
        // previous window still in place.
        engine::Object::Destroy(w->gameObject());
        Step();
    }
}

// A notice longer than the window shows is cut to what it shows, with a mark where it was cut,
// and only that is shaped: a reply near its size limit (1 MB) costs no more than a short one.
TEST_F(AppWindowsTest, ALongNoticeIsCutToWhatTheWindowShows) {
    const std::string farsi = "\u0633\u0644\u0627\u0645";  // four letters, two bytes each
    std::string manyLines;
    // Builds twenty lines, of which the table expects numbers 0 to 7. The mark follows the eighth
    // line directly, without a line break in between.
    for (int i = 0; i < 20; ++i) manyLines += "line-" + std::to_string(i) + "_";
    struct Case {
        const char* what;
        std::string notice;
        std::string text;  // as kept; empty: only bounded
    };
    const Case cases[] = {
        {"short", "a-short-one", "a short one"},
        {"just fits", std::string(NotificationWindow::kShownUnits, 'x'), std::string(NotificationWindow::kShownUnits, 'x')},
        {"one unit over", std::string(NotificationWindow::kShownUnits + 1, 'x'),
         std::string(NotificationWindow::kShownUnits, 'x') + "\u2026"},
        {"twenty lines", manyLines, "line 0\nline 1\nline 2\nline 3\nline 4\nline 5\nline 6\nline 7\u2026"},
        {"near the reply cap", std::string(1048000, 'y') + ",https://example.com,b", ""},
        {"Persian near the reply cap", [&] {
             // Each round adds nine bytes, four two-byte letters and a dash, so the loop ends at
             // 1,040,004 bytes after 115,556 words. The size limit counts bytes, whereas the
             // window's limit counts UTF-16 units.
             std::string t;
             while (t.size() < 1040000) t += farsi + "-";
             return t;
         }(), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NotificationWindow* w = OpenNotice(c.notice);
        ASSERT_NE(w, nullptr);
        if (!c.text.empty()) {
            EXPECT_EQ(w->notification, c.text);
        }
        // The extra unit is the ellipsis, which is a single UTF-16 unit. A notice of exactly
        // kShownUnits gets no mark; one unit more is cut back to kShownUnits and then marked.
        EXPECT_LE(engine::Utf16Length(w->notification), NotificationWindow::kShownUnits + 1);
        // The label's own text is the shaped form, which may be longer than what was kept, so it
        // gets a looser bound. It still must not grow with the size of the reply.
        EXPECT_LE(engine::Utf16Length(w->notificationTXT->text()), 2 * (NotificationWindow::kShownUnits + 16));
        engine::Object::Destroy(w->gameObject());
        Step();
    }
    // The button label has a limit of its own, kButtonUnits, again plus one unit for the mark.
    NotificationWindow* w = OpenNotice("t,https://example.com," + std::string(100000, 'b'));
    EXPECT_EQ(engine::Utf16Length(w->buttonText), NotificationWindow::kButtonUnits + 1);
}

TEST_F(AppWindowsTest, TheStartUpNoticeTaskQueuesTheNoticeWindow) {
    // Supplies the prefab the queued window is made from, so it has to be set before the hook is
    // called.
    resources->notificationWindow = engine::Prefabs::Get("NotificationWindow");
    StaticValues::notificationString = "from-the-server";
    // The hook may be unset, so it is checked before the call.
    ASSERT_TRUE(InternetTaskExecuter::port().showNotificationWindow);
    InternetTaskExecuter::port().showNotificationWindow();
    Step(2);
    ASSERT_TRUE(windows->window);
    auto* shown = windows->window->GetComponent<NotificationWindow>();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->notification, "from the server");
}

// What the finish menu tells comes at once in the notice window, over the menu on top, and
// closing it goes back to that menu.
TEST_F(AppWindowsTest, TheFinishMenuTellsInTheNoticeWindowAtOnce) {
    resources->notificationWindow = engine::Prefabs::Get("NotificationWindow");
    SharedMenuData::state().previousMenuName.clear();
    // With the previous menu cleared, the name that comes back on closing can only be taken from
    // the menu that was on top when the notice opened.
    SharedMenuData::state().topMenuName = "FinishGameMenu";
    ASSERT_TRUE(FinishGameMenu::port().tellPlayer);
    FinishGameMenu::port().tellPlayer(FinishGameMenu::kNotSaved);
    Step(2);
    ASSERT_TRUE(windows->window);
    auto* shown = windows->window->GetComponent<NotificationWindow>();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->notification, FinishGameMenu::kNotSaved);
    EXPECT_TRUE(Active(shown->closeButton));
    shown->closeButton->GetComponent<engine::Button>()->Press();
    // Long enough to pass the 0.25 s between closing a notice and its destruction.
    Advance(0.3);
    EXPECT_EQ(SharedMenuData::state().topMenuName, "FinishGameMenu");
}

TEST_F(AppWindowsTest, ForcedNoticeOpensItsLinkAsOneArgumentAndCloses) {
    const std::string script = dataDir + "/opener.sh", record = dataDir + "/opened.txt";
    // The script records how many arguments it got and then the first of them. The stream is a
    // temporary and closes at the end of this statement, so the file is complete before it is run.
    std::ofstream(script) << "#!/bin/sh\n{ echo \"$#\"; echo \"$1\"; } > '" << record << "'\n";
    ::chmod(script.c_str(), 0755);
    engine::Settings::Set("opener.command", script);
    // The address holds characters that a shell would split on or expand. The recorded count of 1
    // and the unchanged text show that it reached the opener whole.
    NotificationWindow* w = OpenNotice("t,https://example.com/a;b$(x)&c=1,b,true");
    ASSERT_TRUE(Active(w->notificationWithUrlForce));
    // The reference turns empty when the window is destroyed, which a plain pointer could not
    // show; the checks after closing go through it.
    engine::Ref<NotificationWindow> ref = w;
    w->btnForceInfo->Press();
    // The opener is a process of its own, so its record may be read only after it has finished.
    ASSERT_TRUE(platform::DesktopOpener::WaitForOpeners(5));
    std::ifstream in(record);
    std::stringstream got;
    got << in.rdbuf();
    EXPECT_EQ(got.str(), "1\nhttps://example.com/a;b$(x)&c=1\n");
    // The menu name goes back at once, while the window object itself lives a little longer. The
    // two waits below bracket that delay: still there after 0.2 s, gone after 0.3 s.
    EXPECT_EQ(SharedMenuData::state().topMenuName, "MainMenu");
    Advance(0.2);
    EXPECT_TRUE(ref);
    Advance(0.1);
    EXPECT_FALSE(ref) << "destroyed 0.25 s after closing";
}

TEST_F(AppWindowsTest, BackKeyClosesAForcedNoticeAndTheCloseButtonAPlainOne) {
    // A forced notice shows no close button, but the back key must still end it.
    NotificationWindow* forced = OpenNotice("t,https://example.com,b,true");
    engine::Ref<NotificationWindow> ref = forced;
    PressBack();
    Advance(0.3);
    EXPECT_FALSE(ref);
    NotificationWindow* plain = OpenNotice("just text");
    ref = plain;
    plain->closeButton->GetComponent<engine::Button>()->Press();
    Advance(0.3);
    EXPECT_FALSE(ref);
    EXPECT_EQ(SharedMenuData::state().topMenuName, "MainMenu");
}

TEST_F(AppWindowsTest, ExitWindowClosesOnTheBackKeyAndQuitsOnYes) {
    SharedMenuData::state().topMenuName = "MainMenu";
    engine::Ref<ExitGame> exit = engine::Prefabs::Instantiate("ExitGame")->GetComponent<ExitGame>();
    Step();
    EXPECT_EQ(SharedMenuData::state().topMenuName, "ExitGameMenu");
    PressBack();
    EXPECT_EQ(SharedMenuData::state().topMenuName, "MainMenu");
    Advance(0.3);
    EXPECT_FALSE(exit);
    // Closing the window with the back key must not count as a wish to quit.
    EXPECT_FALSE(engine::Application::quitRequested());

    exit = engine::Prefabs::Instantiate("ExitGame")->GetComponent<ExitGame>();
    Step();
    exit->btnYes->Press();
    // Only a request is recorded here; the process goes on, and TearDown clears the request.
    EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(AppWindowsTest, CreditsScrollInRealTimeWrapAndHoldWithinBounds) {
    engine::Ref<Credit> credit = engine::Prefabs::Instantiate("Credit")->GetComponent<Credit>();
    Step();
    EXPECT_EQ(SharedMenuData::state().topMenuName, "CreditMenu");
    auto position = [&] { return credit->scrollRect->verticalNormalizedPosition(); };
    EXPECT_NEAR(position(), 0.75f, 1e-4);
    engine::Time::timeScale = 1e-6;  // opened over the paused race: real time still runs
    Advance(0.6);
    EXPECT_NEAR(position(), 0.75f, 1e-4) << "still within the delay after opening";
    // Now 1.6 s after opening, the list moves, but its speed is still building up and lies between
    // zero and scrollSpeed.
    Advance(1.0);
    EXPECT_LT(position(), 0.75f);
    EXPECT_GT(credit->currentScrollSpeed, 0);
    EXPECT_LT(credit->currentScrollSpeed, credit->scrollSpeed);

    // Held: the list stops at once and stays within its bounds.
    engine::Input::SetMouseButton(0, true);
    // 0.95 is beyond the upper bound, so the next frame pulls the list back to startScroll.
    // Likewise 0.0 is pulled up to endScroll below.
    credit->scrollRect->setVerticalNormalizedPosition(0.95f);
    Step();
    EXPECT_NEAR(position(), credit->startScroll, 1e-4);
    EXPECT_EQ(credit->currentScrollSpeed, 0);
    credit->scrollRect->setVerticalNormalizedPosition(0.0f);
    Step();
    EXPECT_NEAR(position(), credit->endScroll, 1e-4);
    engine::Input::SetMouseButton(0, false);
    Advance(0.5);
    EXPECT_NEAR(position(), credit->endScroll, 1e-4) << "waits 0.7 s after the last touch";

    // Past the end it wraps to the top.
    Advance(30);
    bool wrapped = false;
    // Scrolling lowers the position a little each frame, so a rise of more than 0.5 between two
    // frames can only be the jump to the top. The limit of 6000 frames makes a list that never
    // wraps fail instead of running forever.
    for (int i = 0; i < 6000 && !wrapped; ++i) {
        float before = position();
        Step();
        wrapped = position() > before + 0.5f;
    }
    EXPECT_TRUE(wrapped);

    credit->btnClose->Press();
    EXPECT_EQ(SharedMenuData::state().topMenuName, "SettingMenu");
    // Unlike the notice, the credits window is gone one frame after closing.
    Step();
    EXPECT_FALSE(credit);
}

// Every button of the settings panel can be pressed: none lies over another (the back button
// stood over the graphics-quality button).
TEST_F(AppWindowsTest, NoButtonOfTheSettingsPanelCoversAnother) {
    engine::SceneManager::LoadScene("SettingMenu", engine::LoadSceneMode::Additive);
    Advance(0.5);
    engine::GameObject* panel = engine::GameObject::Find("SettingMenu/Panel");
    ASSERT_TRUE(panel);
    std::vector<engine::Button*> buttons;
    // Switched-off buttons are left out, since they can neither be pressed nor cover another.
    for (engine::Button* b : panel->GetComponentsInChildren<engine::Button>())
        if (b->gameObject()->activeInHierarchy()) buttons.push_back(b);
    // Without a minimum, an empty list would pass the overlap checks below without testing
    // anything.
    ASSERT_GE(buttons.size(), 10u);
    bool sawBack = false, sawGraphic = false;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // World rectangles are used because the buttons may have different parents, and local
        // positions could not be compared.
        const engine::Rect a = engine::RectTransform::Of(buttons[i]->gameObject())->worldRect();
        sawBack |= buttons[i]->gameObject()->name == "Back";
        sawGraphic |= buttons[i]->gameObject()->name == "btnGraphic";
        for (std::size_t j = i + 1; j < buttons.size(); ++j) {
            const engine::Rect b = engine::RectTransform::Of(buttons[j]->gameObject())->worldRect();
            // The comparisons are strict, so buttons that only touch do not overlap: with x ranges
            // 0 to 10 and 10 to 20, the test 10 < 10 fails.
            const bool overlap = a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() &&
                                 b.yMin() < a.yMax();
            EXPECT_FALSE(overlap) << buttons[i]->gameObject()->name << " and " << buttons[j]->gameObject()->name;
        }
    }
    // Makes sure that the back and graphics-quality buttons were among the pairs compared.
    EXPECT_TRUE(sawBack && sawGraphic);
}

}  // namespace
