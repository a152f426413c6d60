// Club-event runs: the records they are read from, the names their enumerations travel by,
// the close time across replays, the car they are raced with and the local event sent out.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TextSplit.h"
#include "game/core/Car.h"
#include "game/core/SharedMenuData.h"
#include "game/core/GameManager.h"
#include "game/data/ExecDbQuery.h"
#include "game/social/EventAverageSpeed.h"
#include "game/social/EventBase.h"
#include "game/social/EventManager.h"
#include "game/social/EventNearMiss.h"
#include "game/social/EventOppositeLine.h"
#include "game/social/EventScore.h"
#include "game/scenes/EventScenes.h"
#include "tests/game/net/NetFixture.h"
#include "tests/support/ClubEventServer.h"

namespace {

using Clock = std::chrono::system_clock;
using EB = EventBase;

std::string Join(const std::vector<std::string>& f) {
    std::string out;
    for (size_t i = 0; i < f.size(); ++i) out += (i ? "," : "") + f[i];
    return out;
}

class EventRunTest : public NetFixture {
protected:
    void SetUp() override {
        NetFixture::SetUp();
        EventScenes::Register();
        engine::GameObject* host = engine::GameObject::Create("GameManager");
        engine::Object::DontDestroyOnLoad(host);
        EventScenes::AddServices(host);
        manager = EventManager::Get();
        ASSERT_NE(manager, nullptr);
        now = Clock::time_point{} + std::chrono::hours(24 * 365 * 57);
        StaticValues::port().trustedClockNow = [this] { return now; };
    }
    double Seconds(Clock::time_point t) const { return std::chrono::duration<double>(t - now).count(); }

    EventManager* manager = nullptr;
    Clock::time_point now;
};

TEST_F(EventRunTest, AClubEventRecordIsReadFieldByFieldWithItsDefaults) {
    auto f = ClubEventServer::EventFields("OppositeLine", 8, 45, 3, 5);
    EventBase* run = manager->LoadEvent(Join(f));
    ASSERT_NE(run, nullptr);
    EXPECT_NE(dynamic_cast<EventOppositeLine*>(run), nullptr);
    EXPECT_EQ(manager->GetActiveEvent(), run);
    EXPECT_EQ(run->clubEventType, EB::ClubEventType::global);
    EXPECT_EQ(run->eventState, EB::EventState::notStarted);
    EXPECT_NEAR(Seconds(run->finishTime), 7200, 1e-3);
    EXPECT_EQ(run->eventId, 8);
    EXPECT_EQ(run->serverEventName, "Weekend");
    EXPECT_EQ(run->prizeType, EB::CoinType::silver);
    EXPECT_EQ(run->prize, 300);
    EXPECT_FLOAT_EQ(run->eventTime, 45);
    EXPECT_FLOAT_EQ(run->nearMissPrizeTime, 0.5f);
    EXPECT_EQ(run->map, SceneLoading::Map::map2);
    EXPECT_EQ(run->light, SceneLoading::Light::day);
    EXPECT_EQ(run->direction, StaticValues::GameModeDirection::twoWay);
    EXPECT_FLOAT_EQ(run->leftSideDensity, 0.5f);
    EXPECT_EQ(run->totalAllowedPlay, 5);
    EXPECT_EQ(run->extraPlayCoinType, "gold");
    EXPECT_EQ(run->extraPlayCoinNo, 2);
    EXPECT_EQ(run->currentPlayNumber, 3);
    EXPECT_EQ(run->description, "در 45 ثانیه حداکثر مسافت ممکن در لاین مخالف باش");
    EXPECT_EQ(run->GetRemainDescription(), "مسافت در لاین مخالف");

    // Numbers that do not read take their defaults; a prize with decimals is kept whole.
    for (int i : {0, 1, 7, 8, 12, 13, 14, 16, 18, 19}) f[i] = "x";
    f[5] = "12.9";
    run = manager->LoadEvent(Join(f));
    ASSERT_NE(run, nullptr);
    EXPECT_NEAR(Seconds(run->finishTime), 6000, 1e-3);
    EXPECT_EQ(run->eventId, 0);
    EXPECT_EQ(run->prize, 12);
    EXPECT_FLOAT_EQ(run->eventTime, 30);
    EXPECT_FLOAT_EQ(run->nearMissPrizeTime, 0.1f);
    EXPECT_FLOAT_EQ(run->leftSideDensity, 1);
    EXPECT_FLOAT_EQ(run->rightSideDensity, 1);
    EXPECT_FLOAT_EQ(run->masevaSpeed, 1);
    EXPECT_EQ(run->totalAllowedPlay, 7);
    EXPECT_EQ(run->extraPlayCoinNo, 1);
    EXPECT_EQ(run->currentPlayNumber, 0);
    // A number past the range of a whole number is held at its end.
    f[5] = "1e30";
    run = manager->LoadEvent(Join(f));
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->prize, std::numeric_limits<int>::max());
}

