/*
 * Answers the game server's club-event commands from state held in memory. The constructor
 * registers one handler per command, and they all lead to Answer, which takes the lock, finds the
 * branch for the command and returns framed text. Fields are joined with commas and rows with '*',
 * and on score boards the asking side's own standing follows a '#'. Tests fill the state through
 * the setters and look at it through getters that return copies, all under the same mutex. The
 * page functions stand apart: they build a bundle and its manifest and hand them to the server as
 * files.
 */
#include "tests/support/ClubEventServer.h"

#include <algorithm>

#include "engine/core/TextSplit.h"
#include "engine/io/Picture.h"

namespace {

// Puts the separator before every element but the first, so {"a", "b"} with ',' gives "a,b" and an
// empty list gives "". Nothing is escaped, so a field must not contain the separator.
std::string Join(const std::vector<std::string>& f, char sep) {
    std::string out;
    for (size_t i = 0; i < f.size(); ++i) out += (i ? std::string(1, sep) : std::string()) + f[i];
    return out;
}
// A field the request didn't send reads as empty, so Answer can ask for any index.
std::string Field(const GameServer::Received& r, size_t i) { return i < r.fields.size() ? r.fields[i] : ""; }
std::string Num(float v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

}  // namespace

// The handlers capture `this`, so this object has to stay alive for as long as the server may call
// them. A new command needs its name in this list as well as a branch in Answer.
ClubEventServer::ClubEventServer(GameServer& server) : server_(server) {
    for (const char* c : {"GetCurrentEvent", "PlayerEnteredEvent", "UpdateEventRecord", "GetClubTopRecords",
                          "GetEventTopRecords", "GetLocalClubEvent", "CreateLocalClubEvent",
                          "PlayerEnteredLocalEvent", "PlayerEnteredLocalEventMatch", "UpdateLocalEventRecord",
                          "GetLocalEventTopRecords", "GetEventPrizes", "EventPrizeRecieved"})
        server_.Respond(c, [this](const GameServer::Received& r) { return Answer(r); });
}

// Gives the 20 fields in the order Answer relies on: index 1 is the event id, which also forms the
// board key, and index 19 is the number of plays to start from.
std::vector<std::string> ClubEventServer::EventFields(const std::string& kind, int id, float seconds, int plays,
                                                      int freePlays) {
    return {"7200", std::to_string(id), kind, "Weekend", "silver", "300", "Unlimite", Num(seconds), "0.5",
            "map2", "day", "twoWay", "0.5", "0.5", "1", "-", std::to_string(freePlays), "gold",
            "2", std::to_string(plays)};
}

// Gives 16 fields. Index 1 is the event id that entries and the board are looked up by, and index
// 15 is a placeholder that Answer replaces for each asking player.
std::vector<std::string> ClubEventServer::LocalEventFields(const std::string& kind, int id, const std::string& coin,
                                                           int price) {
    return {"36000", std::to_string(id), kind, "Friday", coin, std::to_string(price), "Unlimite", "30", "0.1",
            "map1", "night", "oneWay", "1", "1", "1", "False"};
}

// A non-empty record must have all 20 fields with a number at index 19, because Answer reads those
// positions without checking. Boards and play counts are kept.
void ClubEventServer::SetEvent(std::vector<std::string> fields) {
    std::lock_guard lock(mutex_);
    event_ = std::move(fields);
}
// An empty record is what stands for "no event running". Boards and play counts stay.
void ClubEventServer::ClearEvent() {
    std::lock_guard lock(mutex_);
    event_.clear();
}
void ClubEventServer::SetLocalEvent(const std::string& clubId, std::vector<std::string> fields) {
    std::lock_guard lock(mutex_);
    localEvents_[clubId] = std::move(fields);
}
void ClubEventServer::AddClub(const Club& club) {
    std::lock_guard lock(mutex_);
    clubs_[club.id] = club;
}
// Appends without looking for an earlier row of the same user, unlike the update commands, so
// adding a user twice gives two rows.
void ClubEventServer::AddRecord(const std::string& key, const Record& r) {
    std::lock_guard lock(mutex_);
    boards_[key].push_back(r);
}
void ClubEventServer::AddPrize(const Prize& prize) {
    std::lock_guard lock(mutex_);
    prizes_.push_back(prize);
}
// Returns a copy in the order the rows were added, not ranked; an unknown key gives an empty list.
std::vector<ClubEventServer::Record> ClubEventServer::Board(const std::string& key) const {
    std::lock_guard lock(mutex_);
    auto it = boards_.find(key);
    return it == boards_.end() ? std::vector<Record>{} : it->second;
}
// Counts only the entries made through PlayerEnteredEvent, without the starting number in the
// event's record.
int ClubEventServer::Plays(const std::string& userId) const {
    std::lock_guard lock(mutex_);
    auto it = plays_.find(userId);
    return it == plays_.end() ? 0 : it->second;
}
bool ClubEventServer::Entered(const std::string& userId, const std::string& localEventId) const {
    std::lock_guard lock(mutex_);
    auto it = entered_.find(localEventId);
    return it != entered_.end() && std::count(it->second.begin(), it->second.end(), userId) > 0;
}
size_t ClubEventServer::PrizesLeft() const {
    std::lock_guard lock(mutex_);
    return prizes_.size();
}
std::vector<std::string> ClubEventServer::LocalEvent(const std::string& clubId) const {
    std::lock_guard lock(mutex_);
    auto it = localEvents_.find(clubId);
    return it == localEvents_.end() ? std::vector<std::string>{} : it->second;
}

// Builds the ranked rows and the user's own standing. With user 1 at 50 and user 2 at 70, one try
// each, user 1 gets "2,b,70,1*1,a,50,1#2,50,1" if their names are a and b. It takes no lock
// because Answer already holds the mutex, which can't be locked twice by one thread.
std::string ClubEventServer::TopRows(const std::string& key, const std::string& clubId, const std::string& userId,
                                     bool withTries) const {
    auto it = boards_.find(key);
    if (it == boards_.end()) return "NONE";
    std::vector<Record> rows;
    // An empty club id lets every row through; otherwise only that club's members are ranked.
    for (const Record& r : it->second)
        if (clubId.empty() || r.clubId == clubId) rows.push_back(r);
    if (rows.empty()) return "NONE";
    // Equal scores keep the order in which they were added, so the ranking is repeatable.
    std::stable_sort(rows.begin(), rows.end(), [](const Record& a, const Record& b) { return a.score > b.score; });
    std::vector<std::string> out;
    // Rank 0 with score -1 tells a user that they have no row on this board.
    std::string own = "0,-1" + std::string(withTries ? ",0" : "");
    for (size_t i = 0; i < rows.size(); ++i) {
        const Record& r = rows[i];
        std::string row = r.userId + "," + r.name + "," + Num(r.score);
        if (withTries) row += "," + std::to_string(r.tries);
        out.push_back(row);
        if (r.userId == userId)
            own = std::to_string(i + 1) + "," + Num(r.score) + (withTries ? "," + std::to_string(r.tries) : "");
    }
    return Join(out, '*') + "#" + own;
}

GameServer::Reply ClubEventServer::Answer(const GameServer::Received& r) {
    using GS = GameServer;
    // Held for the whole answer, so a command sees and changes the state in one piece. Nothing
    // called from here may lock the mutex again.
    std::lock_guard lock(mutex_);
    const std::string& c = r.command;
    if (c == "GetCurrentEvent") {
        if (event_.empty()) return GS::Framed("NONE");
        // Works on a copy so the starting number in event_ stays as set: with 2 there and 3
        // entries by this user the reply says 5, and asking again still says 5.
        auto fields = event_;
        fields[19] = std::to_string(plays_[Field(r, 0)] + std::stoi(event_[19]));
        return GS::Framed(Join(fields, ','));
    }
    if (c == "PlayerEnteredEvent") {
        // An entry counts only for the running event: with event 8 running, a request for id 7
        // fails and adds no play.
        if (event_.empty() || Field(r, 1) != event_[1]) return GS::Framed("FAIL");
        ++plays_[Field(r, 0)];
        return GS::Framed("OK");
    }
    if (c == "UpdateEventRecord" || c == "UpdateLocalEventRecord") {
        // UpdateEventRecord: user, club, score, name, event id; the local one: user, club, score, event id.
        const bool local = c == "UpdateLocalEventRecord";
        const std::string user = Field(r, 0), club = Field(r, 1), id = Field(r, local ? 3 : 4);
        float score = 0;
        try {
            // A missing or non-numeric score makes stof throw, and the request fails before any
            // board is touched.
            score = std::stof(Field(r, 2));
        } catch (...) {
            return GS::Framed("FAIL");
        }
        const std::string key = local ? LocalKey(id) : "event:" + id;
        auto& board = boards_[key];
        auto mine = std::find_if(board.begin(), board.end(), [&](const Record& x) { return x.userId == user; });
        if (mine == board.end()) {
            // The local command carries no name, so one is made up from the user id: user 7
            // becomes "member7".
            board.push_back(Record{user, local ? "member" + user : Field(r, 3), score, 1, club});
        } else {
            // The board keeps the best score while each submission counts as a try: 50 followed by
            // 40 leaves 50 with 2 tries.
            mine->score = std::max(mine->score, score);
            ++mine->tries;
        }
        return GS::Framed("OK");
    }
    if (c == "GetClubTopRecords") {
        if (event_.empty()) return GS::Framed("NONE");
        return GS::Framed(TopRows("event:" + event_[1], Field(r, 1), Field(r, 0), true));
    }
    if (c == "GetEventTopRecords") {
        if (event_.empty()) return GS::Framed("NONE");
        auto it = boards_.find("event:" + event_[1]);
        if (it == boards_.end() || it->second.empty()) return GS::Framed("NONE");
        std::map<std::string, float> sums;
        // A club's score is the sum over its members' rows. The map is ordered by club id, and the
        // stable sort below keeps that order for clubs with equal sums.
        for (const Record& x : it->second) sums[x.clubId] += x.score;
        std::vector<std::pair<std::string, float>> order(sums.begin(), sums.end());
        std::stable_sort(order.begin(), order.end(), [](auto& a, auto& b) { return a.second > b.second; });
        std::vector<std::string> rows;
        // A club without any record gets rank 0, score -1 and an empty name.
        std::string own = "0,-1,";
        for (size_t i = 0; i < order.size(); ++i) {
            // A club that was never added is filled in for this reply only: id 5 becomes "club5"
            // with the default figures. The count check comes first so that the lookup doesn't
            // create an entry.
            Club club = clubs_.count(order[i].first) ? clubs_[order[i].first] : Club{order[i].first, "club" + order[i].first};
            rows.push_back(club.id + "," + club.name + "," + Num(order[i].second) + "," + std::to_string(club.logoId) +
                           "," + std::to_string(club.state) + "," + std::to_string(club.minLevel) + "," +
                           std::to_string(club.members));
            if (club.id == Field(r, 1)) own = std::to_string(i + 1) + "," + Num(order[i].second) + "," + club.name;
        }
        return GS::Framed(Join(rows, '*') + "#" + own);
    }
    if (c == "GetLocalClubEvent") {
        auto it = localEvents_.find(Field(r, 0));
        if (it == localEvents_.end()) return GS::Framed("NONE");
        auto fields = it->second;
        const auto& who = entered_[fields[1]];
        // The flag depends on who asks: "True" only if this player has paid the entry. It is set
        // in the copy, so the stored event stays neutral.
        fields[15] = std::count(who.begin(), who.end(), Field(r, 1)) ? "True" : "False";
        return GS::Framed(Join(fields, ','));
    }
    if (c == "CreateLocalClubEvent") {
        // The fields are read by index up to 15 below, so any other number of them is refused
        // first.
        if (r.fields.size() != 16) return GS::Framed("FAIL");
        const auto& f = r.fields;
        int hours = 0;
        try {
            // The request gives the duration in hours and the record holds seconds: "10" becomes
            // "36000".
            hours = std::stoi(f[5]);
        } catch (...) {
            return GS::Framed("FAIL");
        }
        // Rearranges the request into the order of LocalEventFields; for instance f[14] and f[15]
        // land at 4 and 5, the places of coin and price. The new event replaces the club's earlier
        // one under a fresh id, counting from 100, so it starts without the old one's entries and
        // board.
        localEvents_[f[1]] = {std::to_string(hours * 3600), std::to_string(nextLocalId_++), f[3], f[2], f[14], f[15],
                              f[13], f[4], f[12], f[6], f[7], f[8], f[9], f[10], f[11], "False"};
        return GS::Framed("OK");
    }
    if (c == "PlayerEnteredLocalEvent") {
        // Paying twice adds the user twice, which makes no difference to the lookups, as they only
        // ask whether the count is above zero.
        entered_[Field(r, 1)].push_back(Field(r, 0));
        return GS::Framed("OK");
    }
    if (c == "PlayerEnteredLocalEventMatch") {
        const auto& who = entered_[Field(r, 1)];
        return GS::Framed(std::count(who.begin(), who.end(), Field(r, 0)) ? "OK" : "FAIL");
    }
    if (c == "GetLocalEventTopRecords") {
        auto it = localEvents_.find(Field(r, 1));
        if (it == localEvents_.end()) return GS::Framed("NONE");
        // The request names the club, but the board is stored under the id of that club's current
        // event. The empty club filter ranks every row on it.
        return GS::Framed(TopRows(LocalKey(it->second[1]), "", Field(r, 0), true));
    }
    if (c == "GetEventPrizes") {
        if (prizes_.empty()) return GS::Framed("NONE");
        std::vector<std::string> rows;
        for (const Prize& p : prizes_)
            rows.push_back(p.id + "," + p.gold + "," + p.silver + "," + p.keys + "," + p.message + "," + p.title);
        return GS::Framed(Join(rows, '*'));
    }
    if (c == "EventPrizeRecieved") {
        // Removing the prize once it is confirmed means it can't be confirmed again: a second
        // request for the same id fails, unless another prize shares that id.
        auto it = std::find_if(prizes_.begin(), prizes_.end(), [&](const Prize& p) { return p.id == Field(r, 0); });
        if (it == prizes_.end()) return GS::Framed("FAIL");
        prizes_.erase(it);
        return GS::Framed("OK");
    }
    // Reached only by a command that is registered in the constructor but has no branch above.
    return GS::Framed("FAIL");
}

// Builds a complete page in code. The words at the ends of the layout lines, such as banner, title
// and enter, refer to the assets below by name, so both have to change together.
engine::AssetBundle ClubEventServer::OwnPage(bool eventRunning) {
    engine::AssetBundle page;
    page.name = "clubevent_page";
    auto banner = engine::Picture::Solid(64, 16, 0x2090f0ffu, "banner");
    const std::string layout =
        "# the weekend event's page\n"
        "page 900 520 #101828f0\n"
        "event " + std::string(eventRunning ? "running" : "none") + "\n"
        "image Banner page 0 200 860 90 banner\n"
        "text Title page 0 120 800 60 34 #ffffffff title\n"
        "text Description page 0 40 800 80 24 #d8e0f0ff description\n"
        "panel TimeBox page 0 -70 360 70 #00000080\n"
        "countdown txtRemainTime TimeBox 0 0 340 60 32 #ffd040ff\n"
        "button btnLogin page 0 -190 300 70 #f0a020ff login enter\n";
    page.assets = {{"layout", "layout", layout},
                   {"banner", "picture", banner->EncodePng()},
                   {"title", "text", "مسابقه آخر هفته"},
                   {"description", "text", "بیشترین حرکت مویی رو بزن و جایزه بگیر"},
                   {"enter", "text", "ورود به مسابقه"}};
    // The hash covers the assets, so it must be computed after they are all in place.
    page.hash = engine::AssetBundle::ContentHash(page.assets);
    return page;
}

// Serves two files: the manifest, which pairs `name` with the page's hash, and the bundle itself
// under the same name. `name` may differ from the name stored inside the page.
void ClubEventServer::PublishPage(const engine::AssetBundle& page, const std::string& name) {
    server_.ServeFile(std::string(kBundleFolder) + "AssetBundles",
                      engine::AssetBundle::MakeManifest("AssetBundles", {{name, page.hash}}).Serialize());
    server_.ServeFile(std::string(kBundleFolder) + name, page.Serialize());
}

// Publishes a manifest whose only entry is called "NONE" and serves no bundle file for it.
void ClubEventServer::PublishNoPage() {
    server_.ServeFile(std::string(kBundleFolder) + "AssetBundles",
                      engine::AssetBundle::MakeManifest("AssetBundles", {{"NONE", std::string(32, '0')}}).Serialize());
}
