/*
 * Puts one owned, selected car in the temporary database and drives it by setting keyboard keys
 * before each engine step. A test calls StartRace to store the race choice and load the scene,
 * then Run, which pairs Drive with Step for each frame. Drive reads the positions of the player's
 * car and the traffic; its results are the four driving keys and targetLane_, which carries the
 * chosen lane from one frame to the next. Derived fixtures add their own rows after this SetUp.
 */
#pragma once
// A whole race on the manual clock: the race choice is written as the menus would, the
// loading scene opens, and a scripted driver feeds the keyboard axes every frame: it keeps
// its lane at full throttle, changes lanes to pass traffic ahead and brakes when it cannot.
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "game/core/SharedMenuData.h"
#include "game/core/StaticValues.h"
#include "game/race/PlayerScore.h"
#include "game/race/PlayerStrikeDetection.h"
#include "game/race/SceneLoader.h"
#include "game/scenes/GameScenes.h"
#include "game/world/OpponentCreator.h"
#include "game/world/RoadLanes.h"
#include "tests/support/RaceFixture.h"

class SimulatedRace : public RaceFixture {
protected:
    using Mode = StaticValues::GameMode;
    using Direction = StaticValues::GameModeDirection;

    void SetUp() override {
        // Must come first: it opens the temporary database and sets `db`, which the inserts below
        // use.
        RaceFixture::SetUp();
        GameScenes::RegisterAll();
        db->InsertCar(1, "Pride", "Hatch", "true", "true", "10.5");
        using testdb::Plain;
        // Row 1 for car 1. The part names repeat the maker and model, matching the tire and
        // spoiler names InsertCar builds. GarageFixture numbers its rows from 2 because 1 is taken
        // here.
        db->Insert("E", {1LL, 1LL, 7LL, Plain("Pride Hatch Tire1"), Plain("-"), Plain("true"),
                         Plain("true")});
        db->Insert("F", {1LL, 1LL, 0LL, Plain("Pride Hatch Spoiler1"), Plain("-"), Plain("true"),
                         Plain("true")});
        db->Insert("D", {1LL, 1LL, 3LL, Plain("none"), Plain("-"), Plain("true"), Plain("true"),
                         Plain("False"), Plain("0")});
        // The hooks answer with the id and odometer of the row seeded above, so the two must be
        // changed together.
        ExecDbQuery::port().selectedCarIdHook = [] { return 1; };
        ExecDbQuery::port().selectedCarOdometerHook = [] { return 10.5f; };
        SetLevel(1, 0);
    }
    void TearDown() override {
        for (auto k : {engine::KeyCode::UpArrow, engine::KeyCode::LeftArrow,
                       engine::KeyCode::RightArrow, engine::KeyCode::Space})
            engine::Input::SetKey(k, false);
        ExecDbQuery::port().selectedCarIdHook = nullptr;
        RaceFixture::TearDown();
    }

    // Writes the race choice and opens the loading scene, as the map menu does.
    void StartRace(Mode mode, Direction direction, SceneLoading::Map map = SceneLoading::Map::map1,
                   SceneLoading::Light light = SceneLoading::Light::day) {
        StaticValues::gameMode = mode;
        StaticValues::gameModeDirection = direction;
        StaticValues::mapName = map;
        StaticValues::light = light;
        StaticValues::weather = SceneLoading::Weather::normal;
        StaticValues::controlType = Setting::ControlType::touch;
        // The density and speed choices are reset for free ride alone; in other modes they stay as
        // they were.
        if (mode == Mode::freeRide) {
            SharedMenuData::state().freeRideTraphicDensity = SharedMenuData::defaultFreeRideTraphicDensity;
            SharedMenuData::state().freeRideTraphicSpeed = SharedMenuData::defaultFreeRideTraphicSpeed;
        }
        engine::SceneManager::LoadScene("SceneLoading");
    }

    // The scripted driver: one frame of keys.
    enum class Style { passTraffic, keepLane, crashInto };
    void Drive(Style style) {
        using engine::Input;
        using engine::KeyCode;
        Input::SetKey(KeyCode::UpArrow, true);
        // The brake is let go every frame, so it stays down only while the traffic check below
        // keeps asking for it.
        Input::SetKey(KeyCode::Space, false);
        SceneLoader* s = SceneLoader::instance().get();
        engine::GameObject* car = s ? s->player.get() : nullptr;
        // Until the player's car exists the throttle is held and the steering keys keep their last
        // state.
        if (!car) return;
        const engine::Vector3 p = car->transform().position();
        if (style == Style::passTraffic) {
            // The nearest traffic car ahead in this lane: move to the freer neighbour lane.
            float ahead = 1e9f, leftFree = 1e9f, rightFree = 1e9f;
            if (OpponentCreator* traffic = OpponentCreator::instace().get())
                for (auto& o : traffic->opponentCars) {
                    if (!o || !o->activeInHierarchy()) continue;
                    const engine::Vector3 q = o->transform().position();
                    const float dz = q.z - p.z;
                    // Cars up to 6 behind still count, so one alongside makes its lane's gap less
                    // than 12 and blocks a move there.
                    if (dz < -6 || dz > 60) continue;
                    const float dx = q.x - p.x;
                    if (std::fabs(dx) < 1.6f)
                        ahead = std::min(ahead, dz);
                    else if (dx < -1.6f && dx > -4.6f)
                        leftFree = std::min(leftFree, dz);
                    else if (dx > 1.6f && dx < 4.6f)
                        rightFree = std::min(rightFree, dz);
                }
            const float lane = RoadLanes::Centre(targetLane_);
            // A new choice waits until the car is within 0.5 of its target lane, so one lane
            // change ends before the next begins.
            if (ahead < 35 && std::fabs(p.x - lane) < 0.5f) {
                const bool canLeft = targetLane_ > 0 && leftFree > 12;
                const bool canRight = targetLane_ < 3 && rightFree > 12;
                // With ahead 30, leftFree 20 and rightFree 40 it goes right; equal gaps also go
                // right. With neither side free it keeps its speed until the gap is under 15, then
                // brakes.
                if (canRight && (!canLeft || rightFree >= leftFree))
                    ++targetLane_;
                else if (canLeft)
                    --targetLane_;
                else if (ahead < 15)
                    Input::SetKey(KeyCode::Space, true);
            }
        }
        const float lane = RoadLanes::Centre(targetLane_);
        // crashInto steers nowhere, so the car runs straight on at its present x. The 0.3 dead
        // band below is narrower than the 0.5 above, so steering brings the car close enough to
        // choose again.
        const float dx = style == Style::crashInto ? 0 : lane - p.x;
        Input::SetKey(KeyCode::RightArrow, dx > 0.3f);
        Input::SetKey(KeyCode::LeftArrow, dx < -0.3f);
    }

    // Runs the race for `seconds` of real time with the driver, in frames of 1/60 s.
    void Run(double seconds, Style style = Style::passTraffic) {
        // Adding 0.5 rounds to the nearest frame: 0.33 s gives 19.8, so 20 frames.
        const int frames = static_cast<int>(seconds * 60 + 0.5);
        for (int i = 0; i < frames; ++i) {
            Drive(style);
            Step();
        }
    }
    bool SceneOpen(const std::string& name) const {
        // Asks whether the scene is loaded, not whether it is the active one.
        return engine::SceneManager::GetSceneByName(name).isLoaded();
    }

    // Stays within 0 to 3 and is kept between Run calls, so a later Run goes on in the lane last
    // chosen.
    int targetLane_ = 2;
};
