/*
 * Checks the scenery beside the road against a marker that stands for the player's position: side
 * traffic, flags, shadows, lamps, billboards, cars on curved paths, a plane and a cable cabin.
 * Most tests set the graphic level or the marker's distance, run a few frames and read which
 * objects are on. Random choices are checked by rule and not by value. Where a component plays
 * animations, the SceneryAnimation ports are replaced by lambdas that record the calls.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/world/AirPlaneController.h"
#include "game/world/BillboardTextManager.h"
#include "game/world/CarCurveDrive.h"
#include "game/world/ClothManager.h"
#include "game/world/CreateLight.h"
#include "game/world/LightCarCollection.h"
#include "game/world/LightCarManager.h"
#include "game/world/M4_LightCars.h"
#include "game/world/MipmapManager.h"
#include "game/world/SceneryAnimation.h"
#include "game/world/ShadowCaster.h"
#include "game/world/TeleCabinAnimController.h"
#include "tests/game/world/WorldFixture.h"

namespace {

using engine::GameObject;

// The marker stands at the origin, so an object's z is also its distance ahead until a test moves
// the marker.
class SceneryTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        marker = GameObject::Create("PlayerPosition");
        marker->tag = "PlayerPosition";
    }
    GameObject* marker = nullptr;
};

TEST_F(SceneryTest, RandomPicksNeverRepeatAndOneEntryIsTaken) {
    // With nothing to pick from the answer is -1, which callers must not use as an index. With a
    // single entry that entry is returned even if it was the last one, because no other exists.
    EXPECT_EQ(LightCarCollection::PickOther(0, -1), -1);
    for (int last : {-1, 0}) EXPECT_EQ(LightCarCollection::PickOther(1, last), 0);  // no endless redraw
    for (int n : {2, 3, 5}) {
        int last = -1;
        std::set<int> seen;
        // 200 draws are far more than five entries need to come up at least once, so the size of
        // `seen` shows that no entry is left out.
        for (int i = 0; i < 200; ++i) {
            int pick = LightCarCollection::PickOther(n, last);
            ASSERT_NE(pick, last);
            ASSERT_GE(pick, 0);
            ASSERT_LT(pick, n);
            seen.insert(pick);
            last = pick;
        }
        EXPECT_EQ(static_cast<int>(seen.size()), n);
    }
}

TEST_F(SceneryTest, SideTrafficByGraphicLevel) {
    struct Case {
        Setting::GraphicLevel level;
        bool on;
        int cap;
    };
    // Low switches the whole object off and leaves its cap alone, medium lowers the cap from 7 to
    // 3, and high keeps the 7.
    for (Case c : {Case{Setting::GraphicLevel::low, false, 7}, Case{Setting::GraphicLevel::medium, true, 3},
                   Case{Setting::GraphicLevel::high, true, 7}}) {
        StaticValues::graphicLevel = c.level;
        GameObject* go = GameObject::Create("SideRoad");
        // The object is inactive while the component is added, so `maxCarNumber` is already 7 when
        // activation applies the graphic level. Added to an active object, the component could
        // start with its default.
        go->SetActive(false);
        auto* m = go->AddComponent<LightCarManager>();
        m->maxCarNumber = 7;
        go->SetActive(true);
        EXPECT_EQ(go->activeSelf(), c.on);
        EXPECT_EQ(m->maxCarNumber, c.cap);
    }
}

TEST_F(SceneryTest, SideCarsComeAtTheStartPointsNeverTheSameLaneTwice) {
    StaticValues::graphicLevel = Setting::GraphicLevel::high;
    GameObject* collection = GameObject::Create("LightCars");
    auto* lc = collection->AddComponent<LightCarCollection>();
    // The templates are inactive, so they don't take part in the scene themselves; the cars on the
    // road are made from them.
    for (const char* n : {"van", "bus"}) {
        GameObject* t = GameObject::Create(n);
        t->SetActive(false);
        lc->lightCars.push_back(t);
    }
    GameObject* go = GameObject::Create("SideRoad");
    go->transform().localPosition = {-30, 0, 100};
    auto* m = go->AddComponent<LightCarManager>();
    m->playerPos = &marker->transform();
    // A short interval and a high cap give many cars in 5 s, so the comparison of neighbours below
    // has enough pairs.
    m->timeInterval = 0.1f;
    m->maxCarNumber = 50;
    for (float x : {-32.f, -28.f}) {
        GameObject* s = GameObject::Create("start", go);
        s->transform().position();
        // The start points are children of the road at x -30, so their local x is -2 and 2 for
        // world positions of -32 and -28.
        s->transform().localPosition = {x + 30, 0, 0};
        m->startLocations.push_back(&s->transform());
    }
    Advance(5);
    ASSERT_GE(m->cars.size(), 4u);
    for (size_t i = 1; i < m->cars.size(); ++i) {
        // With two lanes and two templates, never repeating the last pick means strict
        // alternation, so neighbours in the list differ both in x and in name.
        EXPECT_NE(m->cars[i]->transform().localPosition.x, m->cars[i - 1]->transform().localPosition.x);
        EXPECT_NE(m->cars[i]->name, m->cars[i - 1]->name);
    }
    // The pointer is kept only to compare addresses: after the steps the car may no longer exist,
    // so it must not be dereferenced.
    GameObject* first = m->cars[0].get();
    m->DestroyCar(first);
    Step(2);
    EXPECT_TRUE(std::none_of(m->cars.begin(), m->cars.end(), [&](auto& c) { return c.get() == first; }));
}

TEST_F(SceneryTest, ClothByDistanceAndLevel) {
    struct Case {
        Setting::GraphicLevel level;
        float ahead;
        bool drawn, simulated;
    };
    // Drawing depends on distance alone: still on at 240 m, off at 241 m and off once the flag is
    // 6 m behind. The simulation has a shorter reach set by the level: none at low, up to
    // somewhere between 150 and 170 m at medium, and between 225 and 240 m at high.
    const Case cases[] = {
        {Setting::GraphicLevel::low, 50, true, false},     {Setting::GraphicLevel::medium, 170, true, false},
        {Setting::GraphicLevel::medium, 150, true, true},  {Setting::GraphicLevel::high, 225, true, true},
        {Setting::GraphicLevel::high, -6, false, false},   {Setting::GraphicLevel::high, 240, true, false},
        {Setting::GraphicLevel::high, 241, false, false},
    };
    GameObject* flag = GameObject::Create("Flag");
    auto* r = flag->AddComponent<engine::MeshRenderer>();
    auto* simulation = flag->AddComponent<MipmapManager>();  // any switchable stands in for the cloth
    auto* cm = flag->AddComponent<ClothManager>();
    cm->cloth = simulation;
    // The same flag goes through all the cases, so renderer and simulation must also come back on
    // after an earlier case switched them off.
    for (const Case& c : cases) {
        StaticValues::graphicLevel = c.level;
        flag->transform().localPosition = {0, 0, c.ahead};
        Step(2);
        EXPECT_EQ(r->enabled(), c.drawn) << c.ahead;
        EXPECT_EQ(simulation->enabled(), c.simulated) << c.ahead;
    }
}

TEST_F(SceneryTest, MipmapFollowsTheLevelWithinAFrame) {
    StaticValues::graphicLevel = Setting::GraphicLevel::high;
    // The test and the component share one material, so a value the component writes can be read
    // back here.
    auto mat = std::make_shared<engine::Material>("Standard");
    GameObject* go = GameObject::Create("Road");
    go->AddComponent<MipmapManager>()->material = mat;
    Step();
    EXPECT_FLOAT_EQ(mat->GetFloat("_Mipmap"), -2.5f);
    StaticValues::graphicLevel = Setting::GraphicLevel::low;
    Step();
    EXPECT_FLOAT_EQ(mat->GetFloat("_Mipmap"), -0.5f);
}

TEST_F(SceneryTest, ShadowsOnTheGroundByDayOrNight) {
    struct Case {
        bool levelExists, dark, isShadow, ground;
        bool night, day;
    };
    // The day shadow needs three things at once: a level object, a level that isn't dark, and
    // `isShadow`. If one of them is missing the night shadow is shown, as in the fourth case,
    // where the level isn't dark but its object doesn't exist.
    const Case cases[] = {
        {true, true, true, true, true, false},   {true, false, true, true, false, true},
        {true, false, false, true, true, false}, {false, false, true, true, true, false},
        {true, true, true, false, true, false},
    };
    for (const Case& c : cases) {
        RaceHooks::port().levelIsDark = [d = c.dark]() -> std::optional<bool> { return d; };
        GameObject* level = c.levelExists ? GameObject::Create("LevelController") : nullptr;
        if (level) level->tag = "LevelController";
        GameObject* ground = nullptr;
        if (c.ground) {
            ground = GameObject::Create("Ground");
            ground->layer = engine::LayerMask::NameToLayer("Ground");
            // The box is 1 m high and centred at -0.5, so its top lies at exactly 0.
            ground->AddComponent<engine::BoxCollider>()->size = {50, 1, 50};
            ground->transform().localPosition = {0, -0.5f, 0};
        }
        GameObject* car = GameObject::Create("Body");
        car->transform().localPosition = {0, 0.8f, 0};
        car->transform().localRotation = engine::Quaternion::Euler(0, 30, 0);
        GameObject* night = GameObject::Create("NightShadow");
        GameObject* day = GameObject::Create("DayShadow");
        // The body is switched off until the shadow component has its references, as activation
        // may already use them.
        car->SetActive(false);
        auto* sc = car->AddComponent<ShadowCaster>();
        sc->shadow = &night->transform();
        sc->dayShadow = &day->transform();
        sc->model = &car->transform();
        sc->isShadow = c.isShadow;
        car->SetActive(true);
        Step(3, 0.02);
        EXPECT_EQ(night->activeSelf(), c.night);
        EXPECT_EQ(day->activeSelf(), c.day);
        // `ySetted` tells whether ground was found below the car. The last case has none, and the
        // choice between night and day is made all the same.
        EXPECT_EQ(sc->ySetted, c.ground);
        if (c.ground) {
            // The shadow lies 0.04 m above the ground and takes over the model's heading of 30
            // degrees. The night shadow is placed this way even in the day case, where it is
            // switched off.
            EXPECT_NEAR(night->transform().position().y, 0.04f, 1e-4);
            EXPECT_NEAR(engine::Mathf::EulerAngles(night->transform().rotation()).y, 30, 1e-2);
        }
        // The objects must be gone at once: a level object or ground left over would be found by
        // the next case, which may be the one that expects none.
        for (GameObject* g : {level, ground, car, night, day})
            if (g) engine::Object::DestroyImmediate(g);
        Step();
    }
}

TEST_F(SceneryTest, ARowOfLights) {
    GameObject* lamp = GameObject::Create("Lamp");
    lamp->transform().localPosition = {-1, 6, 10};
    auto* row = GameObject::Create("Row")->AddComponent<CreateLight>();
    row->l = lamp;
    row->numberOfLights = 3;
    Step(3);
    // The lamps are gathered under an object named "Lights" that the component makes itself, so it
    // can only be found by name after the steps. They stand 47.85 m apart starting at the lamp's
    // own z: 10, 57.85 and 105.7.
    GameObject* lights = GameObject::Find("Lights");
    ASSERT_NE(lights, nullptr);
    ASSERT_EQ(lights->transform().childCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(lights->transform().GetChild(i)->position().z, 10 + i * 47.85f, 1e-3);
}

TEST_F(SceneryTest, BillboardTipsNeverRepeatAndOneTipIsShown) {
    for (size_t count : {1u, 3u}) {
        GameObject* go = GameObject::Create("Billboard");
        // The tips are filled in before activation, since the first one is chosen then.
        go->SetActive(false);
        auto* b = go->AddComponent<BillboardTextManager>();
        GameObject* board = GameObject::Create("Board", go);
        b->billboard = board;
        b->txtBillboardText = board->AddComponent<PersianText>();
        for (size_t i = 0; i < count; ++i) b->tips.push_back("نکته " + std::to_string(i));
        go->SetActive(true);
        // The list begins with the tip chosen on activation, so the first change is compared as
        // well.
        std::vector<int> shown{b->lastNo};
        for (int i = 0; i < 10; ++i) {
            // Each wait of 7.05 s has to bring a new tip when there are several. A single tip
            // keeps index 0.
            Advance(7.05);
            shown.push_back(b->lastNo);
        }
        for (size_t i = 1; i < shown.size(); ++i)
            if (count > 1) EXPECT_NE(shown[i], shown[i - 1]);
            else EXPECT_EQ(shown[i], 0);
        EXPECT_TRUE(board->activeSelf());
        engine::Object::DestroyImmediate(go);
    }
}

TEST_F(SceneryTest, CurveCarsSpreadAlongTheirPathsAndGoBackToThePool) {
    StaticValues::graphicLevel = Setting::GraphicLevel::high;
    std::vector<std::pair<std::string, float>> played;
    std::string lastPath;
    // The path name and the start time arrive through two separate ports. The record pairs them
    // correctly because a car is given its path before it is played.
    SceneryAnimation::port().assignPath = [&lastPath](GameObject*, const std::string& p) {
        lastPath = p;
        return true;
    };
    SceneryAnimation::port().playFrom = [&](GameObject*, float t) {
        played.push_back({lastPath, t});
    };
    auto* pool = GameObject::Create("Pool")->AddComponent<M4_LightCars>();
    for (int i = 0; i < 4; ++i) {
        GameObject* c = GameObject::Create("curve" + std::to_string(i));
        c->SetActive(false);
        pool->cars.push_back(c);
    }
    GameObject* pathObject = GameObject::Create("Path");
    pathObject->transform().localPosition = {-40, 0, 100};
    auto* path = pathObject->AddComponent<CarCurveDrive>();
    path->playerPos = &marker->transform();
    path->createDefaultCar = true;
    path->maxCarNumber = 3;
    GameObject* stop = GameObject::Create("Stop");
    stop->transform().localPosition = {0, 0, 300};
    path->stopCreationPos = &stop->transform();
    Step(2);
    ASSERT_EQ(played.size(), 3u);
    // Three cars divide the path into four equal stretches: 1 - 1/4, 1 - 2/4 and 1 - 3/4, with the
    // car farthest along placed first.
    EXPECT_FLOAT_EQ(played[0].second, 0.75f);
    EXPECT_FLOAT_EQ(played[1].second, 0.5f);
    EXPECT_FLOAT_EQ(played[2].second, 0.25f);
    EXPECT_NE(played[0].first, played[1].first);  // alternating sides
    EXPECT_NE(played[1].first, played[2].first);
    Advance(2);
    // The path already holds its `maxCarNumber` of 3, so the fourth car stays in the pool.
    EXPECT_EQ(path->activeCars.size(), 3u);  // none added later
    marker->transform().localPosition.z = 310;  // no camera: the follow point passes the end
    Step();
    EXPECT_TRUE(path->activeCars.empty());
    // Three cars come back to the one that was never taken, and all of them are inactive, ready to
    // be used again.
    EXPECT_EQ(pool->cars.size(), 4u);
    for (auto& c : pool->cars) EXPECT_FALSE(c->activeSelf());
}

TEST_F(SceneryTest, OneTakeOffPerPassAndACabinNearThePlayer) {
    GameObject* plane = GameObject::Create("Plane");
    auto* anim = plane->AddComponent<MipmapManager>();  // stands in for its animation controller
    plane->SetActive(false);
    int triggers = 0;
    SceneryAnimation::port().setTrigger = [&triggers](engine::Behaviour*, const std::string& t) {
        // `rfind` with position 0 can match only at the start of the string, so this accepts any
        // trigger name that begins with "TakeOff".
        EXPECT_EQ(t.rfind("TakeOff", 0), 0u);
        ++triggers;
    };
    auto* controller = GameObject::Create("Volume")->AddComponent<AirPlaneController>();
    controller->airPlaneAnim = anim;
    GameObject* car = GameObject::Create("Car");
    car->tag = "PlayerCar";
    // The collider sits on a child without a tag of its own, so the controller has to recognise
    // the car through the parent.
    auto* body = GameObject::Create("Body", car)->AddComponent<engine::BoxCollider>();
    controller->OnTriggerEnter(*body);
    controller->OnTriggerEnter(*body);
    // The second entry belongs to the same pass and must not start another take-off. The plane,
    // inactive until then, is switched on by the first.
    EXPECT_EQ(triggers, 1);
    EXPECT_TRUE(plane->activeSelf());

    GameObject* cabin = GameObject::Create("Cabin");
    cabin->SetActive(false);
    GameObject* end = GameObject::Create("End");
    end->transform().localPosition = {0, 0, 500};
    GameObject* pylon = GameObject::Create("Pylon");
    pylon->transform().localPosition = {0, 0, 400};
    auto* tele = pylon->AddComponent<TeleCabinAnimController>();
    tele->playerPos = &marker->transform();
    tele->stopPos = &end->transform();
    tele->teleCabin = cabin;
    Step();
    EXPECT_FALSE(cabin->activeSelf());  // 400 m ahead
    // The pylon is now 300 m ahead, which is near enough for the cabin to appear.
    marker->transform().localPosition.z = 100;
    Step();
    EXPECT_TRUE(cabin->activeSelf());
    // The marker is 1 m beyond the stop position at 500, and that switches the cabin off again.
    marker->transform().localPosition.z = 501;
    Step();
    EXPECT_FALSE(cabin->activeSelf());
}

}  // namespace
