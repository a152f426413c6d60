// The builder refuses a seed that the game or the data updates could not live with, and a
// value whose scrambled form could not stand in a statement.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/app/Settings.h"
#include "engine/core/Utf16.h"
#include "tests/tools/dbbuilder/DatabaseFiles.h"
#include "tools/dbbuilder/CellScrambler.h"
#include "tools/dbbuilder/DatabaseWriter.h"

namespace {
namespace fs = std::filesystem;

// Binary mode keeps the line ends as they are on disk, so the edits below can match "\n" and "\t"
// byte for byte. A file that cannot be read gives an empty text, which then fails the search in
// the edit test.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
void WriteFile(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

// A copy of the shipped seed with one text replaced in one file.
struct SeedEdit {
    // Becomes the suffix of the test's name through the lambda at the end of the suite, so gtest
    // needs it to be unique and without spaces or punctuation.
    const char* name;
    const char* file;
    // Only the first occurrence in the file is replaced. The tabs and line breaks around the value
    // tie the edit to whole cells, or to the start of a row.
    std::string from;
    std::string to;
    const char* complaint;  // part of the error message
};

class SeedEditTest : public ::testing::TestWithParam<SeedEdit> {};

// Each case works on its own temporary copy of the whole seed directory, because Load reads all
// the tables and the history together. The one edit then has to be the reason for the refusal,
// which is why the message is compared and not just the exception type.
TEST_P(SeedEditTest, IsRefusedWithAClearReason) {
    const SeedEdit& edit = GetParam();
    dbtest::TempDir dir;
    for (const auto& entry : fs::directory_iterator(dbtest::SeedDir()))
        fs::copy_file(entry.path(), dir.path() / entry.path().filename());
    const fs::path file = dir.path() / edit.file;
    std::string text = ReadFile(file);
    auto at = text.find(edit.from);
    // Guards against a stale case: if the shipped seed no longer holds the text, the test stops
    // here instead of loading an unedited seed.
    ASSERT_NE(at, std::string::npos) << edit.from;
    text.replace(at, edit.from.size(), edit.to);
    WriteFile(file, text);
    try {
        dbbuilder::SeedData::Load(dir.path().string());
        ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(edit.complaint), std::string::npos) << e.what();
    }
}

// The cases run from the form of a file to its meaning: headers and cell kinds, then arrival
// versions and history, then the game's rules. "TwoSelectedCars" turns t to true on a row whose s
// is false, so the ownership check fails inside the loop before the selected cars are counted. The
// two wrong fixes leave a valid number in the cell and are caught only by comparing the states
// before and after updates 7 and 12.
INSTANTIATE_TEST_SUITE_P(
    Edits, SeedEditTest,
    ::testing::Values(
        SeedEdit{"DecimalWithComma", "A.tsv", "\t12.9\t", "\t12,9\t", "not a value of its kind"},
        SeedEdit{"UpperCaseOwnedFlag", "A.tsv", "\ttrue\ttrue\ttrue\t", "\tTrue\ttrue\ttrue\t", "not a value of its kind"},
        SeedEdit{"TwoSelectedCars", "A.tsv", "\tfalse\tfalse\ttrue\t0\t13.4", "\tfalse\ttrue\ttrue\t0\t13.4",
                 "is not owned"},
        SeedEdit{"CarArrivingWithAnUpdateWithoutCars", "A.tsv", "\n1\t35\t", "\n3\t35\t", "adds no rows to A"},
        SeedEdit{"RimNamedForAnotherCar", "E.tsv", "Sahand 131 SE Tire1", "Sahand 131 SE Tire9", "missing or shadowed"},
        SeedEdit{"ChangeThroughAnUpdateThatCannotMakeIt", "history.tsv", "\n5\tB\t", "\n4\tB\t",
                 "changes no cells of B"},
        SeedEdit{"WrongWeightFix", "A.tsv", "Korvand\t0\t310\t", "Korvand\t0\t320\t", "car 58's cell l to 310"},
        SeedEdit{"WrongKeyPriceFix", "A.tsv", "\t32\tFalse\t", "\t31\tFalse\t", "key price 32"},
        SeedEdit{"VersionKeyFromTheStart", "G.tsv", "1\t127\ta7\t", "0\t127\ta7\t", "must have since 1"},
        SeedEdit{"MissingColumn", "C.tsv", "since\ta\tb\tc\td\te", "since\ta\tb\tc\td", "the header must be"}),
    [](const auto& info) { return std::string(info.param.name); });

// Shifts wrap at 65536. The first value is 65536 + 39 - 75 = 65500, and 65500 + 75 = 65575 wraps
// to 39, the apostrophe. The fixed key makes this sum hold whatever the shipped settings contain.
TEST(CellScrambler, RefusesAValueWhoseMiddleWouldHoldAnApostrophe) {
    engine::Settings::Set("security.key", "K7rv4nd0Tr4fX");
    // A unit that the first key unit ('K', 75) shifts onto the apostrophe (39).
    const std::string bad = engine::ToUtf8(std::u16string(1, static_cast<char16_t>(0x10000 + 39 - 75)));
    EXPECT_THROW(dbbuilder::CellScrambler::Scramble(bad, "test cell"), std::runtime_error);
    // The third unit is shifted by the third key unit ('r', 114).
    const std::string third = engine::ToUtf8(std::u16string(1, static_cast<char16_t>(0x10000 + 39 - 114)));
    // The two letters in front move the unit to the third place, which shows that the check covers
    // the whole middle and not just its first unit.
    EXPECT_THROW(dbbuilder::CellScrambler::Scramble("ab" + third, "test cell"), std::runtime_error);
    EXPECT_NO_THROW(dbbuilder::CellScrambler::Scramble("پلاک ۱۲", "test cell"));
    const std::string fine = dbbuilder::CellScrambler::Literal("Sahand 131 SE Tire1", "test cell");
    EXPECT_EQ(fine.front(), '\'');
    // The next apostrophe after the opening one must be the last character, so nothing inside can
    // end the literal early.
    EXPECT_EQ(fine.find('\'', 1), fine.size() - 1);
}

// The settings are loaded first because Write scrambles the text cells with their key. The state
// itself is well formed, so the refusal comes from the size check after the file is complete.
TEST(DatabaseWriter, RefusesToLeaveAFileTheGameWouldNotOpen) {
    dbtest::LoadShippedSettings();
    const auto seed = dbbuilder::SeedData::Load(dbtest::SeedDir());
    auto state = seed.StateAt(0);
    for (char t : {'B', 'D', 'E', 'F'}) state[t].clear();  // far too little data
    dbtest::TempDir dir;
    EXPECT_THROW(dbbuilder::DatabaseWriter::Write(state, dir.File("small.dnk")), std::runtime_error);
    // Neither the target nor the temporary ".part" file may remain after a refusal.
    EXPECT_FALSE(fs::exists(dir.File("small.dnk")));
    EXPECT_FALSE(fs::exists(dir.File("small.dnk.part")));
}

TEST(SeedData, OlderVersionsLoseTheRowsAndChangesOfLaterUpdates) {
    const auto seed = dbbuilder::SeedData::Load(dbtest::SeedDir());
    const auto v0 = seed.StateAt(0), v6 = seed.StateAt(6), v13 = seed.StateAt(13);
    // Cells count from 0 with the row id first, so index 4 is column e and index 24 is column y.
    EXPECT_EQ(v0.at('A').at(1)[4], "Saba");
    EXPECT_EQ(v13.at('A').at(1)[4], "131 SE");
    EXPECT_FALSE(v0.at('A').count(54));
    // Car 54 is present by version 6 with its first key price, 26. Update 7 raises it to 32, so
    // the older state must show the value from the history.
    EXPECT_EQ(v6.at('A').at(54)[24], "26");
    EXPECT_EQ(v13.at('A').at(54)[24], "32");
    EXPECT_TRUE(v6.at('A').count(56));
    EXPECT_FALSE(v6.at('A').count(57));
    auto hasKey = [](const dbbuilder::DataState& s, const std::string& key) {
        for (const auto& [id, kv] : s.at('G'))
            if (kv[1] == key) return true;
        return false;
    };
    EXPECT_FALSE(hasKey(v0, "a7"));
    EXPECT_FALSE(hasKey(seed.StateAt(8), "l1"));
    EXPECT_TRUE(hasKey(seed.StateAt(9), "l1"));
    // 13 is the last data version, so 14 is refused rather than treated as the newest.
    EXPECT_THROW(seed.StateAt(14), std::runtime_error);
}

}  // namespace
