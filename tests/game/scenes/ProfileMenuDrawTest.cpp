// The profile and the leaderboard drawn under the (virtual) display: the avatar stands in its
// colours, the statistics can be read and the medals shine on the first three rows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/scene/SceneManager.h"
#include "engine/ui/Font.h"
#include "game/core/StaticValues.h"
#include "game/social/GeneralProfileMenu.h"
#include "game/social/LeaderBoardController.h"
#include "game/social/LeaderBoardItem.h"
#include "game/social/LeaderBoardMenu.h"
#include "game/social/ProfileMenu.h"
#include "tests/support/RaceWindowFixture.h"

namespace {

using ProfileMenuDrawTest = RaceWindowFixture;

// The floor of 190 on each channel lets near-white text through, with its slightly darker edges,
// and keeps dark panels out.
bool Light(engine::Color32 p) { return p.r > 190 && p.g > 190 && p.b > 190; }
// Blue below 120 is what parts gold from Light, which wants blue above 190; a pixel can match one
// of the two at most.
bool Gold(engine::Color32 p) { return p.r > 200 && p.g > 150 && p.b < 120; }
// The avatar's disc and face: saturated or skin colours, not the dark panel.
bool Coloured(engine::Color32 p) {
    // The spread between the strongest and weakest channel stands for saturation. A skin tone of
    // (200, 150, 120) has a spread of 80 and counts; a grey of (130, 130, 130) has none and does
    // not.
    const int hi = std::max({p.r, p.g, p.b}), lo = std::min({p.r, p.g, p.b});
    return hi > 120 && hi - lo > 60;
}

TEST_F(ProfileMenuDrawTest, TheProfileShowsTheStatisticsAndTheAvatar) {
    if (!engine::Font::Default()) GTEST_SKIP() << "no interface font installed";
    // The values are static state that the menu shows, so they are set before its scene is loaded.
    StaticValues::username = "Sara";
    StaticValues::silverCoinNo = 1500;
    StaticValues::totalSpendedSilverCoin = 2500;
    StaticValues::endlessScore.oneWay.maxScore = 123456;
    StaticValues::profilePictureName = "pp_1";
    engine::SceneManager::LoadScene("ProfileMenu", engine::LoadSceneMode::Additive);
    Advance(1);
    ProfileMenu* menu = ProfileMenu::instance().get();
    ASSERT_NE(menu, nullptr);
    GeneralProfileMenu* g = menu->gProfile.get();
    // The label shows the coins in hand plus the coins spent, 1500 + 2500, with a thousands
    // separator.
    ASSERT_EQ(g->txtSilverCoins->text(), "4,000");
    auto shot = Frame();
    ASSERT_TRUE(shot);
    // When the variable PROFILE_SHOT holds a path, the frame is also written there as a PNG for a
    // person to look at; the checks do not depend on it.
    if (const char* dump = std::getenv("PROFILE_SHOT")) {
        auto png = shot->EncodeToPNG();
        std::ofstream(dump, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), png.size());
    }
    const auto avatar = Count(*shot, g->avatar->gameObject(), &Coloured);
    EXPECT_GT(avatar.first, avatar.second / 3) << "no avatar drawn";
    for (engine::Text* value : {g->txtUsername.get(), g->txtSilverCoins.get(), g->txtEndlessOneWay.get()}) {
        SCOPED_TRACE(value->text());
        // Values may be inked light or gold, so either colour counts as ink.
        const auto ink = Count(*shot, value->gameObject(), [](engine::Color32 p) { return Light(p) || Gold(p); });
        EXPECT_GT(ink.first, 8) << "the value is not drawn";
    }

    // The detail page's totals.
    g->btnDetailView_Click();
    Advance(0.5);
    // A new frame is needed, since the first picture was taken before the detail page was opened.
    shot = Frame();
    ASSERT_TRUE(shot);
    for (auto& [key, label] : menu->statisticTexts) {
        // Two of the totals stand for the page; the other keys are passed over.
        if (key != "silverCoins" && key != "totalHighSpeedTime") continue;
        SCOPED_TRACE(key);
        EXPECT_GT(Count(*shot, label->gameObject(), &Gold).first, 8) << "the statistic is not drawn";
    }
}

