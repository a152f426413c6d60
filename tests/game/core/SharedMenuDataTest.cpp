/*
 * Exercises the garage's car list, the selected car, the binding of services and a coroutine that
 * searches by tag, mostly over a temporary database of four cars. Two hooks on Car replace the
 * real bodies and models: one supplies a sort order by body name, the other creates an empty
 * object named after the car and puts it on show. The selected record is found through that model,
 * so it depends on the model being alive and bearing the car's name. The list, the index and the
 * model on show live in static state that the calls change in turn, so the order of calls within a
 * test matters.
 */
#include "game/core/SharedMenuData.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/core/StaticValues.h"
#include "game/economy/CostManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDatabase.h"

namespace {

// Has no behaviour of its own; it gives the coroutines a component to run on.
class Host : public engine::Behaviour {
    ENGINE_COMPONENT(Host)
};

class SharedMenuDataTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        db_ = std::make_unique<testdb::TempDatabase>();
        ExecDbQuery::Init();
        // Four cars in database order 1, 2, 3, 4; car 3 is not offered; 1 and 4 are selected.
        AddCar(1, "Peykan", "Javanan", "true");
        AddCar(2, "Saipa", "Tiba", "false");
        AddCar(3, "Iran", "Khodro", "false");
        AddCar(4, "Pride", "Hatch", "true");
        // The flag is stored encrypted, so the row stays readable and the car is left out because
        // of its value, not because of damage.
        db_->Exec("update A set u='" + Security::Encrypt("false") + "' where a=3");
        // Keys are the car's name followed by " Body". Sorting by these orders gives 2, 4, 1: cars
        // 2 and 4 tie at 1, and car 1 follows with 2.
        orders_ = {{"Peykan Javanan Body", 2}, {"Saipa Tiba Body", 1}, {"Pride Hatch Body", 1}};
        // Gives null for a body that is not listed. The returned pointer stays valid while further
        // bodies are added, because std::map does not move its elements.
        Car::port().findCarBody = [this](const std::string& name) -> CarStatic* {
            auto it = orders_.find(name);
            if (it == orders_.end()) return nullptr;
            bodies_[name].order = it->second;
            return &bodies_[name];
        };
        // The object must carry the car's name, since that is how the record of the model on show
        // is found. Setting it as selected is part of the hook's work.
        Car::port().buildCarHook = [this](Car& c, engine::Transform*, engine::GameObject* parent,
                                          Car::CarQuality) {
            ++built_;
            engine::GameObject* model = engine::GameObject::Create(c.GetCarName(), parent);
            SharedMenuData::SetSelectedCar(model);
        };
    }

    // The engine is torn down while the database still exists, and the database is released
    // afterwards.
    void TearDown() override {
        EngineFixture::TearDown();
        db_.reset();
    }

    // Inserts a car with one tire, one spoiler and one row in D. The car's id also serves as the
    // id of each of these rows, so ids must differ between calls.
    void AddCar(long long id, const std::string& maker, const std::string& model,
                const std::string& selected) {
        db_->InsertCar(id, maker, model, selected, selected);
        const std::string car = maker + " " + model;
        db_->Insert("E", {id, id, 1LL, car + " Tire1", testdb::Plain("-"), testdb::Plain("true"),
                          testdb::Plain("true")});
        db_->Insert("F", {id, id, 1LL, car + " Spoiler1", testdb::Plain("-"),
                          testdb::Plain("true"), testdb::Plain("true")});
        db_->Insert("D", {id, id, 1LL, testdb::Plain("none"), testdb::Plain("-"),
                          testdb::Plain("true"), testdb::Plain("true"), testdb::Plain("False"),
                          testdb::Plain("0")});
    }

    // Reads the ids in list order, so a comparison checks both the membership and the sorting.
    static std::vector<int> Ids() {
        std::vector<int> ids;
        for (const Car& c : SharedMenuData::state().cars) ids.push_back(c.id);
        return ids;
    }

    std::unique_ptr<testdb::TempDatabase> db_;
    std::map<std::string, int> orders_;
    std::map<std::string, CarStatic> bodies_;
    // Counts new models, not calls to BuildCar: a call that reuses a model leaves it unchanged.
    int built_ = 0;
};

TEST_F(SharedMenuDataTest, TheCarListIsOrderedStablyAndHoldsOnlyAvailableCars) {
    SharedMenuData::LoadCars();
    // Cars 2 and 4 share order 1 and keep the database order; car 1 (order 2) comes last.
    EXPECT_EQ(Ids(), (std::vector<int>{2, 4, 1}));
    // Changing the field moves nothing until SetCarOrder runs. Car 2 then has order 5 behind car 4
    // with 1 and car 1 with 2, which gives 4, 1, 2.
    SharedMenuData::state().cars[0].order = 5;
    SharedMenuData::SetCarOrder();
    EXPECT_EQ(Ids(), (std::vector<int>{4, 1, 2}));
}

