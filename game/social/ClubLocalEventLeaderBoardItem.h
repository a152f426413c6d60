#pragma once
#include "game/social/ClubEventDetailLeaderBoardItem.h"

// A member's row of the local event's board, with the member's tries.
class ClubLocalEventLeaderBoardItem : public ClubEventDetailLeaderBoardItem {
    ENGINE_COMPONENT(ClubLocalEventLeaderBoardItem)
};
