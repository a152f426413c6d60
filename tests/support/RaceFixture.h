#pragma once
// The engine on a manual clock with a temporary database and the game state put back after
// each test, for the race's tests: the race choice, the stored state and the race's hooks.
#include <memory>

#include "game/core/SharedMenuData.h"
#include "game/core/StaticValues.h"
#include "game/data/ExecDbQuery.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SavedGameState.h"
#include "tests/support/TempDatabase.h"

class RaceFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        saved_.Save();
        mode_ = StaticValues::gameMode;
        direction_ = StaticValues::gameModeDirection;
        map_ = StaticValues::mapName;
        light_ = StaticValues::light;
        db = std::make_unique<testdb::TempDatabase>();
        ExecDbQuery::Init();
    }
    void TearDown() override {
        db.reset();
        saved_.Restore();
        StaticValues::gameMode = mode_;
        StaticValues::gameModeDirection = direction_;
        StaticValues::mapName = map_;
        StaticValues::light = light_;
        StaticValues::isGameRunning = false;
        SharedMenuData::cars.clear();
        EngineFixture::TearDown();
    }
    // Sets the stored level and experience.
    static void SetLevel(int level, int xp) {
        StaticValues::UpdateData("b5", std::to_string(level));
        StaticValues::UpdateData("b6", std::to_string(xp));
        StaticValues::LoadData();
    }
    std::string Stored(const std::string& key) const {
        return ExecDbQuery::GetString("G", key, "<none>");
    }

    std::unique_ptr<testdb::TempDatabase> db;

private:
    teststate::SavedGameState saved_;
    StaticValues::GameMode mode_{};
    StaticValues::GameModeDirection direction_{};
    SceneLoading::Map map_{};
    SceneLoading::Light light_{};
};
