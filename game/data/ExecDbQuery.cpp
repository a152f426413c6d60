/*
 * Turns the game's reads and writes into SQL with bound values and runs them over one shared
 * connection, which Init must create first. Searches on scrambled cells go through WholeMatch or
 * FlagMatch: both return a piece of SQL and append its values to the caller's list, so that list
 * must follow the order of the question marks in the finished statement. EquipCar, SubmitPart and
 * the insert-or-update methods look before they write, and do both inside Atomically so that a
 * failure leaves nothing half done. Methods that return rows leave the cells scrambled.
 */
#include "game/data/ExecDbQuery.h"

#include <cctype>

#include "engine/app/Debug.h"
#include "game/data/DbException.h"
#include "game/data/Security.h"
#include "game/data/ValueText.h"
#include "game/data/StoredKeys.h"

namespace {

// A scrambled text and its middle. The 8 units at each end are ASCII, one byte each in UTF-8,
// so the middle is the bytes between the first 8 and the last 8.
struct Scrambled {
    std::string whole;
    std::string middle;
};

// Both fields come from one scrambling, because the ends may differ from call to call. A whole of
// 20 bytes has a middle of 4, at offsets 8 to 11.
Scrambled Scramble(const std::string& plain) {
    std::string k = Security::Encrypt(plain);
    return {k, k.substr(8, k.size() - 16)};
}

DbValue S(const std::string& plain) { return DbValue::Text(Security::Encrypt(plain)); }
DbValue Int(long long v) { return DbValue::Integer(v); }

// Matching a scrambled cell on its bytes: a cell's middle may hold NUL units (a shift that
// wraps past 65,535 lands on 0) and surrogate units, which SQLite's character-counting text
// functions do not carry, so the cell is compared as the bytes it is stored as. Byte 9 is where
// the middle starts, since the 8 leading units are one byte each.

// Key or name match: the middle and the whole length.
std::string WholeMatch(const std::string& column, const Scrambled& s,
                       std::vector<DbValue>& params) {
    // Pushed in the order of the question marks below. On a BLOB, substr and length count bytes,
    // as size() does.
    params.push_back(Int(static_cast<long long>(s.middle.size())));
    // Bound as a blob, because SQLite never holds a text equal to a blob, even with the same
    // bytes.
    params.push_back(DbValue::Blob(s.middle));
    params.push_back(Int(static_cast<long long>(s.whole.size())));
    return "substr(CAST(" + column + " AS BLOB),9,?)=? and length(CAST(" + column +
           " AS BLOB))=?";
}

// Flag match: the middle of the flag word as written, with no length test. A search finds the
// one form its flag is stored in ("true" for selected and owned, "False" for an upgrade not
// done, "True" for a colourable decal); the owned counts (`eitherCase`) also take the form
// with the other first letter.
std::string FlagMatch(const std::string& column, const std::string& word,
                      std::vector<DbValue>& params, bool eitherCase = false) {
    const std::string piece = "substr(CAST(" + column + " AS BLOB),9,?)=?";
    auto add = [&](const std::string& w) {
        Scrambled s = Scramble(w);
        params.push_back(Int(static_cast<long long>(s.middle.size())));
        params.push_back(DbValue::Blob(s.middle));
    };
    add(word);
    if (!eitherCase) return piece;
    std::string other = word;
    // The character functions need an unsigned char value; a negative char would be undefined
    // behaviour. "true" becomes "True" here, and the other way round.
    const unsigned char first = static_cast<unsigned char>(word[0]);
    other[0] = static_cast<char>(std::islower(first) ? std::toupper(first) : std::tolower(first));
    add(other);
    // The brackets matter once a caller adds "and a=?": "and" binds tighter than "or", so without
    // them the first spelling would match whatever the car id.
    return "(" + piece + " or " + piece + ")";
}

DbRows Rows(DBAccess& db, const DbStatement& st) { return *db.ExecQuery(st, true); }
void Change(DBAccess& db, const DbStatement& st) { db.ExecQuery(st, false); }

}  // namespace

DBAccess& ExecDbQuery::Db() {
    if (!state().dbAccess) throw DbException("database: the connection has not been set up");
    return *state().dbAccess;
}

int ExecDbQuery::MenuCarId() {
    if (!port().selectedCarIdHook) throw DbException("database: no car on show in the garage yet");
    return port().selectedCarIdHook();
}

