// The packaged database as the build made it: what the game's first run copies into place.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/core/Utf16.h"
#include "game/data/Security.h"
#include "tests/tools/dbbuilder/DatabaseFiles.h"

namespace {

// The part of a scrambled text that the searches compare: it starts after eight leading characters
// and is as long as the clear text in UTF-16 units. Index 8 here is position 9 in SQL, where
// SUBSTR counts from 1.
std::string Middle(const std::string& clear) {
    return engine::Utf16Substr(Security::Encrypt(clear), 8, engine::Utf16Length(clear));
}

// The member db opens the file while the fixture is constructed, before SetUp. Opening needs no
// settings; cells are unscrambled only in the test bodies, after they are loaded.
class PackagedDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override { dbtest::LoadShippedSettings(); }
    dbtest::Db db{dbtest::PackagedFile()};
};

TEST_F(PackagedDatabaseTest, IsLargeEnoughForTheGameToOpen) {
    EXPECT_GE(std::filesystem::file_size(dbtest::PackagedFile()), 200000u);
}

TEST_F(PackagedDatabaseTest, TablesHaveTheirColumnsInOrder) {
    const std::pair<char, std::string> expected[] = {
        {'A', "a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q,r,s,t,u,v,w,x,y,z,a1"},
        {'B', "a,b,c,d,e,f,g,h,i,j"}, {'C', "a,b,c,d,e"}, {'D', "a,b,c,d,e,f,g,h,i"},
        {'E', "a,b,c,d,e,f,g"}, {'F', "a,b,c,d,e,f,g"}, {'G', "a,b,c"}, {'H', "a,b,c"}, {'I', "a,b,c"},
    };
    for (const auto& [table, columns] : expected) {
        auto names = db.Column(std::string("select name from pragma_table_info('") + table + "')");
        std::string joined;
        for (const auto& n : names) joined += (joined.empty() ? "" : ",") + n;
        EXPECT_EQ(joined, columns) << table;
    }
}

TEST_F(PackagedDatabaseTest, HoldsTheSeedAtTheCurrentVersionWithEveryCellInItsForm) {
    // Plain cells come back as integers, every other cell unscrambles to the seed's clear text.
    const auto seed = dbbuilder::SeedData::Load(dbtest::SeedDir());
    // The whole state is compared, so a missing row, an extra one or a cell of the wrong type
    // fails as well.
    EXPECT_EQ(db.ReadClear(), seed.StateAt(13));
}

TEST_F(PackagedDatabaseTest, AFreshInstallNeedsNoDataUpdate) {
    // A scrambled key is 16 characters longer than its clear text, so "a7" has length 18. The
    // length test keeps out longer keys that begin with the same characters.
    auto version = db.Column("select c from G where SUBSTR(b,9,2)='" + Middle("a7") + "' and LENGTH(b)=18");
    ASSERT_EQ(version.size(), 1u);
    EXPECT_EQ(Security::Decrypt(version[0]), "13");
    // Not registered yet, and the graphic level is left for the first start to choose.
    auto value = [&](const std::string& key) {
        // For "l" this asks for length 17, which leaves out "l1" at 18. The keys are plain ASCII,
        // so size() equals the character count.
        auto rows = db.Column("select c from G where SUBSTR(b,9," + std::to_string(key.size()) + ")='" +
                              Middle(key) + "' and LENGTH(b)=" + std::to_string(key.size() + 16));
        // A count other than one comes back as text such as "<0 rows>", so the failed comparison
        // shows how many rows matched.
        return rows.size() == 1 ? Security::Decrypt(rows[0]) : "<" + std::to_string(rows.size()) + " rows>";
    };
    EXPECT_EQ(value("b2"), "0");
    EXPECT_EQ(value("b9"), "none");
    EXPECT_EQ(value("a1"), "3");
    EXPECT_EQ(value("l"), "1");   // meets neither "l1" nor the other wallet keys
    EXPECT_EQ(value("b1"), "");   // the empty name, not "b10".."b13"
    EXPECT_EQ(value("p5"), "0.75");
}

