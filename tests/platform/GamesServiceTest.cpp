/*
 * Runs the saved-game service through its asynchronous calls and checks what each callback
 * reports. A test signs in first, then opens the slot "Slot" to get metadata, and hands that
 * metadata to commit, read or delete. Answers arrive in a later frame, so each call is followed by
 * Step before its result is looked at. Metadata also records which copy the caller started from,
 * and committing with an outdated one is how the tests create conflicts. Some tests change the
 * "games." settings or the files in the cloud folder directly to provoke refusals and damage.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/GamesService.h"
#include "tests/support/EngineFixture.h"

namespace {

using GS = platform::GamesService;

class GamesServiceTest : public EngineFixture {
protected:
    // Initialises, activates and authenticates in that order, which the other calls depend on. It
    // returns void because ASSERT_TRUE leaves the function with a plain return; a failed assertion
    // ends this helper, not the test that called it.
    void SignIn() {
        GS::InitializeInstance(GS::BuildConfiguration(true));
        GS::Activate();
        std::optional<bool> ok;
        GS::Authenticate([&](bool b) { ok = b; });
        // This asks whether an answer has arrived, not what it was: the optional is empty until
        // the callback runs, and an early answer of false would fail here as well.
        EXPECT_FALSE(ok) << "callbacks come in a later frame";
        Step();
        ASSERT_TRUE(ok && *ok);
    }
    // Opens "Slot" and returns the outcome; the conflict callback keeps `choose` (0 first, 1
    // second).
    std::pair<GS::Status, GS::Metadata> Open(int choose = 0, int* conflicts = nullptr) {
        std::optional<std::pair<GS::Status, GS::Metadata>> out;
        GS::OpenWithManualConflictResolution(
            "Slot", GS::DataSource::ReadCacheOrNetwork, true,
            [&](GS::ConflictResolver r, const GS::Metadata& a, const GS::Bytes&,
                const GS::Metadata& b, const GS::Bytes&) {
                if (conflicts) ++*conflicts;
                r.ChooseMetadata(choose == 0 ? a : b);
            },
            [&](GS::Status s, const GS::Metadata& m) { out.emplace(s, m); });
        // Resolving a conflict can take more than one frame, so this steps until the outcome is
        // in, ten frames at most.
        for (int i = 0; i < 10 && !out; ++i) Step();
        EXPECT_TRUE(out);
        // Without an outcome the test has already failed above; the fallback only avoids reading
        // an empty optional.
        return out.value_or(std::make_pair(GS::Status::InternalError, GS::Metadata{}));
    }
    // Returns the metadata of the copy just written and leaves `m` as it was. Passing the same `m`
    // again later therefore commits from an outdated starting point, which the conflict tests use.
    GS::Metadata Commit(const GS::Metadata& m, double played, const std::string& data) {
        std::optional<GS::Metadata> out;
        GS::CommitUpdate(m, {played, "desc"}, GS::Bytes(data.begin(), data.end()),
                         [&](GS::Status s, const GS::Metadata& w) {
                             EXPECT_EQ(s, GS::Status::Success);
                             out = w;
                         });
        Step();
        EXPECT_TRUE(out);
        return out.value_or(GS::Metadata{});
    }
    std::string Read(const GS::Metadata& m) {
        std::string out = "<none>";
        GS::ReadBinaryData(m, [&](GS::Status s, const GS::Bytes& b) {
            out = s == GS::Status::Success ? std::string(b.begin(), b.end()) : GS::StatusName(s);
        });
        Step();
        return out;
    }
};

TEST_F(GamesServiceTest, SignInFollowsTheSettingAndNeedsActivation) {
    std::optional<bool> ok;
    // Authenticating before Activate doesn't go silent: the callback still comes, with false.
    GS::Authenticate([&](bool b) { ok = b; });
    Step();
    EXPECT_EQ(ok, false) << "not activated";
    engine::Settings::Set("games.signIn", "false");
    GS::InitializeInstance(GS::BuildConfiguration(true));
    GS::Activate();
    GS::Authenticate([&](bool b) { ok = b; });
    Step();
    EXPECT_EQ(ok, false);
    EXPECT_EQ(GS::PlayerId(), "");
    // The settings change after activation and the service isn't built again, so this shows that
    // Authenticate reads them at the time of the call.
    engine::Settings::Set("games.signIn", "true");
    engine::Settings::Set("games.playerName", "Sara");
    GS::Authenticate([&](bool b) { ok = b; });
    Step();
    EXPECT_EQ(ok, true);
    EXPECT_EQ(GS::PlayerName(), "Sara");
    Restart();
    EXPECT_FALSE(GS::IsAuthenticated()) << "a new run starts signed out";
}

TEST_F(GamesServiceTest, CommitThenReadKeepsDataAndPlayedTime) {
    SignIn();
    auto [st, fresh] = Open();
    ASSERT_EQ(st, GS::Status::Success);
    // A head of 0 marks a saved game that has no copy yet.
    EXPECT_EQ(fresh.head, 0);
    EXPECT_EQ(Read(fresh), "") << "a new saved game holds nothing";
    // The length is given because the data holds a zero byte; built from the plain literal, the
    // string would end after "db" and the test would not cover binary data.
    auto written = Commit(fresh, 125.5, std::string("db\0bytes", 8));
    EXPECT_DOUBLE_EQ(written.totalTimePlayed, 125.5);
    auto [st2, again] = Open();
    ASSERT_EQ(st2, GS::Status::Success);
    EXPECT_DOUBLE_EQ(again.totalTimePlayed, 125.5);
    EXPECT_EQ(again.description, "desc");
    EXPECT_EQ(Read(again), std::string("db\0bytes", 8));
    // A second commit replaces the copy rather than adding one.
    Commit(again, 130, "newer");
    int conflicts = 0;
    auto [st3, third] = Open(0, &conflicts);
    EXPECT_EQ(conflicts, 0);
    EXPECT_EQ(Read(third), "newer");
}

TEST_F(GamesServiceTest, StaleCommitMakesAConflictThatTheChoiceResolves) {
    SignIn();
    // Both opens happen before either commit, so the two devices start from the same empty state.
    auto [s1, deviceA] = Open();
    auto [s2, deviceB] = Open();
    Commit(deviceA, 100, "from A");
    Commit(deviceB, 50, "from B");  // B opened before A wrote: its copy stands beside A's
    int conflicts = 0;
    std::string seenFirst, seenSecond;
    std::optional<GS::Metadata> opened;
    GS::OpenWithManualConflictResolution(
        "Slot", GS::DataSource::ReadCacheOrNetwork, true,
        [&](GS::ConflictResolver r, const GS::Metadata& a, const GS::Bytes& ad,
            const GS::Metadata& b, const GS::Bytes& bd) {
            ++conflicts;
            seenFirst = std::string(ad.begin(), ad.end());
            seenSecond = std::string(bd.begin(), bd.end());
            EXPECT_DOUBLE_EQ(a.totalTimePlayed, 100);
            EXPECT_DOUBLE_EQ(b.totalTimePlayed, 50);
            r.ChooseMetadata(a);
        },
        [&](GS::Status s, const GS::Metadata& m) { opened = m; });
    // Several frames are needed: the conflict callback has to make its choice before the outcome
    // callback can run.
    Step(3);
    EXPECT_EQ(conflicts, 1);
    EXPECT_EQ(seenFirst, "from A");
    EXPECT_EQ(seenSecond, "from B");
    // Read dereferences this optional next, so the test has to stop here if the open never
    // finished.
    ASSERT_TRUE(opened);
    EXPECT_EQ(Read(*opened), "from A");
    int again = 0;
    Open(0, &again);
    EXPECT_EQ(again, 0) << "the copy not chosen is gone";
}

TEST_F(GamesServiceTest, RefusesWithoutSignInOfflineAndBadNames) {
    std::optional<GS::Status> st;
    // The conflict callback is left empty, as a refused open has nothing to resolve.
    GS::OpenWithManualConflictResolution("Slot", GS::DataSource::ReadCacheOrNetwork, true, {},
                                         [&](GS::Status s, const GS::Metadata&) { st = s; });
    Step();
    EXPECT_EQ(st, GS::Status::AuthenticationError);
    SignIn();
    // A slot name becomes a folder name in the cloud folder, so one that climbs out with ".." must
    // be refused before anything is created on disk.
    GS::OpenWithManualConflictResolution("../escape", GS::DataSource::ReadCacheOrNetwork, true, {},
                                         [&](GS::Status s, const GS::Metadata&) { st = s; });
    Step();
    EXPECT_EQ(st, GS::Status::BadInputError);
    EXPECT_FALSE(std::filesystem::exists(GS::CloudFolder() + "/../escape"));
    auto [ok, m] = Open();
    Commit(m, 1, "x");
    // Turning the service off while signed in stands for being offline: the sign-in remains, but
    // calls end in TimeoutError.
    engine::Settings::Set("games.available", "false");
    std::optional<GS::Status> del;
    GS::Delete(m, [&](GS::Status s) { del = s; });
    Step();
    EXPECT_EQ(del, GS::Status::TimeoutError);
    engine::Settings::Set("games.available", "true");
    auto [ok2, m2] = Open();
    EXPECT_EQ(Read(m2), "x") << "a failed delete keeps the copy";
    GS::Delete(m2, [&](GS::Status s) { del = s; });
    Step();
    EXPECT_EQ(del, GS::Status::Success);
    auto [ok3, m3] = Open();
    // After the successful delete the slot opens like one that was never written, with head 0
    // again.
    EXPECT_EQ(m3.head, 0);
}

TEST_F(GamesServiceTest, DamagedCopyDescriptionIsLeftOut) {
    SignIn();
    auto [s, m] = Open();
    Commit(m, 10, "good");
    // Plants a second description beside the real one, with a played time that isn't a number. If
    // it were accepted, the slot would have two copies and the open below would report a conflict.
    std::ofstream(GS::CloudFolder() + "/Slot/h9.meta") << "playedTime=abc\n";
    int conflicts = 0;
    auto [s2, m2] = Open(0, &conflicts);
    EXPECT_EQ(conflicts, 0);
    EXPECT_EQ(Read(m2), "good");
    EXPECT_TRUE(Logged("damaged"));
}

}  // namespace

namespace {

// A copy whose data is a folder, missing or unreadable answers the read with a failure, in the
// next frame as every answer comes; an open with such a copy in a conflict prefers the other.
TEST_F(GamesServiceTest, ACopyWhoseDataCannotBeReadAnswersWithAFailure) {
    SignIn();
    auto [s, m] = Open();
    const GS::Metadata written = Commit(m, 10, "good");
    // The data file is named after the copy's head: a head of 3 gives "Slot/h3.data".
    const std::string data = GS::CloudFolder() + "/Slot/h" + std::to_string(written.head) + ".data";
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        std::function<void()> spoil;
    };
    // The cases run in this order on the same path and build on each other: the first replaces the
    // file with a folder, the second removes that folder, and the third puts a link where nothing
    // is left.
    const Case cases[] = {
        {"a folder in its place", [&] { fs::remove(data); fs::create_directory(data); }},
        {"missing", [&] { fs::remove_all(data); }},
        {"a link to a folder", [&] { fs::remove_all(data); fs::create_directory_symlink(GS::CloudFolder(), data); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.spoil();
        // Reads through the metadata from the commit, so no new open comes between the damage and
        // the read.
        EXPECT_EQ(Read(written), "InternalError");
    }

    // After the last case this path is a link to the cloud folder. remove_all deletes the link
    // itself and doesn't follow it, so the saved games stay.
    fs::remove_all(data);
    fs::create_directory(data);
    auto [s2, m2] = Open();
    const GS::Metadata second = Commit(m, 20, "other");  // stands beside the first: a conflict
    (void)second;
    int conflicts = 0;
    // Starts with one byte in it, so finding it empty at the end shows that the callback really
    // delivered empty data.
    GS::Bytes firstData{'x'};
    GS::OpenWithManualConflictResolution(
        "Slot", GS::DataSource::ReadCacheOrNetwork, true,
        [&](GS::ConflictResolver r, const GS::Metadata& a, const GS::Bytes& ad, const GS::Metadata&,
            const GS::Bytes&) {
            ++conflicts;
            firstData = ad;
            r.ChooseMetadata(a);
        },
        {});
    Step(3);
    EXPECT_EQ(conflicts, 1);
    // An unreadable copy still takes part in the conflict, with its metadata and no bytes.
    EXPECT_TRUE(firstData.empty());
}

}  // namespace
