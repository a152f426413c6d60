#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/social/ClubData.h"
#include "game/social/ClubMemeberData.h"
#include "game/ui/BaseBoard.h"

class ClubMemberItem;

// The member list of a club screen: one row per member not hidden, pending join requests
// first, numbered in the order shown.
class ClubMemberBoard : public BaseBoard {
    ENGINE_COMPONENT(ClubMemberBoard)
public:
    // Destroys every row, hidden ones too, even while the list itself is being shown.
    void ClearRows();
    std::vector<engine::Ref<ClubMemberItem>> members;  // display order
    std::vector<ClubMemeberData> membersData;           // reply order
    bool userRemoved = true;
    // Set while filling when the player's own row holds another role than the screen was
    // loaded with: the screen reloads with it once the list is filled.
    std::optional<ClubData::UserRole> staleOwnRole;
    // Set while filling when the player's pending request shows as accepted.
    bool ownRequestAccepted = false;

    // Fills the list from the member rows ("*"-joined) for a player of role `role`. Rows that
    // do not read are dropped; at most the club's size is shown.
    std::vector<ClubMemeberData> AddItems(const std::string& rows, ClubData::UserRole role);
    void DeleteItem(engine::GameObject* row);
    // The rows numbered 1, 2, 3 ... as shown.
    void Renumber();
    // Keeps no more rows than a club can have members (and a few requests).
    static constexpr std::size_t kMaxRows = 60;
};
