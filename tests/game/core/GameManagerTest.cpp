#include "game/core/GameManager.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneManager.h"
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
        GameManager::costManager = nullptr;
        EngineFixture::TearDown();
    }
};

TEST_F(GameManagerTest, TheServicesOutliveEverySceneLoad) {
    engine::SceneManager::LoadScene("First");
    Step();
    GameManager::Init();
    CostManager* prices = GameManager::costManager;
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
    EXPECT_EQ(GameManager::costManager, prices);
    ASSERT_NE(engine::GameObject::FindWithTag("GameManager"), nullptr);
}

}  // namespace
