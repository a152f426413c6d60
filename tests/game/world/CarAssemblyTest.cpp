/*
 * Checks how a car record becomes a model in the world, for a race and for the garage. A build
 * makes the body, sets suspension and wheel height, keeps the lights that suit the place and
 * paints body and windows with colours from the database. Later changes go to the model on show,
 * and reach the record only under certain conditions. The tests find parts by tag in the built
 * object and read the values from their transforms and materials.
 */
#include "game/world/CarAssembly.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/data/ExecDbQuery.h"
#include "game/world/CarDynamic.h"
#include "game/world/TouchUserController.h"
#include "tests/game/world/WorldFixture.h"
#include "tests/support/TempDatabase.h"

namespace {

using engine::GameObject;

class CarAssemblyTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        db = std::make_unique<testdb::TempDatabase>();
        ExecDbQuery::Init();
        // Colour rows hold channels from 0 to 255: row 3 becomes (1, 51/255 = 0.2, 0) and row 14
        // has blue 102/255 = 0.4. Both numbers come back in the paint checks.
        db->Insert("C", {3LL, testdb::Plain("255"), testdb::Plain("51"), testdb::Plain("0"), 1LL});
        db->Insert("C", {14LL, testdb::Plain("0"), testdb::Plain("0"), testdb::Plain("102"), 2LL});
        car = StockCar();
        car.colorId = 3;
        car.windowColorId = 14;
        car.carHeight = 0.05f;
        car.wheelsY = 0.1f;
    }
    // Searches the object and everything below it with a stack of its own, inactive parts
    // included, and gives null if the tag is not found. The child added last is visited first, so
    // the order matters only if a tag occurs twice.
    static GameObject* Tagged(GameObject* root, const std::string& tag) {
        std::vector<engine::Transform*> stack{&root->transform()};
        while (!stack.empty()) {
            engine::Transform* t = stack.back();
            stack.pop_back();
            if (t->gameObject()->CompareTag(tag)) return t->gameObject();
            for (auto* c : t->children()) stack.push_back(c);
        }
        return nullptr;
    }
    // The tag must exist in the model and its object must carry a MeshRenderer.
    static std::shared_ptr<engine::Material> Paint(GameObject* root, const std::string& tag) {
        return Tagged(root, tag)->GetComponent<engine::MeshRenderer>()->sharedMaterial();
    }
    std::unique_ptr<testdb::TempDatabase> db;
    Car car;
};

TEST_F(CarAssemblyTest, RaceBuildCarriesTheDriveOnItsRootAndNoGarageLights) {
    GameObject* marker = GameObject::Create("PlayerPosition");
    GameObject* built = CarAssembly::InstanciateRaceCar(car, &marker->transform(), {7, 0.7f, 5},
                                                        engine::Quaternion::identity());
    // A frame has to pass before the checks: the drive train sets the mass when it starts.
    Step();
    EXPECT_EQ(built->name, "Korvand Test(Clone)");
    EXPECT_NE(built->GetComponent<CarDriveTrain>(), nullptr);
    EXPECT_NE(built->GetComponent<TouchUserController>(), nullptr);
    EXPECT_NE(built->GetComponent<CarDynamic>(), nullptr);
    EXPECT_EQ(built->GetComponentsInChildren<CarDriveTrain>().size(), 1u);  // the body's is gone
    auto* rb = built->GetComponent<engine::Rigidbody>();
    ASSERT_NE(rb, nullptr);
    EXPECT_FALSE(rb->useGravity);
    EXPECT_FLOAT_EQ(rb->mass, 1000);  // the drive train's start
    EXPECT_EQ(Tagged(built, "GarageCheragh"), nullptr);
    EXPECT_NE(Tagged(built, "RaceCheragh"), nullptr);
    // The marker is moved under the car, so it travels with it from here on.
    EXPECT_EQ(marker->transform().parent(), &built->transform());
    EXPECT_FALSE(car.carPrefab);  // the template is gone
    // Suspension and wheels.
    EXPECT_FLOAT_EQ(Tagged(built, "CarModel")->transform().localPosition.y, -0.05f);
    EXPECT_FLOAT_EQ(Tagged(built, "Wheels")->transform().localPosition.y, 0.1f);
    EXPECT_NE(Tagged(built, "visualWheel"), nullptr);
    // Race paint: windows more opaque, the transparent paint's reflection lower in a race.
    StaticValues::isGameRunning = true;
    // The paint depends on the race running, so it is refreshed after the flag has been set.
    CarAssembly::RefreshColor(car, built, true);
    auto body = Paint(built, "CarBody");
    auto glass = Paint(built, "Window");
    EXPECT_EQ(body->GetColor("_Color"), (engine::Color{1, 0.2f, 0, 1}));
    EXPECT_FLOAT_EQ(body->GetFloat("_ReflectionStrength"), 0.2f);
    EXPECT_FLOAT_EQ(body->GetFloat("_MatCapLookupIntensity"), 1);
    EXPECT_EQ(body->GetColor("_DiffuseColor"), engine::Color::clear());  // decal "none"
    EXPECT_EQ(body->GetTexture("_DiffuseMap"), nullptr);
    // Windows have an alpha of 195/255 in a race and 110/255 in the garage; the garage test checks
    // the other value.
    EXPECT_FLOAT_EQ(glass->GetColor("_Color").a, 0.7647059f);
    EXPECT_FLOAT_EQ(glass->GetFloat("_ReflectionStrength"), 0.1f);
}

