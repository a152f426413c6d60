#pragma once
#include <functional>
#include <string>
#include <vector>

#include "game/data/GameContext.h"

// Brings the stored data of an older install up to the current data version (StoredKeys::dataVersion). Each
// of the thirteen updates adds or changes rows of the car, upgrade, decal, rim and spoiler
// tables from a packaged update text ("TextFiles/Tarvel1" to "Tarvel10"), fixes single values,
// or moves the legacy balances into the wallet. An update's work and its new data version are
// stored in one transaction: a failure leaves both as they were and stops the later updates.
//
// Update texts: cut at "#" into sections (0 cars A, 1 upgrades B, 2 unused, 3 decals D, 4 rims
// E, 5 spoilers F); a section is cut at "*" into rows, each an insert row (a whole value
// list), an update row (fields by column, "a" the id; empty or "!" leaves a column) or a
// dynamic row (an update row when its first field is "update", else an insert row).
class GameUpdate {
public:
    // Reads the stored version once and runs every update above it, in order. An error
    // (a rejected statement, a missing or short update text) reaches the caller.
    static void GameUpdates();

    static void Update1(int version);
    static void Update2(int version);
    static void Update3(int version);
    static void Update4(int version);
    static void Update5(int version);
    static void Update6(int version);
    static void Update7(int version);
    static void Update8(int version);
    static void Update9(int version);
    static void Update10(int version);
    static void Update11(int version);
    static void Update12(int version);
    static void Update13(int version);

    // The sections of the text resource "TextFiles/" + fileName.
    static std::vector<std::string> ReadUpdateFromFile(const std::string& fileName);

    static void CreateInsertQueries(const std::string& tableName, const std::string& data,
                                    std::vector<std::string>& queries);
    static void CreateUpdateQueries(const std::string& tableName, const std::string& data,
                                    std::vector<std::string>& queries);
    static void CreateDynamicQueries(const std::string& tableName, const std::string& data,
                                     std::vector<std::string>& queries);
    static std::string CreateInsertQuery(const std::string& tableName, const std::string& data);
    static std::string CreateUpdateQuery(const std::string& tableName, const std::string& data);

    static std::string GetColumnName(int index);

private:
    enum class RowMode { insert, update, dynamic };
    struct SectionRead {
        int section;
        const char* table;
        RowMode mode;
    };
    // Builds the statements of an update text and runs them with the new version.
    static void RunTextUpdate(int number, const std::string& fileName,
                              const std::vector<SectionRead>& reads,
                              const std::function<void()>& before = {});
    static void StoreVersionWith(int number, const std::function<void()>& work);

public:
    // What this class asks of the later layers; they install it in the game context.
    struct Port {
        // Wallet delegates, bound by CoinManager.InitDelegates; update 9 calls them.
        std::function<void(int, bool)> setSilverCoinNumber;
        std::function<void(int, bool)> setGoldCoinNumber;
        std::function<void(int, bool)> setKeyNumber;
        std::function<void(int)> setTotalSilverCoin;
        std::function<void(int)> setTotalGoldCoin;
        std::function<void(int)> setTotalKey;
    };
    static Port& port() { return GameContext::Current().Port<Port>(); }
};
