#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/SharedMenuData.h"
#include "game/core/StaticValues.h"
#include "game/ui/BaseMenu.h"
#include "game/ui/BlockClickManager.h"
#include "game/ui/WindowManager.h"
#include "tests/support/EngineFixture.h"

// The engine with the interface services on a persistent "GameManager" object: the resource
// manager (host of scene and destroy routines), the window queue and the click blocker (a
// full-screen image on its own canvas, switched off).
class InterfaceFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Screen::width = 1280;
        engine::Screen::height = 720;
        manager = engine::GameObject::Create("GameManager");
        manager->tag = "GameManager";
        engine::Object::DontDestroyOnLoad(manager);
        resources = engine::GameObject::Create("ResourceManager", manager)
                        ->AddComponent<ResourceManager>();
        windows = engine::GameObject::Create("WindowManager", manager)->AddComponent<WindowManager>();
        blocker = engine::GameObject::Create("BlockClickManager", manager)
                      ->AddComponent<BlockClickManager>();
        auto* canvasObject = engine::GameObject::Create("BlockerCanvas", manager);
        canvasObject->AddComponent<engine::RectTransform>();
        canvasObject->AddComponent<engine::Canvas>()->sortingOrder = 1000;
        auto* cover = engine::GameObject::Create("ClickBlocker", canvasObject);
        engine::RectTransform::Of(cover)->Stretch();
        cover->AddComponent<engine::Image>()->color = engine::Color::clear();
        cover->SetActive(false);
        blocker->clickBlocker = cover;
        GameManager::state().resourceManager = resources;
        GameManager::state().windowManager = windows;
        GameManager::state().blockClickManager = blocker;
        SharedMenuData::state().rm = resources;
        BaseMenu::port().isTutorialActived = [this] { return tutorial; };
    }

    void TearDown() override {
        BaseMenu::port().isTutorialActived = nullptr;
        WindowManager::port().setMissionWindowData = nullptr;
        // The engine's shutdown puts the game state back (GameState).
        EngineFixture::TearDown();
    }

    // One frame with the back key down, then one with it up.
    void PressBack() {
        engine::Input::SetKey(engine::KeyCode::Escape, true);
        Step();
        engine::Input::SetKey(engine::KeyCode::Escape, false);
    }

    engine::GameObject* manager = nullptr;
    ResourceManager* resources = nullptr;
    WindowManager* windows = nullptr;
    BlockClickManager* blocker = nullptr;
    bool tutorial = false;
};
