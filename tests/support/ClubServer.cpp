/*
 * Answers club commands for a GameServer from clubs and players held in memory. The constructor
 * installs Answer as the server's handler; it tries commands registered through On, then the
 * built-in ones, and returns nothing for the rest so that GameServer goes on to its responders and
 * default reply. Login sets loggedIn_, and the commands that change clubs check their rights
 * against that user, so a login has to come first. Requests arrive on server threads while tests
 * read the state, so Answer holds mutex_ for the whole command and the helpers it calls do not
 * lock.
 */
#include "tests/support/ClubServer.h"

#include <algorithm>

namespace {

using Reply = GameServer::Reply;

Reply Ok() { return GameServer::Framed("OK"); }
Reply Refuse() { return GameServer::Framed("FAIL"); }

// Reads the leading integer, so "12ab" gives 12. Empty text, text without a leading number and a
// value too big for int give -1 instead of letting an exception out of the handler.
int Number(const std::string& text) {
    try {
        return std::stoi(text);
    } catch (...) {
        return -1;
    }
}

}  // namespace

ClubServer::ClubServer(GameServer& server) : server_(server) {
    server_.SetHandler([this](const GameServer::Received& r) { return Answer(r); });
}

// SetHandler takes the GameServer lock, under which the handler runs, so an answer in progress
// finishes first and no later request reaches this object. The GameServer has to outlive it.
ClubServer::~ClubServer() { server_.SetHandler(nullptr); }

// Adding an id again overwrites name, description, state and level and gives a new string id, but
// keeps members and logo. The reference stays valid while the club exists, because map entries do
// not move.
ClubServer::Club& ClubServer::AddClub(const std::string& clubId, const std::string& name, int state, int minLevel) {
    std::lock_guard lock(mutex_);
    Club& c = clubs_[clubId];
    c.clubId = clubId;
    c.clubStringId = "K" + std::to_string(nextStringId_++);
    c.name = name;
    c.description = "Club " + name;
    c.state = state;
    c.minLevel = minLevel;
    return c;
}

// The reference points into the club's member vector, so adding or removing a member of that club
// can invalidate it.
ClubServer::Member& ClubServer::AddMember(const std::string& clubId, const std::string& userId, int role,
                                          const std::string& name) {
    std::lock_guard lock(mutex_);
    Club& c = clubs_[clubId];
    c.members.push_back(Member{userId, "U" + userId, "1", name.empty() ? "Player" + userId : name, role, 10});
    return c.members.back();
}

ClubServer::Player& ClubServer::AddPlayer(const std::string& userId) {
    std::lock_guard lock(mutex_);
    Player& p = players_[userId];
    p.userId = userId;
    return p;
}

void ClubServer::RefuseVersion(bool refused) {
    std::lock_guard lock(mutex_);
    versionRefused_ = refused;
}

// Returns a copy made under the lock, so a test can inspect it while the game keeps sending
// commands.
std::optional<ClubServer::Club> ClubServer::FindClub(const std::string& clubId) const {
    std::lock_guard lock(mutex_);
    auto it = clubs_.find(clubId);
    if (it == clubs_.end()) return std::nullopt;
    return it->second;
}

// An empty result differs from 0, which is the role of a pending member.
std::optional<int> ClubServer::RoleOf(const std::string& clubId, const std::string& userId) const {
    std::lock_guard lock(mutex_);
    auto it = clubs_.find(clubId);
    if (it == clubs_.end()) return std::nullopt;
    for (const auto& m : it->second.members)
        if (m.userId == userId) return m.role;
    return std::nullopt;
}

std::string ClubServer::loggedIn() const {
    std::lock_guard lock(mutex_);
    return loggedIn_;
}

void ClubServer::On(const std::string& command, Command answer) {
    std::lock_guard lock(mutex_);
    extra_[command] = std::move(answer);
}

// The field order is the format. AddClub("7", "Foxes") on a new server, plus one member, gives
// "7,K1000,Foxes,Club Foxes,0,1,0,1", ending in logo, minimum level, state and member count.
std::string ClubServer::HeaderText(const Club& c) {
    return c.clubId + "," + c.clubStringId + "," + c.name + "," + c.description + "," + std::to_string(c.logo) + "," +
           std::to_string(c.minLevel) + "," + std::to_string(c.state) + "," + std::to_string(c.members.size());
}

// Not a prefix of the header: description and logo are left out, and the minimum level comes last.
// The same club reads "7,K1000,Foxes,0,1,1".
std::string ClubServer::RowText(const Club& c) {
    return c.clubId + "," + c.clubStringId + "," + c.name + "," + std::to_string(c.state) + "," +
           std::to_string(c.members.size()) + "," + std::to_string(c.minLevel);
}

std::string ClubServer::MemberText(const Member& m) {
    return m.userId + "," + m.userStringId + "," + m.picture + "," + m.name + "," + std::to_string(m.role) + "," +
           std::to_string(m.level);
}

