/*
 * Checks the rules behind a timed upgrade on stored rows, mostly without the menu: how long a
 * level waits, what finishing early costs, and what completion changes. A purchase writes the
 * doubled price at once, but from level 3 on it leaves the old level with a finish time and a
 * cleared done flag. Completion then raises the level and sets the flag, whether it is asked for
 * directly or found due at the start of the game. The tests write rows, run one step and read the
 * rows back, because an Upgrade object keeps its own copy until it is loaded again.
 */
#include <gtest/gtest.h>

#include <regex>

#include "game/core/StaticValues.h"
#include "game/garage/TimeToUpgradeCalculate.h"
#include "game/garage/Upgrade.h"
#include "game/garage/UpgradeItem.h"
#include "game/garage/UpgradeMenuPanel.h"
#include "tests/support/UpgradeFixture.h"

using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

class UpgradeTest : public UpgradeFixture {};

TEST_F(UpgradeTest, BoughtLevelsActAtOnceUpToTwoThenWaitByTheCarsClass) {
    struct Case {
        const char* carClass;
        int minutesPerStep;
    };
    // The class is matched as a whole: "D2" waits 50 minutes a step, while "D" and an empty class
    // both give 15.
    const Case cases[] = {{"D2", 50}, {"C", 75}, {"B", 100}, {"A", 75},
                          {"S", 100}, {"D", 15}, {"", 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.carClass);
        EXPECT_EQ(Upgrade::MinutesPerStep(c.carClass), c.minutesPerStep);
        Row(100, 5, 0, 0, "8", 500, 5, "0");  // a fresh speed row in place of row 1 for this case
        // Puts row 1 back to level 0 and price 500, since the previous case left it at level 5.
        // The check on u.id below makes sure that this row is the one found by type.
        ExecDbQuery::UpdateUpgrade({1, 0, 500, "2000-01-01T00:00:00", true});
        Shown().carClass = c.carClass;
        Upgrade u;
        u.type = Upgrade::UpgradeType::maxSpeed;
        ASSERT_TRUE(u.LoadUpgrade());
        ASSERT_EQ(u.id, 1);
        int cost = 500;
        for (int level = 1; level <= 5; ++level) {
            SCOPED_TRACE(level);
            u.UpgradeCar();
            cost *= 2;
            const Upgrade s = Stored(1);
            // The next price is stored at the moment of purchase, even while the level still
            // waits: 1000 after the first, 16000 after the fifth.
            EXPECT_EQ(s.silverCost, cost);
            if (level <= 2) {
                EXPECT_EQ(s.upgradeLevel, level);
                EXPECT_TRUE(s.isUpgraded);
                continue;
            }
            // The stored level stays the old one until the wait is over.
            EXPECT_EQ(s.upgradeLevel, level - 1);
            EXPECT_FALSE(s.isUpgraded);
            const double wait = TimeToUpgradeCalculate::SecondsLeft(s.upTime);
            // The wait grows by one step for each level above 2. Class C at level 5 waits 60 * 75
            // * 3 = 13500 seconds.
            EXPECT_NEAR(wait, 60.0 * c.minutesPerStep * (level - 2), 1.0);
            UpgradeDelay done{true, s.upTime, s.id};
            // DoUpgrade completes the row although the clock has not reached the finish time;
            // judging whether the wait is over is left to the caller.
            Upgrade::DoUpgrade(done);
            EXPECT_EQ(Stored(1).upgradeLevel, level);
            EXPECT_TRUE(Stored(1).isUpgraded);
            // DoUpgrade worked on the stored row, so u is read again before the next purchase;
            // otherwise it would go on from the old level.
            ASSERT_TRUE(u.LoadUpgrade());
        }
    }
}

