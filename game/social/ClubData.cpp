/*
 * Parses the club login reply and keeps the favourite clubs in step with their stored text. A
 * login first checks the reply, then reloads the favourites and only then overwrites the shared
 * state. Adding or removing a favourite changes the list in that state and passes through
 * WriteFavorites, which joins it and stores it.
 */
#include "game/social/ClubData.h"

#include <algorithm>
#include <cctype>

#include "engine/app/Debug.h"
#include "engine/core/TextSplit.h"
#include "game/core/StaticValues.h"
#include "game/data/StoredKeys.h"
#include "game/data/ValueText.h"

std::string ToString(ClubData::UserRole role) {
    switch (role) {
        case ClubData::UserRole::waitForAdminConfirm: return "waitForAdminConfirm";
        case ClubData::UserRole::user: return "user";
        case ClubData::UserRole::creator: return "creator";
        case ClubData::UserRole::ghost: return "ghost";
        case ClubData::UserRole::admin: return "admin";
        case ClubData::UserRole::viewer: return "viewer";
    }
    return "user";
}

bool ClubData::IsId(const std::string& text) {
    if (text.empty() || text.size() > 32) return false;
    // The unsigned type matters: isalnum is undefined for a negative char, which a non-ASCII byte
    // could give.
    for (unsigned char c : text)
        if (!std::isalnum(c) && c != '_' && c != '-') return false;
    return true;
}

std::optional<ClubData::UserRole> ClubData::RoleOf(int number) {
    if (number < 0 || number > 5) return std::nullopt;
    return static_cast<UserRole>(number);
}

// Compares with the names of ToString over roles 0 to 5, so a new role needs its case there and a
// wider range here and in RoleOf.
std::optional<ClubData::UserRole> ClubData::RoleNamed(const std::string& name) {
    for (int i = 0; i <= 5; ++i)
        if (ToString(static_cast<UserRole>(i)) == name) return static_cast<UserRole>(i);
    return std::nullopt;
}

void ClubData::ReadFavorites() {
    auto& s = state();
    s.favoriteClubId.clear();
    if (StaticValues::favoriteClubId.empty()) return;
    // Entries that fail IsId are dropped from memory only; the stored text keeps them until the
    // next WriteFavorites.
    for (auto& id : engine::SplitText(StaticValues::favoriteClubId, '*'))
        if (IsId(id)) s.favoriteClubId.push_back(id);
}

bool ClubData::LoadClubData(const std::string& text) {
    const auto f = engine::SplitText(text, ',');
    const bool none = text.rfind("NONE", 0) == 0;
    std::optional<UserRole> role;
    // All checks of a member reply come before the first write, so a refused one leaves the old
    // club in place.
    if (!none) {
        if (f.size() < 4 || !IsId(f[0])) {
            engine::Debug::LogWarning("clubs: a login reply too short for a member is refused");
            return false;
        }
        role = RoleOf(ClubHeaderData::Number(f[2]));
        // Viewer is a valid role number but is not accepted as the player's own standing from a
        // login.
        if (!role || *role == UserRole::viewer) {
            engine::Debug::LogWarning("clubs: a login reply with an unknown role is refused");
            return false;
        }
    }
    ReadFavorites();
    auto& s = state();
    // A fresh header puts the club id back to its default, which is what marks a player without a
    // club on the "NONE" path.
    s.clubHeader = ClubHeaderData{};
    if (none) {
        // "NONE" alone is a player without a club and without news.
        s.hasMessage = f.size() > 1 && ClubHeaderData::Number(f[1]) > 0;
        s.isGhostUser = f.size() > 2 && ValueText::ParseBool(f[2]).value_or(false);
        return true;
    }
    s.clubHeader.clubId = f[0];
    s.clubHeader.clubStringId = f[1];
    s.role = *role;
    if (s.role == UserRole::ghost) s.isGhostUser = true;
    s.hasMessage = ClubHeaderData::Number(f[3]) > 0;
    return true;
}

std::string ClubData::GetFavoriteClubId() {
    std::string out;
    // Ids "a7" and "b2" give "a7*b2". IsId bars "*", so the text splits back into the same ids.
    for (const auto& id : state().favoriteClubId) out += (out.empty() ? "" : "*") + id;
    return out;
}

bool ClubData::IsFavorite(const std::string& id) {
    const auto& list = state().favoriteClubId;
    return std::find(list.begin(), list.end(), id) != list.end();
}

void ClubData::WriteFavorites() {
    state().favoriteChanged = true;
    // ReadFavorites reads this text at the next login, so leaving it stale would bring the old
    // list back.
    StaticValues::favoriteClubId = GetFavoriteClubId();
    StaticValues::UpdateData(StoredKeys::favoriteClubId, StaticValues::favoriteClubId);
}

bool ClubData::AddFavoriteClubId(const std::string& id) {
    if (!IsId(id) || IsFavorite(id)) return false;
    state().favoriteClubId.push_back(id);
    WriteFavorites();
    return true;
}

// The list is stored and flagged as changed even when no entry matched.
void ClubData::RemoveAllClubId(const std::string& id) {
    auto& list = state().favoriteClubId;
    list.erase(std::remove(list.begin(), list.end(), id), list.end());
    WriteFavorites();
}
