#pragma once
// The engine on a manual clock, a temporary database, the wallet bound, and the game state and
// the economy's statics put back after each test.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/core/SharedMenuData.h"
#include "game/core/StaticValues.h"
#include "game/data/ExecDbQuery.h"
#include "game/economy/CoinManager.h"
#include "game/economy/CoinStore.h"
#include "game/economy/InAppStore.h"
#include "game/economy/PurchaseManager.h"
#include "game/economy/StorePacks.h"
#include "game/world/Car.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SavedGameState.h"
#include "tests/support/TempDatabase.h"
#include "tests/support/WalletDelegates.h"

class EconomyFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        saved_.Save();
        db_ = std::make_unique<testdb::TempDatabase>();
        ExecDbQuery::Init();
        const auto now = DateTime{2026, 6, 1, 12, 0, 0}.ToTimePoint();
        StaticValues::trustedClockNow = [now] { return now; };
        StaticValues::LoadData();
        CoinManager::InitDelegates();
        PurchaseManager::lastBuyType = PurchaseManager::BuyType::silverCoin;
    }

    void TearDown() override {
        EngineFixture::TearDown();
        teststate::ClearWalletDelegates();
        PurchaseManager::spendSilverCoinHandler = nullptr;
        PurchaseManager::spendGoldCoinHandler = nullptr;
        PurchaseManager::spendKeyHandler = nullptr;
        CoinStore::setSilverCoinNumber = nullptr;
        CoinStore::setGoldCoinNumber = nullptr;
        CoinStore::setKeyNumber = nullptr;
        CoinStore::getSilverCoin = nullptr;
        CoinStore::getGoldCoin = nullptr;
        CoinStore::getKey = nullptr;
        CoinStore::addBusinessEvent = nullptr;
        Car::buyCarHook = nullptr;
        GameManager::costManager = nullptr;
        GameManager::lockManager = nullptr;
        GameManager::dailyBonusManager = nullptr;
        SharedMenuData::cars.clear();
        SharedMenuData::selectedCar = nullptr;
        SharedMenuData::activeCareer = nullptr;
        StaticValues::trustedClockNow = nullptr;
        StorePacks::Reset();
        db_.reset();
        saved_.Restore();
    }

    // Stores the three balances and reads the state back.
    void Balances(int silver, int gold, int keys) {
        StaticValues::UpdateData("l1", std::to_string(silver));
        StaticValues::UpdateData("l2", std::to_string(gold));
        StaticValues::UpdateData("l3", std::to_string(keys));
        StaticValues::LoadData();
    }
    std::string Stored(const std::string& key) const {
        return ExecDbQuery::GetString("G", key, "<none>");
    }
    testdb::TempDatabase& db() { return *db_; }

private:
    std::unique_ptr<testdb::TempDatabase> db_;
    teststate::SavedGameState saved_;
};
