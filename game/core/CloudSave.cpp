/*
 * Moves the game's whole database file between this device and the games service, one copy in each
 * direction at a time. An upload runs Save, open, SaveGame, written; a download runs Load, open, a
 * comparison of played times, the data read and RestoreDatabase; a deletion removes the cloud copy
 * first and the local file after it. These steps are callbacks of the service, so the flags on the
 * component carry the state between them, and sign-in has to succeed before any of the three gets
 * past its first check. Start connects the component to the start-up screen and the race
 * statistics through hooks.
 */
#include "game/core/CloudSave.h"

#include <sqlite3.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <system_error>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "game/core/SplashScreen.h"
#include "game/core/StaticValues.h"
#include "game/data/AndroidDataPath.h"
#include "game/data/DBAccess.h"
#include "game/data/ExecDbQuery.h"
#include "platform/ServiceFolder.h"

namespace fs = std::filesystem;
using engine::Debug;
using GS = platform::GamesService;

namespace {

std::string LocalDateTime() {
    std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[64];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return buf;
}

// An open connection would go on using the old file after a rename or removal, so this runs before
// the database file is swapped or deleted. Without a connection object it does nothing.
void CloseDatabase() {
    if (ExecDbQuery::state().dbAccess) ExecDbQuery::state().dbAccess->Close();
}

}  // namespace

void CloudSave::Start() {
    // Set first because the hooks below capture nothing: each looks the component up again when it
    // is called.
    instance() = this;
    GS::InitializeInstance(config);
    GS::Activate();
    // The start-up sign-in and restore, and the upload after each race, reach this component
    // through these; each reads "not there" once it is gone.
    SplashScreen::state().cloudSave.SignIn = [] {
        if (instance()) instance()->SignIn();
    };
    SplashScreen::state().cloudSave.Load = [] {
        if (instance()) instance()->Load();
    };
    SplashScreen::state().cloudSave.authenticated = [] {
        return instance() && instance()->authenticated;
    };
    SplashScreen::state().cloudSave.canNotConnect = [] {
        // Unlike the other hooks, this one answers true when the component is gone: a missing
        // component counts as a failed connection, not as one still to wait for.
        return !instance() || instance()->canNotConnect;
    };
    SplashScreen::state().cloudSave.reading = [] { return instance() && instance()->reading; };
    StaticValues::port().offerCloudSave = [] {
        if (instance()) instance()->Save();
    };
}

std::string CloudSave::DatabasePath() {
    // Upload, restore and deletion all take the path from here, so they work on the same file. The
    // persistent data path serves only when there is no internal path.
    return AndroidDataPath::GetInternalPath().value_or(engine::Application::persistentDataPath()) +
           "/dornak.dnk";
}

void CloudSave::SignIn() {
    // The answer may come after the component is gone; the reference then tests false and the
    // callback leaves without touching it.
    engine::Ref<CloudSave> self = this;
    GS::Authenticate([self](bool success) {
        if (!self) return;
        if (success) {
            self->authenticated = true;
            Debug::Log("signed in as " + GS::PlayerId() + " " + GS::PlayerName());
        } else {
            self->canNotConnect = true;
            Debug::Log("games service sign-in failed");
        }
    });
}

void CloudSave::OnSavedGameConfilicted(GS::ConflictResolver resolver, const GS::Metadata& original,
                                       const GS::Bytes& originalData, const GS::Metadata& unmerged,
                                       const GS::Bytes& unmergedData) {
    // The copy with the longer played time wins; a tie goes to the first.
    if (originalData.empty()) {
        // Played time counts only when both copies hold data. An original with time 50 and no
        // bytes loses to an unmerged copy with time 10 and some bytes.
        resolver.ChooseMetadata(unmerged);
    } else if (unmergedData.empty()) {
        resolver.ChooseMetadata(original);
    } else if (original.totalTimePlayed >= unmerged.totalTimePlayed) {
        resolver.ChooseMetadata(original);
    } else {
        resolver.ChooseMetadata(unmerged);
    }
}