TEST_F(EventRunTest, ARecordThatDoesNotReadIsNoEvent) {
    const auto good = ClubEventServer::EventFields("NearMiss");
    struct Case {
        size_t field;
        std::string value;
    };
    const Case cases[] = {{2, "Drift"}, {2, "nearmiss"}, {4, "diamond"}, {9, "map9"}, {10, "dusk"}, {11, "both"}};
    for (const Case& c : cases) {
        auto f = good;
        f[c.field] = c.value;
        EXPECT_EQ(manager->LoadEvent(Join(f)), nullptr) << c.value;
        EXPECT_EQ(manager->GetActiveEvent(), nullptr) << c.value;
    }
    auto shortRecord = good;
    shortRecord.pop_back();
    EXPECT_EQ(manager->LoadEvent(Join(shortRecord)), nullptr);
    EXPECT_EQ(manager->LoadEvent(""), nullptr);
    // A refused record leaves no run behind.
    Step(1);
    EXPECT_TRUE(manager->transform().children().empty());
}

TEST_F(EventRunTest, ALocalEventRecordIsReadWithItsEntry) {
    auto f = ClubEventServer::LocalEventFields("AverageSpeed", 6, "gold", 3);
    f[15] = "TRUE";
    EventBase* run = manager->LoadLocalEvent(Join(f));
    ASSERT_NE(run, nullptr);
    EXPECT_NE(dynamic_cast<EventAverageSpeed*>(run), nullptr);
    EXPECT_EQ(run->clubEventType, EB::ClubEventType::local);
    EXPECT_EQ(run->eventType, EB::EventType::AverageSpeed);
    EXPECT_EQ(run->entryType, EB::CoinType::gold);
    EXPECT_EQ(run->entryPrice, 3);
    EXPECT_TRUE(run->userEntered);
    EXPECT_EQ(run->light, SceneLoading::Light::night);
    EXPECT_NEAR(Seconds(run->finishTime), 36000, 1e-3);
    for (const char* entered : {"false", "yes", ""}) {
        f[15] = entered;
        ASSERT_NE(run = manager->LoadLocalEvent(Join(f)), nullptr);
        EXPECT_FALSE(run->userEntered) << entered;
    }
    f[0] = "?";
    f[5] = "";
    ASSERT_NE(run = manager->LoadLocalEvent(Join(f)), nullptr);
    EXPECT_NEAR(Seconds(run->finishTime), 36000, 1e-3);
    EXPECT_EQ(run->entryPrice, 10);
    f.resize(15);
    EXPECT_EQ(manager->LoadLocalEvent(Join(f)), nullptr);
}

