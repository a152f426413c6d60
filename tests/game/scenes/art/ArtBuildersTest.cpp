// What the art builders make: the parts the game's code looks up by tag and name, sized by
// the body's values, for every car, map and light.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"
#include "game/core/CarStatic.h"
#include "game/scenes/art/CarModelBuilder.h"
#include "game/scenes/art/RoadPartBuilder.h"
#include "game/scenes/art/SceneryBuilder.h"
#include "game/scenes/art/TrafficCarBuilder.h"
#include "tests/support/EngineFixture.h"

using engine::GameObject;

namespace {
// Walks the tree with an explicit stack, root included, and returns every object that carries the
// tag. Nothing here looks at whether an object is active, so parts that are switched off count
// too. Children are popped last first, so the result is not in tree order; callers count it or
// take the one match.
std::vector<GameObject*> Tagged(GameObject* root, const std::string& tag) {
    std::vector<GameObject*> out;
    std::vector<GameObject*> todo{root};
    while (!todo.empty()) {
        GameObject* go = todo.back();
        todo.pop_back();
        if (go->CompareTag(tag)) out.push_back(go);
        for (auto* c : go->transform().children()) todo.push_back(c->gameObject());
    }
    return out;
}
// Reads the bounds from the mesh itself, so the object's own position and scale play no part in
// the sizes compared. The object must have a MeshFilter with a mesh, as neither is checked.
engine::Bounds MeshBounds(GameObject* go) {
    return go->GetComponent<engine::MeshFilter>()->sharedMesh->bounds();
}
}  // namespace

class ArtBuildersTest : public EngineFixture {};

TEST_F(ArtBuildersTest, EveryCarBodyCarriesTheTaggedPartsSizedByItsValues) {
    // The first entry spells out std::tuple so that the list's element type can be deduced; the
    // bare braces after it convert to that type.
    for (auto [company, name, cls] : {std::tuple{"Sahand", "131 SE", "D2"},
                                      {"Arash", "Aresh", "S"},
                                      {"Zagros", "Bahram", "A"},
                                      {"Parvaz", "Homa", "C"}}) {
        GameObject* body = CarModelBuilder::BuildBody(company, name, cls);
        EXPECT_EQ(body->name, std::string(company) + " " + name + " Body");
        auto* st = body->GetComponent<CarStatic>();
        ASSERT_TRUE(st);
        CarBodyShape shape = CarModelBuilder::ShapeFor(company, name, cls);
        EXPECT_FLOAT_EQ(st->carLength, shape.length);
        EXPECT_FLOAT_EQ(st->carWidth, shape.width);
        EXPECT_GT(st->rimWidth, 0) << "a shared rim is scaled by it";
        for (const char* tag : {"CarBody", "Window", "CarModel", "Wheels", "LF", "RF", "LR", "RR",
                                "SpoilerPosition", "RaceCheragh", "GarageCheragh"})
            EXPECT_EQ(Tagged(body, tag).size(), 1u) << company << " " << name << ": " << tag;
        auto plates = Tagged(body, "Plate");
        ASSERT_EQ(plates.size(), 2u);
        for (auto* p : plates) EXPECT_TRUE(p->GetComponent<engine::TextMesh>());
        // The body is as long and wide as its values say; the wheels sit on the ground.
        engine::Bounds b = MeshBounds(Tagged(body, "CarBody")[0]);
        EXPECT_NEAR(b.size().z, st->carLength, 0.05f);
        EXPECT_NEAR(b.size().x, st->carWidth, 0.05f);
        GameObject* wheels = Tagged(body, "Wheels")[0];
        EXPECT_FLOAT_EQ(wheels->transform().localPosition.y, st->wheelsY);
        GameObject* lf = Tagged(body, "LF")[0];
        // A wheel stands on the ground when its centre is one radius above it: with a radius of
        // 0.3 the hub is at y 0.3 and the tyre's lowest point at y 0. This is a world position, so
        // it holds because the body is left where it was built.
        EXPECT_NEAR(lf->transform().position().y, st->rimRadius, 1e-4);
        EXPECT_LT(lf->transform().position().x, 0) << "left is -x";
        EXPECT_GT(lf->transform().position().z, 0) << "front is +z";
    }
}