TEST_F(CarAssemblyTest, GarageBuildPaintsForTheGarageAndSwitchesRaceLightsOffWhenHigh) {
    for (auto quality : {Car::CarQuality::high, Car::CarQuality::low}) {
        GameObject* built = CarAssembly::InstanciateGarageCar(car, {0, 0, 0}, engine::Quaternion::identity(), quality);
        EXPECT_EQ(built->name, "Korvand Test");
        // The garage build keeps both sets of lights in the model. High quality only switches the
        // race lights off, and low quality leaves them on.
        EXPECT_EQ(Tagged(built, "RaceCheragh")->activeSelf(), quality == Car::CarQuality::low);
        EXPECT_NE(Tagged(built, "GarageCheragh"), nullptr);
        auto glass = Paint(built, "Window");
        EXPECT_FLOAT_EQ(glass->GetColor("_Color").a, 0.43137255f);
        EXPECT_FLOAT_EQ(glass->GetFloat("_ReflectionStrength"), 0.3f);
        EXPECT_NEAR(glass->GetColor("_Color").b, 0.4f, 1e-6);
        engine::Object::DestroyImmediate(built);
    }
}

TEST_F(CarAssemblyTest, BuildCarShowsTheModelAndSuspensionChangesSaveOnlyWhenSubmitted) {
    GameObject* parent = GameObject::Create("CarsParent");
    // Connect comes before BuildCar, which is called on the record and leaves the model in the
    // shared menu state, under the given parent.
    CarAssembly::Connect();
    car.BuildCar(nullptr, parent, Car::CarQuality::high);
    ASSERT_TRUE(SharedMenuData::state().selectedCar);
    EXPECT_EQ(SharedMenuData::state().selectedCar->transform().parent(), &parent->transform());
    // With false as the last argument the model drops to -0.1, but the record keeps 0.05, so a
    // preview can be abandoned.
    CarAssembly::ChangeCarHeight(car, 0.1f, false);
    EXPECT_FLOAT_EQ(
        Tagged(SharedMenuData::state().selectedCar.get(), "CarModel")->transform().localPosition.y,
        -0.1f);
    EXPECT_FLOAT_EQ(car.carHeight, 0.05f);
    // A colour change, unlike the height preview, goes into the record at once as well as onto the
    // body.
    CarAssembly::ChangeColor(car, 14, CarAssembly::kOpaquePaint);
    EXPECT_EQ(car.colorId, 14);
    EXPECT_NEAR(Paint(SharedMenuData::state().selectedCar.get(), "CarBody")->GetColor("_Color").b,
                0.4f, 1e-6);
    // The shared state outlives the test, so it must not keep pointing at this car.
    SharedMenuData::state().selectedCar = nullptr;
}

TEST_F(CarAssemblyTest, DecalColourRules) {
    engine::Material m(CarAssembly::kOpaquePaint);
    // The id -1 stands for a fixed off-white and needs no colour row; 3 is looked up like a body
    // colour.
    CarAssembly::SetDecalColor(m, -1);
    EXPECT_EQ(m.GetColor("_DiffuseColor"), (engine::Color{0.9764706f, 0.9764706f, 0.96862745f, 1}));
    CarAssembly::SetDecalColor(m, 3);
    EXPECT_EQ(m.GetColor("_DiffuseColor"), (engine::Color{1, 0.2f, 0, 1}));
    // A missing colour row paints white rather than failing the build.
    EXPECT_EQ(CarAssembly::ColorOf(99), engine::Color::white());
}

}  // namespace
