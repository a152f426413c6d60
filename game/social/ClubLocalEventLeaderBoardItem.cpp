#include "game/social/ClubLocalEventLeaderBoardItem.h"
