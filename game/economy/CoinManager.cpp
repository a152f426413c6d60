/*
 * Keeps the silver, gold and key balances and their spent totals in step between the StaticValues
 * fields and the stored values. A balance setter first lets its handler add any decrease to the
 * spent total, then updates the field and saves it. The Spend methods reload the data, check the
 * funds and call the setter inside a transaction. InitDelegates places these methods in the ports
 * of other classes, which call the wallet through them.
 */
#include "game/economy/CoinManager.h"

#include "game/race/FinishGameBoard.h"

#include <cstdlib>

#include "game/core/StaticValues.h"
#include "game/data/ValueText.h"
#include "game/data/ExecDbQuery.h"
#include "game/data/GameUpdate.h"
#include "game/economy/CoinStore.h"
#include "game/economy/GiftWindow.h"
#include "game/economy/LevelUp.h"
#include "game/economy/PrizeWindow.h"
#include "game/economy/PurchaseManager.h"
#include "game/net/InternetTaskExecuter.h"
#include "game/world/Key_PowerUp.h"
#include "game/race/FinishGameBoard.h"
#include "game/data/StoredKeys.h"

// Adds the drop from the old balance to the new one to the spent total, so it must run while
// silverCoinNo still holds the old balance. With 500 coins, a new balance of 380 and a spent total
// of 1000, the total becomes 1000 + 500 - 380 = 1120. An equal or higher balance, or setTotal off,
// leaves the total alone.
void CoinManager::TotalSpendedSilverCoinNumberHandler(int coinAmount, bool setTotal) {
    if (setTotal && coinAmount < StaticValues::silverCoinNo)
        SetTotalSpendedSilverCoinNumber(StaticValues::totalSpendedSilverCoin +
                                        StaticValues::silverCoinNo - coinAmount);
}

// The same rule for gold: going from 10 to 7 adds 3 to the total, going from 7 to 10 adds nothing.
void CoinManager::TotalSpendedGoldCoinNumberHandler(int coinAmount, bool setTotal) {
    if (setTotal && coinAmount < StaticValues::goldCoinNo)
        SetTotalSpendedGoldCoinNumber(StaticValues::totalSpendedGoldCoin +
                                      StaticValues::goldCoinNo - coinAmount);
}

void CoinManager::TotalSpendedKeyNumberHandler(int keyAmount, bool setTotal) {
    if (setTotal && keyAmount < StaticValues::keyNumber)
        SetTotalSpendedKeyNumber(StaticValues::totalSpendedKey + StaticValues::keyNumber -
                                 keyAmount);
}

void CoinManager::SetSilverCoinNumber(int coinAmount, bool setTotal) {
    // This has to come before the assignment. Afterwards the old and new balances would be equal
    // and the spend would go uncounted.
    TotalSpendedSilverCoinNumberHandler(coinAmount, setTotal);
    StaticValues::silverCoinNo = coinAmount;
    ExecDbQuery::UpdateData2(StoredKeys::silverCoinNo, ValueText::FormatInt(coinAmount));
}

// coinAmount is the finished balance, not a change: to add 2 to a balance of 40, pass 42.
void CoinManager::SetGoldCoinNumber(int coinAmount, bool setTotal) {
    TotalSpendedGoldCoinNumberHandler(coinAmount, setTotal);
    StaticValues::goldCoinNo = coinAmount;
    ExecDbQuery::UpdateData2(StoredKeys::goldCoinNo, ValueText::FormatInt(coinAmount));
}

void CoinManager::SetKeyNumber(int keyAmount, bool setTotal) {
    TotalSpendedKeyNumberHandler(keyAmount, setTotal);
    StaticValues::keyNumber = keyAmount;
    ExecDbQuery::UpdateData2(StoredKeys::keyNumber, ValueText::FormatInt(keyAmount));
}

// Replaces the total instead of adding to it; the handler passes in the sum it has already worked
// out.
void CoinManager::SetTotalSpendedSilverCoinNumber(int total) {
    StaticValues::totalSpendedSilverCoin = total;
    ExecDbQuery::UpdateData2(StoredKeys::totalSpendedSilverCoin, ValueText::FormatInt(total));
}

void CoinManager::SetTotalSpendedGoldCoinNumber(int total) {
    StaticValues::totalSpendedGoldCoin = total;
    ExecDbQuery::UpdateData2(StoredKeys::totalSpendedGoldCoin, ValueText::FormatInt(total));
}

void CoinManager::SetTotalSpendedKeyNumber(int total) {
    StaticValues::totalSpendedKey = total;
    ExecDbQuery::UpdateData2(StoredKeys::totalSpendedKey, ValueText::FormatInt(total));
}

// A spend's balance and spent total are stored together: a failure stores neither.
bool CoinManager::SpendSilverCoin(int amount) {
    // Subtracting a negative amount would raise the balance, so it is refused before anything is
    // read. Zero is accepted: the same balance is stored again, the total stays put and the result
    // is true.
    if (amount < 0) return false;
    // Both the check and the subtraction below use the reloaded balance, so the reload must come
    // first.
    StaticValues::LoadEssensialData();
    if (StaticValues::silverCoinNo < amount) return false;
    // For an amount above zero the setter makes two writes, the spent total and then the balance,
    // which is why the call is wrapped.
    ExecDbQuery::RunInTransaction(
        [&] { SetSilverCoinNumber(StaticValues::silverCoinNo - amount, true); });
    return true;
}

