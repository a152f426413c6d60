// The loading screen drawn under the (virtual) display: the chosen map's picture in its
// frame, and the race's facts and a tip inked on the dark backdrop.
#include <gtest/gtest.h>

#include "engine/ui/Font.h"
#include "game/core/SceneLoading.h"
#include "game/ui/PersianText.h"
#include "tests/support/RaceWindowFixture.h"

namespace {

using LoadingSceneWindowTest = RaceWindowFixture;

// The city's grey-blue sky, the forest's green ground.
bool CitySky(engine::Color32 p) { return p.b > 180 && p.b > p.r + 40 && p.g > 150 && p.g < 190; }
// The margins keep this apart from the city's sky: a sky pixel has blue above 180 and green below
// 190, while ground needs green at least 61 above blue. No pixel can count as both.
bool ForestGround(engine::Color32 p) { return p.g > 120 && p.g > p.r + 50 && p.g > p.b + 60; }
bool White(engine::Color32 p) { return p.r > 200 && p.g > 200 && p.b > 200; }

TEST_F(LoadingSceneWindowTest, TheChosenMapsPictureAndTheRacesFactsAreDrawn) {
    StartRace(Mode::endless, Direction::twoWay, SceneLoading::Map::map2);
    Step();
    SceneLoading* s = engine::GameObject::FindObjectOfType<SceneLoading>();
    ASSERT_TRUE(s);
    ASSERT_TRUE(s->map2Image->activeInHierarchy());
    EXPECT_FALSE(s->map1Image->activeInHierarchy());
    auto shot = Frame();
    ASSERT_TRUE(shot);
    // Count gives the matching pixels first and the pixels looked at second, so the sky is judged
    // as a share of the picture's own area.
    auto [sky, all] = Count(*shot, s->map2Image.get(), &CitySky);
    EXPECT_GT(all, 10000) << "the map picture lies off the screen";
    EXPECT_GT(sky, all / 5) << "the city picture's sky is not drawn";
    EXPECT_EQ(Count(*shot, s->map2Image.get(), &ForestGround).first, 0) << "another map's picture shows through";

    // The picture needs no glyphs, so its checks have already run; a machine without a font skips
    // just the labels.
    if (!engine::Font::Default()) GTEST_SKIP() << "no interface font installed";
    for (PersianText* label : {s->txtGameMode.get(), s->txtMapName.get(), s->txtLight.get(),
                               s->txtScoreFactor.get(), s->txtTip.get()}) {
        ASSERT_TRUE(label);
        EXPECT_NE(label->text(), "") << label->gameObject()->name;
        auto [ink, box] = Count(*shot, label->gameObject(), &White);
        // The tip is inked yellowish, and White rejects that for its low blue: (230, 190, 90)
        // passes here and fails there. The box size from the first count is kept.
        if (label == s->txtTip.get()) ink = Count(*shot, label->gameObject(), [](engine::Color32 p) {
                                            return p.r > 200 && p.g > 160 && p.b < 160;
                                        }).first;
        EXPECT_GT(box, 100) << label->gameObject()->name << " lies off the screen";
        EXPECT_GT(ink, 5) << label->gameObject()->name << " \"" << label->text() << "\" is not drawn";
    }
}

}  // namespace
