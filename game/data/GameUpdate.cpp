/*
 * Runs the data updates above the stored version, in rising order. A text update turns its
 * packaged text into sections, rows and SQL statements, and only then opens the transaction that
 * also stores its number; the other updates work directly inside such a transaction. The stored
 * number links one run to the next: after an error, the next run starts again at the update that
 * failed. The port's wallet delegates have to be bound before update 9 runs.
 */
#include "game/data/GameUpdate.h"

#include "engine/app/Debug.h"
#include "engine/core/TextSplit.h"
#include "engine/io/Resources.h"
#include "game/data/ValueText.h"
#include "game/data/DbException.h"
#include "game/data/ExecDbQuery.h"
#include "game/data/Security.h"
#include "game/data/StoredKeys.h"

namespace {

using engine::SplitText;

// The search goes on at the place of the cut. `what` must not be empty: an empty text would match
// at the same place without end.
std::string RemoveAll(std::string text, const std::string& what) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at))
        text.erase(at, what.size());
    return text;
}

}  // namespace

void GameUpdate::GameUpdates() {
    // Read once and compared by each update with its own number. With 5 stored, updates 1 to 5
    // return at once and 6 to 13 run, though the stored number rises meanwhile.
    const int version = ExecDbQuery::GetVersion();
    Update1(version);
    Update2(version);
    Update3(version);
    Update4(version);
    Update5(version);
    Update6(version);
    Update7(version);
    Update8(version);
    Update9(version);
    Update10(version);
    Update11(version);
    Update12(version);
    Update13(version);
}

void GameUpdate::StoreVersionWith(int number, const std::function<void()>& work) {
    ExecDbQuery::RunInTransaction([&] {
        work();
        ExecDbQuery::SetVersion(number);
    });
    engine::Debug::Log("Data update " + std::to_string(number) + " done");
}

void GameUpdate::RunTextUpdate(int number, const std::string& fileName,
                               const std::vector<SectionRead>& reads,
                               const std::function<void()>& before) {
    // All statements are built before the transaction opens, so a missing text or section throws
    // while the tables are still untouched.
    std::vector<std::string> sections = ReadUpdateFromFile(fileName);
    std::vector<std::string> queries;
    for (const SectionRead& r : reads) {
        if (r.section >= static_cast<int>(sections.size()))
            throw DbException("data update " + std::to_string(number) + ": \"" + fileName +
                              "\" has no section " + std::to_string(r.section));
        const std::string& data = sections[static_cast<std::size_t>(r.section)];
        switch (r.mode) {
            case RowMode::insert: CreateInsertQueries(r.table, data, queries); break;
            case RowMode::update: CreateUpdateQueries(r.table, data, queries); break;
            case RowMode::dynamic: CreateDynamicQueries(r.table, data, queries); break;
        }
    }
    StoreVersionWith(number, [&] {
        // `before` shares the transaction and comes ahead of the text's statements, so these can
        // build on what it changed.
        if (before) before();
        ExecDbQuery::ExecuteServerQueries(queries);
    });
}

void GameUpdate::Update1(int version) {
    if (version > 0) return;
    RunTextUpdate(1, "Tarvel1", {{0, "A", RowMode::insert}, {1, "B", RowMode::update}});
}

void GameUpdate::Update2(int version) {
    if (version > 1) return;
    RunTextUpdate(2, "Tarvel2",
                  {{0, "A", RowMode::dynamic},
                   {1, "B", RowMode::dynamic},
                   {3, "D", RowMode::insert},
                   {4, "E", RowMode::dynamic},
                   {5, "F", RowMode::dynamic}},
                  [] { ExecDbQuery::ExecuteGameUpdate2(); });
}

void GameUpdate::Update3(int version) {
    if (version > 2) return;
    RunTextUpdate(3, "Tarvel3", {{4, "E", RowMode::insert}});
}

void GameUpdate::Update4(int version) {
    if (version > 3) return;
    RunTextUpdate(4, "Tarvel4", {{3, "D", RowMode::insert}});
}

