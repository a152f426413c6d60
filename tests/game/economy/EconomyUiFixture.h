/*
 * Gives interface tests a running set of game services with a server behind them. SetUp registers
 * the scenes, creates the services under one object, publishes them through the static state where
 * game code looks them up, and loads the stored data and the wallet last. A derived fixture calls
 * this SetUp first and may then hang its own objects under `manager`. Tests open a scene with
 * Open() and can then look its objects up by name.
 */
#pragma once
// The loopback server and the gateway (NetFixture), the interface services on a persistent
// "GameManager" object, the wallet handed out, and the economy's scenes and windows registered.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/SceneManagerPro.h"
#include "game/economy/CoinManager.h"
#include "game/scenes/EconomyScenes.h"
#include "game/ui/BlockClickManager.h"
#include "game/ui/WindowManager.h"
#include "tests/game/net/NetFixture.h"

class EconomyUiFixture : public NetFixture {
protected:
    void SetUp() override {
        NetFixture::SetUp();
        // An empty garage is enough for code that goes there; the real one is not built.
        engine::SceneCatalog::Register("Garage", [](engine::Scene&) {});
        EconomyScenes::Register();
        manager = engine::GameObject::Create("GameManager");
        manager->tag = "GameManager";
        // Loading another scene must not remove the services. Their objects are children of this
        // one and stay with it, which keeps the pointers below valid.
        engine::Object::DontDestroyOnLoad(manager);
        resources =
            engine::GameObject::Create("ResourceManager", manager)->AddComponent<ResourceManager>();
        windows =
            engine::GameObject::Create("WindowManager", manager)->AddComponent<WindowManager>();
        blocker = engine::GameObject::Create("BlockClickManager", manager)
                      ->AddComponent<BlockClickManager>();
        auto* cover = engine::GameObject::Create("ClickBlocker", manager);
        // The cover starts inactive, so nothing counts as blocked until the blocker is asked to.
        cover->SetActive(false);
        blocker->clickBlocker = cover;
        GameManager::state().resourceManager = resources;
        GameManager::state().windowManager = windows;
        GameManager::state().blockClickManager = blocker;
        SharedMenuData::state().rm = resources;
        resources->prizeWindow = engine::Prefabs::Get("PrizeWindow");
        StaticValues::appReviewed = true;  // no review prompt in the way
        StaticValues::LoadData();
        // Set after LoadData, so the tests run as this account whatever the load leaves there.
        StaticValues::userId = "17";
        CoinManager::InitDelegates();
        StaticValues::IOcompleted = true;
    }

    void TearDown() override {
        // The catalog is static and would carry these scenes into the next test.
        engine::SceneCatalog::Clear();
        NetFixture::TearDown();
    }

    // The balances are stored as text under "l1", "l2" and "l3"; reading them back brings the
    // values in memory into line.
    void Balances(int silver, int gold, int keys) {
        StaticValues::UpdateData("l1", std::to_string(silver));
        StaticValues::UpdateData("l2", std::to_string(gold));
        StaticValues::UpdateData("l3", std::to_string(keys));
        StaticValues::LoadData();
    }
    // Additive loading leaves the open scenes in place. The result is false if the scene has not
    // loaded within the limit of 5, so callers should check it.
    bool Open(const std::string& scene) {
        SceneManagerPro::LoadScene(scene, engine::LoadSceneMode::Additive);
        return RunUntil([&] { return engine::SceneManager::GetSceneByName(scene).isLoaded(); }, 5);
    }
    // The first object of that name in the open scenes, or null.
    static engine::GameObject* Find(const std::string& path) {
        return engine::GameObject::Find(path);
    }

    engine::GameObject* manager = nullptr;
    ResourceManager* resources = nullptr;
    WindowManager* windows = nullptr;
    BlockClickManager* blocker = nullptr;
};
