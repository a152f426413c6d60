#pragma once
#include <string>

#include "game/ui/BaseBoard.h"

// The rows of a club list (search, random clubs, favourites).
class ClubSearchBoard : public BaseBoard {
    ENGINE_COMPONENT(ClubSearchBoard)
public:
    // Destroys every row, hidden ones too, even while the list itself is being shown.
    void ClearRows();
    // Empties the list and shows the rows of a club list reply ("*"-joined; rows that do not
    // read are dropped, the list is cut at what it shows), numbered from 1. "NONE" (any case)
    // leaves it empty. Gives the number of rows shown.
    int AddItems(const std::string& rows);
};
