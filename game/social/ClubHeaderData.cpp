/*
 * Converts a club header between its eight-field text and its members, and maps state numbers to
 * states and names. ToText writes the fields in the order LoadData reads them, so the two must
 * change together.
 */
#include "game/social/ClubHeaderData.h"

#include "engine/core/TextSplit.h"
#include "game/data/ValueText.h"

// Indexed by the values of ClubState, so the order must follow the enum.
const std::array<const char*, 3> ClubHeaderData::clubStateNaem = {"عمومی", "خصوصی", "بسته"};

int ClubHeaderData::Number(const std::string& field) { return ValueText::ParseInt(field).value_or(0); }

ClubHeaderData::ClubState ClubHeaderData::StateOf(int number) {
    if (number == 1) return ClubState::Private;
    if (number == 2) return ClubState::Closed;
    return ClubState::Public;
}

bool ClubHeaderData::LoadData(const std::string& text) {
    const auto f = engine::SplitText(text, ',');
    // Counted before the first assignment, so a refused record changes nothing. Fields have no
    // escaping: a comma inside a name would count as a separator.
    if (f.size() != 8) return false;
    clubId = f[0];
    clubStringId = f[1];
    clubName = f[2];
    clubDescription = f[3];
    clubLogoId = Number(f[4]);
    minLevel = Number(f[5]);
    clubState = StateOf(Number(f[6]));
    userNumber = Number(f[7]);
    return true;
}

std::string ClubHeaderData::GetClubStateName(int state) {
    if (state < 0 || state >= static_cast<int>(clubStateNaem.size())) return "";
    return clubStateNaem[static_cast<std::size_t>(state)];
}

std::string ClubHeaderData::ToText() const {
    return clubId + "," + clubStringId + "," + clubName + "," + clubDescription + "," + std::to_string(clubLogoId) +
           "," + std::to_string(minLevel) + "," + std::to_string(static_cast<int>(clubState)) + "," +
           std::to_string(userNumber);
}
