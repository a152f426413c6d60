#pragma once
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/io/AssetBundle.h"
#include "tests/support/GameServer.h"

// The club-event side of the loopback game server, with the state it keeps: the running club
// event and its plays, the members' and the clubs' boards, each club's local event with who
// paid its entry, its board, and the prizes waiting for the player. Every event command of the
// clubs channel is answered from that state. It also publishes a club-event page (our own
// bundle) in the club-event bundle folder.
class ClubEventServer {
public:
    struct Record {
        std::string userId, name;
        float score = 0;
        int tries = 0;
        std::string clubId;
    };
    struct Club {
        std::string id, name;
        int logoId = 1, state = 0, minLevel = 1, members = 1;
    };
    struct Prize {
        std::string id;
        std::string gold, silver, keys, message, title;  // as sent
    };

    static constexpr const char* kBundleFolder = "/traffic/assetbundles/clubevents/android/";

    explicit ClubEventServer(GameServer& server);

    // The running club event: its record's fields (20, as the server sends them); none by default.
    void SetEvent(std::vector<std::string> fields);
    void ClearEvent();
    // A record of a club event with plain figures: the kind, the race seconds and the plays.
    static std::vector<std::string> EventFields(const std::string& kind, int id = 8, float seconds = 30,
                                                int plays = 0, int freePlays = 7);
    void SetLocalEvent(const std::string& clubId, std::vector<std::string> fields);
    static std::vector<std::string> LocalEventFields(const std::string& kind, int id = 6,
                                                     const std::string& coin = "silver", int price = 500);
    void AddClub(const Club& club);
    void AddRecord(const std::string& eventKey, const Record& r);
    void AddPrize(const Prize& prize);

    // What the server holds now.
    std::vector<Record> Board(const std::string& eventKey) const;
    int Plays(const std::string& userId) const;
    bool Entered(const std::string& userId, const std::string& localEventId) const;
    size_t PrizesLeft() const;
    std::vector<std::string> LocalEvent(const std::string& clubId) const;

    // The page the server publishes: our own bundle, with its name and hash in the folder's
    // manifest; `name` is what the manifest calls it.
    static engine::AssetBundle OwnPage(bool eventRunning = true);
    void PublishPage(const engine::AssetBundle& page, const std::string& name = "clubevent_page");
    void PublishNoPage();
    // The board key of the club event and of a club's local event.
    static std::string EventKey(int eventId) { return "event:" + std::to_string(eventId); }
    static std::string LocalKey(const std::string& eventId) { return "local:" + eventId; }

private:
    GameServer::Reply Answer(const GameServer::Received& r);
    std::string TopRows(const std::string& key, const std::string& clubId, const std::string& userId,
                        bool withTries) const;

    GameServer& server_;
    mutable std::mutex mutex_;
    std::vector<std::string> event_;
    std::map<std::string, std::vector<std::string>> localEvents_;  // by club
    std::map<std::string, Club> clubs_;
    std::map<std::string, std::vector<Record>> boards_;  // by event key
    std::map<std::string, int> plays_;
    std::map<std::string, std::vector<std::string>> entered_;  // by local event id
    std::vector<Prize> prizes_;
    int nextLocalId_ = 100;
};
