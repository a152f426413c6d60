#pragma once
#include "game/social/ClubEventLeaderBoardItem.h"

// A member's row of a club's board in the club event, with the member's tries.
class ClubEventDetailLeaderBoardItem : public ClubEventLeaderBoardItem {
    ENGINE_COMPONENT(ClubEventDetailLeaderBoardItem)
public:
    engine::Ref<engine::Text> txtTryNumber;

    bool SetItemData(const std::string& row, int rank, ItemType type) override;
    void SetMyItemData(const std::string& row, ItemType type) override;
    void SetPlaceholder() override;
};
