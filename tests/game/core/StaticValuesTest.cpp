/*
 * Drives the static game state through a database supplied by the fixture. The storage tests write
 * rows with UpdateData, run LoadData and look at the fields, or call a setter and read the row
 * back with Stored. The date is set with SetNow before a load, because loading compares the stored
 * day in "n1" with the current one and clears the day's bests when they differ. The remaining
 * tests call queries that work on the fields in memory. As the fields are static, a test first
 * sets the ones whose start value its result depends on.
 */
#include "game/core/StaticValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "engine/core/Random.h"
#include "game/core/SharedMenuData.h"
#include "game/data/ValueText.h"
#include "tests/support/GameStateFixture.h"

using teststate::GameStateFixture;

namespace {

// SetNow, Stored, db() and log_ come from the base fixture. The StaticValuesQueries tests use
// plain TEST and do without them, so they save and restore some fields by hand.
class StaticValuesTest : public GameStateFixture {};

// A value that the entry's reader takes and that differs from its start value.
std::string SampleFor(const StaticValues::StoredKey& k, int salt) {
    // Kept so that the field can be put back after each probe; the caller gets a sample and an
    // unchanged field.
    const std::string before = k.write();
    // Tried in order, so a free-text field takes the first, a number the second, and stricter
    // readers fall through to a later one. With salt 12 the candidates include "42" and "12.25".
    // The remainder of 40 keeps the seconds between 10 and 49, two valid digits: salt 99 gives 29.
    const std::string candidates[] = {"Ünï ↓ text " + std::to_string(salt),
                                      std::to_string(30 + salt),
                                      std::to_string(salt) + ".25",
                                      "True",
                                      "False",
                                      "1",
                                      "0",
                                      "2025-03-04T05:06:" + std::to_string(10 + salt % 40)};
    for (const std::string& c : candidates) {
        // Being accepted is not enough: "True" read into a field that is already true would make
        // the round trip prove nothing.
        if (k.read(c) && k.write() != before) {
            // The field's own written form is returned instead of the candidate, since the
            // round-trip test compares with write().
            std::string chosen = k.write();
            k.read(before);
            return chosen;
        }
        // Also needed after a successful read that left the text the same.
        k.read(before);
    }
    ADD_FAILURE() << "no sample value for key " << k.key;
    return before;
}

}  // namespace

// Stores a changed value for each key of the vocabulary, scrambles the memory, loads, and expects
// the stored values again.
TEST_F(StaticValuesTest, EveryStoredFieldComesBackAfterSaveAndLoad) {
    SetNow({2025, 3, 4, 12, 0, 0});
    const auto& vocabulary = StaticValues::KeyVocabulary();
    std::set<std::string> keys;
    std::map<std::string, std::string> written;
    int salt = 0;
    // The rising salt gives text and number fields different samples, so two keys wired to each
    // other's field would show up.
    for (const auto& k : vocabulary) {
        // insert reports false in its second part when the key is already in the set.
        EXPECT_TRUE(keys.insert(k.key).second) << "key listed twice: " << k.key;
        std::string v = SampleFor(k, ++salt);
        ASSERT_TRUE(k.read(v));
        written[k.key] = v;
    }
    // The day of the last race is today, so the load keeps the day's bests.
    StaticValues::lastTodayAnalyticDate = {2025, 3, 4, 5, 6, 7};
    // The expected text has to follow the field just changed, or the last comparison would still
    // look for the earlier sample.
    written["n1"] = StaticValues::lastTodayAnalyticDate.ToIso();
    for (const auto& k : vocabulary) StaticValues::UpdateData(k.key, k.write());

    // Change every field in memory, then load: each is back at its stored value.
    for (const auto& k : vocabulary) k.read(SampleFor(k, 99));
    StaticValues::LoadData();
    for (const auto& k : vocabulary) EXPECT_EQ(k.write(), written[k.key]) << "key " << k.key;
    // 135 distinct keys. Adding or removing a stored key means changing this sum.
    EXPECT_EQ(keys.size(), 59u + 42u + 34u);
}

