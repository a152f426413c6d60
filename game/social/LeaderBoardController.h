#pragma once
#include <string>

#include "game/ui/BaseBoard.h"

class LeaderBoardItem;

// The list of a leaderboard's rows.
class LeaderBoardController : public BaseBoard {
    ENGINE_COMPONENT(LeaderBoardController)
public:
    // A new row from the template, filled from the reply's row text; a row that does not read
    // is not added (and logged).
    LeaderBoardItem* AddNewItem(int number, const std::string& text);
    // Rows the list holds now.
    int RowCount() const;
};