namespace {
// Opens the saved game with this component's conflict rule and sends the outcome to `then`.
template <class Then>
void OpenSavedGame(CloudSave* owner, const std::string& name, Then then) {
    // Both callbacks hold this reference, so `then` runs only while the component still exists and
    // can take it as a plain reference.
    engine::Ref<CloudSave> self = owner;
    GS::OpenWithManualConflictResolution(
        name, GS::DataSource::ReadCacheOrNetwork, true,
        [self](GS::ConflictResolver r, const GS::Metadata& a, const GS::Bytes& ad,
               const GS::Metadata& b, const GS::Bytes& bd) {
            if (self) self->OnSavedGameConfilicted(r, a, ad, b, bd);
        },
        [self, then](GS::Status status, const GS::Metadata& game) {
            if (self) then(*self.get(), status, game);
        });
}
}  // namespace

void CloudSave::Save() {
    if (!authenticated || writting) return;
    OpenSavedGame(this, kSavedGameName, [](CloudSave& c, GS::Status s, const GS::Metadata& g) {
        c.OnSavedGameOpenedForWrite(s, g);
    });
}

void CloudSave::OnSavedGameOpenedForWrite(GS::Status status, const GS::Metadata& game) {
    if (status != GS::Status::Success) {
        Debug::Log("cloud save: open for write failed: " + GS::StatusName(status));
        writting = false;
        return;
    }
    writting = true;
    std::ifstream in(DatabasePath(), std::ios::binary);
    if (!in) {
        Debug::LogWarning("cloud save: no database file to upload");
        writting = false;
        return;
    }
    // The extra parentheses around the first iterator keep the line from being parsed as a
    // function declaration. The file is read whole into memory, byte for byte.
    GS::Bytes data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    SaveGame(game, data, StaticValues::GetTotalGamingTime());
}

void CloudSave::SaveGame(const GS::Metadata& game, const GS::Bytes& savedData,
                         double totalPlaytime) {
    // The played time stored here is the number that a later conflict and LoadGameData compare;
    // the description only carries the local date and time as text.
    GS::MetadataUpdate update{totalPlaytime, "Saved game at " + LocalDateTime()};
    engine::Ref<CloudSave> self = this;
    GS::CommitUpdate(game, update, savedData, [self](GS::Status s, const GS::Metadata& g) {
        if (self) self->OnSavedGameWritten(s, g);
    });
}

void CloudSave::OnSavedGameWritten(GS::Status status, const GS::Metadata& game) {
    Debug::Log("cloud save: write " + GS::StatusName(status));
    writting = false;
}

void CloudSave::Load() {
    if (!authenticated || reading) return;
    // Raised before the request, so a second Load returns at once while one is under way. Each way
    // out of the read has to lower it again: a failed open, a cloud copy that is not ahead, and
    // the end of OnSavedGameDataRead.
    reading = true;
    OpenSavedGame(this, kSavedGameName, [](CloudSave& c, GS::Status s, const GS::Metadata& g) {
        c.OnSavedGameOpenedForRead(s, g);
    });
}

void CloudSave::OnSavedGameOpenedForRead(GS::Status status, const GS::Metadata& game) {
    if (status != GS::Status::Success) {
        Debug::Log("cloud save: open for read failed: " + GS::StatusName(status));
        reading = false;
        return;
    }
    LoadGameData(game);
}

void CloudSave::LoadGameData(const GS::Metadata& game) {
    const float local = StaticValues::GetTotalGamingTime();
    Debug::Log("timing = " + std::to_string(game.totalTimePlayed) + " " + std::to_string(local));
    // The cloud copy must be ahead by more than 1. With a local time of 100, a copy at 100.8 is
    // left alone and one at 101.5 is downloaded.
    const float threshold = local + 1.0f;
    if (game.totalTimePlayed > static_cast<double>(threshold)) {
        engine::Ref<CloudSave> self = this;
        GS::ReadBinaryData(game, [self](GS::Status s, const GS::Bytes& data) {
            if (self) self->OnSavedGameDataRead(s, data);
        });
    } else {
        reading = false;
    }
}

