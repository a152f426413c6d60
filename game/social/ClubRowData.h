#pragma once
#include <optional>
#include <string>
#include <vector>

// One club of a club list (search, random clubs, favourites): club id, public id, name, state
// number, member count and lowest level, joined by ","; the rows of a list are joined by "*"
// and "NONE" is a list without rows.
class ClubRowData {
public:
    std::string clubId;
    std::string clubStringId;
    std::string clubName;
    int clubState = 0;
    std::string userNumber;  // shown as sent
    std::string minLevel;    // shown as sent

    // The most rows a list shows; the rest of a longer reply is dropped.
    static constexpr std::size_t kMaxRows = 100;

    // A row; nothing for fewer than six fields or an empty club id.
    static std::optional<ClubRowData> Parse(const std::string& row);
    // The rows of a list reply that read, at most kMaxRows; none for "NONE" in any case.
    static std::vector<ClubRowData> ParseList(const std::string& reply);
};
