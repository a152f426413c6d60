/*
 * Keeps a fixed plan of which car tables each data update may insert into or change, and answers
 * questions about it. CanInsert and CanUpdate turn a table letter into a section index and read
 * that section's mode in the update's step. Cells that change without a text are a separate set of
 * rules in IsChangedByCode.
 */
#include "tools/dbbuilder/UpdatePlan.h"

#include <stdexcept>

namespace dbbuilder {
namespace {
using M = SectionMode;
constexpr std::array<M, 6> kNoText{M::None, M::None, M::None, M::None, M::None, M::None};
constexpr std::array<M, 6> kAllInserts{M::Insert, M::Insert, M::None,
                                       M::Insert, M::Insert, M::Insert};
constexpr std::array<M, 6> kMixed{M::Insert, M::Dynamic, M::None,
                                  M::Insert, M::Dynamic, M::Dynamic};
}  // namespace

const std::vector<UpdateStep>& UpdateSteps() {
    // Step indexes this list by number - 1, so entries must stay in order without gaps. Updates
    // without a text use up no text number: update 8 reads text 7 and update 13 reads text 10.
    static const std::vector<UpdateStep> steps = {
        {1, 1, {M::Insert, M::Update, M::None, M::None, M::None, M::None}},
        {2, 2, {M::Dynamic, M::Dynamic, M::None, M::Insert, M::Dynamic, M::Dynamic}},
        {3, 3, {M::None, M::None, M::None, M::None, M::Insert, M::None}},
        {4, 4, {M::None, M::None, M::None, M::Insert, M::None, M::None}},
        {5, 5, kMixed},
        {6, 6, kAllInserts},
        {7, 0, kNoText},
        {8, 7, kAllInserts},
        {9, 0, kNoText},
        {10, 8, kAllInserts},
        {11, 9, kAllInserts},
        {12, 0, kNoText},
        {13, 10, kMixed},
    };
    return steps;
}

const UpdateStep& Step(int number) {
    if (number < 1 || number > kCurrentVersion)
        throw std::out_of_range("no data update " + std::to_string(number));
    return UpdateSteps()[static_cast<std::size_t>(number - 1)];
}

char SectionTable(int section) {
    static const char tables[kSectionCount] = {'A', 'B', '\0', 'D', 'E', 'F'};
    return section >= 0 && section < kSectionCount ? tables[section] : '\0';
}

int SectionOf(char table) {
    // Section 2 also yields '\0', so without the test below a '\0' table would be found at index 2
    // instead of giving -1.
    for (int k = 0; k < kSectionCount; ++k)
        if (table != '\0' && SectionTable(k) == table) return k;
    return -1;
}

bool CanInsert(int update, char table) {
    int k = SectionOf(table);
    // Tested before Step, which throws outside 1..13; update 0 therefore simply gives false.
    if (k < 0 || update < 1 || update > kCurrentVersion) return false;
    M m = Step(update).sections[static_cast<std::size_t>(k)];
    return m == M::Insert || m == M::Dynamic;
}

bool CanUpdate(int update, char table) {
    int k = SectionOf(table);
    if (k < 0 || update < 1 || update > kCurrentVersion) return false;
    M m = Step(update).sections[static_cast<std::size_t>(k)];
    return m == M::Update || m == M::Dynamic;
}

bool IsChangedByCode(int update, char table, long long id, const std::string& column) {
    if (table != 'A') return false;
    if (update == 2) return id == 1 && (column == "e" || column == "g" || column == "i");
    // Column y is the key price and z the unlocked-early flag.
    if (update == 7) return id >= 54 && id <= 56 && (column == "y" || column == "z");
    if (update == 12) return id == 58 && column == "l";
    return false;
}

}  // namespace dbbuilder