TEST_F(UpgradeTest, FinishTimesAreStoredInTheInvariantFormAndOlderFormsStillRead) {
    Upgrade u;
    u.type = Upgrade::UpgradeType::steering;
    ASSERT_TRUE(u.LoadUpgrade());
    // Three purchases are needed, because the first two levels act at once and only the third has
    // a wait to store.
    u.UpgradeCar();
    u.UpgradeCar();
    u.UpgradeCar();
    EXPECT_TRUE(std::regex_match(Stored(3).upTime, std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d)")))
        << Stored(3).upTime;
    // A save from a device that wrote its own culture's form, an hour ahead.
    const DateTime ahead = DateTime::FromTimePoint(platform::TrustedClock::Now() + hours(1));
    char culture[64];
    // Month first on a twelve-hour clock: hours 0 and 12 are both written as 12, and 13 becomes 1
    // PM.
    std::snprintf(culture, sizeof culture, "%d/%d/%d %d:%02d:%02d %s", ahead.month, ahead.day,
                  ahead.year, ahead.hour % 12 == 0 ? 12 : ahead.hour % 12, ahead.minute,
                  ahead.second, ahead.hour < 12 ? "AM" : "PM");
    EXPECT_NEAR(TimeToUpgradeCalculate::SecondsLeft(culture), 3600.0, 1.0) << culture;
}

TEST_F(UpgradeTest, TheFinishNowPriceIsOneGoldCoinPerStartedQuarterHourFromOneTo200) {
    struct Case {
        seconds left;
        int price;
    };
    // The price is the wait in quarter hours, rounded up and held between 1 and 200. 900 seconds
    // cost 1 and 901 cost 2; 100 hours are 400 quarters and are cut to 200; a time already past
    // still costs 1.
    const Case cases[] = {{minutes(14), 1}, {minutes(15), 1},  {minutes(15) + seconds(1), 2},
                          {minutes(45), 3}, {hours(100), 200}, {hours(400), 200},
                          {seconds(-60), 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left.count());
        const double left = TimeToUpgradeCalculate::SecondsLeft(In(c.left));
        EXPECT_DOUBLE_EQ(left, std::max<double>(0, static_cast<double>(c.left.count())));
        EXPECT_EQ(TimeToUpgradeCalculate::UpgradeNowCost(left), c.price);
    }
    // A text that cannot be read as a time counts as no time left, not as an error.
    EXPECT_EQ(TimeToUpgradeCalculate::SecondsLeft("not a time"), 0);
    // Seconds come first and are padded to two digits, minutes follow without padding: 187 seconds
    // give 07:3.
    EXPECT_EQ(TimeToUpgradeCalculate::CountdownText(3 * 60 + 7), "07:3  ثانیه");
}

TEST_F(UpgradeTest, AWatchedVideoTakesFifteenMinutesOffTheWaitAndASkippedOneNothing) {
    ExecDbQuery::UpdateUpgrade({2, 2, 2400, In(minutes(40)), false});
    engine::GameObject* go = engine::GameObject::Create("AccelarationItem");
    auto* up = go->AddComponent<Upgrade>();
    // The type and the item's script are set before the first step, so that the components start
    // with the acceleration row, id 2.
    up->type = Upgrade::UpgradeType::accelaration;
    auto* item = go->AddComponent<UpgradeItem>();
    item->upgradeScript = up;
    Step(1);
    item->VideoWatched(false);
    EXPECT_NEAR(TimeToUpgradeCalculate::SecondsLeft(Stored(2).upTime), 40 * 60, 1);
    item->VideoWatched(true);
    EXPECT_NEAR(TimeToUpgradeCalculate::SecondsLeft(Stored(2).upTime), 25 * 60, 1);
    EXPECT_FALSE(Stored(2).isUpgraded);
    item->VideoWatched(true);
    // 25 minutes less two videos is five minutes past the finish, and the time left is held at
    // zero.
    item->VideoWatched(true);  // past the finish: the next check completes it
    EXPECT_EQ(TimeToUpgradeCalculate::SecondsLeft(Stored(2).upTime), 0);
    EXPECT_EQ(item->GetUpgradeNowCost(), 1);
}

TEST_F(UpgradeTest, CompletingAnotherCarsUpgradeTouchesOnlyItsRowsAndNoticesItsFullUpgrade) {
    const float speedBefore = Shown().maxSpeed;
    for (int id = 11; id <= 13; ++id)
        ExecDbQuery::UpdateUpgrade({id, 5, 16000, "2000-01-01T00:00:00", true});
    ExecDbQuery::UpdateUpgrade({14, 4, 8000, In(minutes(-1)), false});
    // The finish time is left empty: the row id is enough for DoUpgrade to find what to complete.
    UpgradeDelay ud{true, "", 14};
    Upgrade::DoUpgrade(ud);
    EXPECT_EQ(Stored(14).upgradeLevel, 5);
    EXPECT_TRUE(Stored(14).isUpgraded);
    for (int id = 1; id <= 4; ++id) {
        EXPECT_EQ(Stored(id).upgradeLevel, 0);
        EXPECT_TRUE(Stored(id).isUpgraded);
    }
    // The shown car's figures in memory must stay as they were too, not only its rows.
    EXPECT_FLOAT_EQ(Shown().maxSpeed, speedBefore);
    EXPECT_EQ(rm->fullUpgradeCarId, 6);
    EXPECT_GE(rm->fullUpgradeCarTime, 0);
    // One statistic short of its maximum is no full upgrade.
    rm->fullUpgradeCarId = -1;
    Upgrade::CheckCarForFullUpgrade(5);
    EXPECT_EQ(rm->fullUpgradeCarId, -1);
}

TEST_F(UpgradeTest, AnUpgradeThatFinishedWhileTheGameWasClosedIsDoneAtTheNextStart) {
    // One wait ended three hours ago and the other has two hours to go, so the check at the start
    // must tell them apart by their finish times.
    ExecDbQuery::UpdateUpgrade({1, 2, 4000, In(hours(-3)), false});
    ExecDbQuery::UpdateUpgrade({3, 3, 8000, In(hours(2)), false});
    // Set by hand in place of a real start; the 3.1 seconds that follow give the check time to
    // run.
    StaticValues::IOcompleted = true;
    Advance(3.1);
    EXPECT_EQ(Stored(1).upgradeLevel, 3);
    EXPECT_TRUE(Stored(1).isUpgraded);
    EXPECT_EQ(Stored(3).upgradeLevel, 3);  // still waiting
    EXPECT_FALSE(Stored(3).isUpgraded);
    // Only the upgrade completed by this check is queued for an announcement.
    ASSERT_EQ(rm->completedUpgrades.size(), 1u);
    EXPECT_EQ(rm->completedUpgrades[0].upId, 1);
}

TEST_F(UpgradeTest, ARowThatDoesNotReadIsSkippedAndTheOthersStillLoad) {
    // Car 7's first brake row is damaged; the one after it is sound.
    db().Insert("B", {50LL, 7LL, std::string("3"), std::string("two"), std::string("0.5"),
                      std::string("600"), std::string("5"), std::string("x"), std::string("True"),
                      std::string("0")});
    Row(51, 7, 3, 1, "1.5", 900, 5, "-0.4");
    // Loading by type looks among the selected car's rows, so car 7 is made the selected one.
    ExecDbQuery::port().selectedCarIdHook = [] { return 7; };
    Upgrade u;
    u.type = Upgrade::UpgradeType::maxBrake;
    EXPECT_TRUE(u.LoadUpgrade());
    EXPECT_EQ(u.id, 51);
    EXPECT_EQ(u.silverCost, 900);
    EXPECT_TRUE(Logged("upgrades: a row is skipped"));
    Upgrade bad;
    // A marker value: if a failed load wrote any part of the row into the object, the 7 would be
    // likely to change.
    bad.silverCost = 7;
    EXPECT_FALSE(bad.LoadUpgradeById(50));
    EXPECT_EQ(bad.silverCost, 7);  // left as it was
    EXPECT_FALSE(bad.LoadUpgradeById(999));
}

TEST_F(UpgradeTest, TheStatisticsPanelShowsTheFiguresAndWhatFullUpgradesWouldMakeOfThem) {
    engine::GameObject* go = engine::GameObject::Create("Panel");
    auto* panel = go->AddComponent<UpgradeMenuPanel>();
    auto text = [&](const char* name) {
        return engine::GameObject::Create(name, go)->AddComponent<engine::Text>();
    };
    auto bar = [&](const char* name) {
        return engine::RectTransform::Of(engine::GameObject::Create(name, go));
    };
    panel->speedAmount = text("speed");
    panel->accelarationAmount = text("acceleration");
    panel->steeringAmount = text("steering");
    panel->brakeAmount = text("brake");
    panel->speedAmountBar = bar("speedBar");
    panel->maxSpeedBar = bar("maxSpeed");
    panel->maxBrakeBar = bar("maxBrake");
    panel->maxBarWidth = 260;
    panel->minBarWidth = 30;
    const Car& car = Shown();  // 180 km/h, 9.5 s, steering 20, 40 m
    panel->SetUpgradeAmount(car, true);
    EXPECT_EQ(panel->speedAmount->text(), "180  K m h");
    EXPECT_EQ(panel->accelarationAmount->text(), "9.5  S");
    // Steering is shown as a thousandth of the car's figure: 20 becomes 0.02.
    EXPECT_EQ(panel->steeringAmount->text(), "0.02  G");
    EXPECT_EQ(panel->brakeAmount->text(), "40.0  M");
    // Bars run from 30 to 260, so a share f of the scale gives 30 + f * 230. At 50 of 111.11 m/s
    // the share is about 0.45 and the width about 133.5.
    auto width = [](float f) { return 30 + f * 230; };
    EXPECT_NEAR(panel->speedAmountBar->sizeDelta.x, width(50 / 111.11f), 1e-3);
    // Five levels of +8 km/h still to come; five of 0.5 m shorter braking.
    EXPECT_NEAR(panel->maxSpeedBar->sizeDelta.x, width((8 / 3.6f * 5 + 50) / 111.11f) - 7, 1e-3);
    // A shorter braking distance makes a longer bar: 40 - 2.5 = 37.5 m gives (60 - 37.5) / 50 =
    // 0.45, so 133.5 less the 7 taken off the maximum bars, 126.5.
    EXPECT_NEAR(panel->maxBrakeBar->sizeDelta.x, width((60 - (-0.5f * 5 + 40)) / 50) - 7, 1e-3);
    EXPECT_FLOAT_EQ(panel->maxSpeedBar->sizeDelta.y, 28);
    // Another player's car at its full speed upgrade: nothing more to come on that bar, and
    // the levels are its own, not this game's rows.
    Car other = car;
    other.speedUpgradeLevel = 5;
    other.brakeUpgradeLevel = 2;
    panel->SetClubMemberCarUpgradeAmount(other);
    EXPECT_NEAR(panel->maxSpeedBar->sizeDelta.x, width(50 / 111.11f) - 7, 1e-3);
    // Three brake levels remain from level 2: 38.5 m gives a share of 0.43 and a width of about
    // 121.9. This game's own row at level 0 would have counted five.
    EXPECT_NEAR(panel->maxBrakeBar->sizeDelta.x, width((60 - (-0.5f * 3 + 40)) / 50) - 7, 1e-3);
}
