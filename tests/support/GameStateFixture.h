#pragma once
// The engine booted on a manual clock (a new game, with a context of its own, before and after
// each test) and a temporary database with the shared connection open.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/Debug.h"
#include "game/core/StaticValues.h"
#include "game/data/ExecDbQuery.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDatabase.h"

namespace teststate {

class GameStateFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        db_ = std::make_unique<testdb::TempDatabase>();
        ExecDbQuery::Init();
        engine::Debug::SetSink([this](engine::Debug::Level, const std::string& line) {
            log_ += line + "\n";
            logs.push_back(line);
        });
    }

    void TearDown() override {
        EngineFixture::TearDown();
        db_.reset();
    }

    // Fixes the trusted clock at a local date-time.
    static void SetNow(const DateTime& now) {
        auto tp = now.ToTimePoint();
        StaticValues::port().trustedClockNow = [tp] { return tp; };
    }

    // The stored (unscrambled) value of a key of table G, or "<none>".
    std::string Stored(const std::string& key) const {
        return ExecDbQuery::GetString("G", key, "<none>");
    }

    testdb::TempDatabase& db() { return *db_; }

    std::string log_;

private:
    std::unique_ptr<testdb::TempDatabase> db_;
};

}  // namespace teststate