// "l" begins "l1", "b1" begins "b10" and "e2" begins "e20", so a lookup by prefix would update or
// read the wrong row. The different values show which row reached which field.
TEST_F(StaticValuesTest, KeysOfTheSameStartNeverShareARow) {
    SetNow({2000, 1, 1, 0, 0, 0});
    StaticValues::UpdateData("l", "4");
    StaticValues::UpdateData("l1", "500");
    StaticValues::UpdateData("b1", "Sara");
    StaticValues::UpdateData("b10", "7");
    StaticValues::UpdateData("e2", "11");
    StaticValues::UpdateData("e20", "3");
    StaticValues::LoadData();
    EXPECT_EQ(StaticValues::missionNumber, 4);
    EXPECT_EQ(StaticValues::silverCoinNo, 500);
    EXPECT_EQ(StaticValues::username, "Sara");
    EXPECT_EQ(StaticValues::oldKeyNumber, 7);
    EXPECT_EQ(StaticValues::timeTrailScore.oneWay.totalScore, 11);
    EXPECT_EQ(StaticValues::dailyBonusScore.oneWay.totalPlay, 3);
    EXPECT_EQ(StaticValues::dailyBonusScore.oneWay.totalScore, 0);
}

TEST_F(StaticValuesTest, OlderTextFormsStillRead) {
    SetNow({2000, 1, 1, 0, 0, 0});
    // The checks are functions because they must look at the static fields after the load, not
    // while the table is built.
    struct Case {
        const char* key;
        const char* stored;
        std::function<bool()> check;
    };
    // "1" for a2 means off, so it must not be read as a truth value. The date has the month first,
    // and 4 PM becomes hour 16.
    const Case cases[] = {
        {"a1", "medium", [] { return StaticValues::graphicLevel == Setting::GraphicLevel::medium; }},
        {"a2", "1", [] { return StaticValues::musicOn == Setting::onOrOff::off; }},
        {"a5", "true", [] { return StaticValues::appReviewed; }},
        {"m2", "TRUE", [] { return StaticValues::tutorialCompleted; }},
        {"p5", "0,5", [] { return StaticValues::sensivity == 0.5f; }},
        {"g1", " 12.25 ", [] { return StaticValues::totalHighSpeedTime == 12.25f; }},
        {"m4", "3/14/2025 4:05:06 PM",
         [] { return StaticValues::giftTime == DateTime{2025, 3, 14, 16, 5, 6}; }},
        {"m3", "auto_touch",
         [] { return StaticValues::controlType == Setting::ControlType::auto_touch; }},
    };
    for (const Case& c : cases) StaticValues::UpdateData(c.key, c.stored);
    StaticValues::LoadData();
    for (const Case& c : cases) EXPECT_TRUE(c.check()) << "key " << c.key;
}

TEST_F(StaticValuesTest, ABadValueKeepsItsFieldAndTheLoadGoesOn) {
    SetNow({2000, 1, 1, 0, 0, 0});
    // Sets the value that the unreadable "l1" row is expected to leave alone.
    StaticValues::silverCoinNo = 0;
    StaticValues::UpdateData("b5", "4");
    StaticValues::UpdateData("l1", "12x");  // does not parse
    StaticValues::UpdateData("a1", "9");    // no such graphic level
    StaticValues::UpdateData("l2", "40");
    // A cell that does not unscramble.
    db().Exec("insert into G (a, b, c) values (90, '" + Security::Encrypt("l3") + "', 'zz')");
    // A value other than zero shows that the field is kept, not reset.
    StaticValues::keyNumber = 5;
    StaticValues::LoadData();
    EXPECT_EQ(StaticValues::level, 4);
    EXPECT_EQ(StaticValues::silverCoinNo, 0);
    EXPECT_EQ(StaticValues::graphicLevel, Setting::GraphicLevel::high);
    EXPECT_EQ(StaticValues::goldCoinNo, 40);
    EXPECT_EQ(StaticValues::keyNumber, 5);
    EXPECT_NE(log_.find("\"l1\""), std::string::npos);
    EXPECT_NE(log_.find("\"l3\""), std::string::npos);
    // Nothing was overwritten by the fall-back.
    EXPECT_EQ(Stored("l1"), "12x");
    EXPECT_EQ(db().Query("select c from G where a=90").at(0).at(0), "zz");
}

TEST_F(StaticValuesTest, TheDataVersionIsNotPartOfTheState) {
    SetNow({2000, 1, 1, 0, 0, 0});
    EXPECT_EQ(StaticValues::GetVersion(), 0);
    StaticValues::SetVersion(11);
    StaticValues::UpdateData("zz9", "whatever");
    StaticValues::LoadData();
    EXPECT_EQ(StaticValues::GetVersion(), 11);
    // The row can be read by key after the load; the second argument comes back only when there is
    // no row, as for "nokey".
    EXPECT_EQ(StaticValues::GetString("zz9", "d"), "whatever");
    EXPECT_EQ(StaticValues::GetString("nokey", "d"), "d");
}