TEST_F(SharedMenuDataTest, TheStartUpRoutineTakesAFramePerCarAndBuildsTheFirstSelected) {
    engine::GameObject* parent = engine::GameObject::Create("CarsParent");
    SharedMenuData::state().carsParent = parent;
    auto* host = engine::GameObject::Create("Loader")->AddComponent<Host>();
    engine::Coroutine loading = host->StartCoroutine(SharedMenuData::BackToMainMenu_Clicked());
    // Three frames are one too few: the routine is still running and no model has been built. The
    // fourth frame completes the list and builds the car.
    Step(3);
    EXPECT_FALSE(loading.isDone());
    EXPECT_EQ(built_, 0);
    Step(1);
    EXPECT_TRUE(loading.isDone());
    EXPECT_EQ(Ids(), (std::vector<int>{2, 4, 1}));
    // Cars 4 and 1 are both selected in the rows: only the first in the list is built.
    EXPECT_EQ(built_, 1);
    // Index 1 in the list 2, 4, 1 is car 4. Car 1, at index 2, was selected in its row too, but
    // its flag has been cleared so that one selection remains.
    EXPECT_EQ(SharedMenuData::state().selectedCarIndex, 1);
    ASSERT_NE(SharedMenuData::GetSelectedCar(), nullptr);
    EXPECT_EQ(SharedMenuData::GetSelectedCar()->id, 4);
    EXPECT_FALSE(SharedMenuData::state().cars[2].selected);

    // Once the model on show is destroyed there is no selected record.
    engine::Object::Destroy(SharedMenuData::state().selectedCar.get());
    // The destruction takes effect with the frame, so the check comes after a step.
    Step();
    EXPECT_EQ(SharedMenuData::GetSelectedCar(), nullptr);

    // The default car is built once, and never again.
    SharedMenuData::LoadDefaultCar();
    EXPECT_EQ(built_, 2);
    // Car 2 heads the sorted list.
    EXPECT_EQ(SharedMenuData::GetSelectedCar()->id, 2);
    // With the model gone again, the unchanged count below cannot be put down to a car already
    // standing there.
    engine::Object::Destroy(SharedMenuData::state().selectedCar.get());
    Step();
    SharedMenuData::LoadDefaultCar();
    EXPECT_EQ(built_, 2);
}

TEST_F(SharedMenuDataTest, ADamagedCarRowLeavesOutOnlyThatCar) {
    // The word is properly encrypted, so it decrypts well and the row fails only because its
    // content does not fit the field.
    db_->Exec("update A set k='" + Security::Encrypt("fast") + "' where a=2");
    SharedMenuData::state().carsParent = engine::GameObject::Create("CarsParent");
    auto* host = engine::GameObject::Create("Loader")->AddComponent<Host>();
    engine::Coroutine loading = host->StartCoroutine(SharedMenuData::BackToMainMenu_Clicked());
    Step(5);
    EXPECT_TRUE(loading.isDone());
    EXPECT_EQ(Ids(), (std::vector<int>{4, 1}));
    EXPECT_TRUE(Logged("car 2 cannot be loaded"));
    // Car 4 is still the first selected car in the shortened list, so one model is built as usual.
    EXPECT_EQ(built_, 1);
}

TEST_F(SharedMenuDataTest, BuildingACarWithModelsInPlaceSwitchesToItsModel) {
    engine::GameObject* parent = engine::GameObject::Create("CarsParent");
    SharedMenuData::state().carsParent = parent;
    SharedMenuData::LoadCars();
    SharedMenuData::BuildCar(SharedMenuData::state().cars[0]);
    engine::GameObject* first = SharedMenuData::state().selectedCar.get();
    SharedMenuData::BuildCar(SharedMenuData::state().cars[1]);
    // Hidden by hand, so that finding it active at the end proves that BuildCar switched it on.
    first->SetActive(false);
    SharedMenuData::BuildCar(SharedMenuData::state().cars[0]);
    // Three calls but two new models: the third call found the first car's object under the parent
    // and used it again.
    EXPECT_EQ(built_, 2);
    EXPECT_EQ(SharedMenuData::state().selectedCar.get(), first);
    EXPECT_TRUE(first->activeSelf());
}

TEST_F(SharedMenuDataTest, SelectionFlagsFollowIndexAndId) {
    SharedMenuData::LoadCars();
    // The list is 2, 4, 1, so index 0 is car 2, id 1 is index 2 and id 4 is index 1. Owning a car
    // also selects it, and each selection clears the previous one.
    SharedMenuData::SetOwnedCar_ByIndex(0);
    EXPECT_TRUE(SharedMenuData::state().cars[0].owned);
    EXPECT_TRUE(SharedMenuData::state().cars[0].selected);
    EXPECT_FALSE(SharedMenuData::state().cars[1].selected);
    SharedMenuData::SetSelectedCar_ById(1);
    EXPECT_FALSE(SharedMenuData::state().cars[0].selected);
    EXPECT_TRUE(SharedMenuData::state().cars[2].selected);
    SharedMenuData::SetOwnedCar_ById(4);
    EXPECT_TRUE(SharedMenuData::state().cars[1].owned);
    EXPECT_FALSE(SharedMenuData::state().cars[2].selected);
    // The argument is added to the index, not assigned: 0 + 1 - 3 gives -2. The result is neither
    // clamped nor wrapped to the list.
    SharedMenuData::UpdateSelectedCarIndex(1);
    SharedMenuData::UpdateSelectedCarIndex(-3);
    EXPECT_EQ(SharedMenuData::state().selectedCarIndex, -2);
}