TEST(EventNames, EveryEnumerationTravelsByItsNameBothWays) {
    for (int i = 0; i < 4; ++i) {
        auto v = static_cast<EB::EventType>(i);
        EXPECT_EQ(EB::ParseEventType(ToString(v)), v);
    }
    for (int i = 0; i < 3; ++i) {
        auto v = static_cast<EB::CoinType>(i);
        EXPECT_EQ(EB::ParseCoinType(ToString(v)), v);
    }
    for (int i = 0; i < 4; ++i) {
        auto v = static_cast<EB::EventState>(i);
        EXPECT_EQ(EB::ParseEventState(ToString(v)), v);
    }
    for (int i = 0; i < 5; ++i) {
        auto v = static_cast<EB::EventProgressType>(i);
        EXPECT_EQ(EB::ParseProgressType(ToString(v)), v);
    }
    EXPECT_EQ(ToString(EB::EventType::AverageSpeed), "AverageSpeed");
    EXPECT_EQ(ToString(EB::CoinType::key), "key");
    EXPECT_EQ(ToString(EB::EventProgressType::text_float), "text_float");
    EXPECT_EQ(ToString(EB::ClubEventType::local), "local");
    EXPECT_EQ(ToString(SceneLoading::Map::map3), "map3");
    EXPECT_EQ(ToString(SceneLoading::Light::night), "night");
    EXPECT_EQ(ToString(StaticValues::GameModeDirection::twoWay), "twoWay");
    for (const char* bad : {"", "Gold", "gold ", "4", "coins"}) EXPECT_FALSE(EB::ParseCoinType(bad)) << bad;
    EXPECT_FALSE(EB::ParseEventType("Drift"));
    EXPECT_FALSE(EB::ParseClubEventType("Global"));
}

TEST_F(EventRunTest, AReplayKeepsTheCloseTimeOfTheFirstReceiptAndStartsAfresh) {
    EventBase* run = manager->LoadEvent(Join(ClubEventServer::EventFields("NearMiss", 8, 30)));
    ASSERT_NE(run, nullptr);
    const auto closes = run->finishTime;
    auto* kind = dynamic_cast<EventNearMiss*>(run);
    ASSERT_NE(kind, nullptr);
    // A race was run: the run is over and measured something.
    kind->nearMissCount = 12;
    run->eventState = EB::EventState::timeUp;
    run->started = true;
    run->remainTime = -0.1f;
    for (int replay = 0; replay < 3; ++replay) {
        now += std::chrono::minutes(10);
        run->ReloadEventData();
        EXPECT_EQ(run->finishTime, closes) << replay;
    }
    EXPECT_NEAR(Seconds(run->finishTime), 7200 - 1800, 1e-3);
    EXPECT_EQ(run->eventState, EB::EventState::notStarted);
    EXPECT_FALSE(run->started);
    EXPECT_EQ(kind->nearMissCount, 0);
    EXPECT_FLOAT_EQ(run->remainTime, 30);

    // Each kind starts its measure afresh.
    auto* speed = dynamic_cast<EventAverageSpeed*>(manager->LoadEvent(Join(ClubEventServer::EventFields("AverageSpeed"))));
    ASSERT_NE(speed, nullptr);
    speed->averageSpeed = 20;
    speed->averageSpeedCounter = 9;
    speed->lastCheckTime = 4;
    speed->ReloadEventData();
    EXPECT_EQ(speed->GetEventValue(), 0);
    EXPECT_EQ(speed->averageSpeedCounter, 1);
    EXPECT_EQ(speed->lastCheckTime, 0);
}

TEST_F(EventRunTest, ReleasingOrLoadingAnotherEventEndsTheRunBefore) {
    EventBase* first = manager->LoadEvent(Join(ClubEventServer::EventFields("Score")));
    ASSERT_NE(first, nullptr);
    engine::Ref<EventBase> held = first;
    EventBase* second = manager->LoadEvent(Join(ClubEventServer::EventFields("NearMiss")));
    ASSERT_NE(second, nullptr);
    Step(1);
    EXPECT_FALSE(held);
    EXPECT_EQ(manager->GetActiveEvent(), second);
    manager->ReleaseActiveEvent();
    EXPECT_EQ(manager->GetActiveEvent(), nullptr);
    Step(1);
    EXPECT_TRUE(manager->transform().children().empty());
}

