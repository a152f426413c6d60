/*
 * Simulates a sign-in and cloud saved-game service on top of a local folder. Requests that answer
 * through a callback are queued by Post and run by Pump on a later frame, sharing one State. A
 * saved game is a folder of numbered copies, each a .data file with a .meta description; one copy
 * is the normal case, and two or more are a conflict. Opening settles conflicts pair by pair, a
 * commit writes a new copy and then drops the one it was based on, and saved-game requests pass
 * through Gate first. InitializeInstance must come before Activate, and both before a sign-in can
 * succeed.
 */
#include "platform/GamesService.h"

#include <algorithm>
#include <charconv>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <system_error>

#include "engine/app/Debug.h"
#include "engine/app/Engine.h"
#include "engine/app/Settings.h"
#include "platform/ServiceFolder.h"

namespace fs = std::filesystem;
using engine::Debug;

namespace platform {

namespace {

struct State {
    bool initialized = false;
    bool activated = false;
    bool savedGames = false;
    bool authenticated = false;
    std::deque<std::function<void()>> queue;
};

State& S() {
    static State s;
    return s;
}

// The pump and the reset handler are added once per process; the static flag lies outside State,
// so a reset does not cause a second registration.
void EnsureRegistered() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::Engine::AddPump([] { GamesService::Pump(); });
    // A new boot of the engine is a new run of the app: signed out, nothing pending.
    engine::Engine::AddResetHandler([] { S() = State{}; });
}

void Post(std::function<void()> fn) {
    EnsureRegistered();
    S().queue.push_back(std::move(fn));
}

// The name becomes a folder name below the cloud folder. With dots and separators excluded, it
// cannot point to another place.
bool ValidName(const std::string& name) {
    if (name.empty() || name.size() > 100) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '-' || c == '_';
    });
}

std::string GameFolder(const std::string& name) {
    return (fs::path(GamesService::CloudFolder()) / name).string();
}
// Copy 3 of "slot1" with ".meta" gives slot1/h3.meta inside the cloud folder.
std::string HeadFile(const std::string& name, int head, const char* ext) {
    return (fs::path(GameFolder(name)) / ("h" + std::to_string(head) + ext)).string();
}

// Without a precision, to_chars writes the shortest text that reads back as the same double,
// independent of the locale: 12.5 becomes "12.5". ListHeads parses it with from_chars.
std::string FormatSeconds(double s) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, s);
    return std::string(buf, r.ptr);
}

// One line per field; values never hold a line break.
std::string OneLine(std::string s) {
    // A line break in a description would otherwise start a new field: "a", a break and
    // "playedTime=0" would override the real time when read back.
    std::replace(s.begin(), s.end(), '\n', ' ');
    std::replace(s.begin(), s.end(), '\r', ' ');
    return s;
}

// The copies of a saved game, oldest first. A copy whose description file is damaged is
// logged and left out.
std::vector<GamesService::Metadata> ListHeads(const std::string& name) {
    std::vector<GamesService::Metadata> heads;
    std::error_code ec;
    fs::directory_iterator it(GameFolder(name), ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        const std::string file = it->path().filename().string();
        // The shortest valid name, h1.meta, has 7 characters. In h12.meta (8 characters) the
        // number is the 8 - 6 = 2 characters after the 'h'.
        if (file.size() < 7 || file[0] != 'h' || file.substr(file.size() - 5) != ".meta") continue;
        int head = 0;
        auto digits = file.substr(1, file.size() - 6);
        auto r = std::from_chars(digits.data(), digits.data() + digits.size(), head);
        // The number must fill the whole space between 'h' and the extension. Head 0 is not
        // accepted because it stands for a new saved game with no copy on disk.
        if (r.ec != std::errc() || r.ptr != digits.data() + digits.size() || head <= 0) continue;
        std::ifstream in(it->path());
        std::map<std::string, std::string> fields;
        std::string line;
        while (std::getline(in, line)) {
            auto eq = line.find('=');
            // Splits at the first '=', so a description may itself contain one.
            if (eq != std::string::npos) fields[line.substr(0, eq)] = line.substr(eq + 1);
        }
        GamesService::Metadata m;
        m.filename = name;
        m.head = head;
        m.isOpen = true;
        m.description = fields["description"];
        m.lastModified = fields["modified"];
        const std::string& played = fields["playedTime"];
        auto pr = std::from_chars(played.data(), played.data() + played.size(), m.totalTimePlayed);
        // Written as a negated comparison so that NaN, which from_chars can parse, is rejected
        // along with negative times.
        if (played.empty() || pr.ec != std::errc() || pr.ptr != played.data() + played.size() ||
            !(m.totalTimePlayed >= 0)) {
            Debug::LogWarning("saved game " + name + ": copy " + file + " is damaged; left out");
            continue;
        }
        heads.push_back(std::move(m));
    }
    // Directory order is unspecified, while callers rely on the front being the oldest copy and
    // the back the highest number.
    std::sort(heads.begin(), heads.end(),
              [](const auto& a, const auto& b) { return a.head < b.head; });
    return heads;
}

