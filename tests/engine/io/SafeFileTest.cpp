/*
 * Checks that whole-file writes, copies and appends never write through a symbolic link, and that
 * a failed write leaves the old content and no temporary. The first tests call SafeFile directly;
 * the last runs the game's own writers one after another, each with a link laid at a name it uses.
 * LinkTrap lays that link and afterwards tells whether the file behind it was changed. Each writer
 * function takes the data folder and checks its own result, while the loop that calls it checks
 * the trap.
 */
#include "engine/io/SafeFile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/app/Debug.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Texture2D.h"
#include "game/data/DBAccess.h"
#include "game/data/DataFolderLock.h"
#include "platform/Analytics.h"
#include "platform/BillingLedger.h"
#include "platform/LocalNotifications.h"
#include "platform/ServiceFolder.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LinkTrap.h"

namespace {

namespace fs = std::filesystem;
using engine::SafeFile;

using SafeFileTest = EngineFixture;

TEST_F(SafeFileTest, AWholeWriteReplacesALinkAtTheNameAndLeavesNoTemporary) {
    const std::string path = dataDir + "/state.txt";
    // A write that opened this name in the usual way would land in the file behind the link. The
    // new text has to take the place of the link itself.
    LinkTrap trap(path);
    std::string problem;
    ASSERT_TRUE(SafeFile::WriteWhole(path, "mine\n", &problem)) << problem;
    EXPECT_TRUE(trap.Untouched());
    EXPECT_TRUE(trap.Replaced());
    EXPECT_EQ(FileText(path), "mine\n");
    ASSERT_TRUE(SafeFile::WriteWhole(path, "again", &problem)) << problem;
    EXPECT_EQ(FileText(path), "again");
    const std::string copy = dataDir + "/copy.txt";
    ASSERT_TRUE(SafeFile::CopyWhole(path, copy, &problem)) << problem;
    EXPECT_EQ(FileText(copy), "again");
    // The listing is compared in full, so a temporary left by any of the three writes would show
    // up as an extra name.
    EXPECT_EQ(FilesIn(dataDir), (std::vector<std::string>{"cache", "copy.txt", "state.txt"}));
}

TEST_F(SafeFileTest, AFailedWholeWriteKeepsTheOldFileAndLeavesNoTemporary) {
    const std::string path = dataDir + "/state.txt";
    ASSERT_TRUE(SafeFile::WriteWhole(path, "old"));
    struct rlimit saved {};
    getrlimit(RLIMIT_FSIZE, &saved);
    struct rlimit full = saved;
    full.rlim_cur = 8;  // the disk full part-way
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    std::string problem;
    // The text is 26 bytes against a limit of 8, so the write can begin but not finish. The
    // outcome is kept in a variable so that the limit and the signal are put back before any
    // expectation runs.
    const bool written = SafeFile::WriteWhole(path, "much more than eight bytes", &problem);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(written);
    EXPECT_NE(problem.find("cannot write"), std::string::npos) << problem;
    EXPECT_EQ(FileText(path), "old");
    // The source does not exist, so the message must speak of reading; the same string still held
    // the write error from above.
    EXPECT_FALSE(SafeFile::CopyWhole(dataDir + "/none", path, &problem));
    EXPECT_NE(problem.find("cannot read"), std::string::npos) << problem;
    EXPECT_EQ(FilesIn(dataDir), (std::vector<std::string>{"cache", "state.txt"}));
}

TEST_F(SafeFileTest, AnAppendRefusesALinkAFolderAndAPipeWithoutWaiting) {
    const std::string path = dataDir + "/events.log";
    ASSERT_TRUE(SafeFile::Append(path, "one\n"));
    ASSERT_TRUE(SafeFile::Append(path, "two\n"));
    EXPECT_EQ(FileText(path), "one\ntwo\n");

    const std::string linked = dataDir + "/linked.log";
    LinkTrap trap(linked);
    std::string problem;
    EXPECT_FALSE(SafeFile::Append(linked, "x\n", &problem));
    EXPECT_NE(problem.find("cannot open"), std::string::npos) << problem;
    EXPECT_EQ(SafeFile::OpenNoFollow(linked), -1);
    EXPECT_TRUE(trap.Untouched());

    fs::create_directory(dataDir + "/folder.log");
    EXPECT_FALSE(SafeFile::Append(dataDir + "/folder.log", "x\n"));
    // Opening a pipe for writing normally waits until somebody reads it, so an append that opened
    // it in the plain way would hang the test here.
    ASSERT_EQ(::mkfifo((dataDir + "/pipe.log").c_str(), 0644), 0);
    EXPECT_FALSE(SafeFile::Append(dataDir + "/pipe.log", "x\n"));
    // With no reader, a non-blocking open for writing fails by itself. Holding a reader lets that
    // open succeed, so the refusal below has to come from the check of the file's type.
    const int reader = ::open((dataDir + "/pipe.log").c_str(), O_RDONLY | O_NONBLOCK);
    EXPECT_FALSE(SafeFile::Append(dataDir + "/pipe.log", "x\n", &problem));
    EXPECT_NE(problem.find("not a plain file"), std::string::npos) << problem;
    ::close(reader);
}

// Every kind of file the game writes, with a link placed beforehand at the name it writes
// (or once wrote through): the file the link leads to is never written, and where the
// game's own file has that name it becomes a plain file again.
struct LinkedWrite {
    const char* link;  // below the data folder
    const char* own;   // the game's own file that must be a plain file afterwards, or ""
    std::function<void(const std::string& folder)> write;
};

void Prefs(const std::string&) {
    engine::PlayerPrefs::SetInt("CarView", 2);
    engine::PlayerPrefs::Save();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CarView"), 2);
}

void LedgerAdd(const std::string& folder) {
    platform::BillingLedger ledger(folder + "/billing-ledger.tsv");
    EXPECT_TRUE(ledger.Add("korvand.gold.1", "p"));
    // A second ledger on the same path has the entry only if Add() put it in the file.
    EXPECT_EQ(platform::BillingLedger(folder + "/billing-ledger.tsv").Owned().size(), 1u);
}

void LedgerDamaged(const std::string& folder) {
    // The temporary stream is closed at the end of this statement, so both lines are in the file
    // before the ledger opens it. The first line is a valid entry and the second is not, hence one
    // owned item.
    std::ofstream(folder + "/billing-ledger.tsv") << "t1\tkorvand.gold.1\towned\t\t100\tGPA.1\n"
                                                  << "broken\n";
    platform::BillingLedger ledger(folder + "/billing-ledger.tsv");
    EXPECT_EQ(ledger.Owned().size(), 1u);
    // Not kept aside, so not dropped either.
    EXPECT_NE(FileText(folder + "/billing-ledger.tsv").find("broken"), std::string::npos);
}

// Has no expectation of its own: the event may or may not be logged, and what counts is the trap
// check in the calling loop.
void Analytics(const std::string&) {
    platform::Analytics::Initialize();
    platform::Analytics::NewDesignEvent("race:start", 1);
}

void Notifications(const std::string&) {
    platform::LocalNotifications::RegisterNotificationChannel({"daily", "daily", "", 3});
    EXPECT_EQ(platform::LocalNotifications::Channels().size(), 1u);
}

void InstallSave(const std::string& folder) {
    // Closed at the end of the statement, so InstallFile finds the complete source.
    std::ofstream(folder + "/packaged.dnk") << "packaged bytes";
    std::string problem;
    EXPECT_TRUE(DBAccess::InstallFile(folder + "/packaged.dnk", folder + "/dornak.dnk", problem))
        << problem;
    EXPECT_EQ(FileText(folder + "/dornak.dnk"), "packaged bytes");
}

void CloudCopy(const std::string& folder) {
    EXPECT_TRUE(platform::ServiceFolder::WriteAtomically(folder + "/cloud/Slot/h1.data", "copy"));
    EXPECT_EQ(FileText(folder + "/cloud/Slot/h1.data"), "copy");
}

void Log(const std::string& folder) {
    // The log name is itself the trap's link, so it is refused. The error logged next must not
    // reach the file behind it either.
    EXPECT_FALSE(engine::Debug::SetLogFile(folder + "/korvand.log"));
    engine::Debug::LogError("an error");
    engine::Debug::SetLogFile("");
}

void LogLinkedLater(const std::string& folder) {
    // A link put in place of the log while the game runs.
    EXPECT_TRUE(engine::Debug::SetLogFile(folder + "/run.log"));
    fs::remove(folder + "/run.log");
    // The new link leads to korvand.log, which is the trap's link. A logger that opened run.log
    // again by name and followed links would pass through both and write to the trap's file.
    fs::create_symlink(folder + "/korvand.log", folder + "/run.log");
    engine::Debug::LogError("an error");
    engine::Debug::SetLogFile("");
}

void Lock(const std::string& folder) {
    DataFolderLock lock;
    std::string problem;
    // A link at the lock's name gives failed, and the message names the file in the way.
    EXPECT_EQ(lock.Take(folder, problem), DataFolderLock::Result::failed);
    EXPECT_NE(problem.find("korvand.lock"), std::string::npos) << problem;
}

void Picture(const std::string& folder) {
    EXPECT_TRUE(engine::WriteImageFile(folder + "/shot.png", 1, 1, {engine::Color32{1, 2, 3, 255}}));
}

TEST_F(SafeFileTest, NoWriterOfTheGameFollowsALinkOutOfItsFolder) {
    // Rows whose first name ends in .tmp, .new, .installing or .part lay the link at a working
    // name beside the real file; others lay it at the final name. An empty second name means no
    // plain file is expected afterwards, as with the logs and the lock.
    const std::vector<LinkedWrite> cases = {
        {"prefs.txt.tmp", "prefs.txt", Prefs},
        {"prefs.txt", "prefs.txt", Prefs},
        {"billing-ledger.tsv.new", "billing-ledger.tsv", LedgerAdd},
        {"billing-ledger.tsv", "billing-ledger.tsv", LedgerAdd},
        {"billing-ledger.tsv.damaged", "billing-ledger.tsv", LedgerDamaged},
        {"analytics.log", "", Analytics},
        {"notifications.schedule.tmp", "notifications.schedule", Notifications},
        {"dornak.dnk.installing", "dornak.dnk", InstallSave},
        {"dornak.dnk", "dornak.dnk", InstallSave},
        {"cloud/Slot/h1.data.tmp", "cloud/Slot/h1.data", CloudCopy},
        {"korvand.log", "", Log},
        {"korvand.log", "", LogLinkedLater},
        {"korvand.lock", "", Lock},
        {"shot.png.part", "shot.png", Picture},
        {"shot.png", "shot.png", Picture},
    };
    for (const LinkedWrite& c : cases) {
        SCOPED_TRACE(c.link);
        // The restart comes before the emptying, so whatever it leaves in the data folder is
        // removed too and each case starts with nothing but its trap.
        Restart();
        for (const auto& name : FilesIn(dataDir)) fs::remove_all(dataDir + "/" + name);
        LinkTrap trap(dataDir + "/" + c.link);
        c.write(dataDir);
        EXPECT_TRUE(trap.Untouched());
        if (*c.own) {
            // symlink_status looks at the name itself. Plain is_regular_file(path) would follow a
            // link and accept one that leads to a regular file.
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dataDir + "/" + c.own)));
        }
    }
}

}  // namespace