TEST_F(EventRunTest, TheEventIsRacedWithItsRequiredCarOrTheSelectedOne) {
    for (auto [id, company, name] : {std::tuple{1, "Pride", "Hatch"}, std::tuple{2, "Peugeot", "206"}}) {
        Car car;
        car.id = id;
        car.company = company;
        car.name = name;
        SharedMenuData::state().cars.push_back(car);
    }
    db_->InsertCar(2, "Peugeot", "206", "true", "true");
    auto f = ClubEventServer::EventFields("Score");
    struct Case {
        std::string car;
        int id;
    };
    for (const Case& c : {Case{"Unlimite", ExecDbQuery::GetSelectedCarId()}, Case{"Pride Hatch", 1},
                          Case{"Peugeot 206", 2}, Case{"Ghost Car", -1}}) {
        f[6] = c.car;
        EventBase* run = manager->LoadEvent(Join(f));
        ASSERT_NE(run, nullptr);
        EXPECT_EQ(run->GetCarId(), c.id) << c.car;
        EXPECT_EQ(run->GetRequiredCar() == nullptr, c.id < 0) << c.car;
    }
    EXPECT_EQ(ExecDbQuery::GetSelectedCarId(), 2);
}

TEST_F(EventRunTest, TheUploadedValueIsWholeUnlessTheKindShowsDecimals) {
    auto* near = dynamic_cast<EventNearMiss*>(manager->LoadEvent(Join(ClubEventServer::EventFields("NearMiss"))));
    ASSERT_NE(near, nullptr);
    Step(1);  // its start step names its measure
    EXPECT_EQ(near->progressType, EB::EventProgressType::text);
    near->nearMissCount = 7;
    EXPECT_EQ(near->UploadValue(), 7);
    near->AddNearMissTime();
    EXPECT_FLOAT_EQ(near->remainTime, 0.5f);

    auto* line = dynamic_cast<EventOppositeLine*>(manager->LoadEvent(Join(ClubEventServer::EventFields("OppositeLine"))));
    ASSERT_NE(line, nullptr);
    Step(1);
    line->oppositeLineDistance = 123.75f;
    EXPECT_EQ(line->UploadValue(), 123);

    auto* speed = dynamic_cast<EventAverageSpeed*>(manager->LoadEvent(Join(ClubEventServer::EventFields("AverageSpeed"))));
    ASSERT_NE(speed, nullptr);
    Step(1);
    EXPECT_EQ(speed->progressType, EB::EventProgressType::text_float);
    EXPECT_EQ(speed->UploadValue(), 0);  // no sample yet
    speed->averageSpeed = 25;            // m/s
    EXPECT_FLOAT_EQ(speed->UploadValue(), 90);
}

TEST_F(EventRunTest, ANewLocalEventIsSentWithItsNamesAndFilteredTexts) {
    EventBase data;
    data.serverEventName = "Fri,day*#";
    data.eventType = EB::EventType::OppositeLine;
    data.eventTime = 120;
    data.eventDuration = 24;
    data.map = SceneLoading::Map::map3;
    data.light = SceneLoading::Light::night;
    data.direction = StaticValues::GameModeDirection::twoWay;
    data.leftSideDensity = data.rightSideDensity = 0.5f;
    data.masevaSpeed = 1.5f;
    data.nearMissPrizeTime = 0.3f;
    data.requiredCarName = "Pride Hatch";
    data.entryType = EB::CoinType::silver;
    data.entryPrice = 1500;
    gateway->CreateLocalClubEvent("44", data, [](const NetResponse<std::string>&) {});
    ASSERT_TRUE(RunUntil([&] { return server.count("CreateLocalClubEvent") > 0; }));
    EXPECT_EQ(server.received("CreateLocalClubEvent")[0].fields,
              (std::vector<std::string>{"17", "44", "Fri.day.+", "OppositeLine", "120", "24", "map3", "night",
                                        "twoWay", "0.5", "0.5", "1.5", "0.3", "Pride Hatch", "silver", "1500"}));
}

}  // namespace
