#pragma once
// The engine on a manual clock with the real physics world, and the game state the driving
// world reads put back after each test.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/Car.h"
#include "game/core/SharedMenuData.h"
#include "game/core/StaticValues.h"
#include "game/world/CarAssembly.h"
#include "game/world/CarDriveTrain.h"
#include "game/world/Key_PowerUp.h"
#include "game/world/RaceHooks.h"
#include "game/world/SceneryAnimation.h"
#include "tests/support/EngineFixture.h"

class WorldFixture : public EngineFixture {
protected:
    // What the driving world asks of the race and the later layers, answered by nobody.
    static void DisconnectRace() {
        GameContext& game = GameContext::Current();
        game.Install<RaceHooks::Port>();
        game.Install<Key_PowerUp::Port>();
        game.Install<SceneryAnimation::Port>();
        game.Install<CarAssembly::Port>();
    }

    void SetUp() override {
        EngineFixture::SetUp();
        mode_ = StaticValues::gameMode;
        direction_ = StaticValues::gameModeDirection;
        control_ = StaticValues::controlType;
        sensivity_ = StaticValues::sensivity;
        level_ = StaticValues::graphicLevel;
        running_ = StaticValues::isGameRunning;
        trafficSpeed_ = SharedMenuData::state().freeRideTraphicSpeed;
        StaticValues::gameMode = StaticValues::GameMode::random;
        StaticValues::gameModeDirection = StaticValues::GameModeDirection::oneWay;
        StaticValues::isGameRunning = false;
        // The driving world on its own: no race connected (no crash rules on the car).
        DisconnectRace();
    }
    void TearDown() override {
        engine::Input::ReleaseAll();
        for (const char* a : {"Horizontal", "Vertical", "Jump"})
            engine::Input::ClearAxisOverride(a);
        engine::Input::SetAcceleration({0, 0, 0});
        // Before the shutdown destroys the scene: tests bind the ports to their own locals.
        DisconnectRace();
        StaticValues::gameMode = mode_;
        StaticValues::gameModeDirection = direction_;
        StaticValues::controlType = control_;
        StaticValues::sensivity = sensivity_;
        StaticValues::graphicLevel = level_;
        StaticValues::isGameRunning = running_;
        SharedMenuData::state().freeRideTraphicSpeed = trafficSpeed_;
        SharedMenuData::state().ingameCar = Car();
        EngineFixture::TearDown();
    }

    // Frames of exactly one physics step each.
    void FixedStep(int n = 1) { Step(n, 0.02); }

    static Car StockCar() {
        Car c;
        c.id = 1;
        c.company = "Korvand";
        c.name = "Test";
        c.maxSpeed = 40;
        c.accelerationTime = 8;
        c.brakeDistance = 38;
        c.steering = 250;
        c.rimRadius = 0.34f;
        return c;
    }

    // The race car as the race scene's entry builds it: on its record, behind the start
    // marker, with the marker as its follow point; the race hooks then name it.
    engine::GameObject* BuildPlayerCar(const Car& record, engine::Vector3 at = {7, 0.7f, 0}) {
        SharedMenuData::state().ingameCar = record;
        engine::GameObject* marker = engine::GameObject::FindWithTag("PlayerPosition");
        if (!marker) {
            marker = engine::GameObject::Create("PlayerPosition");
            marker->tag = "PlayerPosition";
            marker->layer = engine::LayerMask::NameToLayer("PlayerPosition");
            auto* s = marker->AddComponent<engine::SphereCollider>();
            s->isTrigger = true;
        }
        engine::GameObject* car =
            CarAssembly::InstanciateRaceCar(SharedMenuData::state().ingameCar, &marker->transform(),
                                            at, engine::Quaternion::identity());
        car->tag = "PlayerCar";
        marker->transform().localPosition = {0, 0, 0};
        engine::Ref<engine::GameObject> carRef = car;
        engine::Ref<CarDriveTrain> drive = car->GetComponent<CarDriveTrain>();
        RaceHooks::port().player = [carRef] { return carRef.get(); };
        RaceHooks::port().playerDriveTrain = [drive] { return drive.get(); };
        return car;
    }

private:
    StaticValues::GameMode mode_{};
    StaticValues::GameModeDirection direction_{};
    Setting::ControlType control_{};
    float sensivity_ = 0;
    Setting::GraphicLevel level_{};
    bool running_ = false;
    float trafficSpeed_ = 0;
};