TEST_F(ArtBuildersTest, AStockRimIsMadeAtTheCarsSizeASharedRimAtUnitSize) {
    CarBodyShape shape = CarModelBuilder::ShapeFor("Sahand", "131 SE", "D2");
    // Both calls pass the same shape, so the rim's name alone decides the size: one that starts
    // with the car's name is made to measure, a bare "Tire4" at unit size.
    auto stock = MeshBounds(CarModelBuilder::BuildRim("Sahand 131 SE Tire1", shape)
                                ->transform()
                                .Find("Tyre")
                                ->gameObject());
    // The extents are half the size, so they compare with a radius. When two corners of a 14-sided
    // wheel straddle the top, it reaches only cos(180/14 degrees) = 0.975 of the radius, which the
    // 3% margin covers.
    EXPECT_NEAR(stock.extents.y, shape.rimRadius, 0.03f * shape.rimRadius);  // a 14-sided wheel
    EXPECT_NEAR(stock.size().x, shape.rimWidth, 1e-3);
    auto shared = MeshBounds(
        CarModelBuilder::BuildRim("Tire4", shape)->transform().Find("Tyre")->gameObject());
    // Unit size means radius 1 but full width 1, so scaling by a car's rimRadius and rimWidth
    // gives that car's wheel.
    EXPECT_NEAR(shared.extents.y, 1, 0.03f);
    EXPECT_NEAR(shared.size().x, 1, 1e-3);
}

TEST_F(ArtBuildersTest, SpoilersAndDecalsExistForEveryNumberAndNoneHasNoPicture) {
    CarBodyShape shape;
    for (int n = 1; n <= 6; ++n) {
        auto* s = CarModelBuilder::BuildSpoiler("Sahand 131 SE Spoiler" + std::to_string(n), shape);
        EXPECT_TRUE(s->CompareTag("Spoiler"));
    }
    // "none" gives a null pointer and not a blank picture, so whoever asks for a decal must check
    // the result before using it.
    EXPECT_EQ(CarModelBuilder::BuildDecal("none"), nullptr);
    // Holds the encoded bytes of each picture. Two decals that look the same would collapse into
    // one entry, so seven entries at the end mean that all seven differ.
    std::set<std::vector<unsigned char>> distinct;
    for (int n = 1; n <= 7; ++n) {
        auto d = CarModelBuilder::BuildDecal("Decal" + std::to_string(n));
        ASSERT_TRUE(d);
        EXPECT_EQ(d->width(), 256);
        distinct.insert(d->EncodeToPNG());
    }
    EXPECT_EQ(distinct.size(), 7u);
}

TEST_F(ArtBuildersTest, TrafficKindsDifferAndCarryTheirLightAndShadowParts) {
    // Kinds are told apart by the pair of length and height: two may share one of the values, but
    // not both, or the set ends up smaller than kKinds.
    std::set<std::pair<float, float>> sizes;
    for (int k = 0; k < TrafficCarBuilder::kKinds; ++k) {
        auto p = TrafficCarBuilder::Build(static_cast<TrafficCarBuilder::Kind>(k), k);
        sizes.insert({p.length, p.height});
        // Asserted, not just expected, because the lines below dereference some of these pointers.
        for (GameObject* part :
             {p.model, p.frontLights, p.rearLights, p.brakeLight, p.leftSignal, p.rightSignal,
              p.headLight, p.dayShadow, p.dayShadowReverse, p.nightShadow})
            ASSERT_TRUE(part);
        EXPECT_FALSE(p.frontLights->activeSelf()) << "lamps are off until night switches them";
        EXPECT_NEAR(MeshBounds(p.model).size().z, p.length, 0.1f);
    }
    EXPECT_EQ(sizes.size(), static_cast<std::size_t>(TrafficCarBuilder::kKinds));
}

