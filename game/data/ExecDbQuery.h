#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/data/CarRow.h"
#include "game/data/DBAccess.h"
#include "game/data/DbStatement.h"
#include "game/data/DbValue.h"
#include "game/data/GameContext.h"
#include "game/data/UpgradeRow.h"

// Every statement the game runs on its database, one operation per statement or short group
// of statements, over the shared connection `dbAccess`. Used only statically.
//
// Tables A (cars), B (upgrades), C (colours), D (decals), E (rims), F (spoilers), G (game-state
// key-value pairs), H (mission progress), I (career progress). Every cell but the row ids, car
// ids, colour ids and the colour order is stored scrambled (Security); rows are found by a
// scrambled cell through its middle, which is the same for every scrambling of one text.
// Keys and names are matched on the middle and the whole length, flags on the middle of the
// one form each flag is stored in (the owned counts take either first letter). Every value
// goes in as a bound parameter.
//
// Errors: every database error reaches the caller as DbException (DbException.h), and so do a
// single-row lookup that finds no row and a stored number that does not parse.
class ExecDbQuery {
public:
    static void Init();
    // Whether the key setting unscrambles the game's data in the database file `file` (the
    // packaged copy): its data-version row reads as a number, and every car's rim in use
    // begins with the car's maker and model. A wrong key fails this, so it is asked before
    // anything is written.
    static bool KeyOpensData(const std::string& file);

    // Runs `work` as one transaction on the shared connection (all or nothing; nests).
    static void RunInTransaction(const std::function<void()>& work);

    // ---- key-value tables G, H, I ----
    static DbRows LoadStaticValuesData();  // every (key, value) of G, both still scrambled
    static void UpdateData2(const std::string& key, const std::string& value);
    static void InsertOrUpdateStaticValues(const std::string& key, const std::string& value);
    static DbStatement CreateUpdateRequest(const std::string& key, const std::string& value);
    static void BatchUpdateData(const std::vector<DbStatement>& queries);
    static int GetLastTableId(const std::string& table);  // 0 for an empty table
    static std::string GetString(const std::string& table, const std::string& key,
                                 const std::string& defaultValue);
    static int GetVersion();
    static void SetVersion(int version);
    static void InsertOrUpdateMission(const std::string& key, const std::string& value);
    static void InsertOrUpdateCareer(const std::string& key, const std::string& value);
    static void InsertOrUpdateTableData(const std::string& table, const std::string& key,
                                        const std::string& value);
    static void EraseMissionData();

    // ---- cars A ----
    static std::vector<int> GetCarListId();
    static DbRows LoadCar(int carId);
    static int GetSelectedCarId();
    static bool IsCarBought(int carId);
    static int GetOwnedCarNumber();
    static void EquipCar(int carId);
    static void UpdateCarUnlockData(int carId, int unlockPrice);
    static void ApplyUnlockCarNow(int carId);
    static void UpdateCarODO(float distance);
    // The stored odometer of a car; raises DbException for a missing row or a bad cell.
    static float GetCarODO(int carId);
    static void UpdateCarColor(int colorId, int carId);
    static void UpdateWindowColor(int colorId, int carId);
    static void ChangeDecal(const std::string& decalName, int carId);
    static void ChangeTire(const std::string& rimName, const CarRow& car);
    static void ChangeSpoiler(const std::string& spoilerName, const CarRow& car);
    static void ChangeCarHeight(float height, int carId);
    static void SubmitPlate(const std::string& plate, int carId);
    static void UpdateIntriorColorId(int carId, const std::string& colors);

    // ---- upgrades B ----
    static DbRows LoadCarUpgrade(int carId);
    static DbRows GetCarUpgrades(int carId);
    static DbRows LoadUpgradeById(int upgradeId);
    static void UpdateUpgrade(const UpgradeRow& upgrade);
    static DbRows GetUnsettedUpgradesId();

    // ---- colours C, decals D, rims E, spoilers F ----
    static DbRows GetColorById(int colorId);
    static DbRows SetCarColor(int colorId);
    static DbRows GetColorsList();
    static DbRows LoadDecal();
    static DbRows LoadRims(int carId);
    static DbRows LoadSpoiler(int carId);
    static DbRow LoadDecalByName(const std::string& decalName, int carId);
    static DbRow LoadRimByTireName(const std::string& rimName);
    static DbRow LoadSpoilerByName(const std::string& spoilerName);
    static int GetDecalColorId(int carId, const std::string& decalName);
    static int GetRimColorId(int carId, const std::string& rimName);
    static int GetSpoilerColorId(int carId, const std::string& spoilerName);
    static void SubmitDecal(int carId, int decalId);
    static void SubmitRim(int carId, int rimId);
    static void SubmitSpoiler(int carId, int spoilerId);
    static void UpdateDecalColor(int colorId, int carId, int decalId);
    static void UpdateRimColor(int colorId, int carId, int rimId);
    static void UpdateSpoilerColor(int colorId, int carId, int spoilerId);

    // ---- statements from outside the game, one-off fixes ----
    // Runs the statements, in order, in one transaction under the outside-statement guard
    // (DBAccess::GuardedTransaction): all take effect or none; empty texts run nothing.
    // Answers the tables they write to.
    static std::set<std::string> ExecuteServerQueries(const std::vector<std::string>& queries);
    static void ExecuteGameUpdate2();
    static void ExecuteGameUpdate7();
    static void LockCarWithId(int carId, int unlockPrice);

private:
    static DBAccess& Db();
    static int MenuCarId();
    static std::string CheckedTable(const std::string& table);
    static void SubmitPart(const std::string& table, int carId, int partId);
    static DbRow FirstRowByName(const std::string& sql, const std::string& name,
                                std::vector<DbValue> before, const char* what);

public:
    // What this class asks of the later layers; they install it in the game context.
    struct Port {
        // Hook, connected by the garage menu state: the id of the car record on show
        // (SharedMenuData.GetSelectedCar().GetId()). Until then the operations that need it
        // (LoadDecal, LoadCarUpgrade with 0 or less, UpdateCarODO) raise DbException.
        std::function<int()> selectedCarIdHook;

        // The same car's odometer in memory (its odoMeter, as the car list last read it).
        std::function<float()> selectedCarOdometerHook;
    };
    static Port& port() { return GameContext::Current().Port<Port>(); }

    // What this class keeps for the running game; it lives in the game context, so a new
    // game starts from these values.
    struct State {
        // The shared connection; set by Init.
        std::unique_ptr<DBAccess> dbAccess;
    };
    static State& state() { return GameContext::Current().State<State>(); }
};