// The data of one copy; nothing when it cannot be read whole (missing, a folder or another
// kind of file in its place, a read error).
std::optional<GamesService::Bytes> ReadData(const std::string& name, int head) {
    const std::string file = HeadFile(name, head, ".data");
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        Debug::LogWarning("saved game " + name + ": the data of copy " + std::to_string(head) +
                          " is not a file");
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    GamesService::Bytes data;
    char buf[65536];
    // The last, partly filled block makes read() fail but still has a count. A file of 70000 bytes
    // arrives as 65536 and then 4464 bytes.
    while (in.read(buf, sizeof buf) || in.gcount() > 0) {
        data.insert(data.end(), buf, buf + in.gcount());
        if (in.eof()) break;
    }
    if (in.bad()) {
        Debug::LogWarning("saved game " + name + ": the data of copy " + std::to_string(head) +
                          " cannot be read");
        return std::nullopt;
    }
    return data;
}

// ListHeads finds copies by their .meta file, so if the second removal fails, the leftover data is
// not listed as a copy, and CommitUpdate skips its number.
void RemoveHead(const std::string& name, int head) {
    std::error_code ec;
    fs::remove(HeadFile(name, head, ".meta"), ec);  // the description first: the copy is gone
    fs::remove(HeadFile(name, head, ".data"), ec);
}

// Whether a saved-game request may go ahead; otherwise the status it fails with.
GamesService::Status Gate() {
    // Evaluated when the queued request runs, not when it was made, so a sign-in queued earlier in
    // the same frame already counts. A missing sign-in is reported ahead of disabled saved games,
    // and that ahead of being offline.
    const State& s = S();
    if (!s.initialized || !s.activated || !s.authenticated)
        return GamesService::Status::AuthenticationError;
    if (!s.savedGames) return GamesService::Status::BadInputError;
    // The phone is offline: the service cannot reach its servers.
    if (!engine::Settings::GetBool("games.available", true))
        return GamesService::Status::TimeoutError;
    return GamesService::Status::Success;
}

}  // namespace

// One open request, shared by its successive conflict rounds and by the resolver given to the
// caller, so it stays alive until the caller has chosen. `resolved` is false only while a pair is
// on offer, which makes a choice at another time do nothing.
struct GamesService::ConflictResolver::Pending {
    std::string filename;
    ConflictCallback onConflict;
    OpenCallback onCompleted;
    int first = 0, second = 0;  // the two copies on offer
    bool resolved = true;
};

namespace {
// Declared ahead because ChooseMetadata queues ContinueOpen, which in turn hands out resolvers.
void ContinueOpen(std::shared_ptr<GamesService::ConflictResolver::Pending> p);
}

// Keeps the chosen copy, deletes the other one of the pair and queues another look at the folder.
// A choice outside the pair leaves the offer open, so the caller can choose again.
void GamesService::ConflictResolver::ChooseMetadata(const Metadata& chosen) {
    auto p = pending_;
    if (!p || p->resolved) return;
    if (chosen.head != p->first && chosen.head != p->second) {
        Debug::LogWarning("saved game " + p->filename + ": chosen copy is not one of the two");
        return;
    }
    p->resolved = true;
    RemoveHead(p->filename, chosen.head == p->first ? p->second : p->first);
    // With copies 1, 2 and 3, choosing 2 deletes 1, and the next round offers 2 and 3. The open
    // completes once fewer than two remain.
    Post([p] { ContinueOpen(p); });
}

