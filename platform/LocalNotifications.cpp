/*
 * Keeps channels and notifications in one text file, a record per line with tab-separated fields.
 * No schedule is held in memory: every change reads the whole file, alters the result and writes
 * it all back, and the two listing calls read it again. Escaping on the way out and unescaping on
 * the way in must mirror each other, or a tab or line break inside a title would split its record.
 */
#include "platform/LocalNotifications.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/io/SafeFile.h"

namespace platform {

namespace fs = std::filesystem;

namespace {
struct Schedule {
    std::vector<LocalNotifications::Channel> channels;
    std::vector<LocalNotifications::Notification> notifications;
};

// The result holds no raw tab, line feed or carriage return, so Fields can split at tabs and Read
// at line ends. The backslash is doubled too; otherwise a text containing a backslash followed by
// t would come back as a tab.
std::string Escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '\\') out += "\\\\";
        else if (c == '\t') out += "\\t";
        else if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else out += c;
    }
    return out;
}

std::string Unescape(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        // A lone backslash at the very end has nothing to escape and is kept as it stands.
        if (s[i] != '\\' || i + 1 == s.size()) {
            out += s[i];
            continue;
        }
        char n = s[++i];
        // Any other escaped character stands for itself, which is also how a doubled backslash
        // becomes one.
        out += n == 't' ? '\t' : n == 'n' ? '\n' : n == 'r' ? '\r' : n;
    }
    return out;
}

// Splits before unescaping, so that only separator tabs divide the line. The last piece is added
// even when blank: a notification without a large icon still yields its eight fields. The result
// therefore has at least one element, and Read may look at f[0] unchecked.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> f;
    std::string cur;
    for (char c : line) {
        if (c == '\t') {
            f.push_back(Unescape(cur));
            cur.clear();
        } else {
            cur += c;
        }
    }
    f.push_back(Unescape(cur));
    return f;
}

// True only when the whole text is a number: "12x" stops after two of three characters and fails.
// std::stoll throws on blank or out-of-range text, which the catch turns into false.
bool ParseLong(const std::string& s, long long& out) {
    try {
        size_t used = 0;
        out = std::stoll(s, &used);
        return used == s.size();
    } catch (...) {
        return false;
    }
}

Schedule Read() {
    Schedule s;
    std::ifstream in(LocalNotifications::SchedulePath());
    // A file that cannot be opened, as before the first write, counts as an empty schedule.
    if (!in) return s;
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (line.empty()) continue;
        auto f = Fields(line);
        long long a = 0, b = 0;
        // The first field names the record kind, and the field count must match what Write puts
        // out (5 or 8). A new field has to be added in both places.
        if (f[0] == "channel" && f.size() == 5 && ParseLong(f[4], a)) {
            s.channels.push_back({f[1], f[2], f[3], static_cast<int>(a)});
        } else if (f[0] == "notification" && f.size() == 8 && ParseLong(f[1], a) &&
                   ParseLong(f[3], b)) {
            LocalNotifications::Notification n;
            n.id = static_cast<int>(a);
            n.channel = f[2];
            n.fireTime = std::chrono::system_clock::time_point(std::chrono::seconds(b));
            n.title = f[4];
            n.text = f[5];
            n.smallIcon = f[6];
            n.largeIcon = f[7];
            s.notifications.push_back(std::move(n));
        } else {
            engine::Debug::LogWarning("notification schedule: line " + std::to_string(lineNo) +
                                      " is damaged and skipped");
        }
    }
    return s;
}

// Channels go first, then notifications, each in list order. Fire times are stored as whole
// seconds since the epoch, so a fraction of a second is lost on the way through the file.
void Write(const Schedule& s) {
    const std::string path = LocalNotifications::SchedulePath();
    {
        std::ostringstream out;
        for (auto& c : s.channels)
            out << "channel\t" << Escape(c.id) << '\t' << Escape(c.name) << '\t'
                << Escape(c.description) << '\t' << c.importance << '\n';
        for (auto& n : s.notifications)
            out << "notification\t" << n.id << '\t' << Escape(n.channel) << '\t'
                << std::chrono::duration_cast<std::chrono::seconds>(n.fireTime.time_since_epoch())
                       .count()
                << '\t' << Escape(n.title) << '\t' << Escape(n.text) << '\t'
                << Escape(n.smallIcon) << '\t' << Escape(n.largeIcon) << '\n';
        std::string problem;
        if (!engine::SafeFile::WriteWhole(path, out.str(), &problem))
            engine::Debug::LogError("notification schedule cannot be written: " + problem);
    }
}
}  // namespace

std::string LocalNotifications::SchedulePath() {
    return (fs::path(engine::Application::persistentDataPath()) / "notifications.schedule")
        .string();
}

void LocalNotifications::CancelAllNotifications() {
    Schedule s = Read();
    s.notifications.clear();
    Write(s);
}

// Channel ids stay unique: a known id has its entry replaced where it stands, a new one is added
// at the end.
void LocalNotifications::RegisterNotificationChannel(const Channel& channel) {
    Schedule s = Read();
    for (auto& c : s.channels)
        if (c.id == channel.id) {
            c = channel;
            Write(s);
            return;
        }
    s.channels.push_back(channel);
    Write(s);
}

int LocalNotifications::SendNotification(Notification n) {
    Schedule s = Read();
    int id = 1;
    // One more than the highest id still stored: with 2 and 5 present the new id is 6. After
    // CancelAllNotifications the numbering starts at 1 again, and an id set by the caller is
    // overwritten.
    for (auto& o : s.notifications) id = std::max(id, o.id + 1);
    n.id = id;
    s.notifications.push_back(std::move(n));
    Write(s);
    return id;
}

std::vector<LocalNotifications::Notification> LocalNotifications::ScheduledNotifications() {
    return Read().notifications;
}

std::vector<LocalNotifications::Channel> LocalNotifications::Channels() { return Read().channels; }

}  // namespace platform