void GameUpdate::Update5(int version) {
    if (version > 4) return;
    RunTextUpdate(5, "Tarvel5",
                  {{0, "A", RowMode::insert},
                   {1, "B", RowMode::dynamic},
                   {3, "D", RowMode::insert},
                   {4, "E", RowMode::dynamic},
                   {5, "F", RowMode::dynamic}});
}

namespace {
// Section and table pairs for the updates whose rows are all inserts; section 2 has no table and
// is passed over.
const std::vector<std::pair<int, const char*>> kAllInserts = {
    {0, "A"}, {1, "B"}, {3, "D"}, {4, "E"}, {5, "F"}};
}

void GameUpdate::Update6(int version) {
    if (version > 5) return;
    std::vector<SectionRead> reads;
    for (auto [s, t] : kAllInserts) reads.push_back({s, t, RowMode::insert});
    RunTextUpdate(6, "Tarvel6", reads);
}

void GameUpdate::Update7(int version) {
    if (version > 6) return;
    // This update has no text, so from here the text numbers trail: update 8 reads Tarvel7 and, as
    // update 9 has none either, update 10 reads Tarvel8.
    StoreVersionWith(7, [] { ExecDbQuery::ExecuteGameUpdate7(); });
}

void GameUpdate::Update8(int version) {
    if (version > 7) return;
    std::vector<SectionRead> reads;
    for (auto [s, t] : kAllInserts) reads.push_back({s, t, RowMode::insert});
    RunTextUpdate(8, "Tarvel7", reads);
}

void GameUpdate::Update9(int version) {
    if (version > 8) return;
    StoreVersionWith(9, [] {
        // The balances of the earlier storage scheme, as stored; a value that does not read
        // (or no row) moves in as 0, the value the game state starts with.
        auto legacy = [](const char* key) {
            // A missing row comes back as "0", which reads, so the warning is kept for a value
            // that is there but is no number.
            auto v = ValueText::ParseInt(ExecDbQuery::GetString("G", key, "0"));
            if (!v) engine::Debug::LogWarning(std::string("data update 9: the stored value of key \"") +
                                              key + "\" does not read; moving in 0");
            return v.value_or(0);
        };
        // Calling an empty std::function throws, which would undo the whole update, so each
        // delegate is tested first. An empty one leaves its balance unmoved while version 9 is
        // still stored.
        if (port().setSilverCoinNumber)
            port().setSilverCoinNumber(legacy(StoredKeys::oldSilverCoinNumber), false);
        if (port().setGoldCoinNumber)
            port().setGoldCoinNumber(legacy(StoredKeys::oldGoldCoinNumber), false);
        if (port().setKeyNumber) port().setKeyNumber(legacy(StoredKeys::oldKeyNumber), false);
        if (port().setTotalSilverCoin)
            port().setTotalSilverCoin(legacy(StoredKeys::totalOldSpendedSilverCoin));
        if (port().setTotalGoldCoin)
            port().setTotalGoldCoin(legacy(StoredKeys::totalOldSpendedGoldCoin));
        if (port().setTotalKey) port().setTotalKey(legacy(StoredKeys::totalOldSpendedKey));
    });
}

void GameUpdate::Update10(int version) {
    if (version > 9) return;
    std::vector<SectionRead> reads;
    for (auto [s, t] : kAllInserts) reads.push_back({s, t, RowMode::insert});
    RunTextUpdate(10, "Tarvel8", reads);
}

void GameUpdate::Update11(int version) {
    if (version > 10) return;
    std::vector<SectionRead> reads;
    for (auto [s, t] : kAllInserts) reads.push_back({s, t, RowMode::insert});
    RunTextUpdate(11, "Tarvel9", reads);
}

void GameUpdate::Update12(int version) {
    if (version > 11) return;
    StoreVersionWith(12, [] {
        // The three digits of 310 become a cell of 19 units, 16 of them random. The cell is bound
        // to the placeholder, so none of its characters are read as SQL.
        ExecDbQuery::state().dbAccess->ExecQuery(
            DbStatement("update A set l=? where a=58",
                        {DbValue::Text(Security::Encrypt(ValueText::FormatInt(310)))}),
            false);
    });
}

