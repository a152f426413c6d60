#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// The phone's games service on a desktop: the local player's sign-in and saved games kept in a
// folder that stands in for the cloud. Every callback arrives on the main thread, in a later
// frame than the call that asked for it (the service is moved on by the main loop).
//
// The stand-in cloud (setting `games.cloudFolder`, a folder below the persistent folder when
// relative; default "cloud") holds one folder per saved game. A saved game is one or more
// copies ("heads"): normally one; a commit made from a copy that another device has replaced
// in the meantime adds a second head instead of replacing it, and opening a saved game with two
// heads raises a conflict that the caller resolves by choosing one, as the real service does.
//
// Settings: `games.signIn` (bool, default true: sign-in succeeds), `games.playerId`,
// `games.playerName` (the signed-in player's id and name).
class GamesService {
public:
    enum class Status { Success, AuthenticationError, BadInputError, InternalError, TimeoutError };
    static std::string StatusName(Status status);

    enum class DataSource { ReadCacheOrNetwork, ReadNetworkOnly };

    struct Configuration {
        bool savedGamesEnabled = false;
    };
    static Configuration BuildConfiguration(bool enableSavedGames) { return {enableSavedGames}; }

    // What the service says about one copy of a saved game.
    struct Metadata {
        std::string filename;
        double totalTimePlayed = 0;  // seconds
        std::string description;
        std::string lastModified;  // ISO 8601, UTC
        bool isOpen = false;       // handed out by an open, so it can be read, written, deleted
        int head = 0;              // which copy (0: a new saved game without a copy yet)
    };
    struct MetadataUpdate {
        double playedTime = 0;  // seconds
        std::string description;
    };
    using Bytes = std::vector<std::uint8_t>;

    // Handed to the conflict callback: the caller keeps one of the two copies, at once or later.
    class ConflictResolver {
    public:
        struct Pending;  // the open that waits for the choice
        explicit ConflictResolver(std::shared_ptr<Pending> pending)
            : pending_(std::move(pending)) {}
        void ChooseMetadata(const Metadata& chosen);

    private:
        std::shared_ptr<Pending> pending_;
    };

    using SignInCallback = std::function<void(bool)>;
    using ConflictCallback = std::function<void(ConflictResolver resolver, const Metadata& original,
                                                const Bytes& originalData, const Metadata& unmerged,
                                                const Bytes& unmergedData)>;
    using OpenCallback = std::function<void(Status, const Metadata&)>;
    using ReadCallback = std::function<void(Status, const Bytes&)>;
    using DeleteCallback = std::function<void(Status)>;

    static void InitializeInstance(const Configuration& config);
    static void Activate();

    static void Authenticate(SignInCallback callback);
    static bool IsAuthenticated();
    static std::string PlayerId();
    static std::string PlayerName();

    // Opens the saved game of that name; with two copies the conflict callback decides first.
    // A name of anything but letters, digits, '-' and '_' (at most 100) is refused.
    static void OpenWithManualConflictResolution(const std::string& filename, DataSource source,
                                                 bool prefetchData, ConflictCallback onConflict,
                                                 OpenCallback onCompleted);
    // Writes new data and metadata over the opened copy.
    static void CommitUpdate(const Metadata& metadata, const MetadataUpdate& update, Bytes data,
                             OpenCallback onWritten);
    static void ReadBinaryData(const Metadata& metadata, ReadCallback onRead);
    // Deletes every copy of the opened saved game; the callback (optional) carries the outcome.
    static void Delete(const Metadata& metadata, DeleteCallback onDeleted = {});

    // The stand-in cloud folder.
    static std::string CloudFolder();
    // Moves pending requests on and delivers their callbacks (the main loop calls it).
    static void Pump();
};

}  // namespace platform