TEST_F(SharedMenuDataTest, InitVariableFindsTheGarageObjectsAndTheServicesOnce) {
    engine::GameObject* parent = engine::GameObject::Create("CarsParent");
    engine::GameObject* center = engine::GameObject::Create("CarCenter");
    // Without a transform the centre is looked up by the name "CarCenter". One that is passed in
    // takes precedence, even over a centre found earlier.
    SharedMenuData::InitVariable(nullptr);
    EXPECT_EQ(SharedMenuData::state().carsParent.get(), parent);
    EXPECT_EQ(SharedMenuData::state().carCenter.get(), &center->transform());
    engine::GameObject* stand = engine::GameObject::Create("Stand");
    SharedMenuData::InitVariable(&stand->transform());
    EXPECT_EQ(SharedMenuData::state().carCenter.get(), &stand->transform());
}

TEST_F(SharedMenuDataTest, GameManagerBindsTheServicesOfItsObject) {
    GameManager::Init();  // no object tagged "GameManager": nothing is bound
    EXPECT_FALSE(GameManager::state().costManager);

    engine::GameObject* root = engine::GameObject::Create("GameManager");
    root->tag = "GameManager";
    root->AddComponent<GameManager>();
    engine::GameObject* hidden = engine::GameObject::Create("Hidden", root);
    hidden->AddComponent<CostManager>();
    hidden->SetActive(false);
    GameManager::Init();
    EXPECT_FALSE(GameManager::state().costManager);  // an inactive child is not searched

    engine::GameObject* economy = engine::GameObject::Create("Economy", root);
    CostManager* prices = economy->AddComponent<CostManager>();
    // Init can run again and picks up a service added since the last call.
    GameManager::Init();
    EXPECT_EQ(GameManager::state().costManager.get(), prices);

    // The database's "car on show" now asks the garage's menu state.
    SharedMenuData::LoadCars();
    // No car is built here; an object with the car's name is enough for its record to be found.
    engine::GameObject* model = engine::GameObject::Create("Pride Hatch");
    SharedMenuData::SetSelectedCar(model);
    EXPECT_EQ(ExecDbQuery::port().selectedCarIdHook(), 4);
    // Two saves of one race: the odometer from the race's start plus the distance so far.
    SharedMenuData::GetSelectedCar()->odoMeter = 100;
    // Each save counts from the record's 100, not from the previous save: 100 + 2.5, then 100 + 4
    // = 104. Adding the saves up would give 106.5. That is why the record has to stay at 100
    // during the race.
    StaticValues::UpdateCarODO(2.5f);
    StaticValues::UpdateCarODO(4.0f);
    EXPECT_EQ(db_->Clear("select v from A where a=4"), "104");
    EXPECT_EQ(SharedMenuData::GetSelectedCar()->odoMeter, 100);
    // After the race the record follows, and the next race adds to the 104 km.
    SharedMenuData::FollowSelectedCarODO();
    EXPECT_EQ(SharedMenuData::GetSelectedCar()->odoMeter, 104);
    StaticValues::UpdateCarODO(1.0f);
    EXPECT_EQ(db_->Clear("select v from A where a=4"), "105");
}

}  // namespace

#include "game/core/SceneObjectFinder.h"

namespace {

// The search needs only the engine, so this fixture sets up no database.
class SceneObjectFinderTest : public EngineFixture {};

TEST_F(SceneObjectFinderTest, SearchesEveryTwentiethOfASecondUntilFound) {
    auto* host = engine::GameObject::Create("Host")->AddComponent<Host>();
    SceneObjectFinder finder("Player");
    engine::Coroutine search = host->StartCoroutine(finder.FindSceneObjectWithTag());
    // With a search every 0.05 s, this spans several failed attempts, and the coroutine has to
    // keep going after each.
    Advance(0.2, 0.01);
    EXPECT_FALSE(search.isDone());
    EXPECT_FALSE(finder.foundedObject);
    engine::GameObject* player = engine::GameObject::Create("Player");
    // The search goes by tag; the name alone would not be enough.
    player->tag = "Player";
    // Slightly longer than one wait, so at least one search falls within it.
    Advance(0.06, 0.01);
    EXPECT_TRUE(search.isDone());
    EXPECT_EQ(finder.foundedObject.get(), player);

    // Found at once, it still ends only after one wait.
    SceneObjectFinder again("Player");
    engine::Coroutine second = host->StartCoroutine(again.FindSceneObjectWithTag());
    // No frame has run yet: the first search already takes place inside StartCoroutine.
    EXPECT_EQ(again.foundedObject.get(), player);
    EXPECT_FALSE(second.isDone());
    Advance(0.06, 0.01);
    EXPECT_TRUE(second.isDone());
}

}  // namespace
