#pragma once
// The garage with the tutorials on: the persistent manager with the packaged packs on a
// "GameManager" object that outlives the scenes, a window queue, and helpers to find a step
// and click its own buttons as a player would.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/core/GameManager.h"
#include "game/garage/MainMenu.h"
#include "game/garage/TutorialManager.h"
#include "game/scenes/TutorialScenes.h"
#include "game/ui/WindowManager.h"
#include "tests/support/GarageFixture.h"

class TutorialFixture : public GarageFixture {
protected:
    void SetUp() override {
        GarageFixture::SetUp();
        engine::GameObject* manager = engine::GameObject::Create("GameManager");
        engine::Object::DontDestroyOnLoad(manager);
        TutorialScenes::AddServices(manager);
        GameManager::state().tutorialManager = manager->GetComponentInChildren<TutorialManager>();
        GameManager::state().windowManager =
            engine::GameObject::Create("WindowManager", manager)->AddComponent<WindowManager>();
    }
    TutorialManager* Tutorials() { return GameManager::state().tutorialManager.get(); }
    bool StepActive() { return Tutorials()->isTutorialActived; }
    // The live step of that kind, or null.
    template <class Step>
    static engine::GameObject* StepObject() {
        Step* s = engine::GameObject::FindObjectOfType<Step>();
        return s ? s->gameObject() : nullptr;
    }
    // Clicks a button of a step (a path below the step's root) through the event system.
    template <class Step>
    void ClickStep(const std::string& path) {
        engine::GameObject* step = StepObject<Step>();
        ASSERT_TRUE(step) << "no step " << path;
        engine::Transform* at = step->transform().Find(path);
        ASSERT_TRUE(at) << path;
        Click(at->gameObject());
    }
    void PressBack() {
        engine::Input::SetKey(engine::KeyCode::Escape, true);
        Step();
        engine::Input::SetKey(engine::KeyCode::Escape, false);
        Step();
    }
};
