// What the art builders make: the parts the game's code looks up by tag and name, sized by
// the body's values, for every car, map and light.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextMesh.h"
#include "game/core/CarStatic.h"
#include "game/scenes/art/CarModelBuilder.h"
#include "game/scenes/art/RoadPartBuilder.h"
#include "game/scenes/art/SceneryBuilder.h"
#include "game/scenes/art/TrafficCarBuilder.h"
#include "tests/support/EngineFixture.h"

using engine::GameObject;

namespace {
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
engine::Bounds MeshBounds(GameObject* go) {
    return go->GetComponent<engine::MeshFilter>()->sharedMesh->bounds();
}
}  // namespace

class ArtBuildersTest : public EngineFixture {};

TEST_F(ArtBuildersTest, EveryCarBodyCarriesTheTaggedPartsSizedByItsValues) {
    for (auto [company, name, cls] : {std::tuple{"Sahand", "131 SE", "D2"}, {"Arash", "Aresh", "S"},
                                      {"Zagros", "Bahram", "A"}, {"Parvaz", "Homa", "C"}}) {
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
        EXPECT_NEAR(lf->transform().position().y, st->rimRadius, 1e-4);
        EXPECT_LT(lf->transform().position().x, 0) << "left is -x";
        EXPECT_GT(lf->transform().position().z, 0) << "front is +z";
    }
}

TEST_F(ArtBuildersTest, AStockRimIsMadeAtTheCarsSizeASharedRimAtUnitSize) {
    CarBodyShape shape = CarModelBuilder::ShapeFor("Sahand", "131 SE", "D2");
    auto stock = MeshBounds(CarModelBuilder::BuildRim("Sahand 131 SE Tire1", shape)
                                ->transform().Find("Tyre")->gameObject());
    EXPECT_NEAR(stock.extents.y, shape.rimRadius, 0.03f * shape.rimRadius);  // a 14-sided wheel
    EXPECT_NEAR(stock.size().x, shape.rimWidth, 1e-3);
    auto shared = MeshBounds(CarModelBuilder::BuildRim("Tire4", shape)->transform().Find("Tyre")->gameObject());
    EXPECT_NEAR(shared.extents.y, 1, 0.03f);
    EXPECT_NEAR(shared.size().x, 1, 1e-3);
}

TEST_F(ArtBuildersTest, SpoilersAndDecalsExistForEveryNumberAndNoneHasNoPicture) {
    CarBodyShape shape;
    for (int n = 1; n <= 6; ++n) {
        auto* s = CarModelBuilder::BuildSpoiler("Sahand 131 SE Spoiler" + std::to_string(n), shape);
        EXPECT_TRUE(s->CompareTag("Spoiler"));
    }
    EXPECT_EQ(CarModelBuilder::BuildDecal("none"), nullptr);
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
    std::set<std::pair<float, float>> sizes;
    for (int k = 0; k < TrafficCarBuilder::kKinds; ++k) {
        auto p = TrafficCarBuilder::Build(static_cast<TrafficCarBuilder::Kind>(k), k);
        sizes.insert({p.length, p.height});
        for (GameObject* part : {p.model, p.frontLights, p.rearLights, p.brakeLight, p.leftSignal,
                                 p.rightSignal, p.headLight, p.dayShadow, p.dayShadowReverse,
                                 p.nightShadow})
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
            auto map = static_cast<SceneLoading::Map>(m);
            auto light = static_cast<SceneLoading::Light>(l);
            auto* road = RoadPartBuilder::Build(map, m % 2 == 0);
            auto asphalt = MeshBounds(road->transform().Find("Asphalt")->gameObject());
            EXPECT_FLOAT_EQ(asphalt.size().z, RoadPartBuilder::kLength);
            auto* scenery = SceneryBuilder::Build(map, light);
            EXPECT_EQ(scenery->transform().childCount(), 6) << "chunks of 100 m";
            auto* sun = SceneryBuilder::ApplyLighting(map, light);
            ASSERT_TRUE(sun->GetComponent<engine::Light>());
            auto& rs = engine::RenderSettings::current();
            skies.insert({rs.skyHorizonColor.r, rs.skyHorizonColor.g, rs.skyHorizonColor.b});
            int streetLights = 0;
            for (auto* l2 : scenery->GetComponentsInChildren<engine::Light>()) streetLights += l2 != nullptr;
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