// The level rises when the experience exceeds level x 1000, and that amount is then taken off. At
// level 1, 600 + 500 = 1100 leaves 100, while exactly 1000 does not raise it. 5000 raises one
// level and leaves 4000, although level 2 needs only more than 2000.
TEST_F(StaticValuesTest, ExperienceRaisesTheLevelByOneAtMost) {
    SetNow({2000, 1, 1, 0, 0, 0});
    struct Case {
        int level, xp, gain;
        bool up;
        int levelAfter, xpAfter;
    };
    // In the row with level 3000000 the threshold is 3,000,000,000. In 32 bits it would wrap to a
    // negative number, and 10 points would wrongly count as enough.
    const Case cases[] = {{1, 400, 500, false, 1, 900},
                          {1, 600, 500, true, 2, 100},
                          {1, 0, 1000, false, 1, 1000},
                          {1, 0, 1001, true, 2, 1},
                          // A level from the server so high that level x 1000 is past 2^31.
                          {3000000, 0, 10, false, 3000000, 10},
                          {1, 0, 5000, true, 2, 4000}};
    for (const Case& c : cases) {
        StaticValues::UpdateData("b5", std::to_string(c.level));
        StaticValues::UpdateData("b6", std::to_string(c.xp));
        EXPECT_EQ(StaticValues::IncreaseXpNumber(c.gain), c.up);
        EXPECT_EQ(Stored("b5"), std::to_string(c.levelAfter));
        EXPECT_EQ(Stored("b6"), std::to_string(c.xpAfter));
    }
    // The left-over experience raises the next level on the next call.
    EXPECT_TRUE(StaticValues::IncreaseXpNumber(0));
    EXPECT_EQ(StaticValues::level, 3);
    EXPECT_EQ(StaticValues::xp, 2000);
}

TEST_F(StaticValuesTest, EarlierSchemeSettersStoreUnderTheirOldKeys) {
    SetNow({2000, 1, 1, 0, 0, 0});
    StaticValues::silverCoinNo = 100;
    StaticValues::totalSpendedSilverCoin = 10;
    // 100 to 150 is a gain, so the amount spent is not stored and "b8" has no row yet.
    StaticValues::SetSilverCoinNumber2(150, true);
    EXPECT_EQ(Stored("b7"), "150");
    EXPECT_EQ(Stored("b8"), "<none>");
    // 150 to 120 spends 30, which is added to the 10 set above.
    StaticValues::SetSilverCoinNumber2(120, true);
    EXPECT_EQ(Stored("b8"), "40");
    StaticValues::keyNumber = 9;
    // 9 to 4 spends 5, counted under "b11".
    StaticValues::SetKeyNumber2(4, true);
    EXPECT_EQ(Stored("b10"), "4");
    EXPECT_EQ(Stored("b11"), "5");
    StaticValues::SetTotalCoinForUpgradeCar(321);
    // Cleared in memory so that the 321 below can only come from the row.
    StaticValues::totalCoinForUpgradeCar = 0;
    StaticValues::LoadData();
    EXPECT_EQ(StaticValues::totalCoinForUpgradeCar, 321);
    EXPECT_EQ(StaticValues::oldKeyNumber, 4);
}

