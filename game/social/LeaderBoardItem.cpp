/*
 * Reads the comma-separated texts of a leaderboard reply and puts them on a row's labels. SetItem
 * fills a list row through ParseRow, while SetPlayerItem reads the player's standing itself, since
 * that text has only rank and record. Labels and the medal may be unset and are then skipped.
 */
#include "game/social/LeaderBoardItem.h"

#include <cmath>

#include "engine/core/TextSplit.h"
#include "engine/core/Utf16.h"
#include "game/core/StaticValues.h"
#include "game/data/ValueText.h"
#include "game/race/RaceText.h"

std::optional<LeaderBoardItem::Row> LeaderBoardItem::ParseRow(const std::string& text) {
    const std::vector<std::string> f = engine::SplitText(text, ',');
    // "12,Player,3500.7" gives user id 12 and record 3500.7; fields after the third are ignored.
    if (f.size() < 3) return std::nullopt;
    auto value = ValueText::ParseFloat(f[2]);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    Row row;
    row.userId = f[0];
    row.userName = engine::Utf16Substr(f[1], 0, kMaxNameLength);
    row.record = *value;
    return row;
}

std::string LeaderBoardItem::RecordText(float record) {
    const double cut = std::trunc(static_cast<double>(record));
    // Beyond what a whole number holds the record is shown at the largest one.
    const double limit = 9.0e15;
    // The limits come before the cast, which is undefined for a value outside the range of long
    // long. 1234.9 has been cut to 1234 by now, and 1e20 becomes 9.0e15.
    return RaceText::N0(static_cast<long long>(std::fmax(-limit, std::fmin(limit, cut))));
}

namespace {
void Put(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->setText(text);
}
void Tint(const engine::Ref<engine::Text>& label, engine::Color color) {
    if (label) label->color = color;
}
}  // namespace

bool LeaderBoardItem::SetItem(int n, const std::string& text) {
    auto row = ParseRow(text);
    if (!row) return false;
    number = n;
    userId = row->userId;
    userName = row->userName;
    record = row->record;
    // Ids are compared, not names, so another player with the same name is not tinted.
    if (userId == StaticValues::userId) {
        Tint(userNameTXT, lightGreen);
        Tint(recordTXT, lightGreen);
        Tint(numberTXT, lightGreen);
    }
    Put(userNameTXT, userName);
    Put(numberTXT, std::to_string(n));
    Put(recordTXT, RecordText(record));
    if (medal) {
        std::shared_ptr<engine::Sprite> picture = n == 1 ? goldMedal : n == 2 ? silverMedal : n == 3 ? bronzeMedal : nullptr;
        if (n >= 1 && n <= 3) medal->sprite = picture;
        // Rank 2 shows the silver medal; rank 4 hides the image.
        medal->gameObject()->SetActive(n >= 1 && n <= 3);
    }
    return true;
}

void LeaderBoardItem::SetPlayerItem(const std::string& text) {
    const std::vector<std::string> f = engine::SplitText(text, ',');
    const std::string rank = f.empty() ? "0" : f[0];
    Put(userNameTXT, StaticValues::username);
    // "5,1200" shows 5 and 1,200; "0,0", an empty rank list or a rank without a record shows
    // dashes and the no-record text.
    if (rank == "0" || f.size() < 2) {
        Put(numberTXT, "---");
        Put(recordTXT, kNoRecordText);
        return;
    }
    Put(numberTXT, engine::Utf16Substr(rank, 0, 12));
    auto value = ValueText::ParseInt(f[1]);
    Put(recordTXT, RaceText::N0(value ? *value : 0));
}
