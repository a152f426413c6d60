/*
 * Runs the ExecDbQuery functions against a temporary SQLite database and checks both what they
 * return and what they leave in the tables. Most tests seed rows through db(), call the function,
 * then read back through ExecDbQuery, through db().Clear for the unscrambled text, or through
 * db().Query for the cell as stored. Texts wrapped in Plain are given in clear and stored
 * scrambled, so a test that compares cells as stored also notices a rewrite that reads the same.
 * Functions that work on the car on show get its id from hooks on ExecDbQuery::port(), which a
 * test sets before calling them. Failures are expected as DbException, often followed by a check
 * that the tables did not change.
 */
#include "game/data/ExecDbQuery.h"

#include <gtest/gtest.h>

#include "engine/app/Debug.h"
#include "engine/app/Settings.h"
#include "engine/core/Utf16.h"
#include "game/data/DbException.h"
#include "game/data/Security.h"
#include "tests/support/GameStateFixture.h"

using testdb::Plain;
using testdb::TempDatabase;

namespace {

class ExecDbQueryTest : public teststate::GameStateFixture {
protected:

    std::string Value(const std::string& table, const std::string& key) {
        return ExecDbQuery::GetString(table, key, "<none>");
    }
};

}  // namespace

// ------------------------------------------------------------------ key-value tables

TEST_F(ExecDbQueryTest, KeysMatchOnlyKeysOfTheSameLength) {
    // "b10" goes in before "b1" and with the lower id, so a lookup that matched by prefix would
    // meet the wrong row first.
    db().Insert("G", {5LL, Plain("b10"), Plain("ten")});
    db().Insert("G", {6LL, Plain("b1"), Plain("one")});
    db().Insert("G", {7LL, Plain("l1"), Plain("L1")});
    EXPECT_EQ(Value("G", "b1"), "one");
    EXPECT_EQ(Value("G", "b10"), "ten");
    EXPECT_EQ(Value("G", "l"), "<none>");
    // UpdateData2 has to find its row as exactly as the reads do: "b1" changes while "b10" keeps
    // "ten".
    ExecDbQuery::UpdateData2("b1", "uno");
    EXPECT_EQ(Value("G", "b1"), "uno");
    EXPECT_EQ(Value("G", "b10"), "ten");
    ExecDbQuery::UpdateData2("l", "new");  // a new row, not l1's
    EXPECT_EQ(Value("G", "l1"), "L1");
    EXPECT_EQ(Value("G", "l"), "new");
}

TEST_F(ExecDbQueryTest, StoringAnExistingKeyChangesOnlyItsValue) {
    db().Insert("G", {3LL, Plain("a1"), Plain("1")});
    // The key cell is kept as stored, not as clear text, so an update that scrambled the key again
    // into another form would be noticed even though it still read "a1".
    const std::string keyBefore = db().Query("select b from G where a=3")[0][0];
    ExecDbQuery::InsertOrUpdateStaticValues("a1", "2");
    EXPECT_EQ(db().Count("G"), 1);
    EXPECT_EQ(db().Query("select b from G where a=3")[0][0], keyBefore);
    EXPECT_EQ(db().Clear("select c from G where a=3"), "2");
}

TEST_F(ExecDbQueryTest, NewKeysTakeTheLargestIdPlusOneStartingAtOne) {
    // With no rows the largest id counts as 0, so the first key gets id 1.
    ExecDbQuery::InsertOrUpdateStaticValues("first", "x");
    EXPECT_EQ(db().Query("select a from G")[0][0], "1");
    // Ids follow the largest one, not the row count: after 1 and 40 the next key gets 41, and the
    // gap between them stays unfilled.
    db().Insert("G", {40LL, Plain("far"), Plain("y")});
    ExecDbQuery::InsertOrUpdateStaticValues("next", "z");
    EXPECT_EQ(db().Clear("select b from G where a=41"), "next");
    EXPECT_EQ(ExecDbQuery::GetLastTableId("G"), 41);
    // An empty table gives 0 rather than an error, which is what makes the first id 1.
    EXPECT_EQ(ExecDbQuery::GetLastTableId("B"), 0);
    // The argument has to be a bare table name; a text that carries a second statement raises.
    EXPECT_THROW(ExecDbQuery::GetLastTableId("G; drop table A"), DbException);
}

