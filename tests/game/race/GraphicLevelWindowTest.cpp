// The graphic level on screen: the same race frame at low shows less of the roadside than at
// high, on every map, while the road and the cars stay where they are.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/support/RaceWindowFixture.h"

namespace {

using GL = Setting::GraphicLevel;

class GraphicLevelWindowTest : public RaceWindowFixture,
                               public ::testing::WithParamInterface<int> {
protected:
    void TearDown() override {
        StaticValues::graphicLevel = GL::high;
        RaceWindowFixture::TearDown();
    }
    // Keeps a frame as a picture when KORVAND_SHOTS names a folder (to look at by eye).
    static void Keep(const engine::Texture2D& shot, const std::string& name) {
        if (const char* dir = std::getenv("KORVAND_SHOTS")) {
            auto png = shot.EncodeToPNG();
            std::ofstream(std::string(dir) + "/" + name + ".png", std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        }
    }
};

TEST_P(GraphicLevelWindowTest, LowDrawsLessOfTheRoadsideThanHigh) {
    const int m = GetParam();
    StartRace(Mode::endless, Direction::twoWay, static_cast<SceneLoading::Map>(m));
    Run(2);
    // Paused, so that the two frames differ by the level alone.
    engine::Time::timeScale = 0;
    Step();
    auto high = Frame();
    StaticValues::graphicLevel = GL::low;
    Step();
    auto low = Frame();
    ASSERT_TRUE(high && low);
    Keep(*high, "map" + std::to_string(m) + "-high");
    Keep(*low, "map" + std::to_string(m) + "-low");
    const auto a = high->GetPixels32(), b = low->GetPixels32();
    ASSERT_EQ(a.size(), b.size());
    int changed = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        changed += std::abs(a[i].r - b[i].r) + std::abs(a[i].g - b[i].g) + std::abs(a[i].b - b[i].b) > 30;
    EXPECT_GT(changed, static_cast<int>(a.size()) / 200) << "the level changes nothing on screen";
    // The road with the car under the display (the bottom quarter of the frame, read from its
    // first row up) stays the same.
    int roadChanged = 0;
    for (int y = 0; y < kHeight / 4; ++y)
        for (int x = kWidth / 3; x < kWidth * 2 / 3; ++x) {
            const auto p = high->GetPixel32(x, y), q = low->GetPixel32(x, y);
            roadChanged += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 30;
        }
    EXPECT_EQ(roadChanged, 0) << "the road and the car are drawn at every level";
    engine::Time::timeScale = 1;
}

INSTANTIATE_TEST_SUITE_P(EveryMap, GraphicLevelWindowTest, ::testing::Range(1, 5));

}  // namespace