TEST_F(PackagedDatabaseTest, TheGamesFlagSearchesFindOneSelectedOwnedCar) {
    // This search is case-sensitive, while the owned searches below ignore ASCII case through
    // COLLATE NOCASE.
    auto selected = db.Column("select a from A where SUBSTR(t,9,4)='" + Middle("true") + "'");
    ASSERT_EQ(selected.size(), 1u);
    auto owned = db.Column("Select count(a) from A where SUBSTR(s,9,4)='" + Middle("true") + "' COLLATE NOCASE");
    EXPECT_EQ(owned, std::vector<std::string>{"1"});
    // The same count narrowed to the selected car: "1" means that the single owned car is also the
    // one selected.
    auto bought = db.Column("Select count(a) from A where SUBSTR(s,9,4)='" + Middle("true") +
                            "' COLLATE NOCASE and a=" + selected[0]);
    EXPECT_EQ(bought, std::vector<std::string>{"1"});
    // No upgrade is running in a fresh install.
    EXPECT_TRUE(db.Column("select a from B where SUBSTR(i,9,5)='" + Middle("False") + "'").empty());
}

TEST_F(PackagedDatabaseTest, EveryCarsFittedPartsAreFoundByTheirNames) {
    // What loading a car record asks: the colour of its rim, spoiler and decal, by name.
    auto ids = db.Column("select a from A");
    ASSERT_GE(ids.size(), 58u);
    for (const auto& id : ids) {
        auto cell = [&](const char* col) {
            return Security::Decrypt(db.Column(std::string("select ") + col + " from A where a=" + id).at(0));
        };
        // Pairs each part table with the column of A that holds the fitted part's name: E with i,
        // F with g.
        for (auto [table, col] : {std::pair{"E", "i"}, std::pair{"F", "g"}}) {
            const std::string name = cell(col);
            auto hits = db.Column(std::string("select b from ") + table + " where SUBSTR(d,9," +
                                  std::to_string(engine::Utf16Length(name)) + ")='" + Middle(name) + "'");
            ASSERT_FALSE(hits.empty()) << "car " << id << " " << name;
            // The name search covers the parts of all cars and the first row decides, so a name
            // shared with another car could lead to that car's id and fail here.
            EXPECT_EQ(hits[0], id) << name;
        }
        const std::string decal = cell("h");
        // Decals are searched within one car (b=id), so several cars may use the same decal name
        // and one hit is enough.
        auto hits = db.Column("select c from D where b=" + id + " And SUBSTR(d,9," +
                              std::to_string(engine::Utf16Length(decal)) + ")='" + Middle(decal) + "'");
        EXPECT_FALSE(hits.empty()) << "car " << id << " decal " << decal;
    }
}

TEST_F(PackagedDatabaseTest, CarsOfEveryClassWithinTheStatScales) {
    const auto cars = db.ReadClear().at('A');
    std::set<std::string> classes;
    for (const auto& [id, car] : cars) {
        classes.insert(car[5]);
        // Dividing by 3.6 turns km/h into m/s. The lower bound of 30 is 108 km/h; at the upper one
        // 399 km/h passes (110.83), while 400 gives 111.111 and fails.
        const double topSpeed = std::stod(car[12]) / 3.6, accel = std::stod(car[13]);
        const double steering = std::stod(car[14]), brake = std::stod(car[15]);
        EXPECT_GT(topSpeed, 30.0) << id;
        EXPECT_LE(topSpeed, 111.11) << id;
        EXPECT_TRUE(accel >= 2 && accel <= 20) << id;
        EXPECT_TRUE(steering >= 150 && steering <= 1000) << id;
        EXPECT_TRUE(brake >= 10 && brake <= 60) << id;
    }
    // Set equality works both ways: each of the five classes needs at least one car, and no other
    // class may appear.
    EXPECT_EQ(classes, (std::set<std::string>{"D2", "C", "B", "A", "S"}));
    // The cars the one-off fixes address.
    EXPECT_EQ(cars.at(54)[24], "32");
    // Cells count from column a as 0, so index 24 is column y. at() throws if the car is gone.
    EXPECT_EQ(cars.at(55)[24], "33");
    EXPECT_EQ(cars.at(56)[24], "34");
    // Index 11 is column l, the cell that update 12 sets in the migration test.
    EXPECT_EQ(cars.at(58)[11], "310");
    EXPECT_EQ(cars.at(1)[4], "131 SE");
}

}  // namespace