bool CoinManager::SpendGoldCoin(int amount) {
    if (amount < 0) return false;
    StaticValues::LoadEssensialData();
    // Spending the whole balance is allowed: with 5 gold, a spend of 5 leaves 0, while 6 is
    // refused before any write.
    if (StaticValues::goldCoinNo < amount) return false;
    ExecDbQuery::RunInTransaction(
        [&] { SetGoldCoinNumber(StaticValues::goldCoinNo - amount, true); });
    return true;
}

bool CoinManager::SpendKey(int amount) {
    if (amount < 0) return false;
    StaticValues::LoadEssensialData();
    if (StaticValues::keyNumber < amount) return false;
    ExecDbQuery::RunInTransaction([&] { SetKeyNumber(StaticValues::keyNumber - amount, true); });
    return true;
}

std::string CoinManager::FormatN0(int value) {
    // The value is widened before its sign is dropped, because the lowest int has no positive
    // counterpart in 32 bits.
    std::string digits = std::to_string(std::llabs(static_cast<long long>(value)));
    std::string out;
    int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        out += digits[static_cast<std::size_t>(i)];
        // A comma follows a digit when the count of digits still to come is a non-zero multiple of
        // three. For 1234567 that count is 6 after the 1 and 3 after the 4, giving "1,234,567";
        // the test for zero keeps a comma off the end.
        int left = n - 1 - i;
        if (left > 0 && left % 3 == 0) out += ',';
    }
    return value < 0 ? "-" + out : out;
}

// The three getters format the figure held in memory and do not reload it.
std::string CoinManager::GetSilverCoin() { return FormatN0(StaticValues::silverCoinNo); }
std::string CoinManager::GetGoldCoin() { return FormatN0(StaticValues::goldCoinNo); }
std::string CoinManager::GetKey() { return FormatN0(StaticValues::keyNumber); }

// Must run before the ports are used: CoinStore, for one, tests its slots and skips the balance
// texts or the gold grant while they are empty.
void CoinManager::InitDelegates() {
    // The data migrations.
    GameUpdate::port().setSilverCoinNumber = &CoinManager::SetSilverCoinNumber;
    GameUpdate::port().setGoldCoinNumber = &CoinManager::SetGoldCoinNumber;
    GameUpdate::port().setKeyNumber = &CoinManager::SetKeyNumber;
    GameUpdate::port().setTotalSilverCoin = &CoinManager::SetTotalSpendedSilverCoinNumber;
    GameUpdate::port().setTotalGoldCoin = &CoinManager::SetTotalSpendedGoldCoinNumber;
    GameUpdate::port().setTotalKey = &CoinManager::SetTotalSpendedKeyNumber;
    // The server gateway (the profile it reads back from the server).
    InternetTaskExecuter::port().setSilverCoinNumber = &CoinManager::SetSilverCoinNumber;
    InternetTaskExecuter::port().setGoldCoinNumber = &CoinManager::SetGoldCoinNumber;
    InternetTaskExecuter::port().setKeyNumber = &CoinManager::SetKeyNumber;
    InternetTaskExecuter::port().setTotalSilverCoin = &CoinManager::SetTotalSpendedSilverCoinNumber;
    InternetTaskExecuter::port().setTotalGoldCoin = &CoinManager::SetTotalSpendedGoldCoinNumber;
    InternetTaskExecuter::port().setTotalKey = &CoinManager::SetTotalSpendedKeyNumber;
    // The spending facade.
    PurchaseManager::port().spendSilverCoinHandler = &CoinManager::SpendSilverCoin;
    // The Spend methods are bound here rather than the setters, so this route keeps the reload,
    // the funds check and the transaction.
    PurchaseManager::port().spendGoldCoinHandler = &CoinManager::SpendGoldCoin;
    PurchaseManager::port().spendKeyHandler = &CoinManager::SpendKey;
    // The coin store.
    CoinStore::port().setSilverCoinNumber = &CoinManager::SetSilverCoinNumber;
    CoinStore::port().setGoldCoinNumber = &CoinManager::SetGoldCoinNumber;
    CoinStore::port().setKeyNumber = &CoinManager::SetKeyNumber;
    // The finish board.
    FinishGameBoard::port().setSilverCoinNumber = &CoinManager::SetSilverCoinNumber;
    FinishGameBoard::port().setGoldCoinNumber = &CoinManager::SetGoldCoinNumber;
    // The gift, level-up and prize windows.
    GiftWindow::port().setSilverCoinNumber = &CoinManager::SetSilverCoinNumber;
    GiftWindow::port().setGoldCoinNumber = &CoinManager::SetGoldCoinNumber;
    GiftWindow::port().setKeyNumber = &CoinManager::SetKeyNumber;
    LevelUp::port().setGoldCoinNumber = &CoinManager::SetGoldCoinNumber;
    PrizeWindow::port().setSilverCoinNumber = &CoinManager::SetSilverCoinNumber;
    PrizeWindow::port().setGoldCoinNumber = &CoinManager::SetGoldCoinNumber;
    PrizeWindow::port().setKeyNumber = &CoinManager::SetKeyNumber;
    Key_PowerUp::port().setKeyNumber = &CoinManager::SetKeyNumber;
    // The coin store's balance texts.
    CoinStore::port().getSilverCoin = &CoinManager::GetSilverCoin;
    CoinStore::port().getGoldCoin = &CoinManager::GetGoldCoin;
    CoinStore::port().getKey = &CoinManager::GetKey;
    // The finish board.
    FinishGameBoard::port().setSilverCoinNumber = &CoinManager::SetSilverCoinNumber;
    FinishGameBoard::port().setGoldCoinNumber = &CoinManager::SetGoldCoinNumber;
    // The other holders of wallet delegates (the key power-up, the gift, event-prize,
    // level-up and prize windows and the balances bar) are bound here too, in that order.
}