std::string ExecDbQuery::CheckedTable(const std::string& table) {
    if (table.size() != 1 || table[0] < 'A' || table[0] > 'I')
        throw DbException("database: there is no table \"" + table + "\"");
    return table;
}

// A second call replaces the connection, building the new DBAccess before the old one is
// destroyed.
void ExecDbQuery::Init() { state().dbAccess = std::make_unique<DBAccess>(); }

bool ExecDbQuery::KeyOpensData(const std::string& file) {
    // The data version's key and value are short, so they test only the key's first units;
    // the rim each car wears is named "<maker> <model> Tire<n>", a text long enough to test
    // every unit of the key, and it must begin with the car's own maker and model.
    auto state = DBAccess::ReadFile(file, "select b, c from G");
    auto cars = DBAccess::ReadFile(file, "select d, e, i from A");
    // Without cars there is no long text to test the key on, so an empty list fails.
    if (!state || !cars || cars->empty()) return false;
    bool version = false;
    for (const DbRow& row : *state) {
        if (row.size() < 2 || Security::Decrypt(row[0].ToString()) != StoredKeys::dataVersion) continue;
        // Any whole number will do: this tests the key, not which version the data has.
        version = ValueText::ParseInt(Security::Decrypt(row[1].ToString())).has_value();
        break;
    }
    if (!version) return false;
    for (const DbRow& car : *cars) {
        if (car.size() < 3) return false;
        // For maker "X" and model "Y" the prefix is "X Y ", so "X Y Tire3" passes, while "X YZ
        // Tire3" fails on the closing space.
        const std::string prefix =
            Security::Decrypt(car[0].ToString()) + " " + Security::Decrypt(car[1].ToString()) + " ";
        if (Security::Decrypt(car[2].ToString()).rfind(prefix, 0) != 0) return false;
    }
    return true;
}

void ExecDbQuery::RunInTransaction(const std::function<void()>& work) { Db().Atomically(work); }

// ---------------------------------------------------------------- key-value tables

DbRows ExecDbQuery::LoadStaticValuesData() { return Rows(Db(), "select b, c from G"); }

void ExecDbQuery::UpdateData2(const std::string& key, const std::string& value) {
    InsertOrUpdateStaticValues(key, value);
}

void ExecDbQuery::InsertOrUpdateStaticValues(const std::string& key, const std::string& value) {
    DBAccess& db = Db();
    db.Atomically([&] {
        const Scrambled k = Scramble(key);
        std::vector<DbValue> p;
        const std::string match = WholeMatch("b", k, p);
        if (!Rows(db, {"select a from G where " + match, p}).empty()) {
            // The new value goes first because "set c=?" stands before the where clause; p is
            // reused, so the update matches the rows the search found.
            std::vector<DbValue> up{S(value)};
            up.insert(up.end(), p.begin(), p.end());
            Change(db, {"update G set c=? where " + match, up});
            return;
        }
        // In 64 bits: the largest whole-number id must not wrap round to a negative one.
        const long long id = static_cast<long long>(GetLastTableId("G")) + 1;
        // Stores the same scrambling whose middle was searched for. With a largest id of 41, the
        // new row gets 42.
        Change(db, {"insert into G (a, b, c) Values (?, ?, ?)",
                    {Int(id), DbValue::Text(k.whole), S(value)}});
    });
}

// Builds the statement without running it, so that many can go to BatchUpdateData together. It
// only updates: a key that has no row yet changes nothing and needs InsertOrUpdateStaticValues
// instead.
DbStatement ExecDbQuery::CreateUpdateRequest(const std::string& key, const std::string& value) {
    std::vector<DbValue> p{S(value)};
    const std::string match = WholeMatch("b", Scramble(key), p);
    return {"update G set c=? where " + match, p};
}

void ExecDbQuery::BatchUpdateData(const std::vector<DbStatement>& queries) {
    Db().Transaction(queries);
}

int ExecDbQuery::GetLastTableId(const std::string& table) {
    // An empty table has no largest id: its first row gets 1.
    DbRows rows = Rows(Db(), "select max(a) from " + CheckedTable(table));
    // max(a) over no rows gives one row holding NULL, not an empty result, so the IsNull test is
    // what catches an empty table.
    if (rows.empty() || rows.front().empty() || rows.front().front().IsNull()) return 0;
    return rows.front().front().ToInt32();
}

