/*
 * Checks delayed destruction, the menu backdrop's fade-out and the binding of the interface
 * services, by running engine frames and then reading which objects and scenes are left. The scene
 * tests load additively and step before they look, since loading and unloading take effect over
 * frames. The services test needs the components attached to the manager object before Init binds
 * them into GameManager::state().
 */
#include "game/ui/DestroyPro.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneManager.h"
#include "game/core/SceneManagerPro.h"
#include "game/scenes/GameScenes.h"
#include "game/core/SplashScreen.h"
#include "game/scenes/InterfaceScenes.h"
#include "game/ui/BackgroundMenu.h"
#include "game/ui/GameSoundController.h"
#include "tests/support/InterfaceFixture.h"

class DestroyProTest : public InterfaceFixture {};

TEST_F(DestroyProTest, ADelayedDestroyOutlivesItsCallersSceneAndRunsOnGameTime) {
    engine::SceneCatalog::Register("DestroyProScene", [](engine::Scene&) {
        engine::GameObject::Create("Caller");
    });
    engine::SceneManager::LoadScene("DestroyProScene", engine::LoadSceneMode::Additive);
    Step();
    auto* window = engine::GameObject::Create("LevelUpWindow");
    // A Ref turns false once its object is destroyed, where the raw pointer could not be tested.
    engine::Ref<engine::GameObject> ref(window);
    // The request is made while DestroyProScene is loaded, and the unload that follows must not
    // cancel the pending 0.25 s.
    DestroyPro::Destroy(window, 0.25f);
    engine::SceneManager::UnloadSceneAsync("DestroyProScene");
    Step();
    engine::Time::timeScale = 0.5;
    Advance(0.4);  // 0.2 s of game time
    EXPECT_TRUE(ref);
    // At half speed this adds 0.1 s of game time, so the total of about 0.3 s passes the 0.25 s
    // delay.
    Advance(0.2);
    EXPECT_FALSE(ref);
    engine::Time::timeScale = 1;
    DestroyPro::Destroy(nullptr, 0.1f);  // nothing to do
    Step();
}

TEST_F(DestroyProTest, TheBackdropFadesThenUnloadsItsScene) {
    GameScenes::RegisterAll();
    engine::SceneManager::LoadScene("BackgroundMenu", engine::LoadSceneMode::Additive);
    Step(2);
    ASSERT_TRUE(BackgroundMenu::instance());
    BackgroundMenu::instance()->UnloadMenu();
    Step();
    EXPECT_EQ(BackgroundMenu::instance()->panelAnim->currentStateName(), "FadeOut");
    // At 0.25 s the scene must still be open for the fade to show; by 0.40 s it must be gone.
    Advance(0.25);
    EXPECT_TRUE(SceneManagerPro::isSceneOpen("BackgroundMenu"));
    Advance(0.15);
    EXPECT_FALSE(SceneManagerPro::isSceneOpen("BackgroundMenu"));
    EXPECT_FALSE(BackgroundMenu::instance());  // reads as none once its scene is gone
}

class InterfaceServicesTest : public EngineFixture {};

TEST_F(InterfaceServicesTest, TheFirstSceneCarriesTheServicesAndInitBindsThem) {
    GameScenes::RegisterAll();
    auto* manager = engine::GameObject::Create("GameManager");
    manager->tag = "GameManager";
    InterfaceScenes::AddServices(manager);
    GameManager::Init();
    ASSERT_TRUE(GameManager::state().resourceManager);
    ASSERT_TRUE(GameManager::state().windowManager);
    ASSERT_TRUE(GameManager::state().soundManager);
    ASSERT_TRUE(GameManager::state().blockClickManager);
    EXPECT_TRUE(GameManager::state().soundManager->menuAudioSource);
    // Reading false first shows that the block seen at the end comes from the port call.
    EXPECT_FALSE(GameManager::state().blockClickManager->isBlocking());
    // Every packaged sound the service names is there and reads as a clip.
    GameSoundController* s = GameManager::state().soundManager.get();
    for (const AssetLoader* a : {&s->click1, &s->menuMusic, &s->nearMissSound, &s->perfectShiftSound})
        EXPECT_NE(a->GetAsset<engine::AudioClip>(), nullptr) << a->path;
    EXPECT_EQ(s->click1.GetAsset<engine::Picture>(), nullptr);  // a sound is no picture
    // The start-up's click blocker goes through the service.
    SplashScreen::port().blockClicks(0.2);
    EXPECT_TRUE(GameManager::state().blockClickManager->isBlocking());
}