TEST_F(ExecDbQueryTest, ANewKeyAfterTheLargestWholeNumberIdIsNotWrappedBelowIt) {
    // 2147483647 is the largest 32-bit signed number. Adding one in 32 bits would wrap to
    // -2147483648, and the new row would then sort below all the others; the expected id is
    // 2147483648.
    db().Insert("G", {2147483647LL, Plain("top"), Plain("1")});  // e.g. set by a server statement
    ExecDbQuery::InsertOrUpdateStaticValues("next", "2");
    EXPECT_EQ(db().Query("select max(a) from G")[0][0], "2147483648");
    EXPECT_EQ(Value("G", "next"), "2");
    // Past the whole-number range the largest id no longer reads: the next new key is refused.
    EXPECT_THROW(ExecDbQuery::InsertOrUpdateStaticValues("more", "3"), DbException);
    // Still the two rows from before: the refused key left nothing behind.
    EXPECT_EQ(db().Count("G"), 2);
}

TEST_F(ExecDbQueryTest, OddTextsAreStoredAndReadBackUnchanged) {
    std::u16string wrapUnits;  // clear units whose shifted unit wraps to NUL and past 65,535
    // Builds one unit for each character k of the test key such that unit plus k is exactly
    // 0x10000, which is 0 in 16 bits. For a key character of value 65 the unit is 0xFFBF, and
    // 0xFFBF + 0x41 = 0x10000. Scrambled text can therefore hold NUL units, which must not cut it
    // short.
    for (char k : std::string(TempDatabase::kTestKey)) wrapUnits.push_back(char16_t(0x10000 - k));
    wrapUnits.push_back(char16_t(0xFFFF));
    const std::string texts[] = {
        "O'Reilly's car",
        "x'); DELETE FROM G; --",
        "\xD8\xB1\xD8\xA7\xD9\x86\xD9\x86\xD8\xAF\xD9\x87 \xD8\xA8\xD8\xB1\xD8\xAA\xD8\xB1",
        engine::ToUtf8(wrapUnits),
        engine::ToUtf8(std::u16string(1, char16_t(0xD7B0))),  // shifts into the surrogates
        std::string("a\0b", 3),
        "",
    };
    int n = 0;
    for (const auto& t : texts) {
        // n goes up here, so the number printed by a failing check is one higher than the one in
        // the key: the text under "k0" reports 1.
        const std::string key = "k" + std::to_string(n++);
        // Mission values land in H and career values in I, so each text is tried once as a value
        // and once as a key.
        ExecDbQuery::InsertOrUpdateMission(key, t);
        EXPECT_EQ(Value("H", key), t) << n;
        // The text as a key finds its own row too, and only that one.
        ExecDbQuery::InsertOrUpdateCareer(t, key);
        EXPECT_EQ(Value("I", t), key) << n;
    }
    EXPECT_EQ(db().Count("H"), 7);
    // Seven different keys must give seven rows, the empty text included. Fewer would mean that
    // one text, used as a key, had met the row of another and overwritten it.
    EXPECT_EQ(db().Count("I"), 7);
    EXPECT_EQ(db().Count("A"), 0);
}

TEST_F(ExecDbQueryTest, KeysWhoseMiddleHoldsNulsDoNotMeetLongerKeys) {
    // The single unit shifts to 0, so the scrambled middle of the short key is one NUL, and that
    // of the long key starts with the same NUL. A comparison that stopped at NUL would take the
    // two for equal.
    std::u16string wrap(1, char16_t(0x10000 - TempDatabase::kTestKey[0]));  // middle unit 0
    const std::string shortKey = engine::ToUtf8(wrap);
    const std::string longKey = engine::ToUtf8(wrap + u"zz");
    // The long key is stored first, so the lookup of the short one has a wrong row it could meet.
    ExecDbQuery::InsertOrUpdateCareer(longKey, "long");
    EXPECT_EQ(Value("I", shortKey), "<none>");
    ExecDbQuery::InsertOrUpdateCareer(shortKey, "short");
    EXPECT_EQ(Value("I", shortKey), "short");
    EXPECT_EQ(Value("I", longKey), "long");
}

TEST_F(ExecDbQueryTest, UpdateRequestsRunTogetherOrNotAtAll) {
    db().Insert("G", {1LL, Plain("b1"), Plain("1")});
    db().Insert("G", {2LL, Plain("b2"), Plain("2")});
    // A request whose key has no row is not a failure: it matches nothing, and the requests around
    // it still take effect.
    ExecDbQuery::BatchUpdateData({ExecDbQuery::CreateUpdateRequest("b1", "one"),
                                  ExecDbQuery::CreateUpdateRequest("nokey", "x"),
                                  ExecDbQuery::CreateUpdateRequest("b2", "two")});
    EXPECT_EQ(Value("G", "b1"), "one");
    EXPECT_EQ(Value("G", "b2"), "two");
    EXPECT_EQ(db().Count("G"), 2);  // the request for a key without a row changed nothing
    // The first request is valid by itself, but the second names a table that does not exist. The
    // whole batch is undone, so b1 stays "one" and never shows "uno".
    EXPECT_THROW(ExecDbQuery::BatchUpdateData({ExecDbQuery::CreateUpdateRequest("b1", "uno"),
                                               DbStatement("update NoTable set c=1")}),
                 DbException);
    EXPECT_EQ(Value("G", "b1"), "one");
}