namespace {
// One round of an open: it finishes with an error, with the single copy or with a new empty game,
// or else offers the two oldest copies. The gate is checked again each round, since sign-in or
// settings may have changed between frames.
void ContinueOpen(std::shared_ptr<GamesService::ConflictResolver::Pending> p) {
    using GS = GamesService;
    GS::Status gate = Gate();
    if (gate != GS::Status::Success) {
        if (p->onCompleted) p->onCompleted(gate, GS::Metadata{});
        return;
    }
    auto heads = ListHeads(p->filename);
    if (heads.size() < 2) {
        GS::Metadata m;
        if (heads.empty()) {
            m.filename = p->filename;
            m.isOpen = true;  // a new saved game, written by the first commit
        } else {
            m = heads.front();
        }
        if (p->onCompleted) p->onCompleted(GS::Status::Success, m);
        return;
    }
    p->first = heads[0].head;
    p->second = heads[1].head;
    // Must be set before the callback runs, because the callback may choose at once.
    p->resolved = false;
    GS::ConflictResolver resolver(p);
    if (!p->onConflict) {
        // Without a conflict callback the oldest copy wins each round: of 1, 2 and 3, first 2 and
        // then 3 is deleted.
        resolver.ChooseMetadata(heads[0]);
        return;
    }
    // A copy whose data cannot be read is offered as holding nothing, so the other one wins.
    p->onConflict(resolver, heads[0], ReadData(p->filename, heads[0].head).value_or(GS::Bytes{}),
                  heads[1], ReadData(p->filename, heads[1].head).value_or(GS::Bytes{}));
}
}  // namespace

std::string GamesService::StatusName(Status status) {
    switch (status) {
        case Status::Success:
            return "Success";
        case Status::AuthenticationError:
            return "AuthenticationError";
        case Status::BadInputError:
            return "BadInputError";
        case Status::InternalError:
            return "InternalError";
        case Status::TimeoutError:
            return "TimeoutError";
    }
    return "InternalError";
}

void GamesService::InitializeInstance(const Configuration& config) {
    EnsureRegistered();
    S().initialized = true;
    S().savedGames = config.savedGamesEnabled;
}

void GamesService::Activate() {
    EnsureRegistered();
    // Activating before InitializeInstance leaves the service inactive, and a later initialization
    // does not make up for it; Activate has to be called again.
    S().activated = S().initialized;
}

void GamesService::Authenticate(SignInCallback callback) {
    Post([callback = std::move(callback)] {
        State& s = S();
        bool ok = s.initialized && s.activated && engine::Settings::GetBool("games.signIn", true);
        // A failed attempt does not sign out a player who is already signed in; the callback gets
        // the resulting state, not the outcome of this attempt.
        if (ok) s.authenticated = true;
        if (callback) callback(s.authenticated);
    });
}

bool GamesService::IsAuthenticated() { return S().authenticated; }

std::string GamesService::PlayerId() {
    if (!S().authenticated) return "";
    return engine::Settings::Get("games.playerId", "desktop-player");
}

std::string GamesService::PlayerName() {
    if (!S().authenticated) return "";
    return engine::Settings::Get("games.playerName", "Player");
}

void GamesService::OpenWithManualConflictResolution(const std::string& filename, DataSource, bool,
                                                    ConflictCallback onConflict,
                                                    OpenCallback onCompleted) {
    auto p = std::make_shared<ConflictResolver::Pending>();
    p->filename = filename;
    p->onConflict = std::move(onConflict);
    p->onCompleted = std::move(onCompleted);
    // The name is checked inside the queued request, so a refusal also arrives through the
    // callback on a later frame, not during this call.
    Post([p] {
        if (!ValidName(p->filename)) {
            Debug::LogWarning("saved game name refused");
            if (p->onCompleted) p->onCompleted(Status::BadInputError, Metadata{});
            return;
        }
        ContinueOpen(p);
    });
}

void GamesService::CommitUpdate(const Metadata& metadata, const MetadataUpdate& update, Bytes data,
                                OpenCallback onWritten) {
    Post([metadata, update, data = std::move(data), onWritten = std::move(onWritten)] {
        // Lets each exit report and return in one statement, and tolerates an unset callback.
        // Capturing by reference is fine because it is used only within this request.
        auto done = [&](Status st, const Metadata& m) {
            if (onWritten) onWritten(st, m);
        };
        Status gate = Gate();
        if (gate != Status::Success) return done(gate, Metadata{});
        if (!metadata.isOpen || !ValidName(metadata.filename) || !(update.playedTime >= 0))
            return done(Status::BadInputError, Metadata{});
        const std::string& name = metadata.filename;
        auto heads = ListHeads(name);
        // Numbers grow with each commit, so sorting by number is sorting by age.
        int next = heads.empty() ? 1 : heads.back().head + 1;
        // Past damaged copies too, so none is overwritten.
        std::error_code ec;
        // With good copies 1 and 2 and a damaged copy 3, the number moves from 3 on to 4.
        while (fs::exists(HeadFile(name, next, ".meta"), ec) ||
               fs::exists(HeadFile(name, next, ".data"), ec))
            ++next;
        fs::create_directories(GameFolder(name), ec);
        Metadata m;
        m.filename = name;
        m.head = next;
        m.isOpen = true;
        m.totalTimePlayed = update.playedTime;
        m.description = OneLine(update.description);
        m.lastModified = ServiceFolder::UtcNow();
        std::string meta = "playedTime=" + FormatSeconds(m.totalTimePlayed) + "\n" +
                           "description=" + m.description + "\n" + "modified=" + m.lastModified +
                           "\n";
        std::string_view bytes(reinterpret_cast<const char*>(data.data()), data.size());
        // The data goes first: a copy counts as existing only through its .meta file, so an
        // interruption between the two writes leaves no listed copy without data. A failure of
        // either write removes both, and the opened copy stays untouched.
        if (!ServiceFolder::WriteAtomically(HeadFile(name, next, ".data"), bytes) ||
            !ServiceFolder::WriteAtomically(HeadFile(name, next, ".meta"), meta)) {
            RemoveHead(name, next);
            return done(Status::InternalError, Metadata{});
        }
        // The new copy replaces the one that was opened. When that one is gone (another device
        // replaced it meanwhile) the new copy stands beside the other: a conflict on next open.
        bool openedStillThere = false;
        // `heads` was listed before the write. If copy 2 was opened but only 3 is left, the new
        // copy 4 is kept next to 3. A new game was opened as head 0, which matches none, so
        // nothing is removed.
        for (const auto& h : heads) openedStillThere |= h.head == metadata.head;
        if (openedStillThere) RemoveHead(name, metadata.head);
        done(Status::Success, m);
    });
}

