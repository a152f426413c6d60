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
// checked to be a sound database of this game (it opens, passes the integrity check and holds
// the game's nine tables) and only then renamed over the old file in one step.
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
