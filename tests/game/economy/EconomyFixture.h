#pragma once
// The engine on a manual clock with the game state put back at every boot, a temporary
// database, and the wallet handed out as at start-up.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "game/core/Car.h"
#include "game/core/GameManager.h"
#include "game/core/SharedMenuData.h"
#include "game/core/StaticValues.h"
#include "game/data/ExecDbQuery.h"
#include "game/economy/CoinManager.h"
#include "game/economy/CoinStore.h"
#include "game/economy/PurchaseManager.h"
#include "game/economy/StorePacks.h"
#include "tests/support/GameStateFixture.h"

class EconomyFixture : public teststate::GameStateFixture {
protected:
    void SetUp() override {
        GameStateFixture::SetUp();
        Started();
    }

    // What start-up has done by the time the garage is up: the stored state read, the wallet
    // handed out (again after a Restart, which puts the state back as the app starts).
    void Started() {
        if (!ExecDbQuery::state().dbAccess) ExecDbQuery::Init();
        SetNow({2026, 6, 1, 12, 0, 0});
        StaticValues::LoadData();
        CoinManager::InitDelegates();
        StaticValues::IOcompleted = true;
    }

    // Stores the three balances and reads the state back.
    void Balances(int silver, int gold, int keys) {
        StaticValues::UpdateData("l1", std::to_string(silver));
        StaticValues::UpdateData("l2", std::to_string(gold));
        StaticValues::UpdateData("l3", std::to_string(keys));
        StaticValues::LoadData();
    }
};
