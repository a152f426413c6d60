#pragma once
// The game-state fixture (engine on a manual clock, a temporary database, a new game at every
// boot) with the race choice put back too and a few race helpers.
#include "game/core/StaticValues.h"
#include "tests/support/GameStateFixture.h"

class RaceFixture : public teststate::GameStateFixture {
protected:
    // Sets the stored level and experience.
    static void SetLevel(int level, int xp) {
        StaticValues::UpdateData("b5", std::to_string(level));
        StaticValues::UpdateData("b6", std::to_string(xp));
        StaticValues::LoadData();
    }
    testdb::TempDatabase* db = nullptr;
    void SetUp() override {
        teststate::GameStateFixture::SetUp();
        db = &GameStateFixture::db();
    }
};