std::string ClubServer::Rows(const std::vector<const Club*>& clubs) {
    std::string out;
    for (const Club* c : clubs) out += (out.empty() ? "" : "*") + RowText(*c);
    return out.empty() ? "NONE" : out;
}

// Takes no lock, so the caller must hold mutex_ while requests can arrive.
ClubServer::Club* ClubServer::ClubOf(const std::string& clubId) {
    auto it = clubs_.find(clubId);
    return it == clubs_.end() ? nullptr : &it->second;
}

ClubServer::Member* ClubServer::MemberOf(Club& club, const std::string& userId) {
    for (auto& m : club.members)
        if (m.userId == userId) return &m;
    return nullptr;
}

// Pending members and ghosts count too, so a user waiting for approval in one club can neither
// found nor join another.
ClubServer::Club* ClubServer::ClubOfUser(const std::string& userId) {
    for (auto& [id, c] : clubs_)
        if (MemberOf(c, userId)) return &c;
    return nullptr;
}

ClubServer::Player* ClubServer::PlayerOf(const std::string& userId) {
    auto it = players_.find(userId);
    return it == players_.end() ? nullptr : &it->second;
}

std::optional<GameServer::Reply> ClubServer::Answer(const GameServer::Received& r) {
    std::lock_guard lock(mutex_);
    const auto& f = r.fields;
    auto field = [&](std::size_t i) { return i < f.size() ? f[i] : std::string(); };
    // The registered command runs with mutex_ held, and that mutex is not recursive. It must use
    // ClubOf, MemberOf, ClubOfUser and PlayerOf; calling FindClub, RoleOf, loggedIn or an Add
    // method would lock again.
    if (auto it = extra_.find(r.command); it != extra_.end()) return it->second(*this, r);
    if (r.command == "ClubLogin") return Login(f);
    if (r.command == "GetClubInfo") {
        Club* c = ClubOf(field(0));
        if (c == nullptr) return GameServer::Framed("ClubRemoved");
        std::string rows;
        for (const auto& m : c->members) rows += (rows.empty() ? "" : "*") + MemberText(m);
        return GameServer::Framed(HeaderText(*c) + "#" + rows);
    }
    if (r.command == "SearchClub") {
        std::vector<const Club*> found;
        // An empty term would be found in every name, so it is excluded first and gives "NONE".
        // The match is case-sensitive.
        for (const auto& [id, c] : clubs_)
            if (!field(0).empty() && c.name.find(field(0)) != std::string::npos) found.push_back(&c);
        return GameServer::Framed(Rows(found));
    }
    if (r.command == "GetRandomClubs") {
        std::vector<const Club*> found;
        // Nothing is drawn at random: the clubs whose minimum level fits come back in id order,
        // which keeps tests repeatable.
        for (const auto& [id, c] : clubs_)
            if (c.minLevel <= Number(field(0))) found.push_back(&c);
        return GameServer::Framed(Rows(found));
    }
    if (r.command == "GetFavoriteClubInfo") {
        std::vector<const Club*> found;
        // The added "*" ends the last id like the others: "5*7" becomes "5*7*" and yields "5" and
        // "7". Unknown ids are skipped.
        std::string ids = field(0) + "*";
        for (std::size_t at = 0, next; (next = ids.find('*', at)) != std::string::npos; at = next + 1)
            if (const Club* c = ClubOf(ids.substr(at, next - at))) found.push_back(c);
        return GameServer::Framed(Rows(found));
    }
    if (r.command == "CreateClub") {
        // A player in no club founds one and is its creator.
        if (field(0) != loggedIn_ || field(1).empty() || ClubOfUser(field(0))) return Refuse();
        // One number serves both ids, so 1000 is answered as "1000,K1000". AddClub draws on the
        // same counter.
        const int n = nextStringId_++;
        Club& c = clubs_[std::to_string(n)];
        c = Club{std::to_string(n), "K" + std::to_string(n), field(1), field(2), Number(field(3)), Number(field(4)),
                 Number(field(5)), {}};
        c.members.push_back(Member{field(0), "U" + field(0), "1", "Player" + field(0), creator, 10});
        return GameServer::Framed(c.clubId + "," + c.clubStringId);
    }
    if (r.command == "EditClub") {
        // Only the club's creator changes it.
        Club* c = ClubOf(field(0));
        // A missing club leaves m null, so the next test covers that case as well and c is set
        // after it.
        Member* m = c ? MemberOf(*c, loggedIn_) : nullptr;
        if (m == nullptr || m->role != creator || field(1).empty()) return Refuse();
        c->name = field(1);
        c->description = field(2);
        c->logo = Number(field(3));
        c->minLevel = Number(field(4));
        c->state = Number(field(5));
        return GameServer::Framed("OK");
    }
    if (r.command == "InsertUserToClub") return Insert(f);
    if (r.command == "ConfirmUser") return Confirm(f);
    if (r.command == "DeleteUserFromClub") return Delete(f);
    if (r.command == "ChangeUserRole") return ChangeRole(f);
    if (r.command == "GetClubUserProfile") {
        Player* p = PlayerOf(field(0));
        // A login alone creates a player with an empty profile, so a test has to fill it in before
        // this command succeeds.
        if (p == nullptr || p->profile.empty()) return Refuse();
        return GameServer::Framed(p->userId + "," + p->profile);
    }
    return std::nullopt;
}

