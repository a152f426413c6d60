/*
 * Checks how a car record is put together from its database row, the rows of its parts and
 * upgrades, the body's data and a price service, and how it is turned into a text descriptor and
 * back. The fixture fills one complete car, number 5, and each test loads it briefly or in full or
 * changes a row first. A full load adds the plate and the upgrades to what the brief one reads.
 * The descriptor carries choices and levels, while speeds and names are worked out again from the
 * database. The last tests need no database and only do arithmetic on fields set by hand.
 */
#include "game/core/Car.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/economy/CostManager.h"
#include "game/data/ValueText.h"
#include "game/data/DbException.h"
#include "tests/support/GameStateFixture.h"

namespace {

// Three bytes in UTF-8, which the search in ABadDescriptorIsRefused relies on when it steps over a
// separator.
const char* const kField = "\xE2\x86\x93";  // "↓"

class CarTest : public teststate::GameStateFixture {
protected:
    // The object tagged "GameManager" with a price table for car 5, bound as at start-up.
    engine::GameObject* AddPriceService() {
        engine::GameObject* root = engine::GameObject::Create("GameManager");
        root->tag = "GameManager";
        auto* prices = engine::GameObject::Create("Prices", root)->AddComponent<CostManager>();
        prices->carCost = {{"Peykan Javanan", 5000, 20}};
        // Comes last because it binds the services that exist at that moment, so the tag and the
        // price component must already be in place.
        GameManager::Init();
        return root;
    }

    // Of each pair of parts the first is the one in use and the second is there to be changed to.
    // The two have different colour numbers, so the tests can tell from the colour which row was
    // read.
    void SetUp() override {
        GameStateFixture::SetUp();
        db().InsertCar(5, "Peykan", "Javanan", "true", "True", "120.5");
        // Rims, spoilers and decals of car 5: the standard ones and one more each.
        db().Insert("E", {1LL, 5LL, 7LL, testdb::Plain("Peykan Javanan Tire1"), testdb::Plain("-"),
                          testdb::Plain("true"), testdb::Plain("true")});
        db().Insert("E", {2LL, 5LL, 8LL, testdb::Plain("Peykan Javanan Tire2"), testdb::Plain("-"),
                          testdb::Plain("true"), testdb::Plain("false")});
        // The colour number 0 is stored on purpose: loading turns it into 1.
        db().Insert("F", {1LL, 5LL, 0LL, testdb::Plain("Peykan Javanan Spoiler1"),
                          testdb::Plain("-"), testdb::Plain("true"), testdb::Plain("true")});
        db().Insert("F", {2LL, 5LL, 6LL, testdb::Plain("Peykan Javanan Spoiler2"),
                          testdb::Plain("-"), testdb::Plain("true"), testdb::Plain("false")});
        db().Insert("D", {1LL, 5LL, 3LL, testdb::Plain("none"), testdb::Plain("-"),
                          testdb::Plain("true"), testdb::Plain("true"), testdb::Plain("False"),
                          testdb::Plain("0")});
        db().Insert("D", {2LL, 5LL, 4LL, testdb::Plain("Flames"), testdb::Plain("-"),
                          testdb::Plain("true"), testdb::Plain("false"), testdb::Plain("True"),
                          testdb::Plain("0")});
        // The colours 1 to 20 (a car's colours must be ones the game has).
        for (long long c = 1; c <= 20; ++c)
            db().Insert("C", {c, testdb::Plain("10"), testdb::Plain("20"), testdb::Plain("30"), c});
        // Upgrades: speed +10 km/h per level at level 2, acceleration at level 1.
        Upgrade(1, 0, "2", "10", "0");
        // The last two values are the gain per level and the change to the displayed figure per
        // level. One level here adds 0.5 to the acceleration and takes 0.2 off the time, from 9.5
        // to 9.3.
        Upgrade(2, 1, "1", "0.5", "-0.2");
        Upgrade(3, 2, "0", "5", "0");
        Upgrade(4, 3, "3", "1", "-1.5");
    }

    // Writes one upgrade row for car 5. The type goes in as text, unlike the row and car numbers.
    // The fixed "5" is the highest level, which the descriptor test uses as its limit.
    void Upgrade(long long id, int type, const char* level, const char* amount,
                 const char* display) {
        db().Insert("B", {id, 5LL, std::to_string(type), testdb::Plain(level),
                          testdb::Plain(amount), testdb::Plain("100"), testdb::Plain("5"),
                          testdb::Plain("2025-01-01T00:00:00"), testdb::Plain("True"),
                          testdb::Plain(display)});
    }

