#pragma once
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/GameServer.h"

// The clubs of the loopback game server: it keeps clubs with their members, roles and join
// requests and the players who log in, and answers the club commands from that state the way
// the club server does. The player who logged in last is the one asking; a member action
// that this player's role does not allow is refused ("FAIL") and changes nothing.
//
// It answers only the commands no test has scripted (a script still wins), so a test can
// break one reply and keep the rest of the state.
class ClubServer {
public:
    enum Role { pending = 0, user = 1, creator = 2, ghost = 3, admin = 4 };

    struct Member {
        std::string userId;
        std::string userStringId;
        std::string picture = "1";
        std::string name;
        int role = user;
        int level = 10;
    };
    struct Club {
        std::string clubId;
        std::string clubStringId;
        std::string name;
        std::string description;
        int logo = 0;
        int minLevel = 1;
        int state = 0;  // 0 public, 1 private, 2 closed
        std::vector<Member> members;
    };
    struct Player {
        std::string userId;
        int unread = 0;
        bool ghost = false;
        bool blocked = false;
        // The member profile reply, without the user id (13 fields).
        std::string profile;
    };

    static constexpr int kMaxMembers = 20;

    explicit ClubServer(GameServer& server);
    ~ClubServer();
    ClubServer(const ClubServer&) = delete;
    ClubServer& operator=(const ClubServer&) = delete;

    // ---- the state (tests set it up before the game asks) -------------------------------------
    Club& AddClub(const std::string& clubId, const std::string& name, int state = 0, int minLevel = 1);
    Member& AddMember(const std::string& clubId, const std::string& userId, int role, const std::string& name = "");
    Player& AddPlayer(const std::string& userId);
    // A version the server no longer serves: every login is answered "VERSIONERROR".
    void RefuseVersion(bool refused);

    // ---- what the game did (read by tests) ------------------------------------------------------
    std::optional<Club> FindClub(const std::string& clubId) const;
    // The role of a user in a club, nothing when not a member.
    std::optional<int> RoleOf(const std::string& clubId, const std::string& userId) const;
    std::string loggedIn() const;

    // A command of its own for the tests of another screen; it answers under the server's lock.
    using Command = std::function<GameServer::Reply(ClubServer&, const GameServer::Received&)>;
    void On(const std::string& command, Command answer);

    // The text forms the game reads.
    static std::string HeaderText(const Club& club);
    static std::string RowText(const Club& club);
    static std::string MemberText(const Member& member);
    // Club rows joined by "*", or "NONE".
    static std::string Rows(const std::vector<const Club*>& clubs);

    Club* ClubOf(const std::string& clubId);
    Member* MemberOf(Club& club, const std::string& userId);
    // The club a user is in (any role), or null.
    Club* ClubOfUser(const std::string& userId);
    Player* PlayerOf(const std::string& userId);

private:
    std::optional<GameServer::Reply> Answer(const GameServer::Received& r);
    GameServer::Reply Login(const std::vector<std::string>& f);
    GameServer::Reply Insert(const std::vector<std::string>& f);
    GameServer::Reply Confirm(const std::vector<std::string>& f);
    GameServer::Reply Delete(const std::vector<std::string>& f);
    GameServer::Reply ChangeRole(const std::vector<std::string>& f);

    GameServer& server_;
    mutable std::mutex mutex_;
    std::map<std::string, Club> clubs_;
    std::map<std::string, Player> players_;
    std::map<std::string, Command> extra_;
    std::string loggedIn_;
    bool versionRefused_ = false;
    int nextStringId_ = 1000;
};