std::string ExecDbQuery::GetString(const std::string& table, const std::string& key,
                                   const std::string& defaultValue) {
    std::vector<DbValue> p;
    const std::string match = WholeMatch("b", Scramble(key), p);
    DbRows rows = Rows(Db(), {"select c from " + CheckedTable(table) + " where " + match, p});
    if (rows.empty() || rows.front().empty()) return defaultValue;
    return Security::Decrypt(rows.front().front().ToString());
}

// A database without the version row counts as version 0; a row that holds no number raises
// DbException.
int ExecDbQuery::GetVersion() { return ValueText::StoredInt(GetString("G", StoredKeys::dataVersion, "0")); }

void ExecDbQuery::SetVersion(int version) {
    InsertOrUpdateStaticValues(StoredKeys::dataVersion, ValueText::FormatInt(version));
}

void ExecDbQuery::InsertOrUpdateMission(const std::string& key, const std::string& value) {
    InsertOrUpdateTableData("H", key, value);
}

void ExecDbQuery::InsertOrUpdateCareer(const std::string& key, const std::string& value) {
    InsertOrUpdateTableData("I", key, value);
}

// Works like InsertOrUpdateStaticValues, but the insert names no id, so column a is left to the
// table's own definition.
void ExecDbQuery::InsertOrUpdateTableData(const std::string& table, const std::string& key,
                                          const std::string& value) {
    const std::string t = CheckedTable(table);
    DBAccess& db = Db();
    db.Atomically([&] {
        const Scrambled k = Scramble(key);
        std::vector<DbValue> p;
        const std::string match = WholeMatch("b", k, p);
        if (!Rows(db, {"select a from " + t + " where " + match, p}).empty()) {
            std::vector<DbValue> up{S(value)};
            up.insert(up.end(), p.begin(), p.end());
            Change(db, {"update " + t + " set c=? where " + match, up});
            return;
        }
        Change(db, {"insert into " + t + " (b, c) Values (?, ?)",
                    {DbValue::Text(k.whole), S(value)}});
    });
}

void ExecDbQuery::EraseMissionData() { Change(Db(), "delete from H"); }

// ---------------------------------------------------------------- cars

std::vector<int> ExecDbQuery::GetCarListId() {
    std::vector<int> ids;
    for (const auto& row : Rows(Db(), "select a from A")) ids.push_back(row.at(0).ToInt32());
    return ids;
}

DbRows ExecDbQuery::LoadCar(int carId) {
    return Rows(Db(), {"select * from A where a=?", {Int(carId)}});
}

// If several cars were marked, the first row returned would win; EquipCar keeps it to one by
// clearing the earlier mark.
int ExecDbQuery::GetSelectedCarId() {
    std::vector<DbValue> p;
    const std::string match = FlagMatch("t", "true", p);
    DbRows rows = Rows(Db(), {"select a from A where " + match, p});
    if (rows.empty()) throw DbException("database: no car is selected");
    return rows.front().at(0).ToInt32();
}

bool ExecDbQuery::IsCarBought(int carId) {
    std::vector<DbValue> p;
    const std::string match = FlagMatch("s", "true", p, true);
    // Bound last, after the four values of the two flag spellings, because "a=?" closes the
    // statement.
    p.push_back(Int(carId));
    return Db().ExecuteNonQuery({"Select count(a) from A where " + match + " and a=?", p}) > 0;
}

int ExecDbQuery::GetOwnedCarNumber() {
    std::vector<DbValue> p;
    const std::string match = FlagMatch("s", "true", p, true);
    return Db().ExecuteNonQuery({"Select count(a) from A where " + match, p});
}

void ExecDbQuery::EquipCar(int carId) {
    DBAccess& db = Db();
    db.Atomically([&] {
        // Tested first, so an unknown id leaves the present selection alone instead of clearing it
        // with no car to take its place.
        if (Rows(db, {"select a from A where a=?", {Int(carId)}}).empty()) {
            engine::Debug::LogWarning("EquipCar: there is no car " + std::to_string(carId));
            return;
        }
        // One scrambling of "false" for every car that was selected.
        std::vector<DbValue> p{S("false")};
        const std::string match = FlagMatch("t", "true", p);
        // Cleared before the new car is marked, or this update would clear that car too. Column s
        // is not touched, so the earlier car stays owned.
        Change(db, {"update A set t=? where " + match, p});
        Change(db, {"update A set t=?,s=? where a=?", {S("true"), S("true"), Int(carId)}});
    });
}

