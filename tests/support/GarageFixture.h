#pragma once
// A garage ready to open on the manual clock: four cars in the database (the first owned and
// selected), the persistent car parent and centre of the start-up, an event system for mouse
// clicks, the wallet's delegates, and helpers to click the drawn buttons as a player would.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/SharedMenuData.h"
#include "game/economy/CoinManager.h"
#include "game/economy/LockManager.h"
#include "game/garage/CameraManager.h"
#include "game/garage/TopMenu.h"
#include "tests/support/SimulatedRace.h"

class GarageFixture : public SimulatedRace {
protected:
    void SetUp() override {
        SimulatedRace::SetUp();
        // Each car with its fitted rims, spoiler and decal, as the packaged data has them.
        struct Extra {
            long long id;
            const char *maker, *model, *owned;
        };
        using testdb::Plain;
        long long row = 2;
        for (Extra e : {Extra{2, "Kia", "Rio", "false"}, Extra{3, "Benz", "Saloon", "false"}, Extra{4, "Lada", "Niva", "true"}}) {
            db->InsertCar(e.id, e.maker, e.model, e.owned, "false");
            const std::string car = std::string(e.maker) + " " + e.model;
            db->Insert("E", {row, e.id, 7LL, Plain((car + " Tire1").c_str()), Plain("-"), Plain("true"), Plain("true")});
            db->Insert("F", {row, e.id, 0LL, Plain((car + " Spoiler1").c_str()), Plain("-"), Plain("true"), Plain("true")});
            db->Insert("D", {row, e.id, 3LL, Plain("none"), Plain("-"), Plain("true"), Plain("true"), Plain("False"), Plain("0")});
            ++row;
        }
        CoinManager::InitDelegates();
        TopMenu::port().getSilverCoin = &CoinManager::GetSilverCoin;
        TopMenu::port().getGoldCoin = &CoinManager::GetGoldCoin;
        engine::GameObject* events = engine::GameObject::Create("EventSystem");
        events->AddComponent<engine::EventSystem>();
        engine::Object::DontDestroyOnLoad(events);
        engine::GameObject* parent = engine::GameObject::Create("CarsParent");
        engine::Object::DontDestroyOnLoad(parent);
        engine::GameObject* center = engine::GameObject::Create("CarCenter");
        engine::Object::DontDestroyOnLoad(center);
        SharedMenuData::state().carsParent = parent;
        SharedMenuData::state().carCenter = &center->transform();
        // The scene service runs on the resource manager, as in the game.
        engine::GameObject* resources = engine::GameObject::Create("ResourceManager");
        engine::Object::DontDestroyOnLoad(resources);
        GameManager::state().resourceManager = resources->AddComponent<ResourceManager>();
        engine::GameObject* cameras = engine::GameObject::Create("CameraManager");
        engine::Object::DontDestroyOnLoad(cameras);
        GameManager::state().cameraManager = cameras->AddComponent<CameraManager>();
        GameManager::state().cameraManager->cameraViews = CameraManager::DefaultViews();
        engine::GameObject* locks = engine::GameObject::Create("LockManager");
        engine::Object::DontDestroyOnLoad(locks);
        lockManager = locks->AddComponent<LockManager>();
        lockManager->carLockText = "در مرحله X باز می شود";
        GameManager::state().lockManager = lockManager;
    }
    void TearDown() override {
        engine::Input::SetMouseButton(0, false);
        SimulatedRace::TearDown();
    }

    // Reads the car list and opens the garage as the start-up does.
    void OpenGarage() {
        SharedMenuData::LoadCars();
        engine::SceneManager::LoadScene("CarGarage");
        Step(6);
        // The main menu opens: its bottom buttons grow in while the clicks are still blocked.
        Advance(0.5);
    }
    // A click of the mouse at the centre of an element, through the event system.
    void Click(engine::GameObject* go) {
        ASSERT_TRUE(go);
        ASSERT_TRUE(go->activeInHierarchy()) << go->name << " is not on screen";
        const engine::Rect r = engine::RectTransform::Of(go)->worldRect();
        engine::Input::SetMousePosition({r.x + r.width / 2, r.y + r.height / 2});
        Step();
        engine::Input::SetMouseButton(0, true);
        Step();
        engine::Input::SetMouseButton(0, false);
        Step();
    }
    void Click(const std::string& path) {
        engine::GameObject* go = engine::GameObject::Find(path);
        ASSERT_TRUE(go) << path;
        Click(go);
    }
    static bool Shown(const std::string& path) {
        engine::GameObject* go = engine::GameObject::Find(path);
        return go && go->activeInHierarchy();
    }
    std::string Active() const { return engine::SceneManager::GetActiveScene().name(); }
    // Frames until `done`, at most `seconds` of game time.
    template <class Fn>
    bool WaitFor(Fn done, double seconds) {
        for (int i = 0; i < seconds * 60 && !done(); ++i) Step();
        return done();
    }

    engine::Ref<LockManager> lockManager;
};
