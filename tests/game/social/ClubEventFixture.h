#pragma once
// The club hub with the event screens and services, the event server beside the club server,
// and the player's one car in the garage's list and the database: what the club event and
// local event tests start from.
#include "engine/core/Object.h"
#include "engine/scene/SceneCatalog.h"
#include "game/core/Car.h"
#include "game/core/SharedMenuData.h"
#include "game/scenes/EventScenes.h"
#include "tests/game/social/ClubHubFixture.h"
#include "tests/support/ClubEventServer.h"

class ClubEventFixture : public ClubHubFixture {
protected:
    void SetUp() override {
        ClubHubFixture::SetUp();
        EventScenes::Register();
        EventScenes::AddServices(manager);
        // The gateway lives on the long-lived services, as in the game: races load scenes singly.
        engine::Object::DontDestroyOnLoad(gateway->gameObject());
        engine::SceneCatalog::Register("SceneLoading", [](engine::Scene&) {});
        db_->InsertCar(1, "Pride", "Hatch", "true", "true");
        Car car;  // the garage's car list, as the garage loads it
        car.id = 1;
        car.company = "Pride";
        car.name = "Hatch";
        SharedMenuData::state().cars.push_back(car);
        clubs.AddClub("12", "Rally");
    }
    // The screen of type T inside a hub entry's detail panel.
    template <class T>
    T* ScreenOf(ClubMenu* hub, Item item) {
        auto* pack = hub->GetItemPack(item);
        return pack && pack->detailPanel ? pack->detailPanel->GetComponentInChildren<T>(true) : nullptr;
    }

    ClubEventServer events{server};
};
