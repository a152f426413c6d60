#pragma once
#include <array>
#include <string>
#include <vector>

namespace dbbuilder {

// What each of the thirteen data updates of an older install does to the car tables, so that
// the builder can write the update texts and check that the seed's history fits them.
enum class SectionMode { None, Insert, Update, Dynamic };

struct UpdateStep {
    int number;       // 1..13
    int textNumber;   // the N of "TextFiles/TarvelN", 0 for an update without a text
    // Section k of the text feeds table SectionTable(k); section 2 is never read.
    std::array<SectionMode, 6> sections;
};

constexpr int kCurrentVersion = 13;
constexpr int kSectionCount = 6;

const std::vector<UpdateStep>& UpdateSteps();
const UpdateStep& Step(int number);  // 1..13

// The table a section of an update text feeds: A, B, none, D, E, F.
char SectionTable(int section);  // '\0' for section 2
int SectionOf(char table);       // -1 for tables no text touches

bool CanInsert(int update, char table);
bool CanUpdate(int update, char table);

// Cells that an update changes by itself, without a text: car 1's model and part names
// (update 2), the key prices of cars 54 to 56 (update 7), car 58's weight (update 12).
bool IsChangedByCode(int update, char table, long long id, const std::string& column);

}  // namespace dbbuilder