TEST_F(ArtBuildersTest, EveryMapBuildsByDayAndNightAndTheirSkiesDiffer) {
    std::set<std::tuple<float, float, float>> skies;
    for (int m = 1; m <= 4; ++m)
        for (int l = 1; l <= 2; ++l) {
            // The loops count from 1, so these casts rely on the enums numbering the maps 1 to 4
            // and the lights 1 and 2.
            auto map = static_cast<SceneLoading::Map>(m);
            auto light = static_cast<SceneLoading::Light>(l);
            // Even maps get a two-way road and odd ones a one-way road, which covers both kinds
            // without another loop.
            auto* road = RoadPartBuilder::Build(map, m % 2 == 0);
            auto asphalt = MeshBounds(road->transform().Find("Asphalt")->gameObject());
            EXPECT_FLOAT_EQ(asphalt.size().z, RoadPartBuilder::kLength);
            auto* scenery = SceneryBuilder::Build(map, light);
            // childCount takes in direct children only, so the street lights inside the chunks do
            // not add to it.
            EXPECT_EQ(scenery->transform().childCount(), 6) << "chunks of 100 m";
            // The lighting goes into the shared RenderSettings as well as the returned sun, so the
            // sky must be read after this call and before the next round overwrites it.
            auto* sun = SceneryBuilder::ApplyLighting(map, light);
            ASSERT_TRUE(sun->GetComponent<engine::Light>());
            auto& rs = engine::RenderSettings::current();
            skies.insert({rs.skyHorizonColor.r, rs.skyHorizonColor.g, rs.skyHorizonColor.b});
            int streetLights = 0;
            // Only lights below the scenery are counted. The sun is a separate object, which is
            // why the count by day can be 0.
            for (auto* l2 : scenery->GetComponentsInChildren<engine::Light>())
                streetLights += l2 != nullptr;
            if (light == SceneLoading::Light::night)
                EXPECT_GT(streetLights, 10) << "map " << m;
            else
                EXPECT_EQ(streetLights, 0) << "map " << m;
            engine::Object::DestroyImmediate(road);
            engine::Object::DestroyImmediate(scenery);
            engine::Object::DestroyImmediate(sun);
        }
    // Four day skies and one night sky shared by every map.
    EXPECT_EQ(skies.size(), 5u);
}

namespace {
// The paint across a road part: the texture column under a point of the road, read over the
// whole repeat along it so that the dashes count.
class RoadPaint {
public:
    // Finds the asphalt's leftmost and rightmost vertices and keeps their u, so that PaintedAt can
    // turn any x into a texture column. This needs u to run evenly with x across the road.
    explicit RoadPaint(GameObject* road) {
        GameObject* asphalt = road->transform().Find("Asphalt")->gameObject();
        const auto& mesh = *asphalt->GetComponent<engine::MeshFilter>()->sharedMesh;
        for (std::size_t i = 0; i < mesh.vertices().size(); ++i) {
            // The comma keeps both assignments under the one condition, so x and u come from the
            // same vertex.
            if (mesh.vertices()[i].x < x0_) x0_ = mesh.vertices()[i].x, u0_ = mesh.uv()[i].x;
            if (mesh.vertices()[i].x > x1_) x1_ = mesh.vertices()[i].x, u1_ = mesh.uv()[i].x;
        }
        // The cast gives null when the main texture is not a Texture2D. Check ok() before calling
        // PaintedAt or Lines, which dereference it.
        texture_ = std::dynamic_pointer_cast<engine::Texture2D>(
            asphalt->GetComponent<engine::MeshRenderer>()->sharedMaterial()->mainTexture());
    }
    bool PaintedAt(float x) const {
        const int w = texture_->width();
        const float u = u0_ + (x - x0_) / (x1_ - x0_) * (u1_ - u0_);
        // The texture repeats, so u may lie outside 0 to 1. With a width of 256, u 1.25 gives 320
        // and wraps to column 64; u -0.1 gives -26, which % leaves negative until w is added,
        // ending at 230.
        const int column = (static_cast<int>(std::floor(u * w)) % w + w) % w;
        // One bright row is enough: a dashed line is bare for part of the column, and a single row
        // could fall in a gap.
        for (int y = 0; y < texture_->height(); ++y)
            if (texture_->GetPixel(column, y).r > 0.5f) return true;  // the asphalt is dark grey
        return false;
    }
    // The middle of every painted line between the road's edges, left to right.
    std::vector<float> Lines() const {
        std::vector<float> out;
        float from = 0;
        bool in = false;
        for (float x = RoadPartBuilder::kLeftEdge; x <= RoadPartBuilder::kRightEdge; x += 0.01f) {
            const bool p = PaintedAt(x);
            if (p && !in) from = x;
            // x is the first bare sample, so the last painted one is a step back: paint from 3.74
            // to 3.86 gives a line at 3.80. Only a bare sample closes a line, so paint still
            // running at kRightEdge is not reported.
            if (!p && in) out.push_back((from + x - 0.01f) / 2);
            in = p;
        }
        return out;
    }
    bool ok() const { return texture_ != nullptr; }

private:
    std::shared_ptr<engine::Texture2D> texture_;
    // The ends start far outside any road, so the first vertex replaces both.
    float x0_ = 1e9f, u0_ = 0, x1_ = -1e9f, u1_ = 0;
};
}  // namespace