TEST_F(ExecDbQueryTest, VersionDefaultsToZeroAndAnUnreadableOneRaises) {
    EXPECT_EQ(ExecDbQuery::GetVersion(), 0);
    ExecDbQuery::SetVersion(7);
    EXPECT_EQ(ExecDbQuery::GetVersion(), 7);
    // The version is an ordinary row of G under the key a7, so this overwrites it with a text that
    // is no number. Only a missing row counts as 0; an unreadable one raises instead of passing
    // for a fresh database.
    ExecDbQuery::UpdateData2("a7", "seven");
    EXPECT_THROW(ExecDbQuery::GetVersion(), DbException);
}

TEST_F(ExecDbQueryTest, EraseMissionDataEmptiesMissionProgressOnly) {
    ExecDbQuery::InsertOrUpdateMission("m1_completed", "True");
    ExecDbQuery::InsertOrUpdateCareer("c1_light", "2");
    ExecDbQuery::EraseMissionData();
    EXPECT_EQ(Value("H", "m1_completed"), "<none>");
    EXPECT_EQ(Value("I", "c1_light"), "2");
}

TEST_F(ExecDbQueryTest, StaticValuesComeBackScrambled) {
    db().Insert("G", {1LL, Plain("a3"), Plain("True")});
    // Each row holds the key at index 0 and the value at index 1, without the id, and both are
    // still scrambled: the caller has to decrypt them.
    auto rows = ExecDbQuery::LoadStaticValuesData();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(Security::Decrypt(rows[0][0].ToString()), "a3");
    EXPECT_EQ(Security::Decrypt(rows[0][1].ToString()), "True");
}

// Uses a plain TEST because the fixture would supply a database. Even GetString raises here: its
// default stands in for a missing row, not for a missing database.
TEST(ExecDbQueryRefused, StatementsOnAMissingDatabaseRaise) {
    TempDatabase none(false);
    ExecDbQuery::Init();
    EXPECT_THROW(ExecDbQuery::GetString("G", "a1", "d"), DbException);
    EXPECT_THROW(ExecDbQuery::UpdateData2("a1", "x"), DbException);
}

// ------------------------------------------------------------------ cars

TEST_F(ExecDbQueryTest, EquipCarSelectsOneCarAndAMissingIdChangesNothing) {
    // The last two arguments are the bought flag and the selected flag.
    db().InsertCar(1, "Maker", "One", "true", "true");
    db().InsertCar(2, "Maker", "Two", "false", "false");
    db().InsertCar(3, "Maker", "Three", "True", "True");  // not the stored form: not selected
    ExecDbQuery::EquipCar(2);
    EXPECT_EQ(ExecDbQuery::GetSelectedCarId(), 2);
    EXPECT_EQ(db().Clear("select t from A where a=1"), "false");
    // "True" does not count as selected, so equipping another car leaves this cell as it was.
    EXPECT_EQ(db().Clear("select t from A where a=3"), "True");
    // Car 2 was stored with "false" here; equipping sets this flag along with the selected one.
    EXPECT_EQ(db().Clear("select s from A where a=2"), "true");
    // Equipping the car already selected must not clear its flag after setting it, or no car would
    // be left selected.
    ExecDbQuery::EquipCar(2);
    EXPECT_EQ(ExecDbQuery::GetSelectedCarId(), 2);
    // An id without a row must not deselect the current car, since GetSelectedCarId raises when it
    // finds none.
    ExecDbQuery::EquipCar(99);
    EXPECT_EQ(ExecDbQuery::GetSelectedCarId(), 2);
    db().Exec("delete from A");
    EXPECT_THROW(ExecDbQuery::GetSelectedCarId(), DbException);
}

TEST_F(ExecDbQueryTest, OwnedCountsTakeEitherCaseOfTheFlag) {
    db().InsertCar(1, "M", "A", "true", "true");
    db().InsertCar(2, "M", "B", "True", "false");
    db().InsertCar(3, "M", "C", "false", "false");
    db().InsertCar(4, "M", "D", "False", "false");
    EXPECT_EQ(ExecDbQuery::GetOwnedCarNumber(), 2);
    EXPECT_TRUE(ExecDbQuery::IsCarBought(1));
    EXPECT_TRUE(ExecDbQuery::IsCarBought(2));
    EXPECT_FALSE(ExecDbQuery::IsCarBought(3));
    EXPECT_FALSE(ExecDbQuery::IsCarBought(4));
    // A car without a row counts as not bought; this is not an error.
    EXPECT_FALSE(ExecDbQuery::IsCarBought(5));
    auto ids = ExecDbQuery::GetCarListId();
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4}));
    auto row = ExecDbQuery::LoadCar(2);
    ASSERT_EQ(row.size(), 1u);
    // LoadCar returns the whole row, and its callers pick cells by position, such as the name at
    // index 4. A missing car gives an empty result, not an exception.
    EXPECT_EQ(row[0].size(), 27u);
    EXPECT_EQ(Security::Decrypt(row[0][4].ToString()), "B");
    EXPECT_TRUE(ExecDbQuery::LoadCar(50).empty());
}

