#pragma once
// A temporary database with the shared connection open, and the game state put back as it was
// after each test (the stored fields through the key vocabulary, the rest by hand).
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>

#include "engine/app/Debug.h"
#include "game/core/SharedMenuData.h"
#include "game/core/StaticValues.h"
#include "game/data/ExecDbQuery.h"
#include "game/data/GameUpdate.h"
#include "game/net/InternetTaskExecuter.h"
#include "tests/support/TempDatabase.h"
#include "tests/support/SavedGameState.h"
#include "tests/support/WalletDelegates.h"

namespace teststate {

class GameStateFixture : public ::testing::Test {
protected:
    void SetUp() override {
        savedState_.Save();
        savedMode_ = StaticValues::gameMode;
        savedDirection_ = StaticValues::gameModeDirection;
        db_ = std::make_unique<testdb::TempDatabase>();
        ExecDbQuery::Init();
        engine::Debug::SetSink([this](engine::Debug::Level, const std::string& line) {
            log_ += line + "\n";
        });
    }

    void TearDown() override {
        engine::Debug::SetSink({});
        savedState_.Restore();
        StaticValues::gameMode = savedMode_;
        StaticValues::gameModeDirection = savedDirection_;
        StaticValues::trustedClockNow = nullptr;
        StaticValues::offerCloudSave = nullptr;
        SharedMenuData::cars.clear();
        SharedMenuData::activeCareer = nullptr;
        SharedMenuData::activeCareerState = nullptr;
        teststate::ClearWalletDelegates();
        db_.reset();
    }

    // Fixes the trusted clock at a local date-time.
    static void SetNow(const DateTime& now) {
        auto tp = now.ToTimePoint();
        StaticValues::trustedClockNow = [tp] { return tp; };
    }

    // The stored (unscrambled) value of a key of table G, or "<none>".
    std::string Stored(const std::string& key) const {
        return ExecDbQuery::GetString("G", key, "<none>");
    }

    testdb::TempDatabase& db() { return *db_; }

    std::string log_;

private:
    std::unique_ptr<testdb::TempDatabase> db_;
    teststate::SavedGameState savedState_;
    StaticValues::GameMode savedMode_{};
    StaticValues::GameModeDirection savedDirection_{};
};

}  // namespace teststate
