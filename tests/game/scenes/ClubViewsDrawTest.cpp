// The club views drawn in a window under the (virtual) display: a member's car on the
// showroom turntable with the viewer's panel, the club creation form with its logo, and the
// account deletion window. CLUBVIEWS_SHOT=<prefix> keeps the frames as PNG files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/scene/Prefabs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Font.h"
#include "game/garage/TopMenu.h"
#include "game/garage/UpgradeMenuPanel.h"
#include "game/scenes/ClubViewScenes.h"
#include "game/social/ClubData.h"
#include "game/social/ChatInOutMessage.h"
#include "game/social/ChatMessageItem.h"
#include "game/social/ClubMemberCarMenu.h"
#include "game/social/ClubOfflineMessageCount.h"
#include "game/social/OnlineUserItem.h"
#include "game/social/CreateClubPanel.h"
#include "game/social/DeleteProfileWindow.h"
#include "game/social/GameDetailsManager.h"
#include "tests/game/social/ClubViewsFixture.h"
#include "tests/support/GarageFixture.h"
#include "tests/support/RaceWindowFixture.h"

namespace {

// The bounds are strict: a channel of exactly 190 does not count.
bool Light(engine::Color32 p) { return p.r > 190 && p.g > 190 && p.b > 190; }
// Takes strong colours and leaves out greys: (110, 55, 90) passes with a spread of 55, while (180,
// 170, 160) fails with 20.
bool Coloured(engine::Color32 p) {
    const int hi = std::max({p.r, p.g, p.b}), lo = std::min({p.r, p.g, p.b});
    return hi > 100 && hi - lo > 50;
}

// The prefix is joined to the name as it stands, so "out/a-" gives out/a-viewer.png for "viewer",
// and a folder needs its closing slash. Nothing is written when the variable is not set.
void Keep(const engine::Texture2D& shot, const char* name) {
    if (const char* prefix = std::getenv("CLUBVIEWS_SHOT")) {
        auto png = shot.EncodeToPNG();
        std::ofstream(std::string(prefix) + name + ".png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
}

using ViewerDrawTest = WindowFixtureOn<GarageFixture>;

// Compares a frame of the emptied showroom with one taken after the viewer has opened, then counts
// inked pixels in the viewer's own labels and bar.
TEST_F(ViewerDrawTest, AMembersCarStandsOnTheTurntableWithItsStatistics) {
    if (!engine::Font::Default()) GTEST_SKIP() << "no interface font installed";
    for (long long c = 0; c <= 20; ++c)
        db->Insert("C", {c, testdb::Plain("30"), testdb::Plain("160"), testdb::Plain("230"), c});
    OpenGarage();
    // The hub has taken the main menu and the tab bar away, and the viewer's opener the bar.
    engine::SceneManager::UnloadSceneAsync("MainMenu");
    engine::SceneManager::UnloadSceneAsync("TopMenu_Buttons");
    Step(3);
    if (TopMenu* top = SharedMenuData::state().topMenu.get()) top->gameObject()->SetActive(false);
    engine::GameObject* own = SharedMenuData::state().selectedCar.get();
    ASSERT_TRUE(own);
    // Hidden before the reference frame is taken. If it were still in that frame, its later
    // absence would count as change and could pass for the member's car.
    own->SetActive(false);
    // The reference picture, which has to be taken before the viewer opens.
    auto empty = Frame();
    Car rio(2);
    rio.LoadCar(true);
    // Open is given only the state to open in and no car, so the car's details go into the shared
    // club data first.
    ClubData::state().userCarsDetail = GameDetailsManager::MakeCarDetail(rio);
    ClubMemberCarMenu::Open(ClubMemberCarMenu::OpenState::ComeForViewUserCar);
    // The viewer's instance is polled for, not expected at once after Open, and the wait ends
    // after 2 at the latest.
    ASSERT_TRUE(WaitFor([] { return ClubMemberCarMenu::instance().get() != nullptr; }, 2));
    Advance(1.5);
    ClubMemberCarMenu* v = ClubMemberCarMenu::instance().get();
    ASSERT_TRUE(v->selectedCar);
    auto shot = Frame();
    ASSERT_TRUE(shot);
    Keep(*shot, "viewer");
    int changed = 0;
    // Only the middle half of the width and of the height is compared, a quarter of the frame. At
    // 1280 by 720 that is 230400 pixels, and the bound below of 23040 asks for a tenth of them to
    // change.
    for (int y = kHeight / 4; y < kHeight * 3 / 4; ++y)
        for (int x = kWidth / 4; x < kWidth * 3 / 4; ++x) {
            const auto a = shot->GetPixel32(x, y), b = empty->GetPixel32(x, y);
            // Adds up the differences of the three channels, so slight shifts in shade are
            // ignored: 10 in each channel makes 30 and does not count, 31 does.
            changed += (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b)) > 30 ? 1 : 0;
        }
    EXPECT_GT(changed, kWidth * kHeight / 40) << "the member's car is not drawn";
    // High red with low blue takes in yellow and orange alike, because green is not looked at.
    EXPECT_GT(Count(*shot, v->txtCarName->gameObject(), [](engine::Color32 p) { return p.r > 180 && p.b < 120; }).first, 5)
        << "the car's name is not drawn";
    // The label is read through both pointers below, so a missing one ends the test here.
    ASSERT_TRUE(v->carStatPanel && v->carStatPanel->speedAmount);
    EXPECT_NE(v->carStatPanel->speedAmount->text().find("K m h"), std::string::npos);
    EXPECT_GT(Count(*shot, v->carStatPanel->speedAmount->gameObject(), &Light).first, 3) << "the top speed is not drawn";
    // The blue must fill more than half of the bar's box, so a thin or nearly empty bar fails too.
    const auto bar = Count(*shot, v->carStatPanel->speedAmountBar->gameObject(),
                           [](engine::Color32 p) { return p.b > 180 && p.r < 140; });
    EXPECT_GT(bar.first, bar.second / 2) << "the speed bar is not drawn";
}

using HubDrawTest = WindowFixtureOn<ClubViewsFixture>;

TEST_F(HubDrawTest, TheCreationFormShowsItsLogoAndCaptions) {
    if (!engine::Font::Default()) GTEST_SKIP() << "no interface font installed";
    ClubMenu* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    // The click handler takes the entry's name as text, so the enum value is turned into it first.
    hub->btnClubItem_Click(ClubMenu::ItemName(ClubMenu::ClubItem::createClub));
    Settle(0.5);
    auto* form = ScreenOf<CreateClubPanel>(hub, ClubMenu::ClubItem::createClub);
    ASSERT_NE(form, nullptr);
    form->txtClubName->setText("Night Riders");
    Advance(0.3);
    auto shot = Frame();
    ASSERT_TRUE(shot);
    Keep(*shot, "create");
    // A fifth of the box is enough, which leaves room for clear or grey parts of the logo.
    const auto logo = Count(*shot, form->imgClubImg->gameObject(), &Coloured);
    EXPECT_GT(logo.first, logo.second / 5) << "no logo drawn";
    // These two values are looked for in a warm colour and not with Light, whose blue above 190
    // rules out any pixel counted here.
    EXPECT_GT(Count(*shot, form->txtJoinType->gameObject(), [](engine::Color32 p) { return p.r > 180 && p.b < 120; }).first,
              5);
    EXPECT_GT(Count(*shot, form->txtMinLevel->gameObject(), [](engine::Color32 p) { return p.r > 180 && p.b < 120; }).first,
              5);
}

// Draws the same button before and after the word is entered and tells the two states apart by how
// bright its red is.
TEST_F(HubDrawTest, TheDeletionWindowAsksForTheWord) {
    if (!engine::Font::Default()) GTEST_SKIP() << "no interface font installed";
    engine::Instantiate(engine::Prefabs::Get("DeleteProfileWindow"));
    Advance(0.5);
    DeleteProfileWindow* w = DeleteProfileWindow::instance().get();
    ASSERT_NE(w, nullptr);
    auto shot = Frame();
    ASSERT_TRUE(shot);
    Keep(*shot, "delete");
    engine::GameObject* warning = w->defaultPanel->transform().Find("Warning")->gameObject();
    EXPECT_GT(Count(*shot, warning, &Light).first, 50) << "the warning is not drawn";
    // The red button stands dimmed until the word is typed.
    auto red = [](engine::Color32 p) { return p.r > p.g + 40 && p.r > p.b + 40; };
    // The test for red above is relative and this one absolute: a dimmed (120, 40, 40) is red but
    // not bright, while (200, 60, 60) is both.
    auto bright = [](engine::Color32 p) { return p.r > 170 && p.g < 110; };
    const auto dim = Count(*shot, w->btnConfirm->gameObject(), red);
    EXPECT_GT(dim.first, dim.second / 3) << "the red button is not drawn";
    // Fewer than a tenth of the button's pixels may be bright now, and more than a third must be
    // once the word is in. The gap keeps a few bright edge pixels from deciding either check.
    EXPECT_LT(Count(*shot, w->btnConfirm->gameObject(), bright).first, dim.second / 10) << "armed before the word";
    w->txtConfirmField->setText("CONFIRM");
    Advance(0.3);
    // A new frame is needed to see the button's changed state. The box size counted in the first
    // frame still serves as the measure, since it is the same button.
    shot = Frame();
    EXPECT_GT(Count(*shot, w->btnConfirm->gameObject(), bright).first, dim.second / 3) << "not armed by the word";
}

// Puts five rows from four prefabs on a canvas of the test's own, without opening the hub, and
// checks the colours of their texts and online marks.
TEST_F(HubDrawTest, TheChatRowsShowTheirTextsAndThePlayersOwnNameInOrange) {
    if (!engine::Font::Default()) GTEST_SKIP() << "no interface font installed";
    engine::GameObject* root = engine::GameObject::Create("Chat");
    engine::RectTransform::Of(root)->Stretch();
    root->AddComponent<engine::Canvas>()->sortingOrder = 5;
    // The rows' heights below are in units of this reference size, so 250 down to -170 lies within
    // the 360 above and below the middle.
    root->AddComponent<engine::CanvasScaler>()->referenceResolution = {1280, 720};
    // Anchors a row to the middle of the canvas, which makes y its distance from there. Each call
    // needs a height of its own, or the rows would cover each other and spoil the pixel counts.
    auto place = [root](const char* name, float y) {
        engine::GameObject* row = engine::Prefabs::Instantiate(name, &root->transform());
        auto* rect = engine::RectTransform::Of(row);
        rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
        rect->anchoredPosition = {0, y};
        return row;
    };
    MessageData join;
    join.userName = "Sara";
    join.time = "10:05";
    // Three parts joined by the down arrow, the form in which the notice row is given its message.
    join.message = "user\u2193self\u2193in";
    auto* notice = place("ChatInOutMessage", 250)->GetComponent<ChatInOutMessage>();
    notice->SetItemData(join);
    // A copy, so the name and time stay the same and only the message changes.
    MessageData text = join;
    text.message = "salam\nchetori";
    auto* message = place("ChatMessageItem", 120)->GetComponent<ChatMessageItem>();
    EXPECT_EQ(message->SetMessageData(text), 1);
    auto* count = place("ClubOfflineMessageCount", 0)->GetComponent<ClubOfflineMessageCount>();
    count->SetItemData(1250);
    ClubMemeberData me;
    // The player's own id is what should make this row's name orange; the row below has another id
    // and must show no orange at all.
    me.userId = StaticValues::userId;
    me.userName = "Me";
    me.isOnline = true;
    auto* mine = place("OnlineUserItem", -100)->GetComponent<OnlineUserItem>();
    mine->SetItemData(me);
    // Starts as a copy of the own entry, so the id, the name and the online flag all have to be
    // replaced. Keeping the id would make this a second own row.
    ClubMemeberData other = me;
    other.userId = "99";
    other.userName = "Bita";
    other.isOnline = false;
    auto* theirs = place("OnlineUserItem", -170)->GetComponent<OnlineUserItem>();
    theirs->SetItemData(other);
    Advance(0.2);
    auto shot = Frame();
    ASSERT_TRUE(shot);
    Keep(*shot, "chat");
    // The own name is left out because it is expected in orange, which Light rejects for its low
    // blue.
    for (engine::GameObject* label : {notice->txtMessage->gameObject(), message->txtMessage->gameObject(),
                                      count->txtCount->gameObject(), theirs->txtUserName->gameObject()})
        EXPECT_GT(Count(*shot, label, &Light).first, 5) << label->name << " is not drawn";
    auto orange = [](engine::Color32 p) { return p.r > 200 && p.g > 100 && p.g < 180 && p.b < 60; };
    EXPECT_GT(Count(*shot, mine->txtUserName->gameObject(), orange).first, 5) << "the own name is not orange";
    EXPECT_EQ(Count(*shot, theirs->txtUserName->gameObject(), orange).first, 0);
    // No pixel can pass both this and the red test, so each mark is tied to one online state.
    auto green = [](engine::Color32 p) { return p.g > 200 && p.r < 80; };
    auto red = [](engine::Color32 p) { return p.r > 200 && p.g < 80; };
    EXPECT_GT(Count(*shot, mine->imgOnline->gameObject(), green).first, 10);
    EXPECT_GT(Count(*shot, theirs->imgOnline->gameObject(), red).first, 10);
}

}  // namespace