// A race saves its odometer at each pause, replay, garage and finish with the distance so far:
// each save writes the odometer from the race's start plus that distance (stored 10, saves of
// 3 then 5 store 15), so saving twice changes nothing.
TEST_F(ExecDbQueryTest, EverySaveOfARaceWritesTheStartOdometerPlusTheDistance) {
    db().InsertCar(1, "M", "A", "true", "true", "10");
    float inMemory = 10;
    ExecDbQuery::port().selectedCarIdHook = [] { return 1; };
    // The start odometer comes from memory, not from the table. Adding to the stored value would
    // turn the three saves into 10 + 3 + 5 + 5 = 23 instead of 15.
    ExecDbQuery::port().selectedCarOdometerHook = [&] { return inMemory; };
    for (float soFar : {3.0f, 5.0f, 5.0f}) ExecDbQuery::UpdateCarODO(soFar);
    EXPECT_EQ(db().Clear("select v from A where a=1"), "15");
    // A smaller distance than the last one lowers the stored value to 10 + 0.25, which shows that
    // earlier saves play no part.
    ExecDbQuery::UpdateCarODO(0.25f);
    EXPECT_EQ(db().Clear("select v from A where a=1"), "10.25");
    EXPECT_EQ(inMemory, 10);
    // Without this hook there is no id for the car on show, so the save raises rather than
    // choosing a row.
    ExecDbQuery::port().selectedCarIdHook = nullptr;
    EXPECT_THROW(ExecDbQuery::UpdateCarODO(1.0f), DbException);
}

TEST_F(ExecDbQueryTest, CarCellWritersStoreScrambledTextsAndPlainIds) {
    db().InsertCar(1, "Korv", "131 SE", "true", "true");
    // Tyre and spoiler names are stored in full, as maker, name and part joined by spaces, here
    // "Korv 131 SE Tire3". The CarRow supplies the first two; the decal below is stored just as
    // given.
    ExecDbQuery::ChangeTire("Tire3", CarRow{1, "Korv", "131 SE"});
    ExecDbQuery::ChangeSpoiler("Spoiler2", CarRow{1, "Korv", "131 SE"});
    ExecDbQuery::ChangeDecal("flames", 1);
    ExecDbQuery::ChangeCarHeight(0.125f, 1);
    ExecDbQuery::SubmitPlate("12'ب'34", 1);
    ExecDbQuery::UpdateIntriorColorId(1, "5-3-4");
    ExecDbQuery::UpdateCarColor(8, 1);
    ExecDbQuery::UpdateWindowColor(9, 1);
    ExecDbQuery::ApplyUnlockCarNow(1);
    EXPECT_EQ(db().Clear("select i from A"), "Korv 131 SE Tire3");
    EXPECT_EQ(db().Clear("select g from A"), "Korv 131 SE Spoiler2");
    EXPECT_EQ(db().Clear("select h from A"), "flames");
    EXPECT_EQ(db().Clear("select k from A"), "0.125");
    EXPECT_EQ(db().Clear("select j from A"), "12'ب'34");
    EXPECT_EQ(db().Clear("select a1 from A"), "5-3-4");
    EXPECT_EQ(db().Clear("select z from A"), "True");
    // The two colour ids are read without unscrambling, and typeof shows that the first is a real
    // integer and not a digit text.
    EXPECT_EQ(db().Query("select b, c, typeof(b) from A")[0],
              (std::vector<std::string>{"8", "9", "integer"}));
}

// ------------------------------------------------------------------ upgrades