void GameUpdate::Update13(int version) {
    if (version > 12) return;
    RunTextUpdate(13, "Tarvel10",
                  {{0, "A", RowMode::insert},
                   {1, "B", RowMode::dynamic},
                   {3, "D", RowMode::insert},
                   {4, "E", RowMode::dynamic},
                   {5, "F", RowMode::dynamic}});
}

std::vector<std::string> GameUpdate::ReadUpdateFromFile(const std::string& fileName) {
    auto asset = engine::Resources::LoadText("TextFiles/" + fileName);
    if (!asset) throw DbException("data update: the update text \"" + fileName + "\" is missing");
    // A section's place in this list is the number the reads name, so leaving out a "#" in the
    // text would shift the later sections to other tables.
    return SplitText(asset->text, '#');
}

void GameUpdate::CreateInsertQueries(const std::string& tableName, const std::string& data,
                                     std::vector<std::string>& queries) {
    if (ValueText::Trim(data).empty()) return;
    for (const std::string& row : SplitText(data, '*')) {
        // A blank piece, such as a line break after the last "*", would become "Values ()", so it
        // gives no statement.
        if (ValueText::Trim(row).empty()) continue;
        queries.push_back(CreateInsertQuery(tableName, row));
    }
}

void GameUpdate::CreateUpdateQueries(const std::string& tableName, const std::string& data,
                                     std::vector<std::string>& queries) {
    if (ValueText::Trim(data).empty()) return;
    for (const std::string& row : SplitText(data, '*')) {
        if (ValueText::Trim(row).empty()) continue;
        queries.push_back(CreateUpdateQuery(tableName, row));
    }
}

void GameUpdate::CreateDynamicQueries(const std::string& tableName, const std::string& data,
                                      std::vector<std::string>& queries) {
    if (ValueText::Trim(data).empty()) return;
    for (const std::string& row : SplitText(data, '*')) {
        std::string trimmed = ValueText::Trim(row);
        if (trimmed.empty()) continue;
        // The mark must be exactly "update" with its comma right behind: "update,5,!,300" becomes
        // the update row "5,!,300", while "7,2,300" is inserted. Left in place, the mark would be
        // taken for the id in column a.
        if (SplitText(trimmed, ',').front() == "update")
            queries.push_back(CreateUpdateQuery(tableName, RemoveAll(row, "update,")));
        else
            queries.push_back(CreateInsertQuery(tableName, row));
    }
}

std::string GameUpdate::CreateInsertQuery(const std::string& tableName, const std::string& data) {
    // No columns are named, so a row needs a value for each column, in the table's own order.
    // Values go in as written: a text value brings its own quotes.
    return "Insert into " + tableName + " Values (" + ValueText::Trim(data) + ")";
}

std::string GameUpdate::CreateUpdateQuery(const std::string& tableName, const std::string& data) {
    // For table A, "5,!,300" gives "Update A Set c=300 Where a=5": a skipped field still counts as
    // a column. Commas part the fields, so no value may hold one.
    std::vector<std::string> fields = SplitText(data, ',');
    std::string id;
    std::string assignments;
    for (std::size_t k = 1; k <= fields.size(); ++k) {
        std::string field = ValueText::Trim(fields[k - 1]);
        if (field.empty() || field == "!") continue;
        std::string column = GetColumnName(static_cast<int>(k));
        if (column == "a") {
            id = field;
            continue;
        }
        assignments += column + "=" + field + ", ";
    }
    // The comma after the last assignment goes; its blank stays before "Where".
    if (!assignments.empty()) assignments.erase(assignments.size() - 2, 1);
    // A row needs both an id and at least one assignment; without either the SQL is incomplete,
    // and its rejection fails the whole update.
    return "Update " + tableName + " Set " + assignments + "Where a=" + id;
}

std::string GameUpdate::GetColumnName(int index) {
    std::string name(1, static_cast<char>('a' + (index - 1) % 26));
    // 12 is "l", 26 is "z" and 27 is "a1". Dividing by 26.0 matters: 27 gives about 1.04 and gets
    // its number, where whole division would give 1 and name the id column "a" again.
    if (index / 26.0 > 1) name += std::to_string(index / 26);
    return name;
}