void ExecDbQuery::UpdateCarUnlockData(int carId, int unlockPrice) {
    const std::string y = Security::Encrypt(ValueText::FormatInt(unlockPrice));
    // Only the clear price: a scrambled cell beside its clear text would give away key units.
    engine::Debug::Log("Unlock Text: " + Security::Decrypt(y));
    // Setting a price also puts z back to "False"; ApplyUnlockCarNow later turns it to "True" and
    // leaves the price in y.
    Change(Db(), {"update A set y=?, z=? where a=?",
                  {DbValue::Text(y), S("False"), Int(carId)}});
}

void ExecDbQuery::ApplyUnlockCarNow(int carId) {
    Change(Db(), {"Update A set z=? where a=?", {S("True"), Int(carId)}});
}

void ExecDbQuery::UpdateCarODO(float distance) {
    const int carId = MenuCarId();
    if (!port().selectedCarOdometerHook)
        throw DbException("database: no car on show in the garage yet");
    // The odometer the car had when the race began (the record in memory, which the race does
    // not change) plus the distance so far: every save of one race writes the same sum, so a
    // second save changes nothing.
    const float odometer = port().selectedCarOdometerHook() + distance;
    // With 1200 at the start, saves at distances 3 and 5 write 1203 and then 1205, not 1208.
    Change(Db(), {"Update A set v=? where a=?", {S(ValueText::FormatFloat(odometer)), Int(carId)}});
}

float ExecDbQuery::GetCarODO(int carId) {
    DbRows rows = Rows(Db(), {"select v from A where a=?", {Int(carId)}});
    if (rows.empty() || rows.front().empty())
        throw DbException("database: there is no car " + std::to_string(carId));
    return ValueText::StoredFloat(Security::Decrypt(rows.front().front().ToString()));
}

// Colour ids are stored as plain integers, so they are bound with Int and not scrambled with S.
void ExecDbQuery::UpdateCarColor(int colorId, int carId) {
    Change(Db(), {"update A set b=? where a=?", {Int(colorId), Int(carId)}});
}

void ExecDbQuery::UpdateWindowColor(int colorId, int carId) {
    Change(Db(), {"update A set c=? where a=?", {Int(colorId), Int(carId)}});
}

void ExecDbQuery::ChangeDecal(const std::string& decalName, int carId) {
    Change(Db(), {"update A set h=? where a=?", {S(decalName), Int(carId)}});
}

void ExecDbQuery::ChangeTire(const std::string& rimName, const CarRow& car) {
    // Gives "maker model rim", the form KeyOpensData looks for in column i, so rimName must be the
    // short name alone.
    const std::string full = car.company + " " + car.name + " " + rimName;
    Change(Db(), {"update A set i=? where a=?", {S(full), Int(car.id)}});
}

void ExecDbQuery::ChangeSpoiler(const std::string& spoilerName, const CarRow& car) {
    const std::string full = car.company + " " + car.name + " " + spoilerName;
    Change(Db(), {"update A set g=? where a=?", {S(full), Int(car.id)}});
}

void ExecDbQuery::ChangeCarHeight(float height, int carId) {
    Change(Db(), {"update A set k=? where a=?", {S(ValueText::FormatFloat(height)), Int(carId)}});
}

void ExecDbQuery::SubmitPlate(const std::string& plate, int carId) {
    Change(Db(), {"update A set j=? where a=?", {S(plate), Int(carId)}});
}

void ExecDbQuery::UpdateIntriorColorId(int carId, const std::string& colors) {
    Change(Db(), {"Update A set a1=? where a=?", {S(colors), Int(carId)}});
}

// ---------------------------------------------------------------- upgrades

DbRows ExecDbQuery::LoadCarUpgrade(int carId) {
    // An id of 0 or less stands for the car on show: with car 7 there, LoadCarUpgrade(0) reads the
    // upgrades of car 7.
    return GetCarUpgrades(carId <= 0 ? MenuCarId() : carId);
}

DbRows ExecDbQuery::GetCarUpgrades(int carId) {
    return Rows(Db(), {"select * from B where b=?", {Int(carId)}});
}

DbRows ExecDbQuery::LoadUpgradeById(int upgradeId) {
    return Rows(Db(), {"select * from B where a=?", {Int(upgradeId)}});
}

void ExecDbQuery::UpdateUpgrade(const UpgradeRow& u) {
    // An upgrade not yet done must be written as "False", the one spelling GetUnsettedUpgradesId
    // searches for. An id with no row changes nothing.
    Change(Db(), {"update B set d=?, f=?, h=?, i=? where a=?",
                  {S(ValueText::FormatInt(u.upgradeLevel)),
                   S(ValueText::FormatInt(u.silverCost)), S(u.upTime),
                   S(ValueText::FormatBool(u.isUpgraded)), Int(u.id)}});
}

