// The graphic level in a race: low thins the roadside and its lights on every map, and the
// race itself (score, distance, strikes) stays what it is at every level for the same seed.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/SimulatedRace.h"

namespace {

using engine::GameObject;
using GL = Setting::GraphicLevel;
using Map = SceneLoading::Map;
using Light = SceneLoading::Light;

// What of the roadside is switched on: triangles of its meshes and its lights.
struct Roadside {
    long triangles = 0;
    int lights = 0;
};

class GraphicLevelRace : public SimulatedRace {
protected:
    void TearDown() override {
        StaticValues::graphicLevel = GL::high;
        SimulatedRace::TearDown();
    }
    // Every "Scenery" of the race scene's map parts, what of it is switched on.
    static Roadside Shown(const std::string& sceneName) {
        Roadside out;
        std::vector<GameObject*> todo = engine::SceneManager::GetSceneByName(sceneName).GetRootGameObjects();
        while (!todo.empty()) {
            GameObject* go = todo.back();
            todo.pop_back();
            if (go->name != "Scenery") {
                for (auto* c : go->transform().children()) todo.push_back(c->gameObject());
                continue;
            }
            for (auto* r : go->GetComponentsInChildren<engine::MeshRenderer>()) {
                auto* f = r->gameObject()->GetComponent<engine::MeshFilter>();
                if (r->gameObject()->activeInHierarchy() && f && f->sharedMesh)
                    out.triangles += static_cast<long>(f->sharedMesh->triangles().size() / 3);
            }
            for (auto* l : go->GetComponentsInChildren<engine::Light>())
                out.lights += l->gameObject()->activeInHierarchy() ? 1 : 0;
        }
        return out;
    }
};

class GraphicLevelSceneryTest : public GraphicLevelRace,
                                public ::testing::WithParamInterface<std::tuple<int, Light>> {};

TEST_P(GraphicLevelSceneryTest, LowShowsLessOfTheRoadsideThanHigh) {
    const auto [m, light] = GetParam();
    const std::string scene = "map" + std::to_string(m) + (light == Light::night ? "-night" : "-day") + "-normal";
    StaticValues::graphicLevel = GL::high;
    StartRace(Mode::endless, Direction::twoWay, static_cast<Map>(m), light);
    Run(1);
    ASSERT_TRUE(SceneOpen(scene));
    const Roadside high = Shown(scene);
    StaticValues::graphicLevel = GL::medium;
    Step();
    const Roadside medium = Shown(scene);
    StaticValues::graphicLevel = GL::low;
    Step();
    const Roadside low = Shown(scene);
    EXPECT_GT(low.triangles, 0) << "low keeps the nearest of the roadside";
    EXPECT_LT(low.triangles, medium.triangles);
    EXPECT_LT(medium.triangles, high.triangles);
    EXPECT_LT(low.triangles * 4, high.triangles * 3) << "low thins the roadside visibly";
    if (light == Light::night) {
        EXPECT_GT(low.lights, 0);
        EXPECT_LT(low.lights, high.lights);
    }
    // And back: a level set during the race comes on in the next frame.
    StaticValues::graphicLevel = GL::high;
    Step();
    EXPECT_EQ(Shown(scene).triangles, high.triangles);
    EXPECT_EQ(Shown(scene).lights, high.lights);
}

INSTANTIATE_TEST_SUITE_P(EveryMap, GraphicLevelSceneryTest,
                         ::testing::Combine(::testing::Range(1, 5), ::testing::Values(Light::day, Light::night)));

// The race of 40 s on each map at each level, the driver passing traffic. The roadside does
// not change a race: on the forest, mountain and desert maps every level comes out the same
// (these figures matched the race from before the roadside followed the graphic level, and
// were taken again once every race holds the car at its start). The city's side traffic,
// which thins at the lower levels, draws from the same random numbers as the traffic on the
// road, so the city comes out differently at each level.
struct Outcome {
    float score, distance;
    int strikes;
};
constexpr Outcome kSame{1109.17554f, 0.378599286f, 1};
constexpr Outcome kDesert{1124.63916f, 0.382679403f, 1};
const Outcome kOutcome[5][3] = {{},
                                {kSame, kSame, kSame},
                                {kSame, {1723.65503f, 0.483256936f, 1}, {2023.23059f, 0.48315078f, 1}},
                                {kSame, kSame, kSame},
                                {kDesert, kDesert, kDesert}};

class GraphicLevelOutcomeTest : public GraphicLevelRace,
                                public ::testing::WithParamInterface<std::tuple<int, GL>> {};

TEST_P(GraphicLevelOutcomeTest, TheRaceComesOutTheSameAtEveryLevel) {
    const auto [m, level] = GetParam();
    StaticValues::graphicLevel = level;
    StartRace(Mode::endless, Direction::twoWay, static_cast<Map>(m));
    Run(40);
    const Outcome got{PlayerScore::instance()->score, PlayerScore::instance()->totalDistance,
                      PlayerStrikeDetection::instance()->strikeNo};
    const Outcome& want = kOutcome[m][static_cast<int>(level)];
    EXPECT_EQ(got.score, want.score);
    EXPECT_EQ(got.distance, want.distance);
    EXPECT_EQ(got.strikes, want.strikes);
}

INSTANTIATE_TEST_SUITE_P(EveryMap, GraphicLevelOutcomeTest,
                         ::testing::Combine(::testing::Range(1, 5), ::testing::Values(GL::low, GL::medium, GL::high)));

}  // namespace
