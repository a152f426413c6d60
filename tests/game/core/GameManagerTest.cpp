#include "game/core/GameManager.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneManager.h"
#include "game/core/Car.h"
#include "game/core/SharedMenuData.h"
#include "game/core/StaticValues.h"
#include "game/economy/CostManager.h"
#include "tests/support/EngineFixture.h"

namespace {

class GameManagerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::SceneCatalog::Clear();
        engine::SceneCatalog::Register("First", [](engine::Scene&) {
            engine::GameObject* root = engine::GameObject::Create("GameManager");
            root->tag = "GameManager";
            root->AddComponent<GameManager>();
            engine::GameObject::Create("Prices", root)->AddComponent<CostManager>();
        });
        engine::SceneCatalog::Register("CarGarage", [](engine::Scene&) {
            engine::GameObject::Create("Garage");
        });
    }
    void TearDown() override {
        engine::SceneCatalog::Clear();
        EngineFixture::TearDown();
    }
};

TEST_F(GameManagerTest, TheServicesOutliveEverySceneLoad) {
    engine::SceneManager::LoadScene("First");
    Step();
    GameManager::Init();
    CostManager* prices = GameManager::state().costManager.get();
    ASSERT_NE(prices, nullptr);
    engine::Ref<CostManager> alive(prices);
    Step();  // the service object's start step keeps it across loads
    for (int i = 0; i < 3; ++i) {
        engine::SceneManager::LoadScene(i % 2 == 0 ? "CarGarage" : "First");
        Step(2);
    }
    engine::SceneManager::LoadScene("CarGarage");
    Step(2);
    EXPECT_TRUE(alive);
    EXPECT_EQ(GameManager::state().costManager.get(), prices);
    ASSERT_NE(engine::GameObject::FindWithTag("GameManager"), nullptr);
}

}  // namespace

namespace {

// Every boot starts from nothing: a service bound in one run reads null in the next, and the
// game state is back at its start values, though the earlier run changed both.
TEST_F(GameManagerTest, ABootStartsFromTheStartValues) {
    engine::SceneManager::LoadScene("First");
    Step();
    GameManager::Init();
    ASSERT_TRUE(GameManager::state().costManager);
    StaticValues::silverCoinNo = 900;
    StaticValues::storeName = "Elsewhere";
    SharedMenuData::state().menuName = "MainMenu";
    Restart();
    EXPECT_FALSE(GameManager::state().costManager);
    EXPECT_EQ(StaticValues::silverCoinNo, 0);
    EXPECT_EQ(StaticValues::storeName, "Myket");
    EXPECT_EQ(StaticValues::level, 1);
    EXPECT_EQ(SharedMenuData::state().menuName, "");
}

// A service destroyed while the game runs: its reference reads null two frames later, so the
// code that calls through it (the car record's price lookup) stops instead of touching freed
// memory.
TEST_F(GameManagerTest, ADestroyedServiceReadsNull) {
    engine::SceneManager::LoadScene("First");
    Step();
    GameManager::Init();
    ASSERT_TRUE(GameManager::state().costManager);
    engine::Object::Destroy(GameManager::state().costManager->gameObject());
    Step(2);
    EXPECT_FALSE(GameManager::state().costManager);
    ASSERT_TRUE(Car::port().carCost);
    EXPECT_FALSE(Car::port().carCost("Peykan Javanan").has_value());
}

}  // namespace