TEST_F(ExecDbQueryTest, UpgradeRowsAndRunningUpgrades) {
    db().InsertCar(1, "M", "A", "true", "true");
    // Rows 1 and 2 belong to car 1, rows 3 and 4 to car 2. Row 3 gets "false", which differs from
    // the stored form "False" only in its first letter.
    for (long long id = 1; id <= 4; ++id)
        db().Insert("B", {id, id <= 2 ? 1LL : 2LL, std::to_string(id - 1), Plain("0"), Plain("1.5"),
                        Plain("100"), Plain("5"), Plain("2024-01-01 10:00:00"),
                        id == 3 ? Plain("false") : Plain("True"), Plain("0.1")});
    UpgradeRow u;
    u.id = 2;
    u.upgradeLevel = 3;
    u.silverCost = 450;
    u.upTime = "2024-05-06 07:08:09";
    u.isUpgraded = false;
    // The row is chosen by u.id alone, and the bool is written as "False" with a capital, the form
    // GetUnsettedUpgradesId searches for.
    ExecDbQuery::UpdateUpgrade(u);
    auto row = ExecDbQuery::LoadUpgradeById(2);
    ASSERT_EQ(row.size(), 1u);
    ASSERT_EQ(row[0].size(), 10u);
    EXPECT_EQ(Security::Decrypt(row[0][3].ToString()), "3");
    EXPECT_EQ(Security::Decrypt(row[0][5].ToString()), "450");
    EXPECT_EQ(Security::Decrypt(row[0][7].ToString()), "2024-05-06 07:08:09");
    EXPECT_EQ(Security::Decrypt(row[0][8].ToString()), "False");
    auto running = ExecDbQuery::GetUnsettedUpgradesId();
    // The one just set; "false" is not the form an upgrade under way is stored in.
    ASSERT_EQ(running.size(), 1u);
    EXPECT_EQ(running[0][0].ToInt32(), 2);
    EXPECT_TRUE(ExecDbQuery::LoadUpgradeById(40).empty());

    EXPECT_EQ(ExecDbQuery::GetCarUpgrades(2).size(), 2u);
    // Here 0 is taken as a car id like any other, and no upgrade belongs to it.
    EXPECT_TRUE(ExecDbQuery::GetCarUpgrades(0).empty());
    ExecDbQuery::port().selectedCarIdHook = [] { return 1; };
    // LoadCarUpgrade, unlike GetCarUpgrades, takes 0 and -1 to mean the car on show, which the
    // hook says is car 1. A positive id names the car itself: 2 gives the rows starting at id 3.
    EXPECT_EQ(ExecDbQuery::LoadCarUpgrade(0).size(), 2u);
    EXPECT_EQ(ExecDbQuery::LoadCarUpgrade(-1)[0][0].ToInt32(), 1);
    EXPECT_EQ(ExecDbQuery::LoadCarUpgrade(2)[0][0].ToInt32(), 3);
}

// ------------------------------------------------------------------ parts and colours

namespace {
// Rows of E, F and D start with id, car id, colour id and name, and hold the bought and selected
// flags in f and g. D adds a flag that says whether the decal can be painted. The last value in C
// is the position in the colour list.
void SeedParts(const TempDatabase& db) {
    // Rims of car 1: "Tire10" is stored before "Tire1", so a lookup that met longer names
    // would take the wrong row.
    db.Insert("E", {1LL, 1LL, 3LL, Plain("Mk Md Tire10"), Plain(""), Plain("false"), Plain("false")});
    db.Insert("E", {2LL, 1LL, 4LL, Plain("Mk Md Tire1"), Plain(""), Plain("true"), Plain("true")});
    db.Insert("E", {3LL, 1LL, 5LL, Plain("Mk Md Tire2"), Plain(""), Plain("false"), Plain("false")});
    db.Insert("E", {4LL, 2LL, 6LL, Plain("Mk Other Tire1"), Plain(""), Plain("true"), Plain("true")});
    db.Insert("F", {1LL, 1LL, 0LL, Plain("Mk Md Spoiler1"), Plain(""), Plain("true"), Plain("true")});
    db.Insert("F", {2LL, 1LL, 7LL, Plain("Mk Md Spoiler2"), Plain(""), Plain("false"), Plain("false")});
    db.Insert("D", {1LL, 1LL, 1LL, Plain("none"), Plain(""), Plain("true"), Plain("true"), Plain("False"), Plain("0")});
    db.Insert("D", {2LL, 1LL, 2LL, Plain("stripe"), Plain(""), Plain("false"), Plain("false"), Plain("True"), Plain("5")});
    // "stripes" begins with the name of the decal before it, and car 2 has a "stripe" of its own,
    // so a decal lookup needs both the exact name and the car.
    db.Insert("D", {3LL, 1LL, 2LL, Plain("stripes"), Plain(""), Plain("false"), Plain("false"), Plain("False"), Plain("7")});
    db.Insert("D", {4LL, 2LL, 2LL, Plain("stripe"), Plain(""), Plain("false"), Plain("false"), Plain("True"), Plain("5")});
    db.Insert("C", {1LL, Plain("255"), Plain("0"), Plain("0"), 3LL});
    db.Insert("C", {2LL, Plain("0"), Plain("255"), Plain("0"), 1LL});
    db.Insert("C", {3LL, Plain("0"), Plain("0"), Plain("255"), 2LL});
}
}  // namespace

