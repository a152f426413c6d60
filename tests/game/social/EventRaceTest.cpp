// A club event raced headless: the loading scene re-arms the run, the race runs on the event's
// clock with its traffic, a near miss adds the event's time, and the finish sends the result.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/app/Settings.h"
#include "engine/io/WebRequest.h"
#include "game/economy/CoinManager.h"
#include "game/net/InternetTaskExecuter.h"
#include "game/race/IngameMenu.h"
#include "game/social/EventManager.h"
#include "game/social/EventNearMiss.h"
#include "game/world/OpponentCreator.h"
#include "tests/support/ClubEventServer.h"
#include "tests/support/SimulatedRace.h"

namespace {

class EventRaceTest : public SimulatedRace {
protected:
    void SetUp() override {
        SimulatedRace::SetUp();
        ASSERT_TRUE(server.Start());
        engine::Settings::Set("server.host", server.host());
        engine::Settings::Set("web.timeout", "2");
        StaticValues::userId = "17";
        StaticValues::username = "Me";
        engine::GameObject* services = engine::GameObject::Create("Services");
        engine::Object::DontDestroyOnLoad(services);
        engine::GameObject::Create("InternetTaskExecuter", services)->AddComponent<InternetTaskExecuter>();
        manager = engine::GameObject::Create("EventManager", services)->AddComponent<EventManager>();
        using T = EventBase::EventType;
        manager->events = {{"NearMiss", T::NearMiss, "EventNearMiss"}, {"Score", T::Score, "EventScore"}};
        CoinManager::InitDelegates();
        Step(1);
    }
    void TearDown() override {
        engine::WebRequest::AbortAll();
        server.Stop();
        SimulatedRace::TearDown();
    }
    // Frames (with the clock still) until the server has had `n` of a command, or 5 s of real time.
    bool WaitForCommand(const std::string& command, int n) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (server.count(command) < n && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step(1, engine::WebRequest::InFlight() > 0 ? 0.0 : 1.0 / 60);
        }
        return server.count(command) >= n;
    }
    void StartEventRace(EventBase* run) {
        StartRace(Mode::clubEvent, run->direction, run->map, run->light);
    }

    GameServer server;
    ClubEventServer events{server};
    EventManager* manager = nullptr;
};

TEST_F(EventRaceTest, ANearMissEventIsRacedOnItsClockAndItsResultUploaded) {
    auto f = ClubEventServer::EventFields("NearMiss", 8, 12);
    f[9] = "map1";
    f[12] = f[13] = "0.6";  // traffic on both sides
    f[14] = "0.8";
    std::string record;
    for (size_t i = 0; i < f.size(); ++i) record += (i ? "," : "") + f[i];
    auto* run = dynamic_cast<EventNearMiss*>(manager->LoadEvent(record));
    ASSERT_NE(run, nullptr);
    const auto closes = run->finishTime;
    StartEventRace(run);
    Run(2);
    ASSERT_TRUE(IngameMenu::instance());
    // The loading scene started the run afresh, and it keeps the close time of its receipt.
    EXPECT_EQ(manager->GetActiveEvent(), run);
    EXPECT_EQ(run->finishTime, closes);
    auto* traffic = engine::GameObject::FindObjectOfType<OpponentCreator>();
    ASSERT_NE(traffic, nullptr);
    EXPECT_FLOAT_EQ(traffic->leftSideDensity, 0.6f);

    // The clock runs once the count-down is over.
    Run(3);
    EXPECT_EQ(run->eventState, EventBase::EventState::inProgress);
    EXPECT_TRUE(run->started);
    EXPECT_LT(run->remainTime, 12);

    double t = 0;
    while (!SceneOpen("FinishGameMenu") && t < 60) {
        Run(0.5);
        t += 0.5;
    }
    ASSERT_TRUE(SceneOpen("FinishGameMenu")) << "time left " << run->remainTime;
    EXPECT_EQ(run->eventState, EventBase::EventState::timeUp);
    // The race lasted the count-down, the event's seconds and half a second for each near miss.
    EXPECT_GT(run->nearMissCount, 0);
    EXPECT_NEAR(5 + t, 2.5 + 12 + 0.5 * run->nearMissCount, 0.75);
    ASSERT_TRUE(WaitForCommand("UpdateEventRecord", 1));
    const auto sent = server.received("UpdateEventRecord")[0];
    ASSERT_GE(sent.fields.size(), 5u);
    EXPECT_EQ(sent.fields[0], "17");
    EXPECT_EQ(sent.fields[2], std::to_string(run->nearMissCount));
    EXPECT_EQ(sent.fields[4], "8");
    ASSERT_EQ(events.Board(ClubEventServer::EventKey(8)).size(), 1u);
    EXPECT_EQ(events.Board(ClubEventServer::EventKey(8))[0].score, run->nearMissCount);
}

}  // namespace
