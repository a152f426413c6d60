/*
 * Writes a car as one text of 17 separated fields, reads it back and checks that nothing changed
 * or that a bad text is refused. SetUp fills the database with two cars and their parts, Mine()
 * builds the car under test from those rows, and With() swaps one field of a good text so that a
 * refusal can be pinned on that field. The last two tests join the texts of owned cars into the
 * player's details and follow them into StaticValues and back out of storage.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "engine/core/TextSplit.h"
#include "game/core/Car.h"
#include "game/core/SharedMenuData.h"
#include "game/core/StaticValues.h"
#include "game/data/StoredKeys.h"
#include "game/social/GameDetailsManager.h"
#include "tests/support/GameStateFixture.h"

namespace {

// Both separators are taken from the manager, so the expected texts below follow it if they
// change.
const std::string kField = GameDetailsManager::kFieldSeparator;
const std::string kCar = GameDetailsManager::kCarSeparator;

// Car 5 with its own rims, spoilers and decals, and the colours 1 to 20.
class CarDescriptorTest : public teststate::GameStateFixture {
protected:
    void SetUp() override {
        GameStateFixture::SetUp();
        // Car 6 is there to supply parts that exist but belong to another car, and a second garage
        // entry. Part rows take their ids from the car, such as 51 and 52 for car 5 and 61 and 62
        // for car 6, so the two cars never collide in a table.
        for (long long id : {5LL, 6LL}) {
            const std::string model = id == 5 ? "Javanan" : "Roa";
            db().InsertCar(id, "Peykan", model, id == 5 ? "true" : "false", id == 5 ? "True" : "False", "120.5");
            const std::string car = "Peykan " + model;
            // Tire1 is the rim with both flags true, and it is the one that turns up in the
            // expected text, as field 6 with its colour 7 in field 14.
            db().Insert("E", {id * 10 + 1, id, 7LL, car + " Tire1", testdb::Plain("-"), testdb::Plain("true"),
                              testdb::Plain("true")});
            db().Insert("E", {id * 10 + 2, id, 8LL, car + " Tire2", testdb::Plain("-"), testdb::Plain("true"),
                              testdb::Plain("false")});
            db().Insert("F", {id * 10 + 1, id, 2LL, car + " Spoiler1", testdb::Plain("-"), testdb::Plain("true"),
                              testdb::Plain("true")});
            // The decal with both flags true is "none", so Mine() has to put Flames and its colour
            // on the car by hand.
            db().Insert("D", {id * 10 + 1, id, 3LL, testdb::Plain("none"), testdb::Plain("-"), testdb::Plain("true"),
                              testdb::Plain("true"), testdb::Plain("False"), testdb::Plain("0")});
            db().Insert("D", {id * 10 + 2, id, 4LL, testdb::Plain("Flames"), testdb::Plain("-"),
                              testdb::Plain("true"), testdb::Plain("false"), testdb::Plain("True"),
                              testdb::Plain("0")});
            for (int type = 0; type < 4; ++type)
                db().Insert("B", {id * 10 + type, id, std::to_string(type), testdb::Plain("0"), testdb::Plain("1"),
                                  testdb::Plain("100"), testdb::Plain("5"), testdb::Plain("2025-01-01T00:00:00"),
                                  testdb::Plain("True"), testdb::Plain("0")});
        }
        // The ids stop at 20, which is what makes 21 and 99 unknown colours in the refusal cases;
        // 0 and -5 lie below the first id.
        for (long long c = 1; c <= 20; ++c)
            db().Insert("C", {c, testdb::Plain("10"), testdb::Plain("20"), testdb::Plain("30"), c});
    }

    // The rim, the spoiler and their colours 7 and 2 come from the database rows; the rest is set
    // after LoadCar so that the test knows the values. The four upgrade levels all differ, so two
    // swapped fields would show in the text.
    static Car Mine() {
        Car c(5);
        c.LoadCar(true);
        c.colorId = 9;
        c.windowColorId = 12;
        c.intriorColorId = "3-4";
        c.decalName = "Flames";
        c.decalColorId = 4;
        c.carPlate = "ایران 12";
        c.carHeight = -0.35f;
        c.odoMeter = 1234.5f;
        c.speedUpgradeLevel = 2;
        c.accelerationUpgradeLevel = 1;
        c.steeringUpgradeLevel = 5;
        c.brakeUpgradeLevel = 3;
        return c;
    }

    // The descriptor with field `i` (from 0) replaced.
    static std::string With(const std::string& descriptor, std::size_t i, const std::string& value) {
        // at() throws on an index past the last field, so a mistyped case fails loudly instead of
        // passing on an unchanged text.
        std::vector<std::string> f = engine::SplitText(descriptor, kField);
        f.at(i) = value;
        std::string out;
        // The separator goes before all fields but the first, so the rebuilt text has as many
        // fields as the one it came from.
        for (std::size_t k = 0; k < f.size(); ++k) out += (k ? kField : "") + f[k];
        return out;
    }
};

TEST_F(CarDescriptorTest, WrittenThenReadGivesTheSameSeventeenValues) {
    const Car mine = Mine();
    const std::string text = GameDetailsManager::MakeCarDetail(mine);
    // The order is car id, body, window and interior colours, spoiler, decal, rim, plate, height,
    // odometer, the speed, acceleration, steering and brake levels, then the rim, spoiler and
    // decal colours. The height must come out as -0.35, without the extra digits of the nearest
    // float.
    EXPECT_EQ(text, "5" + kField + "9" + kField + "12" + kField + "3-4" + kField + "Peykan Javanan Spoiler1" +
                        kField + "Flames" + kField + "Peykan Javanan Tire1" + kField + "ایران 12" + kField +
                        "-0.35" + kField + "1234.5" + kField + "2" + kField + "1" + kField + "5" + kField +
                        "3" + kField + "7" + kField + "2" + kField + "4");
    Car seen;
    ASSERT_TRUE(seen.LoadClubMemberCar(text));
    // Writing the read car again compares all 17 fields at once.
    EXPECT_EQ(GameDetailsManager::MakeCarDetail(seen), text);
    // The text has no field for these flags or for the car's full name, so they must be right
    // after the read alone.
    EXPECT_TRUE(seen.isClubMemberCar);
    EXPECT_TRUE(seen.owned);
    EXPECT_FALSE(seen.selected);
    EXPECT_EQ(seen.GetCarName(), "Peykan Javanan");
}

TEST_F(CarDescriptorTest, HeightZeroAndAPointWhateverTheLocale) {
    Car mine = Mine();
    mine.carHeight = 0;
    // 0.25 is exact in binary, so the value read back can be compared with plain equality.
    mine.odoMeter = 0.25f;
    // A locale with a decimal comma, where one is installed, changes nothing.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    // setlocale returns null for a locale that is not installed. The loop stops at the first one
    // that takes; if none does, the test still runs under the starting locale.
    for (const char* name : {"de_DE.UTF-8", "fa_IR.UTF-8", "fr_FR.UTF-8"})
        if (std::setlocale(LC_ALL, name) != nullptr) break;
    const std::string text = GameDetailsManager::MakeCarDetail(mine);
    Car seen;
    const bool read = seen.LoadClubMemberCar(text);
    // The locale is restored before the first assertion, because a failing ASSERT leaves the test
    // at once and would pass the changed locale on to later tests. That is also why the result of
    // the read is kept in a variable.
    std::setlocale(LC_ALL, before.c_str());
    const std::vector<std::string> f = engine::SplitText(text, kField);
    ASSERT_EQ(f.size(), 17u);
    EXPECT_EQ(f[8], "0");
    EXPECT_EQ(f[9], "0.25");
    EXPECT_EQ(text.find(','), std::string::npos);
    ASSERT_TRUE(read);
    EXPECT_EQ(seen.carHeight, 0.0f);
    EXPECT_EQ(seen.odoMeter, 0.25f);
}

TEST_F(CarDescriptorTest, AnyFieldOutOfRangeOrNamingWhatDoesNotExistIsRefused) {
    const std::string good = GameDetailsManager::MakeCarDetail(Mine());
    // Cutting at the last separator drops the final field, the decal colour, and leaves 16.
    const std::string sixteen = good.substr(0, good.rfind(kField));
    struct Case {
        const char* why;
        std::string text;
    };
    // Apart from the empty text and the two wrong counts, a case spoils one field of a good text,
    // so that field is the reason for the refusal. Roa's spoiler exists but belongs to car 6. The
    // good text already has a steering level of 5, so 6 is the first level too many.
    const Case cases[] = {
        {"empty", ""},
        {"16 fields", sixteen},
        {"18 fields", good + kField + "1"},
        {"a car id that is not a number", With(good, 0, "five")},
        {"an unknown car", With(good, 0, "77")},
        {"a car of id 0", With(good, 0, "0")},
        {"a colour id of -5", With(good, 1, "-5")},
        {"an unknown colour", With(good, 1, "99")},
        {"an unknown window colour", With(good, 2, "0")},
        {"interior colours that do not read", With(good, 3, "3-x")},
        {"no interior colour", With(good, 3, "")},
        {"an unknown spoiler", With(good, 4, "Peykan Javanan Spoiler9")},
        {"another car's spoiler", With(good, 4, "Peykan Roa Spoiler1")},
        {"an unknown decal", With(good, 5, "Skulls")},
        {"an unknown rim", With(good, 6, "Peykan Javanan Tire7")},
        {"a plate of 5,000 characters", With(good, 7, std::string(5000, 'K'))},
        {"a plate with a line break", With(good, 7, "AB\nCD")},
        {"a NaN height", With(good, 8, "NaN")},
        {"an infinite height", With(good, 8, "Infinity")},
        {"a huge height", With(good, 8, "1E+30")},
        {"a height that is not a number", With(good, 8, "abc")},
        {"a decimal comma", With(good, 8, "0,5")},
        {"a NaN odometer", With(good, 9, "nan")},
        {"a negative odometer", With(good, 9, "-1")},
        {"a negative upgrade level", With(good, 10, "-1")},
        {"an upgrade level past the maximum", With(good, 13, "6")},
        {"an unknown rim colour", With(good, 14, "-5")},
        {"an unknown spoiler colour", With(good, 15, "21")},
        {"an unknown decal colour", With(good, 16, "2147483647")},
        {"a decal colour that overflows", With(good, 16, "99999999999")},
    };
    for (const Case& c : cases) {
        Car seen = Mine();
        // 11 differs from the 9 in the text, so a reader that stored the colour before finding the
        // bad field would be caught.
        seen.colorId = 11;
        EXPECT_FALSE(seen.LoadClubMemberCar(c.text)) << c.why;
        // A refused descriptor leaves the record as it was.
        EXPECT_EQ(seen.colorId, 11) << c.why;
        EXPECT_EQ(seen.carPlate, "ایران 12") << c.why;
    }
    // The accepting side of two limits: a height of 1 and a plate of 16 characters still load.
    Car atTheLimits;
    EXPECT_TRUE(atTheLimits.LoadClubMemberCar(With(With(good, 8, "1"), 7, std::string(16, 'K'))));
}

TEST_F(CarDescriptorTest, ThePlayerDetailsListTheOwnedCarsInGarageOrder) {
    Car first = Mine();
    // Car 6 loads as not owned, so the second copy is marked owned by hand.
    Car notOwned(6);
    notOwned.LoadCar(true);
    Car second(6);
    second.LoadCar(true);
    second.owned = true;
    second.carHeight = 0.1f;
    std::vector<std::string> descriptors;
    // The garage list's order, not the ids.
    const std::string details = GameDetailsManager::MakePlayerDetails({second, notOwned, first}, &descriptors);
    // Three cars go in and two texts come out, since the car that is not owned is skipped.
    ASSERT_EQ(descriptors.size(), 2u);
    EXPECT_EQ(details, descriptors[0] + kCar + descriptors[1]);
    EXPECT_EQ(descriptors[0], GameDetailsManager::MakeCarDetail(second));
    EXPECT_EQ(GameDetailsManager::MakePlayerDetails({first}), GameDetailsManager::MakeCarDetail(first));
    EXPECT_EQ(GameDetailsManager::MakePlayerDetails({first}).find(kCar), std::string::npos);
    EXPECT_EQ(GameDetailsManager::MakePlayerDetails({notOwned}), "");

    // The ids of the listed cars, as the club screens read them back.
    EXPECT_EQ(GameDetailsManager::GetSplitedAtIndexPart(GameDetailsManager::GetSplitedPart(details, kCar), kField, 0),
              (std::vector<int>{6, 5}));
    // The first entry has no field 1 and the second has "y" there, which is no number; both are
    // left out instead of counting as 0.
    EXPECT_TRUE(GameDetailsManager::GetSplitedAtIndexPart({"1", "x" + kField + "y"}, kField, 1).empty());
}

TEST_F(CarDescriptorTest, GatheringStoresTheDetailsUnderTheirKey) {
    SharedMenuData::state().cars = {Mine()};
    auto* manager = engine::GameObject::Create("GameDetailsManager")->AddComponent<GameDetailsManager>();
    Step(1);
    ASSERT_EQ(GameDetailsManager::instance().get(), manager);
    manager->StartGatheringData();
    EXPECT_EQ(StaticValues::playerDetails, GameDetailsManager::MakeCarDetail(Mine()));
    EXPECT_EQ(manager->registeredOwnedCarDetails.size(), 1u);
    // Emptying the value in memory first proves that LoadData brings it back from storage.
    StaticValues::playerDetails.clear();
    StaticValues::LoadData();
    EXPECT_EQ(StaticValues::playerDetails, GameDetailsManager::MakeCarDetail(Mine()));
}

}  // namespace