void CloudSave::OnSavedGameDataRead(GS::Status status, const GS::Bytes& data) {
    if (status != GS::Status::Success) {
        Debug::Log("no available saved game " + GS::StatusName(status));
    } else if (static_cast<std::int64_t>(data.size()) < DBAccess::kMinimumFileSize) {
        Debug::Log("load saved game with zero byte");
    } else if (RestoreDatabase(data)) {
        Debug::Log("saved game restored");
    }
    // Lowered after the restore has finished or been refused, so whoever polls the flag does not
    // go on while the files are being swapped.
    reading = false;
}

bool CloudSave::RestoreDatabase(const GS::Bytes& data) {
    const std::string path = DatabasePath();
    // Both helper names extend the database's own path, so the files share its folder and a rename
    // can put one in place of another in a single step.
    const std::string incoming = path + ".restore";
    const std::string before = path + kBeforeRestore;
    std::error_code ec;
    // Common exit for each refusal: logs the reason, drops the received copy, tells the player if
    // that hook is connected and returns false. Once the copy has been renamed into place, the
    // removal finds nothing and does no harm.
    auto refuse = [&](const std::string& why) {
        Debug::LogWarning("cloud restore refused, the old data stays: " + why);
        fs::remove(incoming, ec);
        if (SplashScreen::port().tellPlayer) SplashScreen::port().tellPlayer(kCloudCopyUnreadable);
        return false;
    };
    std::string_view bytes(reinterpret_cast<const char*>(data.data()), data.size());
    if (!platform::ServiceFolder::WriteAtomically(incoming, bytes))
        return refuse("cannot write the copy");
    if (!IsSoundDatabase(incoming)) return refuse("the copy is not a sound database of this game");
    // A copy the key does not open would stop every later start-up on a value that does not read.
    if (!ExecDbQuery::KeyOpensData(incoming))
        return refuse("the key text (security.key) does not open the copy's data");
    // The connection lets go of the old file; the next statement opens the restored one.
    CloseDatabase();
    // A journal left beside the old file would be played back into the new one.
    if (fs::exists(path + "-journal", ec) || fs::exists(path + "-wal", ec))
        return refuse("the database has a journal in use");
    // The old file waits beside the restored one until the restored one has been read.
    fs::remove(before, ec);
    // ENOENT means this device has no database yet, which is no obstacle: there is simply nothing
    // to set aside.
    if (std::rename(path.c_str(), before.c_str()) != 0 && errno != ENOENT)
        return refuse("cannot set the old database aside");
    if (std::rename(incoming.c_str(), path.c_str()) != 0) {
        // The old file is already under its waiting name here, so it must get its own name back
        // before the refusal.
        std::rename(before.c_str(), path.c_str());
        return refuse("cannot replace the database");
    }
    std::string problem;
    try {
        // The first real read of the restored file. An exception from either call rejects the
        // copy, although it passed the checks above.
        StaticValues::LoadData();
        ExecDbQuery::GetVersion();
    } catch (const std::exception& e) {
        problem = e.what();
    }
    if (!problem.empty()) {
        // The reads above may have opened the rejected copy, so the connection is closed before
        // the old file is renamed over it.
        CloseDatabase();
        if (std::rename(before.c_str(), path.c_str()) != 0)
            Debug::LogError("cloud restore: the old database stays as " + before + ": " + std::strerror(errno));
        try {
            // The failed attempt may have loaded part of the rejected copy's values; reading again
            // brings the state in memory back in line with the old file.
            StaticValues::LoadData();
        } catch (const std::exception& e) {
            Debug::LogError(std::string("cloud restore: the old game state cannot be read again: ") + e.what());
        }
        return refuse("the copy's game state does not read: " + problem);
    }
    // Removing the old file is what confirms the restore. While it exists, UndoUnconfirmedRestore
    // takes the restore as unfinished and brings the old file back.
    fs::remove(before, ec);
    return true;
}