// A fresh save: no avatar chosen ("none"), no name, and no player code from the server yet.
TEST_F(ProfileMenuDrawTest, AFreshPlayerSeesAFigureAndNoPlaceholderCode) {
    if (!engine::Font::Default()) GTEST_SKIP() << "no interface font installed";
    StaticValues::username = "";
    StaticValues::userStringId = "none";
    StaticValues::profilePictureName = "none";
    engine::SceneManager::LoadScene("ProfileMenu", engine::LoadSceneMode::Additive);
    Advance(1);
    ProfileMenu* menu = ProfileMenu::instance().get();
    ASSERT_NE(menu, nullptr);
    GeneralProfileMenu* g = menu->gProfile.get();
    // Even with no avatar chosen the image must hold a sprite, the one named "none", or the pixel
    // counts below would have no figure to find.
    ASSERT_TRUE(g->avatar->sprite);
    EXPECT_EQ(g->avatar->sprite->name, "none");
    auto shot = Frame();
    ASSERT_TRUE(shot);
    // The figure: a light head and shoulders on a darker disc, each a good part of the picture.
    auto figure = Count(*shot, g->avatar->gameObject(), [](engine::Color32 p) { return p.r > 150 && p.b > 160; });
    // Red between 61 and 119 keeps the disc apart from the figure, whose red is above 150. A
    // bluish grey such as (80, 85, 100) counts as disc.
    auto disc = Count(*shot, g->avatar->gameObject(),
                      [](engine::Color32 p) { return p.r > 60 && p.r < 120 && p.b > p.r + 8 && p.b < 140; });
    EXPECT_GT(figure.first, figure.second / 8) << "no figure drawn";
    EXPECT_GT(disc.first, disc.second / 8) << "no disc behind the figure";
    // The picture is checked as well as the string below, so light text drawn over the label's
    // area by something else would fail too.
    EXPECT_EQ(Count(*shot, g->txtUserStringId->gameObject(), &Light).first, 0) << "a code is shown before there is one";
    EXPECT_TRUE(g->txtUserStringId->text().empty());
}

TEST_F(ProfileMenuDrawTest, TheLeaderboardsFirstRowWearsTheGoldMedal) {
    if (!engine::Font::Default()) GTEST_SKIP() << "no interface font installed";
    engine::SceneManager::LoadScene("LeaderBoardMenu", engine::LoadSceneMode::Additive);
    Advance(1);
    auto* menu = engine::GameObject::FindObjectOfType<LeaderBoardMenu>();
    ASSERT_NE(menu, nullptr);
    // Both panels are switched off by hand, so that neither is drawn over the rows in the frame.
    menu->wait->SetActive(false);
    menu->notAvailable->SetActive(false);
    // The rows are added directly with the places 1 and 4, so the test does not wait for a list to
    // arrive.
    LeaderBoardItem* first = menu->leaderBoardController->AddNewItem(1, "5,Ali,99999");
    LeaderBoardItem* fourth = menu->leaderBoardController->AddNewItem(4, "6,Bita,5");
    ASSERT_TRUE(first && fourth);
    Advance(0.5);
    auto shot = Frame();
    ASSERT_TRUE(shot);
    // Works as the profile's dump does, with a path of its own in LEADERBOARD_SHOT.
    if (const char* dump = std::getenv("LEADERBOARD_SHOT")) {
        auto png = shot->EncodeToPNG();
        std::ofstream(dump, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), png.size());
    }
    EXPECT_GT(Count(*shot, first->medal->gameObject(), &Gold).first, 20) << "no gold medal";
    EXPECT_GT(Count(*shot, first->recordTXT->gameObject(), &Light).first, 8) << "the record is not drawn";
}

}  // namespace