TEST_F(ExecDbQueryTest, NameLookupsDoNotMeetLongerNames) {
    SeedParts(db());
    EXPECT_EQ(ExecDbQuery::LoadRimByTireName("Mk Md Tire1")[0].ToInt32(), 2);
    EXPECT_EQ(ExecDbQuery::LoadRimByTireName("Mk Other Tire1")[0].ToInt32(), 4);
    EXPECT_EQ(ExecDbQuery::GetRimColorId(1, "Mk Md Tire1"), 4);
    EXPECT_EQ(ExecDbQuery::GetRimColorId(1, "Mk Md Tire10"), 3);
    // 0 is a colour id that can really be stored, so it cannot also mean "not found"; lookups by
    // name raise for that instead.
    EXPECT_EQ(ExecDbQuery::GetSpoilerColorId(1, "Mk Md Spoiler1"), 0);
    EXPECT_EQ(ExecDbQuery::GetDecalColorId(1, "stripe"), 2);
    EXPECT_EQ(ExecDbQuery::LoadDecalByName("stripe", 1)[0].ToInt32(), 2);
    EXPECT_EQ(ExecDbQuery::LoadDecalByName("stripe", 2)[0].ToInt32(), 4);
    EXPECT_EQ(ExecDbQuery::LoadSpoilerByName("Mk Md Spoiler2").size(), 7u);
    // The start of three stored names, yet equal to none, so it raises.
    EXPECT_THROW(ExecDbQuery::LoadRimByTireName("Mk Md Tire"), DbException);
    // "none" exists, but only for car 1.
    EXPECT_THROW(ExecDbQuery::GetDecalColorId(2, "none"), DbException);
    EXPECT_THROW(ExecDbQuery::LoadSpoilerByName("x"), DbException);
}

TEST_F(ExecDbQueryTest, SubmitRimSelectsOneRimOfTheCarOnly) {
    SeedParts(db());
    ExecDbQuery::SubmitRim(1, 3);
    // Gives "bought/selected" for one rim, so both flags are compared in a single check.
    auto flags = [&](int id) {
        return db().Clear("select f from E where a=" + std::to_string(id)) + "/" +
               db().Clear("select g from E where a=" + std::to_string(id));
    };
    EXPECT_EQ(flags(1), "false/false");
    // The rim that was fitted before loses only its selected flag and stays bought; the newly
    // fitted one gets both.
    EXPECT_EQ(flags(2), "true/false");
    EXPECT_EQ(flags(3), "true/true");
    EXPECT_EQ(flags(4), "true/true");  // another car's rim
    ExecDbQuery::SubmitRim(1, 3);
    EXPECT_EQ(flags(3), "true/true");
    ExecDbQuery::SubmitRim(1, 99);  // no such rim: nothing changes
    EXPECT_EQ(flags(3), "true/true");
    // Decals and spoilers follow the same rule as rims: the old one is deselected, the new one
    // selected.
    ExecDbQuery::SubmitDecal(1, 2);
    EXPECT_EQ(db().Clear("select g from D where a=1"), "false");
    EXPECT_EQ(db().Clear("select g from D where a=2"), "true");
    ExecDbQuery::SubmitSpoiler(1, 2);
    EXPECT_EQ(db().Clear("select g from F where a=1"), "false");
    EXPECT_EQ(db().Clear("select f from F where a=2"), "true");
}

// Each flag search finds the one form its flag is stored in; the other first letter is not
// that flag (only the owned counts take both).
TEST_F(ExecDbQueryTest, FlagSearchesAreExact) {
    for (const char* form : {"true", "True", "TRUE"}) {
        SCOPED_TRACE(form);
        // Each pass starts from empty tables, because the ids used below are the same for all
        // three forms.
        db().Exec("delete from A; delete from B; delete from D");
        db().InsertCar(1, "M", "A", form, form);
        const bool stored = std::string(form) == "true";
        if (stored) EXPECT_EQ(ExecDbQuery::GetSelectedCarId(), 1);
        else EXPECT_THROW(ExecDbQuery::GetSelectedCarId(), DbException);
        // The owned count accepts "true" and "True", but it does not ignore case altogether:
        // "TRUE" counts as not owned.
        EXPECT_EQ(ExecDbQuery::GetOwnedCarNumber(), std::string(form) == "TRUE" ? 0 : 1);

        // An upgrade under way is stored as "False", so only the pass with "True" seeds a row that
        // the search should find.
        db().Insert("B", {1LL, 1LL, Plain("0"), Plain("0"), Plain("1"), Plain("1"), Plain("5"),
                          Plain(""), Plain(std::string(form) == "True" ? "False" : "false"),
                          Plain("0")});
        EXPECT_EQ(ExecDbQuery::GetUnsettedUpgradesId().size(), std::string(form) == "True" ? 1u : 0u);

        db().Insert("D", {1LL, 1LL, 2LL, Plain("x"), Plain(""), Plain("false"), Plain("false"),
                          Plain(form), Plain("0")});
        // The last argument is the decal to leave out. No decal has id 5, so the flag alone
        // decides whether colour 2 becomes 9.
        ExecDbQuery::UpdateDecalColor(9, 1, 5);
        EXPECT_EQ(db().Query("select c from D")[0][0], std::string(form) == "True" ? "9" : "2");
    }
}

