#pragma once
// The timed upgrades on the test database: car 5 (class "C") owned and on show with its four
// upgrade rows, car 6 beside it, the trusted clock on the test's manual clock, and the
// resource manager connected to the table as the game connects it.
#include <chrono>
#include <string>

#include "engine/core/GameObject.h"
#include "game/core/Car.h"
#include "game/core/DateTime.h"
#include "game/core/GameManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/SharedMenuData.h"
#include "game/data/ExecDbQuery.h"
#include "game/garage/Upgrade.h"
#include "platform/TrustedClock.h"
#include "tests/support/GameStateFixture.h"

class UpgradeFixture : public teststate::GameStateFixture {
protected:
    using Clock = std::chrono::system_clock;

    void SetUp() override {
        GameStateFixture::SetUp();
        // A whole second, as the stored finish times are: the waits then come out exact.
        start = std::chrono::floor<std::chrono::seconds>(Clock::now());
        platform::TrustedClock::Use(start, [c = clock] { return c->Now(); });
        for (long long id : {5LL, 6LL}) {
            const std::string name = id == 5 ? "Peykan Javanan" : "Kia Rio";
            db().InsertCar(id, id == 5 ? "Peykan" : "Kia", id == 5 ? "Javanan" : "Rio", "true",
                           id == 5 ? "True" : "False");
            db().Insert("E", {id, id, 7LL, name + " Tire1", std::string("-"), std::string("true"),
                              std::string("true")});
            db().Insert("F", {id, id, 0LL, name + " Spoiler1", std::string("-"),
                              std::string("true"), std::string("true")});
            db().Insert("D",
                        {id, id, 3LL, std::string("none"), std::string("-"), std::string("true"),
                         std::string("true"), std::string("False"), std::string("0")});
        }
        // Speed +8 km/h, 0-100 -0.2 s, steering +30, brakes +1.1 with 0.5 m shorter.
        Row(1, 5, 0, 0, "8", 500, 5, "0");
        Row(2, 5, 1, 0, "0.5", 600, 5, "-0.2");
        Row(3, 5, 2, 0, "30", 700, 5, "0");
        Row(4, 5, 3, 0, "1.1", 800, 5, "-0.5");
        for (int t = 0; t < 4; ++t) Row(11 + t, 6, t, 0, "5", 500, 5, "0");
        ExecDbQuery::port().selectedCarIdHook = [] { return 5; };
        auto& menus = SharedMenuData::state();
        menus.cars = {Car(5), Car(6)};
        for (Car& c : menus.cars) c.LoadCar(true);
        menus.selectedCar = engine::GameObject::Create("Peykan Javanan");
        engine::GameObject* manager = engine::GameObject::Create("ResourceManager");
        rm = manager->AddComponent<ResourceManager>();
        GameManager::state().resourceManager = rm;
        Upgrade::ConnectResourceManager();
    }
    void TearDown() override {
        platform::TrustedClock::Reset();
        GameStateFixture::TearDown();
    }

    void Row(long long id, long long car, long long type, int level, const std::string& amount,
             int cost, int max, const std::string& display,
             const std::string& upTime = "2000-01-01T00:00:00", bool done = true) {
        db().Insert("B", {id, car, std::to_string(type), std::to_string(level), amount,
                          std::to_string(cost), std::to_string(max), upTime,
                          std::string(done ? "True" : "False"), display});
    }
    // The row as stored now.
    Upgrade Stored(int id) {
        Upgrade u;
        EXPECT_TRUE(u.LoadUpgradeById(id)) << "row " << id;
        return u;
    }
    Car& Shown() { return *SharedMenuData::GetSelectedCar(); }
    std::string In(std::chrono::seconds s) const {
        return Upgrade::FinishTimeText(platform::TrustedClock::Now() + s);
    }

    Clock::time_point start;
    ResourceManager* rm = nullptr;
};