// The painted lines lie between the lanes the traffic drives on: each lane has a line on
// either side and no paint under the car, and the line (or the double line) between two
// neighbouring lanes stands halfway between them.
TEST_F(ArtBuildersTest, TheRoadsLinesLieBetweenTheDrivingLanes) {
    const float lanes[] = {2.3f, 5.3f, 8.72f, 11.72f};  // where the spawner puts its cars
    for (bool twoWay : {false, true}) {
        GameObject* road = RoadPartBuilder::Build(SceneLoading::Map::map1, twoWay);
        RoadPaint paint(road);
        ASSERT_TRUE(paint.ok());
        const std::vector<float> lines = paint.Lines();
        // One-way has two edge lines and one line in each of the three gaps between lanes, 5 in
        // all; two-way doubles the middle one, which makes 6.
        EXPECT_EQ(lines.size(), twoWay ? 6u : 5u)
            << "two edges, the lines between and a double centre line";
        for (float lane : lanes) {
            int paintUnderTheCar = 0;
            // Samples a strip 2 m wide around the lane's centre every centimetre; a single painted
            // sample fails the lane.
            for (float dx = -1.0f; dx <= 1.0f; dx += 0.01f)
                paintUnderTheCar += paint.PaintedAt(lane + dx);
            EXPECT_EQ(paintUnderTheCar, 0) << "lane " << lane << " two-way " << twoWay;
            // The lines are sorted left to right, so searching backwards finds the nearest one on
            // the left and searching forwards the nearest on the right.
            auto left =
                std::find_if(lines.rbegin(), lines.rend(), [&](float l) { return l < lane; });
            auto right =
                std::find_if(lines.begin(), lines.end(), [&](float l) { return l > lane; });
            ASSERT_NE(left, lines.rend()) << lane;
            ASSERT_NE(right, lines.end()) << lane;
            // The widest gap between lanes is 3.42 m, so a line halfway is at most 1.71 m off.
            // Were one missing, the next would be well over 2 m away: from lane 2.3 the line at
            // 3.8 is 1.5 m off, the one near 7.01 about 4.7 m.
            EXPECT_LT(lane - *left, 2.0f) << lane;
            EXPECT_LT(*right - lane, 2.0f) << lane;
        }
        for (int i = 0; i + 1 < 4; ++i) {
            const float mid = (lanes[i] + lanes[i + 1]) / 2;
            std::vector<float> between;
            for (float l : lines)
                if (l > lanes[i] && l < lanes[i + 1]) between.push_back(l);
            ASSERT_FALSE(between.empty()) << mid;
            // For a single line front and back are the same; for the double line their mean is its
            // centre. Lanes 5.3 and 8.72 put that at 7.01.
            EXPECT_NEAR((between.front() + between.back()) / 2, mid, 0.06f)
                << "between lanes " << i << " and " << i + 1;
            EXPECT_EQ(between.size(), twoWay && i == 1 ? 2u : 1u) << mid;
        }
        engine::Object::DestroyImmediate(road);
    }
    // The concrete barriers stand where the race's walls are, at x 0.3 and 13.7.
    GameObject* road = RoadPartBuilder::Build(SceneLoading::Map::map4, false);
    auto walls = MeshBounds(road->transform().Find("Walls")->gameObject());
    // Each barrier reaches 0.3 m to either side of its centre, so the outer faces are at x 0 and
    // 14.
    EXPECT_NEAR(walls.min().x, 0.3f - 0.3f, 1e-3);
    EXPECT_NEAR(walls.max().x, 13.7f + 0.3f, 1e-3);
    engine::Object::DestroyImmediate(road);
}