TEST_F(ExecDbQueryTest, PaintingLeavesOutTheNamedRowOtherCarsAndUncolourableDecals) {
    SeedParts(db());
    ExecDbQuery::UpdateDecalColor(9, 1, 1);
    EXPECT_EQ(db().Query("select c from D order by a")[0][0], "1");  // excluded
    EXPECT_EQ(db().Query("select c from D order by a")[1][0], "9");  // colourable
    EXPECT_EQ(db().Query("select c from D order by a")[2][0], "2");  // "False"
    EXPECT_EQ(db().Query("select c from D order by a")[3][0], "2");  // another car
    ExecDbQuery::UpdateRimColor(8, 1, 2);
    // Rims of car 1 are painted except rim 2, and rim 4 belongs to car 2, so 3,4,5,6 becomes
    // 8,4,8,6. The inner select puts the rows in id order before they are joined.
    EXPECT_EQ(db().Query("select group_concat(c) from (select c from E order by a)")[0][0],
              "8,4,8,6");
    ExecDbQuery::UpdateSpoilerColor(8, 1, 1);
    EXPECT_EQ(db().Query("select group_concat(c) from (select c from F order by a)")[0][0], "0,8");
}

TEST_F(ExecDbQueryTest, ColoursAndPartLists) {
    SeedParts(db());
    auto list = ExecDbQuery::GetColorsList();
    ASSERT_EQ(list.size(), 3u);
    // The list follows the last column of C, not the id: positions 3, 1, 2 for ids 1, 2, 3 give
    // the order 2, 3, 1.
    EXPECT_EQ(list[0][0].ToInt32(), 2);
    EXPECT_EQ(list[2][0].ToInt32(), 1);
    EXPECT_EQ(Security::Decrypt(ExecDbQuery::GetColorById(1)[0][1].ToString()), "255");
    EXPECT_EQ(ExecDbQuery::SetCarColor(3).size(), 1u);
    EXPECT_TRUE(ExecDbQuery::GetColorById(40).empty());
    EXPECT_EQ(ExecDbQuery::LoadRims(1).size(), 3u);
    EXPECT_EQ(ExecDbQuery::LoadSpoiler(1).size(), 2u);
    EXPECT_THROW(ExecDbQuery::LoadDecal(), DbException);  // no car on show yet
    // LoadDecal takes no car id and asks this hook instead; car 2 has one decal, car 1 has three.
    ExecDbQuery::port().selectedCarIdHook = [] { return 2; };
    EXPECT_EQ(ExecDbQuery::LoadDecal().size(), 1u);
}

// ------------------------------------------------------------------ outside statements

TEST_F(ExecDbQueryTest, ServerStatementsApplyWholeOrNotAtAll) {
    db().Insert("G", {1LL, Plain("b1"), Plain("1")});
    // Server statements run as written, so a value meant to be read back has to be scrambled
    // before it is put into the text.
    const std::string v = Security::Encrypt("server");
    // The empty text in the middle is passed over: it neither fails the list nor stops the insert
    // after it.
    ExecDbQuery::ExecuteServerQueries(
        {"update G set c='" + v + "' where a=1", "", "insert into H (b, c) values ('x', 'y')"});
    EXPECT_EQ(Value("G", "b1"), "server");
    EXPECT_EQ(db().Count("H"), 1);
    const std::string before = db().Query("select c from G")[0][0];
    // Each list starts with two statements that would succeed and change H and G, so anything left
    // after the third one fails would show. The first list fails on a missing table; the others
    // end in kinds of statement that are refused. With journal mode OFF, SQLite could not roll
    // back at all.
    const std::vector<std::vector<std::string>> failing = {
        {"delete from H", "update G set c='z'", "update NoTable set a=1"},
        {"delete from H", "update G set c='z'", "DROP TABLE B"},
        {"delete from H", "update G set c='z'", "PRAGMA journal_mode=OFF"},
        {"delete from H", "update G set c='z'", "ATTACH ':memory:' AS m"},
    };
    for (const auto& list : failing) {
        EXPECT_THROW(ExecDbQuery::ExecuteServerQueries(list), DbException) << list[2];
        EXPECT_EQ(db().Query("select c from G")[0][0], before) << list[2];
        EXPECT_EQ(db().Count("H"), 1) << list[2];
    }
    EXPECT_EQ(db().Query("select count(*) from sqlite_master where name='B'")[0][0], "1");
}