DbRows ExecDbQuery::GetUnsettedUpgradesId() {
    std::vector<DbValue> p;
    const std::string match = FlagMatch("i", "False", p);
    return Rows(Db(), {"select a from B where " + match, p});
}

// ---------------------------------------------------------------- colours and parts

DbRows ExecDbQuery::GetColorById(int colorId) {
    return Rows(Db(), {"select * from C where a=?", {Int(colorId)}});
}

// Only reads the colour row; UpdateCarColor is what stores a colour on a car.
DbRows ExecDbQuery::SetCarColor(int colorId) { return GetColorById(colorId); }

// Column e is stored in clear, so the database can sort by it; scrambled cells would not sort in
// the order of their clear values.
DbRows ExecDbQuery::GetColorsList() { return Rows(Db(), "select * from C order by e asc"); }

// Reads the car on show, where LoadRims and LoadSpoiler take an id, so it raises DbException until
// the garage connects its hook.
DbRows ExecDbQuery::LoadDecal() {
    return Rows(Db(), {"select * from D where b=?", {Int(MenuCarId())}});
}

DbRows ExecDbQuery::LoadRims(int carId) {
    return Rows(Db(), {"select * from E where b=?", {Int(carId)}});
}

DbRows ExecDbQuery::LoadSpoiler(int carId) {
    return Rows(Db(), {"select * from F where b=?", {Int(carId)}});
}

// Puts the WholeMatch condition in place of $NAME and returns the first row found. The values in
// `before` belong to question marks ahead of $NAME: for GetRimColorId with car 7 the list is 7,
// middle length, middle, whole length. A question mark after $NAME cannot be served, which is why
// LoadDecalByName builds its own statement.
DbRow ExecDbQuery::FirstRowByName(const std::string& sql, const std::string& name,
                                  std::vector<DbValue> before, const char* what) {
    // Names match on the middle and the whole length, so "... Tire1" does not meet "... Tire10".
    std::vector<DbValue> p = std::move(before);
    const std::string match = WholeMatch("d", Scramble(name), p);
    std::string text = sql;
    // The text must contain $NAME: otherwise find returns npos and replace throws
    // std::out_of_range, which is not a DbException.
    text.replace(text.find("$NAME"), 5, match);
    DbRows rows = Rows(Db(), {text, p});
    if (rows.empty()) throw DbException(std::string("database: no ") + what + " named \"" + name + "\"");
    return rows.front();
}

DbRow ExecDbQuery::LoadDecalByName(const std::string& decalName, int carId) {
    // The car id goes after the name in the statement, so it is bound last.
    std::vector<DbValue> p;
    const std::string match = WholeMatch("d", Scramble(decalName), p);
    p.push_back(Int(carId));
    DbRows rows = Rows(Db(), {"select * from D where " + match + " and b=?", p});
    if (rows.empty()) throw DbException("database: no decal named \"" + decalName + "\"");
    return rows.front();
}

// No car id narrows the search, so the name alone must single out the rim.
DbRow ExecDbQuery::LoadRimByTireName(const std::string& rimName) {
    return FirstRowByName("select * from E where $NAME", rimName, {}, "rim");
}

DbRow ExecDbQuery::LoadSpoilerByName(const std::string& spoilerName) {
    return FirstRowByName("select * from F where $NAME", spoilerName, {}, "spoiler");
}

int ExecDbQuery::GetDecalColorId(int carId, const std::string& decalName) {
    return FirstRowByName("select c from D where b=? And $NAME", decalName, {Int(carId)}, "decal")
        .at(0)
        .ToInt32();
}

int ExecDbQuery::GetRimColorId(int carId, const std::string& rimName) {
    return FirstRowByName("select c from E where b=? And $NAME", rimName, {Int(carId)}, "rim")
        .at(0)
        .ToInt32();
}

int ExecDbQuery::GetSpoilerColorId(int carId, const std::string& spoilerName) {
    return FirstRowByName("select c from F where b=? And $NAME", spoilerName, {Int(carId)},
                          "spoiler")
        .at(0)
        .ToInt32();
}