namespace {
// What a read of the copy answers: its status and, on success, its data.
std::pair<GamesService::Status, GamesService::Bytes> ReadCopy(const GamesService::Metadata& metadata) {
    using Status = GamesService::Status;
    Status gate = Gate();
    if (gate != Status::Success) return {gate, {}};
    if (!metadata.isOpen || !ValidName(metadata.filename)) return {Status::BadInputError, {}};
    if (metadata.head == 0) return {Status::Success, {}};  // a new saved game holds nothing
    std::error_code ec;
    // The .meta file is the first thing RemoveHead deletes, so its absence shows that the copy is
    // no longer valid even if data remains.
    if (!fs::exists(HeadFile(metadata.filename, metadata.head, ".meta"), ec))
        return {Status::InternalError, {}};  // replaced since it was opened
    auto data = ReadData(metadata.filename, metadata.head);
    if (!data) return {Status::InternalError, {}};
    return {Status::Success, std::move(*data)};
}
}  // namespace

void GamesService::ReadBinaryData(const Metadata& metadata, ReadCallback onRead) {
    Post([metadata, onRead = std::move(onRead)] {
        // Whatever stops the read, the caller hears of it: a start-up waits for this answer.
        std::pair<Status, Bytes> read;
        try {
            read = ReadCopy(metadata);
        } catch (const std::exception& e) {
            Debug::LogError("saved game " + metadata.filename + ": cannot be read: " + e.what());
            read = {Status::InternalError, {}};
        }
        if (onRead) onRead(read.first, read.second);
    });
}

// Deletes the whole folder with every copy, not just the opened one. For a new game that was never
// committed there is no folder; remove_all does not treat that as an error, so the answer is
// Success.
void GamesService::Delete(const Metadata& metadata, DeleteCallback onDeleted) {
    Post([metadata, onDeleted = std::move(onDeleted)] {
        auto done = [&](Status st) {
            if (onDeleted) onDeleted(st);
        };
        Status gate = Gate();
        if (gate != Status::Success) return done(gate);
        if (!metadata.isOpen || !ValidName(metadata.filename)) return done(Status::BadInputError);
        std::error_code ec;
        fs::remove_all(GameFolder(metadata.filename), ec);
        if (ec) {
            Debug::LogError("cannot delete saved game " + metadata.filename + ": " + ec.message());
            return done(Status::InternalError);
        }
        done(Status::Success);
    });
}

std::string GamesService::CloudFolder() {
    return ServiceFolder::Resolve("games.cloudFolder", "cloud");
}

void GamesService::Pump() {
    // Only what was asked before this frame; what the callbacks ask for runs next frame.
    auto batch = std::move(S().queue);
    // A moved-from deque is valid but its content is unspecified, so it is emptied explicitly.
    // Since `batch` is local, callbacks may queue more requests or reset the state without
    // disturbing the loop.
    S().queue.clear();
    // One request that fails unforeseen must not take the others of the frame with it.
    for (auto& fn : batch) {
        try {
            fn();
        } catch (const std::exception& e) {
            Debug::LogError(std::string("games service: a request failed: ") + e.what());
        } catch (...) {
            Debug::LogError("games service: a request failed");
        }
    }
}

}  // namespace platform
