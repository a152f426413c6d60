/*
 * Passes start and the add button on to the inherited board.
 */
#include "game/race/OneWayPlayerScoreBoard.h"

void OneWayPlayerScoreBoard::Start() { BaseBoard::Start(); }

void OneWayPlayerScoreBoard::btnAddClick() { AddItem(); }
