#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/data/GameContext.h"
#include "game/social/ClubHeaderData.h"

// The club state of the running game: the player's own club and role, the unread-messages
// flag, the favourite clubs (kept as one "*"-joined text under "p1") and what the club screens
// hand each other (the member profile to show, the club to visit, the chat and car-viewer
// flags). It lives in the game context, so a new game starts without a club.
class ClubData {
public:
    // The player's standing in a club. The numbers and the names travel to and from the server.
    enum class UserRole { waitForAdminConfirm = 0, user = 1, creator = 2, ghost = 3, admin = 4, viewer = 5 };

    struct State {
        ClubHeaderData clubHeader;  // clubId "0": no club
        UserRole role = UserRole::waitForAdminConfirm;
        bool isGhostUser = false;
        bool hasMessage = false;
        std::vector<std::string> favoriteClubId;
        bool favoriteChanged = false;
        std::string userProfileId;
        std::string userCarsDetail;
        std::string requestedClubId;
        int clubLogoId = 0;
        ClubHeaderData myClubHeaderData;
        bool userClubLoaded = false;
        bool comeForTakeChatImage = false;
        bool chatImageCompleted = false;
        std::string chatImageDetail;
        bool comeFromBigImage = false;
    };
    static State& state() { return GameContext::Current().State<State>(); }

    static std::string clubId() { return state().clubHeader.clubId; }
    static std::string clubStringId() { return state().clubHeader.clubStringId; }
    static bool HasClub() { return clubId() != "0"; }

    // Applies the data form of a club login reply: "NONE,<unread>,<ghost>" for a player without
    // a club, "<clubId>,<clubStringId>,<role>,<unread>" for a member. The favourites are read
    // again from the stored text first. A reply too short for its form, or with a role number
    // that is no role, changes nothing and gives false.
    static bool LoadClubData(const std::string& text);

    // The favourite ids joined by "*" ("" for none).
    static std::string GetFavoriteClubId();
    static bool IsFavorite(const std::string& id);
    // Appends an id not yet listed and stores the list; false (nothing written) when listed.
    static bool AddFavoriteClubId(const std::string& id);
    // Removes every entry equal to id and stores the list.
    static void RemoveAllClubId(const std::string& id);
    // Reads the favourites from the stored text.
    static void ReadFavorites();

    // Whether a text from the server may stand as a club or user id in a request: 1 to 32
    // ASCII letters, digits, "_" or "-" (so it never adds a field or a list entry).
    static bool IsId(const std::string& text);

    // The role of a role number; nothing for a number that is no role.
    static std::optional<UserRole> RoleOf(int number);
    // The role of its server name; nothing for an unknown name.
    static std::optional<UserRole> RoleNamed(const std::string& name);

private:
    static void WriteFavorites();
};

// The name a role travels by.
std::string ToString(ClubData::UserRole role);