TEST_F(ExecDbQueryTest, MigrationRowsAndTheirVersionHoldTogether) {
    ExecDbQuery::SetVersion(2);
    // Both calls inside join the outer transaction and must not commit on their own. Otherwise the
    // car row or version 3 would outlive the throw, and a version kept without its rows would mark
    // the migration as done. The exception still reaches the caller after the rollback.
    EXPECT_THROW(ExecDbQuery::RunInTransaction([] {
        ExecDbQuery::ExecuteServerQueries({"insert into A (a, b, c) values (60, 1, 1)"});
        ExecDbQuery::SetVersion(3);
        throw DbException("migration failed after its rows");
    }),
                 DbException);
    EXPECT_EQ(db().Count("A"), 0);
    EXPECT_EQ(ExecDbQuery::GetVersion(), 2);
}

TEST_F(ExecDbQueryTest, RenameOfCarOneKeepsThePartNames) {
    db().InsertCar(1, "Korv", "Saba", "true", "true");
    // Car 1 gets the name "131 SE" whatever it was called before, but part names change only where
    // they contain the old name "Saba". The second run shows this: "Korv Other Tire1" stays as it
    // is.
    ExecDbQuery::ExecuteGameUpdate2();
    EXPECT_EQ(db().Clear("select e from A where a=1"), "131 SE");
    EXPECT_EQ(db().Clear("select g from A where a=1"), "Korv 131 SE Spoiler1");
    EXPECT_EQ(db().Clear("select i from A where a=1"), "Korv 131 SE Tire1");
    db().Exec("delete from A");
    db().InsertCar(1, "Korv", "Other", "true", "true");
    ExecDbQuery::ExecuteGameUpdate2();
    EXPECT_EQ(db().Clear("select e from A where a=1"), "131 SE");
    EXPECT_EQ(db().Clear("select i from A where a=1"), "Korv Other Tire1");
    db().Exec("delete from A");
    // Without car 1 there is nothing to rename, and the update raises instead of passing silently.
    EXPECT_THROW(ExecDbQuery::ExecuteGameUpdate2(), DbException);
}

TEST_F(ExecDbQueryTest, KeyPricesGoOnlyToCarsNotBought) {
    db().InsertCar(54, "M", "A", "true", "false");
    db().InsertCar(55, "M", "B", "false", "false");
    db().InsertCar(56, "M", "C", "false", "false");
    // Sets the flag to "True" beforehand, so that the update putting it back to "False" can be
    // seen.
    db().Exec("update A set z='" + Security::Encrypt("True") + "' where a=56");
    ExecDbQuery::ExecuteGameUpdate7();
    EXPECT_EQ(db().Clear("select y from A where a=54"), "0");
    EXPECT_EQ(db().Clear("select z from A where a=54"), "False");
    // Prices differ by car: 33 for car 55 and 34 for car 56, while the bought car 54 reads 0.
    EXPECT_EQ(db().Clear("select y from A where a=55"), "33");
    EXPECT_EQ(db().Clear("select y from A where a=56"), "34");
    EXPECT_EQ(db().Clear("select z from A where a=56"), "False");
}

TEST_F(ExecDbQueryTest, NoLogLineGivesAwayTheKey) {
    std::vector<std::string> lines;
    // The sink holds a reference to the local list, so it has to be taken off again before the
    // test returns.
    engine::Debug::SetSink([&](engine::Debug::Level, const std::string& l) { lines.push_back(l); });
    db().InsertCar(55, "M", "B", "false", "false");
    ExecDbQuery::LockCarWithId(55, 33);
    EXPECT_THROW(ExecDbQuery::ExecuteServerQueries({"DROP TABLE A"}), DbException);
    engine::Settings::Set("security.key", "");
    Security::Encrypt("x");
    engine::Debug::SetSink(nullptr);
    // Without this check the loop below would pass even if nothing had been logged.
    ASSERT_FALSE(lines.empty());
    const std::string key = TempDatabase::kTestKey;
    for (const auto& l : lines) {
        EXPECT_EQ(l.find(key), std::string::npos) << l;
        // Nor any scrambled cell, whose middle is the clear text shifted by the key.
        for (char16_t u : engine::ToUtf16(l)) EXPECT_LT(u, 0x80) << l;
    }
}
