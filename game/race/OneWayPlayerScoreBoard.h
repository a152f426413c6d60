#pragma once
#include "game/ui/BaseBoard.h"

// A board of player rows for the one-way road: it lays its rows out as every board does and
// adds a blank row when its add button is pressed.
class OneWayPlayerScoreBoard : public BaseBoard {
    ENGINE_COMPONENT(OneWayPlayerScoreBoard)
public:
    void Start() override;
    void Update() override {}
    void btnAddClick();
};
