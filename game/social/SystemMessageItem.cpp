/*
 * Turns one comma-separated row of text into the message, date and time shown on screen. ReadRow
 * does the parsing and touches no widget, so it also serves to test a row; SetMessageData writes
 * its result to the labels and decides on the mark. The counter remembers that the mark has run,
 * and OnEnable uses it to keep the mark off when the row comes up again.
 */
#include "game/social/SystemMessageItem.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/TextSplit.h"
#include "game/core/DateTime.h"
#include "platform/PersianCalendar.h"

namespace {

std::string Two(int n) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

// A bool text as the server writes it ("True", "false"), blanks around it allowed.
bool ReadBool(std::string text) {
    const auto from = text.find_first_not_of(" \t");
    const auto to = text.find_last_not_of(" \t");
    text = from == std::string::npos ? "" : text.substr(from, to - from + 1);
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text == "true";
}

}  // namespace

// With "a,b,<date>,True" there are four fields: last is 3, the loop joins fields 0 and 1 back into
// "a,b", field 2 is the date and field 3 the flag.
std::optional<SystemMessageItem::Row> SystemMessageItem::ReadRow(const std::string& row) {
    std::vector<std::string> f = engine::SplitText(row, ',');
    if (f.size() < 3) return std::nullopt;
    Row r;
    // The message may hold commas of its own: the date and the flag are the row's last fields.
    const std::size_t last = f.size() - 1;
    for (std::size_t i = 0; i + 2 <= last; ++i) r.message += (i ? "," : "") + f[i];
    r.isNew = ReadBool(f[last]);
    // A date that fails to parse or convert does not reject the row; date and time just stay
    // empty.
    if (auto when = DateTime::Parse(f[last - 1])) {
        if (auto persian = platform::PersianCalendar::FromGregorian(when->year, when->month, when->day)) {
            r.date = std::to_string(persian->year) + "/" + Two(persian->month) + "/" + Two(persian->day);
            r.time = Two(when->hour) + ":" + Two(when->minute);
        }
    }
    return r;
}

bool SystemMessageItem::SetMessageData(const std::string& row) {
    std::optional<Row> r = ReadRow(row);
    if (!r) return false;
    if (txtMessage) txtMessage->setText(r->message);
    if (txtDate) txtDate->setText(r->date);
    if (txtTime) txtTime->setText(r->time);
    // Filling the same item a second time takes the else branch, even for a new message.
    if (r->isNew && counter == 0) {
        RunNotif(true);
        counter = 1;
    } else {
        RunNotif(false);
    }
    return true;
}

void SystemMessageItem::OnEnable() {
    if (counter > 0) RunNotif(false);
}

void SystemMessageItem::RunNotif(bool on) {
    if (!notifAnim) return;
    notifAnim->setEnabled(on);
    notifAnim->gameObject()->SetActive(on);
}
