/*
 * Sets the twelve static wallet callables of GameUpdate and InternetTaskExecuter back to null, so
 * one installed during a test cannot be reached from the next.
 */
#pragma once
// The wallet's operations handed out at start-up, taken back after a test.
#include "game/data/GameUpdate.h"
#include "game/net/InternetTaskExecuter.h"

namespace teststate {

inline void ClearWalletDelegates() {
    GameUpdate::setSilverCoinNumber = nullptr;
    GameUpdate::setGoldCoinNumber = nullptr;
    GameUpdate::setKeyNumber = nullptr;
    GameUpdate::setTotalSilverCoin = nullptr;
    GameUpdate::setTotalGoldCoin = nullptr;
    GameUpdate::setTotalKey = nullptr;
    // These slots are separate from those of GameUpdate, so clearing one class leaves the other
    // set.
    InternetTaskExecuter::setSilverCoinNumber = nullptr;
    InternetTaskExecuter::setGoldCoinNumber = nullptr;
    InternetTaskExecuter::setKeyNumber = nullptr;
    InternetTaskExecuter::setTotalSilverCoin = nullptr;
    InternetTaskExecuter::setTotalGoldCoin = nullptr;
    InternetTaskExecuter::setTotalKey = nullptr;
}

}  // namespace teststate