GameServer::Reply ClubServer::Login(const std::vector<std::string>& f) {
    if (f.empty()) return Refuse();
    const std::string& userId = f[0];
    // Set before the version and blocked checks, so even a refused login changes who later
    // commands are judged as.
    loggedIn_ = userId;
    Player& p = players_[userId];
    p.userId = userId;
    if (versionRefused_) return GameServer::Framed("VERSIONERROR");
    if (p.blocked) return GameServer::Framed("BLOCKED");
    // What the player sent of themselves goes on their member rows.
    Club* c = ClubOfUser(userId);
    // A new player without a club gets "NONE,0,False".
    if (c == nullptr)
        return GameServer::Framed("NONE," + std::to_string(p.unread) + "," + (p.ghost ? "True" : "False"));
    Member* m = MemberOf(*c, userId);
    if (f.size() > 1) m->name = f[1];
    if (f.size() > 4) m->level = Number(f[4]);
    return GameServer::Framed(c->clubId + "," + c->clubStringId + "," + std::to_string(m->role) + "," +
                              std::to_string(p.unread));
}

GameServer::Reply ClubServer::Insert(const std::vector<std::string>& f) {
    if (f.size() < 2) return Refuse();
    Club* c = ClubOf(f[0]);
    if (c == nullptr) return GameServer::Framed("Removed");
    // The order of the checks decides the answer: a full club that is also closed says "ClubFull".
    // Ghosts skip both limits, and pending members count towards the size.
    if (f[1] != loggedIn_ || ClubOfUser(f[1])) return Refuse();
    Player& p = players_[f[1]];
    if (!p.ghost && static_cast<int>(c->members.size()) >= kMaxMembers) return GameServer::Framed("ClubFull");
    if (!p.ghost && c->state == 2) return GameServer::Framed("Closed");
    // A ghost gets 3 whatever the state; others get 1 in a public club and 0, a request to be
    // confirmed, in a private one.
    const int role = p.ghost ? ghost : c->state == 0 ? user : pending;
    c->members.push_back(Member{f[1], "U" + f[1], "1", "Player" + f[1], role, 10});
    return GameServer::Framed(std::to_string(role));
}

GameServer::Reply ClubServer::Confirm(const std::vector<std::string>& f) {
    if (f.size() < 2) return Refuse();
    Club* c = ClubOf(f[0]);
    if (c == nullptr) return Refuse();
    Member* me = MemberOf(*c, loggedIn_);
    Member* target = MemberOf(*c, f[1]);
    if (!me || !target || target->role != pending || (me->role != creator && me->role != admin)) return Refuse();
    target->role = user;
    return Ok();
}

GameServer::Reply ClubServer::Delete(const std::vector<std::string>& f) {
    if (f.size() < 3) return Refuse();
    Club* c = ClubOf(f[0]);
    if (c == nullptr) return Refuse();
    Member* me = MemberOf(*c, loggedIn_);
    Member* target = MemberOf(*c, f[1]);
    if (!me || !target) return Refuse();
    const int status = Number(f[2]);
    // me, target and c point into the stored data. Erasing the member or the club invalidates
    // them, so each branch returns straight afterwards.
    auto drop = [&] {
        c->members.erase(std::remove_if(c->members.begin(), c->members.end(),
                                        [&](const Member& m) { return m.userId == f[1]; }),
                         c->members.end());
    };
    if (status == 0) {
        // A member leaves; the creator cannot leave without deleting the club.
        if (me != target || me->role == creator) return Refuse();
        drop();
        return Ok();
    }
    if (status == 2) {
        if (me != target || me->role != creator) return Refuse();
        clubs_.erase(f[0]);
        return Ok();
    }
    // Status 1 removes someone else; an unreadable status is -1 and ends here. The creator may
    // remove all other roles, an admin just users and pending members.
    if (status != 1 || me == target) return Refuse();
    const bool allowed = me->role == creator ? target->role != creator
                         : me->role == admin  ? (target->role == user || target->role == pending)
                                              : false;
    if (!allowed) return Refuse();
    drop();
    return Ok();
}

GameServer::Reply ClubServer::ChangeRole(const std::vector<std::string>& f) {
    if (f.size() < 2) return Refuse();
    // The request names no club, so it is found through the target. The asker is then looked up in
    // that same club, which refuses the creator of another one.
    Club* c = ClubOfUser(f[0]);
    if (c == nullptr) return Refuse();
    Member* me = MemberOf(*c, loggedIn_);
    Member* target = MemberOf(*c, f[0]);
    if (!me || me->role != creator || (target->role != user && target->role != admin)) return Refuse();
    if (f[1] == "admin")
        target->role = admin;
    else if (f[1] == "user")
        target->role = user;
    else
        return Refuse();
    return Ok();
}