void CloudSave::UndoUnconfirmedRestore(const std::string& databasePath) {
    const std::string before = databasePath + kBeforeRestore;
    std::error_code ec;
    // The waiting file is the only sign of an unfinished restore. It also covers a run that ended
    // between the two renames, when no file had the database's name.
    if (!fs::exists(before, ec)) return;
    if (ExecDbQuery::state().dbAccess) ExecDbQuery::state().dbAccess->Close();
    if (std::rename(before.c_str(), databasePath.c_str()) != 0) {
        Debug::LogError("an unfinished cloud restore cannot be undone: " + std::string(std::strerror(errno)));
        return;
    }
    Debug::LogWarning("an unfinished cloud restore was undone; the game on this device stays");
}

bool CloudSave::IsSoundDatabase(const std::string& file) {
    sqlite3* db = nullptr;
    bool sound = false;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            // A healthy database answers with the single row "ok"; problems come back as other
            // text, so both the text and the end of the rows are checked.
            sound = text && std::string(text) == "ok" && sqlite3_step(st) == SQLITE_DONE;
        }
        sqlite3_finalize(st);
        // The next prepare is skipped when the check failed; without this reset the second
        // finalize would get the same statement again. Finalizing null does nothing.
        st = nullptr;
        std::set<std::string> tables;
        if (sound && sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table'",
                                        -1, &st, nullptr) == SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW)
                if (const auto* n = reinterpret_cast<const char*>(sqlite3_column_text(st, 0)))
                    tables.insert(n);
        }
        sqlite3_finalize(st);
        // One missing table makes the result false; further tables do not matter. If the list
        // could not be read, the set is empty and the file is refused.
        for (const char* t : {"A", "B", "C", "D", "E", "F", "G", "H", "I"})
            sound = sound && tables.count(t);
    }
    // SQLite can hand back a handle even when opening fails, so it is closed on both paths.
    sqlite3_close(db);
    return sound;
}

void CloudSave::DeleteSavedGame(const std::string& filename) {
    if (!authenticated) {
        ReportDeleteFailed();
        return;
    }
    OpenSavedGame(this, filename, [](CloudSave& c, GS::Status s, const GS::Metadata& g) {
        c.OnDeleteSavedGame(s, g);
    });
}

void CloudSave::OnDeleteSavedGame(GS::Status status, const GS::Metadata& game) {
    if (status != GS::Status::Success) {
        Debug::Log("cloud save: open for delete failed: " + GS::StatusName(status));
        ReportDeleteFailed();
        return;
    }
    // The account counts as deleted only once the cloud copy is gone; until then the local
    // file stays, so a failed deletion loses nothing.
    engine::Ref<CloudSave> self = this;
    GS::Delete(game, [self](GS::Status s) {
        if (!self) return;
        if (s != GS::Status::Success) {
            Debug::Log("cloud save: delete failed: " + GS::StatusName(s));
            self->ReportDeleteFailed();
            return;
        }
        Debug::Log("cloud save: saved game deleted");
        CloseDatabase();
        std::error_code ec;
        // A file that is already absent sets no error, so it counts as deleted; only a real
        // failure to remove it is reported.
        fs::remove(DatabasePath(), ec);
        if (ec) {
            Debug::LogError("cannot delete the local database: " + ec.message());
            self->ReportDeleteFailed();
            return;
        }
        if (port().onAccountDeleted) {
            port().onAccountDeleted();
        } else {
            Debug::Log("account deleted (no deletion window to tell)");
        }
    });
}

void CloudSave::ReportDeleteFailed() {
    if (port().onDeleteFailed) {
        port().onDeleteFailed();
    } else {
        Debug::Log("account deletion failed (no deletion window to tell)");
    }
}