TEST(StaticValuesQueries, SceneNamesModeNamesAndDistances) {
    auto savedMap = StaticValues::mapName;
    StaticValues::mapName = SceneLoading::Map::map2;
    StaticValues::light = SceneLoading::Light::night;
    StaticValues::weather = SceneLoading::Weather::normal;
    EXPECT_EQ(StaticValues::GetSceneName(), "map2-night-normal");
    StaticValues::light = SceneLoading::Light::random;
    EXPECT_EQ(StaticValues::GetSceneName(), "map2-random-normal");
    StaticValues::mapName = savedMap;
    StaticValues::light = SceneLoading::Light::random;
    StaticValues::weather = SceneLoading::Weather::random;

    EXPECT_EQ(StaticValues::GetGameModeName(2), "بی پایان");
    EXPECT_EQ(StaticValues::GetGameModeDirectionName(1), "دو طرفه");

    // A fixed seed makes the 500 draws repeatable; both ends of the range, 1 and 7, are allowed.
    engine::Random::InitState(7);
    for (int i = 0; i < 500; ++i) {
        int m = StaticValues::GetRandomGameMode();
        EXPECT_GE(m, 1);
        EXPECT_LE(m, 7);
    }

    StaticValues::GameModeScore s;
    // A tie between the directions must still give the shared value.
    s.oneWay.maxDistance = 3;
    s.twoWay.maxDistance = 3;
    EXPECT_EQ(s.GetMaxDistance(), 3);
    float savedToday = StaticValues::maxTodayDistance;
    StaticValues::maxTodayDistance = 2.5f;
    // The field counts in thousands: 2.5 comes back as 2500.
    EXPECT_FLOAT_EQ(StaticValues::GetMaxDistance(), 2500);
    EXPECT_FLOAT_EQ(StaticValues::GetMaxTodayDistance(), 2500);
    StaticValues::maxTodayDistance = savedToday;
}

TEST(StaticValuesQueries, ValidStringReplacesEverySeparator) {
    EXPECT_EQ(StaticValues::GetValidString("a*b#c|d~e"), "a.b+c!d-e");
    // The separators are ASCII, which cannot occur inside a multi-byte UTF-8 character, so Persian
    // text passes unchanged.
    EXPECT_EQ(StaticValues::GetValidString("نام بازیکن"), "نام بازیکن");
    // A player's text cannot end a field or a command.
    EXPECT_EQ(StaticValues::GetValidString("Ali,UpdateGold,9999&"), "Ali.UpdateGold.9999+");
}

TEST_F(StaticValuesTest, TheRecordToBeatFollowsTheModeAndTheCareerStage) {
    // Infinity stands for "no record to beat", which no score can pass.
    const float inf = std::numeric_limits<float>::infinity();
    StaticValues::endlessScore.twoWay.maxScore = 777;
    StaticValues::gameMode = StaticValues::GameMode::endless;
    StaticValues::gameModeDirection = StaticValues::GameModeDirection::twoWay;
    EXPECT_EQ(StaticValues::GetLastMaxRecord(), 777);
    StaticValues::gameMode = StaticValues::GameMode::freeRide;
    EXPECT_EQ(StaticValues::GetLastMaxRecord(), inf);

    StaticValues::gameMode = StaticValues::GameMode::career;
    EXPECT_EQ(StaticValues::GetLastMaxRecord(), inf);  // no active stage
    std::optional<SharedMenuData::CareerStageState> st;
    // Captures st by reference, so the assignments below change what the next GetLastMaxRecord
    // call sees.
    SharedMenuData::port().activeCareerState = [&] { return st; };
    EXPECT_EQ(StaticValues::GetLastMaxRecord(), inf);  // the career reports no active stage
    st = SharedMenuData::CareerStageState{2, 0, 50};
    EXPECT_EQ(StaticValues::GetLastMaxRecord(), 0);
    st = SharedMenuData::CareerStageState{1, 1, 50};
    EXPECT_EQ(StaticValues::GetLastMaxRecord(), inf);
    st = SharedMenuData::CareerStageState{3, 2, 50};
    EXPECT_EQ(StaticValues::GetLastMaxRecord(), 50);
}

TEST_F(StaticValuesTest, ANewDayClearsTheDaysBestsOnLoad) {
    SetNow({2025, 6, 2, 9, 0, 0});
    // Only some nine hours before the set time, but on the previous calendar day; the day decides,
    // not the hours passed.
    StaticValues::UpdateData("n1", "2025-06-01T23:59:00");
    StaticValues::UpdateData("n2", "900");
    StaticValues::UpdateData("n6", "4.5");
    StaticValues::LoadData();
    EXPECT_EQ(StaticValues::endlessScore.oneWay.maxTodayScore, 0);
    // The clearing reaches the row as well as the field, or the next load would bring 900 back.
    EXPECT_EQ(Stored("n2"), "0");
    EXPECT_EQ(Stored("n5"), "0");  // inserted though it had no row
    EXPECT_EQ(Stored("n6"), "0");

    // One minute past midnight on the current day, so the 900 stays.
    StaticValues::UpdateData("n1", "2025-06-02T00:01:00");
    StaticValues::UpdateData("n2", "900");
    StaticValues::LoadData();
    EXPECT_EQ(StaticValues::endlessScore.oneWay.maxTodayScore, 900);
}
