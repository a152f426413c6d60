#pragma once
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/data/GameContext.h"
#include "platform/GamesService.h"

// Keeps one copy of the whole database file as the games service's saved game
// "KorvandTraffic": uploaded after each race's statistics are saved, restored at start-up when
// the cloud copy records more play time than this device, and deleted with the local file when
// the player deletes the account. Nothing happens until the local player has signed in.
//
// A restore never puts the old data at risk: the received copy is written beside the database,
// checked to be a sound database of this game (it opens, passes the integrity check, holds the
// game's nine tables and the key opens its data, as the start-up checks the packaged copy) and
// only then put in place of the old file, which waits beside it (kBeforeRestore) until the
// game state has been read from the restored copy once. A copy refused, or one that does not
// read, leaves the old data as it was, and the player is told.
class CloudSave : public engine::Behaviour {
    ENGINE_COMPONENT(CloudSave)

    static constexpr const char* kSavedGameName = "KorvandTraffic";

    platform::GamesService::Configuration config = platform::GamesService::BuildConfiguration(true);
    static engine::Ref<CloudSave>& instance() {
        return GameContext::Current().Instance<CloudSave>();
    }
    bool authenticated = false;
    bool writting = false;
    bool reading = false;
    bool canNotConnect = false;

    void Start() override;

    void SignIn();
    void Save();
    void Load();
    void DeleteSavedGame(const std::string& filename);

    // The games service's callbacks and the steps between them.
    void OnSavedGameConfilicted(platform::GamesService::ConflictResolver resolver,
                                const platform::GamesService::Metadata& original,
                                const platform::GamesService::Bytes& originalData,
                                const platform::GamesService::Metadata& unmerged,
                                const platform::GamesService::Bytes& unmergedData);
    void OnSavedGameOpenedForWrite(platform::GamesService::Status status,
                                   const platform::GamesService::Metadata& game);
    void SaveGame(const platform::GamesService::Metadata& game,
                  const platform::GamesService::Bytes& savedData, double totalPlaytime);
    void OnSavedGameWritten(platform::GamesService::Status status,
                            const platform::GamesService::Metadata& game);
    void OnSavedGameOpenedForRead(platform::GamesService::Status status,
                                  const platform::GamesService::Metadata& game);
    void LoadGameData(const platform::GamesService::Metadata& game);
    void OnSavedGameDataRead(platform::GamesService::Status status,
                             const platform::GamesService::Bytes& data);
    void OnDeleteSavedGame(platform::GamesService::Status status,
                           const platform::GamesService::Metadata& game);

    // The local database file.
    static std::string DatabasePath();
    // The name the local database waits under while a restored copy is read for the first time.
    static constexpr const char* kBeforeRestore = ".before-restore";
    // A restore that was never confirmed (the run ended before the restored copy was read)
    // is undone: the old file goes back in place. Start-up calls it before judging the file.
    static void UndoUnconfirmedRestore(const std::string& databasePath);
    // "The game saved in the cloud could not be read; the game on this device stays."
    static constexpr const char* kCloudCopyUnreadable =
        "\u0628\u0627\u0632\u06cc \u0630\u062e\u06cc\u0631\u0647 \u0634\u062f\u0647 \u062f\u0631 "
        "\u0641\u0636\u0627\u06cc \u0627\u0628\u0631\u06cc \u062e\u0648\u0627\u0646\u062f\u0647 "
        "\u0646\u0634\u062f\u061b \u0628\u0627\u0632\u06cc \u0627\u06cc\u0646 \u062f\u0633\u062a\u06af\u0627\u0647 "
        "\u0645\u06cc \u0645\u0627\u0646\u062f";
    // Whether the file is a sound database of this game: it opens read-only, passes SQLite's
    // integrity check and holds the tables A to I.
    static bool IsSoundDatabase(const std::string& file);

private:
    void ReportDeleteFailed();
    bool RestoreDatabase(const platform::GamesService::Bytes& data);

public:
    // What this class asks of the later layers; they install it in the game context.
    struct Port {
        // The account-deletion window's two outcomes, connected by that window; each only logs
        // while empty.
        std::function<void()> onAccountDeleted;
        std::function<void()> onDeleteFailed;
    };
    static Port& port() { return GameContext::Current().Port<Port>(); }
};