    // Writes the 17 fields in the order in which LoadClubMemberCar reads them. The order is the
    // format, since the fields carry no names, so moving or adding one here breaks the round trip.
    static std::string Descriptor(const Car& c) {
        const std::string fields[] = {std::to_string(c.id),
                                      std::to_string(c.colorId),
                                      std::to_string(c.windowColorId),
                                      c.intriorColorId,
                                      c.spoilerName,
                                      c.decalName,
                                      c.tireName,
                                      c.carPlate,
                                      ValueText::FormatFloat(c.carHeight),
                                      ValueText::FormatFloat(c.odoMeter),
                                      std::to_string(c.speedUpgradeLevel),
                                      std::to_string(c.accelerationUpgradeLevel),
                                      std::to_string(c.steeringUpgradeLevel),
                                      std::to_string(c.brakeUpgradeLevel),
                                      std::to_string(c.rimColorId),
                                      std::to_string(c.spoilerColorId),
                                      std::to_string(c.decalColorId)};
        std::string out;
        // An empty result marks the first field, which gets no separator before it. This works
        // because the first field is the car's number and so is not empty.
        for (const auto& f : fields) out += (out.empty() ? "" : kField) + f;
        return out;
    }
};

// The constructor takes the number but reads no row, so the part names stay empty until LoadCar
// runs.
TEST_F(CarTest, AFreshRecordHoldsOnlyItsIdAndDefaults) {
    Car c(5);
    EXPECT_EQ(c.id, 5);
    EXPECT_EQ(c.carPlate, "Korvand");
    EXPECT_EQ(c.decalName, "none");
    EXPECT_EQ(c.windowColorId, 14);
    EXPECT_TRUE(c.tireName.empty());
    EXPECT_TRUE(c.spoilerName.empty());
    EXPECT_TRUE(c.available);
    EXPECT_EQ(c.rearWheelScale, 1);
}

// A brief load reads the row and the parts in use but leaves the plate and window colour at their
// defaults and adds no upgrades, so the lowest and highest speeds are equal.
TEST_F(CarTest, AStatsLoadLeavesThePlateAndNamesTheStandardParts) {
    Car c(5);
    c.LoadCar(false);
    EXPECT_EQ(c.GetCarName(), "Peykan Javanan");
    EXPECT_EQ(c.carPlate, "Korvand");
    EXPECT_EQ(c.windowColorId, 14);
    EXPECT_EQ(c.tireName, "Peykan Javanan Tire1");
    EXPECT_EQ(c.spoilerName, "Peykan Javanan Spoiler1");
    EXPECT_NEAR(c.maxSpeed, 50.0f, 1e-4);
    EXPECT_EQ(c.minSpeed, c.maxSpeed);  // no upgrades without the full load
    EXPECT_TRUE(c.owned);
    EXPECT_TRUE(c.selected);  // "True" reads as true
    EXPECT_FLOAT_EQ(c.odoMeter, 120.5f);
    EXPECT_EQ(c.carClass, "C");
    // Owned interior colours are kept as one text joined by dashes, and GetOwnedIntriorColorsId
    // splits it.
    EXPECT_EQ(c.intriorColorId, "3-4");
    EXPECT_EQ(c.GetOwnedIntriorColorsId(), (std::vector<std::string>{"3", "4"}));
    EXPECT_EQ(c.rimColorId, 7);
    EXPECT_EQ(c.spoilerColorId, 1);  // stored 0
    EXPECT_EQ(c.decalColorId, 3);
}

// Upgrades are added as level times gain, on values read afresh from the row. The second load must
// therefore give the same figures instead of adding the gains twice.
TEST_F(CarTest, AFullLoadAddsTheUpgradesAndIsRepeatable) {
    Car c(5);
    c.LoadCar(true);
    EXPECT_EQ(c.carPlate, "12-345");
    EXPECT_FLOAT_EQ(c.carHeight, 0.1f);
    EXPECT_EQ(c.speedUpgradeLevel, 2);
    // Speeds are kept in metres per second but the gain is in km/h. Two levels of 10 are 20 km/h,
    // or about 5.56, so 50 becomes 55.56 while minSpeed keeps the value without upgrades.
    EXPECT_NEAR(c.maxSpeed, 50.0f + 20.0f / 3.6f, 1e-4);
    EXPECT_NEAR(c.minSpeed, 50.0f, 1e-4);
    EXPECT_FLOAT_EQ(c.accelaration, 10.5f);
    EXPECT_FLOAT_EQ(c.accelerationTime, 9.3f);
    EXPECT_FLOAT_EQ(c.minAccelerationTime, 9.5f);
    EXPECT_EQ(c.accelerationUpLevel, 1);
    EXPECT_EQ(c.steeringUpgradeLevel, 0);
    EXPECT_FLOAT_EQ(c.steering, 20);
    // Three levels of 1 on a base of 30 give 33. The distance falls by 1.5 a level, from 40 to
    // 35.5.
    EXPECT_FLOAT_EQ(c.maxBrake, 33);
    EXPECT_FLOAT_EQ(c.brakeDistance, 35.5f);
    const float speed = c.maxSpeed, brake = c.brakeDistance;
    c.LoadCar(true);
    EXPECT_EQ(c.maxSpeed, speed);
    EXPECT_EQ(c.brakeDistance, brake);
}

TEST_F(CarTest, TheBodysDataAndThePriceAreTaken) {
    CarStatic body;
    body.order = 12;
    body.rimRadius = 0.4f;
    // The body is looked up by the car's name followed by "Body", and any other name gets null
    // here. The price is found through the service that AddPriceService binds, so that must run
    // before the load.
    Car::port().findCarBody = [&](const std::string& name) {
        return name == "Peykan Javanan Body" ? &body : nullptr;
    };
    AddPriceService();
    Car c(5);
    c.LoadCar(true);
    EXPECT_EQ(c.order, 12);
    EXPECT_FLOAT_EQ(c.rimRadius, 0.4f);
    EXPECT_EQ(c.cost.silverCost, 5000);
    EXPECT_EQ(c.cost.goldCost, 20);
}

// The price service destroyed after start-up bound it: the car record reads no price (the
// reference reads null) instead of calling through a freed service.
TEST_F(CarTest, ADestroyedPriceServiceIsNotCalled) {
    // The price component sits on a child, so destroying the root has to take it along. The steps
    // give the engine time to carry this out before the reference is read.
    engine::GameObject* root = AddPriceService();
    engine::Object::Destroy(root);
    Step(2);
    EXPECT_FALSE(GameManager::state().costManager);
    Car c(5);
    c.LoadCar(true);
    EXPECT_EQ(c.cost.silverCost, 0);
}

TEST_F(CarTest, MissingRowsAndBadCellsAreErrors) {
    EXPECT_THROW(Car(99).LoadCar(false), DbException);
    // Removes the rim that car 5 has in use. The other rim row is still there, but the load must
    // fail rather than quietly take that one.
    db().Exec("delete from E where a=1");
    EXPECT_THROW(Car(5).LoadCar(false), DbException);
    db().InsertCar(6, "Peykan", "Javanan", "yes", "false");  // owned flag does not parse
    EXPECT_THROW(Car(6).LoadCar(false), DbException);
}

// Tires and spoilers are chosen by their short name, and the record holds that short name until it
// is loaded again, when the car's name stands in front. Decals have no such prefix. The colours 8,
// 6 and 4 belong to the newly chosen rows.
TEST_F(CarTest, ChoicesAreSavedInTheRowAndComeBackFull) {
    Car c(5);
    c.LoadCar(true);
    c.ChangeTire("Tire2");
    c.ChangeSpoiler("Spoiler2");
    c.ChangeDecal("Flames");
    EXPECT_EQ(c.tireName, "Tire2");
    Car again(5);
    again.LoadCar(true);
    EXPECT_EQ(again.tireName, "Peykan Javanan Tire2");
    EXPECT_EQ(again.spoilerName, "Peykan Javanan Spoiler2");
    EXPECT_EQ(again.decalName, "Flames");
    EXPECT_EQ(again.rimColorId, 8);
    EXPECT_EQ(again.spoilerColorId, 6);
    EXPECT_EQ(again.decalColorId, 4);
}

// Colour, plate and height are changed in memory only, so the second record can have them from the
// descriptor alone. It counts as owned but not selected, although the row of car 5 says selected.
// Equal speed, braking and power show that the levels were applied again.
TEST_F(CarTest, ADescriptorGivesTheSameCarBack) {
    Car mine(5);
    mine.LoadCar(true);
    mine.colorId = 9;
    mine.carPlate = "ایران 12";
    mine.carHeight = 0.25f;

    Car seen;
    ASSERT_TRUE(seen.LoadClubMemberCar(Descriptor(mine)));
    EXPECT_TRUE(seen.isClubMemberCar);
    EXPECT_TRUE(seen.owned);
    EXPECT_FALSE(seen.selected);
    EXPECT_EQ(seen.GetCarName(), mine.GetCarName());
    EXPECT_EQ(seen.colorId, 9);
    EXPECT_EQ(seen.windowColorId, mine.windowColorId);
    EXPECT_EQ(seen.intriorColorId, mine.intriorColorId);
    EXPECT_EQ(seen.tireName, mine.tireName);
    EXPECT_EQ(seen.spoilerName, mine.spoilerName);
    EXPECT_EQ(seen.decalName, mine.decalName);
    EXPECT_EQ(seen.carPlate, "ایران 12");
    EXPECT_FLOAT_EQ(seen.carHeight, 0.25f);
    EXPECT_FLOAT_EQ(seen.odoMeter, mine.odoMeter);
    EXPECT_EQ(seen.rimColorId, mine.rimColorId);
    EXPECT_EQ(seen.spoilerColorId, mine.spoilerColorId);
    EXPECT_EQ(seen.decalColorId, mine.decalColorId);
    EXPECT_EQ(seen.speedUpgradeLevel, 2);
    EXPECT_EQ(seen.brakeUpgradeLevel, 3);
    EXPECT_EQ(seen.maxSpeed, mine.maxSpeed);
    EXPECT_EQ(seen.brakeDistance, mine.brakeDistance);
    EXPECT_EQ(seen.GetCarPower(), mine.GetCarPower());
}

TEST_F(CarTest, ABadDescriptorIsRefused) {
    Car mine(5);
    mine.LoadCar(true);
    const std::string good = Descriptor(mine);
    // Cutting at the last separator drops the decal colour and leaves 16 fields.
    std::string sixteen = good.substr(0, good.rfind(kField));
    std::string badHeight = good;
    std::size_t at = 0;
    // After eight separators the position is at the start of the ninth field, the height. The next
    // line replaces everything up to the following separator with text that is no number.
    for (int i = 0; i < 8; ++i) at = badHeight.find(kField, at) + 3;
    badHeight.replace(at, badHeight.find(kField, at) - at, "abc");
    // Only the number is exchanged. The other fields stay valid, so the refusal must come from
    // there being no car 77.
    std::string unknownCar = "77" + good.substr(good.find(kField));
    // A speed level past the upgrade's maximum of 5 (field 10).
    Car over = mine;
    over.speedUpgradeLevel = 6;
    std::string tooHigh = Descriptor(over);
    // Level 5 is still accepted, which sets the limit exactly: the highest level is allowed and
    // the one above is not.
    over.speedUpgradeLevel = 5;
    Car atMost;
    EXPECT_TRUE(atMost.LoadClubMemberCar(Descriptor(over)));
    for (const std::string& text : {std::string(), sixteen, badHeight, unknownCar, tooHigh}) {
        Car c;
        EXPECT_FALSE(c.LoadClubMemberCar(text)) << text;
    }
}

// For a speed of 50, 13.889 times 3.6 times 1.66 is 83.0007, and 90 more makes 173.0007. Adding 10
// and 19 steps of 5 gives 278.0007. The loop shows that the time counts in whole steps: 6.26 and
// 6.24 both give 19, and 6.0 gives 20.
TEST(CarRatings, PowerAndGrade) {
    Car c;
    c.maxSpeed = 50;
    c.accelerationUpLevel = 2;
    c.minAccelerationTime = 6.3f;
    EXPECT_NEAR(c.GetCarPower(), 278.0007f, 1e-3);
    const std::pair<float, float> times[] = {{6.26f, 19}, {6.24f, 19}, {6.0f, 20}};
    for (auto [t, steps] : times) {
        c.minAccelerationTime = t;
        float a = (50 - 36.111f) * 3.6f * 1.66f + 90;
        EXPECT_FLOAT_EQ(c.GetCarPower(), a + 10 + 5 * steps) << t;
    }
    // No car is a valid argument and grades as 0.
    EXPECT_EQ(Car::CalcCarGrade(nullptr), 0);
    c.maxBrake = 30;
    c.maxSpeed = 40;
    c.accelaration = 10;
    c.steering = 500;
    EXPECT_EQ(Car::CalcCarGrade(&c), 186);  // (0.5 + 0.36 + 0.5 + 0.5) x 100, cut
}

// Each call builds on the last: the second nitro upgrade adds 1 to the 3 reached by the first. An
// acceleration upgrade also raises the level by one, whatever amounts are passed. Buying goes
// through a service, and without one the answer is false.
TEST(CarRatings, UpgradeSteps) {
    Car c;
    c.UpgradeNitro(1);
    EXPECT_EQ(c.nitroTime, 3);
    c.UpgradeNitro(1);
    EXPECT_EQ(c.nitroTime, 4);
    c.UpgradeAccelaration(0.5f, -0.1f);
    EXPECT_EQ(c.accelerationUpLevel, 1);
    EXPECT_FALSE(c.BuyCar(0));  // no purchase service connected
}

}  // namespace
