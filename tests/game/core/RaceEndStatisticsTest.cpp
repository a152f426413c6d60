// The race-end statistics: StaticValues::UpdatePlayerProfile.
#include <gtest/gtest.h>

#include "game/core/StaticValues.h"
#include "game/data/DbException.h"
#include "tests/support/GameStateFixture.h"

namespace {

// A score keeper with the race's fields, as the race's PlayerScore has them.
struct FakeScore {
    // UpdatePlayerProfile accepts this type because it reads the score keeper by field name, so a
    // field renamed in the race code has to be renamed here too. Everything starts at zero, and a
    // test sets just the fields it is about.
    float score = 0, totalDistance = 0, totalPlayTime = 0;
    int nearMissCount = 0, totalContinuousNearMissCount = 0, maxContinuousNearMissCount = 0,
        doubleNearMissCount = 0;
    float totalHighSpeedTime = 0, maxHighSpeedTime = 0, totalHighSpeedDistance = 0,
          maxHighSpeedDistance = 0, maxHighSpeedValue = 0;
    float totalOppositeLineTime = 0, maxOppositeLineTime = 0, totalOppositeLineDistance = 0,
          maxOppositeLineDistance = 0, maxHighSpeedInOppositeLine = 0;
    int brakeNumber = 0, nitroNumber = 0, hornNumber = 0;
    float totalBrakeTime = 0, maxBrakeTime = 0, totalBrakeDistance = 0, maxBrakeDistance = 0;
    float totalNitroTime = 0, maxNitroTime = 0, totalNitroDistance = 0, maxNitroDistance = 0;
    float totalHornTime = 0, maxHornTime = 0, totalHornDistance = 0, maxHornDistance = 0;
};

class RaceEndTest : public teststate::GameStateFixture {
protected:
    void SetUp() override {
        GameStateFixture::SetUp();
        SetNow(today);
        // n1 holds the date of the last race. Two and a half hours before today's 10:30 is the
        // same day, so the day's bests are not reset unless a test moves the clock.
        StaticValues::UpdateData("n1", "2025-06-02T08:00:00");
        StaticValues::gameMode = StaticValues::GameMode::endless;
        StaticValues::gameModeDirection = StaticValues::GameModeDirection::oneWay;
    }
    const DateTime today{2025, 6, 2, 10, 30, 0};
};

TEST_F(RaceEndTest, AnEndlessRaceFoldsIntoItsRecordAndTheStatistics) {
    // Earlier totals to add to: c2 is a running sum, c3 the best score, set equal to the coming
    // one, and k1 the horn count.
    StaticValues::UpdateData("c2", "100");
    StaticValues::UpdateData("c3", "1234");
    StaticValues::UpdateData("k1", "2");
    int offers = 0;
    StaticValues::port().offerCloudSave = [&] { ++offers; };

    FakeScore s;
    s.score = 1234.9f;
    s.totalDistance = 3.5f;
    s.totalPlayTime = 95;
    s.hornNumber = 3;
    s.nearMissCount = 4;
    StaticValues::UpdatePlayerProfile(s);

    EXPECT_EQ(Stored("n1"), today.ToIso());
    EXPECT_EQ(Stored("c1"), "1");
    // 1234.9 is cut to 1234 before it is added: 100 + 1234 = 1334. Rounding would have given 1335.
    EXPECT_EQ(Stored("c2"), "1334");
    EXPECT_EQ(Stored("c3"), "1234");  // cut to a whole number, and stored again
    EXPECT_EQ(Stored("c4"), "95");
    EXPECT_EQ(Stored("c7"), "3.5");
    EXPECT_EQ(Stored("n2"), "1234");
    EXPECT_EQ(Stored("n6"), "3.5");
    // k1 adds up, 2 + 3 = 5, while k2 keeps the most in a single race, here 3.
    EXPECT_EQ(Stored("k1"), "5");
    EXPECT_EQ(Stored("k2"), "3");
    EXPECT_EQ(Stored("f1"), "4");
    EXPECT_EQ(Stored("f3"), "<none>");
    EXPECT_EQ(Stored("i1"), "<none>");  // no brake, no brake keys
    // A one-way endless race writes the c keys; the records of other modes and directions stay
    // unwritten.
    EXPECT_EQ(Stored("d1"), "<none>");
    EXPECT_EQ(offers, 1);
}

TEST_F(RaceEndTest, ACareerRaceAddsPlayTimeAndNoModeRecord) {
    StaticValues::gameMode = StaticValues::GameMode::career;
    FakeScore s;
    s.score = 500;
    s.totalPlayTime = 42.5f;
    s.totalContinuousNearMissCount = 6;
    s.maxContinuousNearMissCount = 4;
    StaticValues::UpdatePlayerProfile(s);
    EXPECT_EQ(Stored("n8"), "42.5");
    EXPECT_EQ(Stored("n7"), "4");
    EXPECT_EQ(Stored("f4"), "4");
    for (const char* key : {"c1", "d1", "e1", "e10", "n2"}) EXPECT_EQ(Stored(key), "<none>") << key;

    StaticValues::gameMode = StaticValues::GameMode::freeRide;
    s.maxContinuousNearMissCount = 3;  // not better than today's 4
    s.totalDistance = 1;
    StaticValues::UpdatePlayerProfile(s);
    // The free ride still carries 42.5 s of play time, yet n8 does not grow to 85: only the career
    // adds to it.
    EXPECT_EQ(Stored("n8"), "42.5");
    EXPECT_EQ(Stored("n7"), "4");
    // The total grows even when the best does not: 6 from the first race and 6 from this one make
    // 12, while f4 and n7 compare single races.
    EXPECT_EQ(Stored("f3"), "12");
    EXPECT_EQ(Stored("n6"), "1");
}

TEST_F(RaceEndTest, TheDaysBestsStartAgainOnANewDay) {
    StaticValues::gameModeDirection = StaticValues::GameModeDirection::twoWay;
    StaticValues::gameMode = StaticValues::GameMode::timeTrail;
    FakeScore s;
    s.score = 800;
    s.totalDistance = 5;
    StaticValues::UpdatePlayerProfile(s);
    EXPECT_EQ(Stored("n5"), "800");
    EXPECT_EQ(Stored("e12"), "800");

    s.score = 300;  // the same day: neither best moves
    StaticValues::UpdatePlayerProfile(s);
    EXPECT_EQ(Stored("n5"), "800");
    EXPECT_EQ(Stored("e10"), "2");

    // Only 13 and a half hours after the first race, but past midnight: the calendar date decides,
    // not a span of 24 hours.
    SetNow({2025, 6, 3, 0, 0, 5});  // the next day
    StaticValues::UpdatePlayerProfile(s);
    // 300 is below yesterday's 800 and still becomes the day's best, because the comparison starts
    // afresh with the new date.
    EXPECT_EQ(Stored("n5"), "300");
    EXPECT_EQ(Stored("n6"), "5");
    EXPECT_EQ(Stored("e12"), "800");  // the all-time best stays
    EXPECT_EQ(Stored("n1"), DateTime({2025, 6, 3, 0, 0, 5}).ToIso());
}

TEST_F(RaceEndTest, AFailingWriteLeavesTheRaceWhollyUnsaved) {
    // The order of these two writes matters. SetUp stored n1 as the first row, so k1 becomes the
    // row with a = 2 that the trigger below guards, and c1 the one after it.
    StaticValues::UpdateData("k1", "2");
    StaticValues::UpdateData("c1", "7");
    const std::string n1Before = Stored("n1");
    // The horn total's row (the second stored) refuses every change.
    db().Exec("CREATE TRIGGER refuse BEFORE UPDATE ON G WHEN OLD.a = 2 "
              "BEGIN SELECT RAISE(ABORT, 'no'); END");
    int offers = 0;
    StaticValues::port().offerCloudSave = [&] { ++offers; };
    FakeScore s;
    s.score = 99;
    s.totalDistance = 2;
    s.hornNumber = 1;
    // The failure reaches the caller, and the whole race is undone with it: changed keys keep
    // their old values and new ones are not created.
    EXPECT_THROW(StaticValues::UpdatePlayerProfile(s), DbException);
    EXPECT_EQ(Stored("n1"), n1Before);
    EXPECT_EQ(Stored("c1"), "7");
    EXPECT_EQ(Stored("k1"), "2");
    EXPECT_EQ(Stored("n2"), "<none>");
    EXPECT_EQ(Stored("n6"), "<none>");
    // No upload is offered for a race that was not stored.
    EXPECT_EQ(offers, 0);
}

}  // namespace