// The table letter goes into the SQL text unchecked by this method, so it must be a fixed one, as
// in the three callers below. Column g moves to the chosen part, while f stays "true" on parts
// chosen earlier.
void ExecDbQuery::SubmitPart(const std::string& table, int carId, int partId) {
    DBAccess& db = Db();
    db.Atomically([&] {
        // Checked before g is cleared, so an unknown id does not leave the car without a chosen
        // part.
        if (Rows(db, {"select a from " + table + " where a=?", {Int(partId)}}).empty()) {
            engine::Debug::LogWarning("Submit: there is no row " + std::to_string(partId) +
                                      " in " + table);
            return;
        }
        // One scrambling of "false" for every part of the car.
        Change(db, {"update " + table + " set g=? where b=?", {S("false"), Int(carId)}});
        // Must follow the clearing, which would otherwise wipe this part's mark as well. It goes
        // by part id alone, so partId has to be one of the car's own parts.
        Change(db, {"update " + table + " set g=?,f=? where a=?",
                    {S("true"), S("true"), Int(partId)}});
    });
}

void ExecDbQuery::SubmitDecal(int carId, int decalId) { SubmitPart("D", carId, decalId); }
void ExecDbQuery::SubmitRim(int carId, int rimId) { SubmitPart("E", carId, rimId); }
void ExecDbQuery::SubmitSpoiler(int carId, int spoilerId) { SubmitPart("F", carId, spoilerId); }

void ExecDbQuery::UpdateDecalColor(int colorId, int carId, int decalId) {
    // The three ids come first and FlagMatch appends its pair, as the statement orders them.
    // "a<>?" leaves decalId itself out: with decals 10, 11 and 12 all marked "True" in h, a call
    // with 11 recolours 10 and 12.
    std::vector<DbValue> p{Int(colorId), Int(carId), Int(decalId)};
    const std::string match = FlagMatch("h", "True", p);
    Change(Db(), {"update D set c=? where b=? and a<>? And " + match, p});
}

// Has no flag test, unlike UpdateDecalColor: every other rim of the car takes the colour.
void ExecDbQuery::UpdateRimColor(int colorId, int carId, int rimId) {
    Change(Db(), {"update E set c=? where b=? and a<>?", {Int(colorId), Int(carId), Int(rimId)}});
}

void ExecDbQuery::UpdateSpoilerColor(int colorId, int carId, int spoilerId) {
    Change(Db(),
           {"update F set c=? where b=? and a<>?", {Int(colorId), Int(carId), Int(spoilerId)}});
}

// ---------------------------------------------------------------- outside statements, fixes

std::set<std::string> ExecDbQuery::ExecuteServerQueries(const std::vector<std::string>& queries) {
    // Each text becomes a statement without parameters through DbStatement's implicit constructor.
    std::vector<DbStatement> statements(queries.begin(), queries.end());
    try {
        return Db().GuardedTransaction(statements);
    } catch (const DbException& e) {
        engine::Debug::LogWarning(std::string("server statements refused, none applied: ") +
                                  e.what());
        // Passed on after logging, so the caller still learns that nothing was applied.
        throw;
    }
}

// Renames the model of car 1 in its own cell and inside its spoiler and rim names. Those names
// carry the model, so changing e alone would break the prefix KeyOpensData tests. A second run
// finds no old name left and stores the same texts again.
void ExecDbQuery::ExecuteGameUpdate2() {
    DbRows rows = Rows(Db(), "select g, i from A where a=1");
    if (rows.empty()) throw DbException("database: there is no car 1");
    auto replaceAll = [](std::string s) {
        const std::string from = "Saba", to = "131 SE";
        // The search resumes after the inserted text, so replaced text is not scanned again.
        for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
            s.replace(at, from.size(), to);
        return s;
    };
    const std::string spoiler = replaceAll(Security::Decrypt(rows.front().at(0).ToString()));
    const std::string rim = replaceAll(Security::Decrypt(rows.front().at(1).ToString()));
    Change(Db(), {"Update A Set e=?, g=?, i=? Where a=1", {S("131 SE"), S(spoiler), S(rim)}});
}

void ExecDbQuery::ExecuteGameUpdate7() {
    // Car 54 gets unlock price 32, car 55 gets 33 and car 56 gets 34, each only while it is not
    // owned.
    LockCarWithId(54, 32);
    LockCarWithId(55, 33);
    LockCarWithId(56, 34);
}

void ExecDbQuery::LockCarWithId(int carId, int unlockPrice) {
    // An owned car keeps its unlock state and price. For a car not owned, a repeated call sets z
    // back to "False", even after ApplyUnlockCarNow.
    if (!IsCarBought(carId)) UpdateCarUnlockData(carId, unlockPrice);
}
