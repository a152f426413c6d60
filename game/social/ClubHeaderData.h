#pragma once
#include <array>
#include <string>

// One club's header as the club server keeps it: its two ids, name, description, logo, the
// lowest level that may join, how it takes new members and how many it has. Its text form is
// one record of exactly eight fields joined by ",".
class ClubHeaderData {
public:
    enum class ClubState { Public = 0, Private = 1, Closed = 2 };

    std::string clubId = "0";  // "0": no club
    std::string clubStringId;  // the public id players see
    std::string clubName;
    std::string clubDescription;
    int clubLogoId = 0;
    int minLevel = 0;
    ClubState clubState = ClubState::Public;
    int userNumber = 0;

    // The state names, by the state's number.
    static const std::array<const char*, 3> clubStateNaem;

    // Reads a header record: not exactly eight fields leaves the record as it was and gives
    // false. Numbers that do not read count as 0; a state number out of range counts as public.
    bool LoadData(const std::string& text);
    // The Persian name of a state number ("" for a number that is no state).
    static std::string GetClubStateName(int state);
    std::string GetClubStateName() const { return GetClubStateName(static_cast<int>(clubState)); }
    // The record's own text form (what LoadData reads).
    std::string ToText() const;

    // The state of a state number; out of range reads as public.
    static ClubState StateOf(int number);
    // A whole number of a reply field; anything else (huge numbers included) is 0.
    static int Number(const std::string& field);
};
