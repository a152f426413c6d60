#pragma once
// The engine on a manual clock (its boot and shutdown put the game state back), a temporary
// database, a loopback game server and a started gateway pointed at it.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <thread>

#include "engine/app/Settings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/WebRequest.h"
#include "game/core/SharedMenuData.h"
#include "game/core/StaticValues.h"
#include "game/data/ExecDbQuery.h"
#include "game/net/InternetTaskExecuter.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameServer.h"
#include "tests/support/TempDatabase.h"

class NetFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        db_ = std::make_unique<testdb::TempDatabase>();
        ExecDbQuery::Init();
        ASSERT_TRUE(server.Start());
        engine::Settings::Set("server.host", server.host());
        engine::Settings::Set("web.timeout", "2");
        engine::Settings::Set("web.connectTimeout", "1");
        engine::Settings::Set("ads.readyDelay", "0.5");
        engine::Settings::Set("ads.playDuration", "1");
        engine::Settings::Set("ads.outcome", "completed");
        StaticValues::userId = "17";
        StaticValues::buildNumber = 62;
        StaticValues::storeName = "Myket";
        engine::GameObject* go = engine::GameObject::Create("InternetTaskExecuter");
        gateway = go->AddComponent<InternetTaskExecuter>();
        Step(1);  // its start step
    }

    void TearDown() override {
        engine::WebRequest::AbortAll();
        server.Stop();
        engine::Time::timeScale = 1;
        EngineFixture::TearDown();
        db_.reset();
    }

    // One frame. While a web request is on the wire the clocks stand still, so game time is
    // spent only in the transport's own waits, exactly.
    void Frame(double dt = 1.0 / 60.0) {
        if (engine::WebRequest::InFlight() > 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            Step(1, 0.0);
        } else {
            Step(1, dt);
        }
    }
    // Frames until `done` holds; false after 5 s of real time or `maxGameSeconds` of game time.
    bool RunUntil(const std::function<bool()>& done, double maxGameSeconds = 30) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        const double start = engine::Time::unscaledTime();
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            if (engine::Time::unscaledTime() - start > maxGameSeconds) return false;
            Frame();
        }
        return true;
    }
    // Frames until the transport is idle for a while (nothing in flight, `seconds` of time).
    void Settle(double seconds = 1.0) {
        const double start = engine::Time::unscaledTime();
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while ((engine::Time::unscaledTime() - start < seconds || engine::WebRequest::InFlight() > 0) &&
               std::chrono::steady_clock::now() < deadline)
            Frame();
    }

    std::string Stored(const std::string& key) const { return ExecDbQuery::GetString("G", key, "<none>"); }

    GameServer server;
    InternetTaskExecuter* gateway = nullptr;
    std::unique_ptr<testdb::TempDatabase> db_;
};
