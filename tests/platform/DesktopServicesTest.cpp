// The small desktop services: share sheet, analytics, push messaging, installed packages and
// the clipboard.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/Analytics.h"
#include "platform/Clipboard.h"
#include "platform/InstalledPackages.h"
#include "platform/PushMessaging.h"
#include "platform/ShareSheet.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;

// Opens in binary mode so the bytes come back as written, without newline translation. A file that
// can't be opened gives an empty string, which then fails the comparison at the caller.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class DesktopServicesTest : public EngineFixture {};

TEST_F(DesktopServicesTest, ShareWritesTextAndFileIntoTheOutbox) {
    const std::string pic = dataDir + "/shot.png";
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // Share copies the file.
    std::ofstream(pic, std::ios::binary) << "PNGDATA";
    std::string first = platform::ShareSheet::Share("line1\nline2", pic);
    // This picture is never created: the share must still produce its folder with the text and
    // only log the absent file.
    std::string second = platform::ShareSheet::Share("only text", dataDir + "/missing.png");
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_NE(first, second) << "two shares in one second keep separate folders";
    EXPECT_EQ(fs::path(first).parent_path(), fs::path(dataDir) / "outbox");
    EXPECT_EQ(ReadAll(fs::path(first) / "text.txt"), "line1\nline2");
    EXPECT_EQ(ReadAll(fs::path(first) / "shot.png"), "PNGDATA");
    EXPECT_EQ(ReadAll(fs::path(second) / "text.txt"), "only text");
    EXPECT_TRUE(Logged("does not exist"));
}

TEST_F(DesktopServicesTest, AnalyticsAppendsOneLinePerEventAfterInitialisation) {
    // An event sent before Initialize must not even create the log file.
    platform::Analytics::NewDesignEvent("early");
    EXPECT_FALSE(fs::exists(platform::Analytics::LogPath()));
    platform::Analytics::Initialize();
    // Tabs separate the fields in the log, so the tab inside "stage\t3" has to come out as a
    // space. The empty third part stays as an empty field, hence the two tabs before 1200 below.
    platform::Analytics::NewProgressionEvent(platform::Analytics::ProgressionStatus::Complete,
                                             "career", "stage\t3", "", 1200);
    // A newline inside a value would split the event over two lines, so it becomes a space too.
    platform::Analytics::NewBusinessEvent("IRR", 5000, "coins", "pack\n1", "store");
    std::istringstream lines(ReadAll(platform::Analytics::LogPath()));
    std::string a, b, extra;
    std::getline(lines, a);
    std::getline(lines, b);
    // A third line would mean that the early event had been queued and written after Initialize.
    EXPECT_FALSE(std::getline(lines, extra));
    EXPECT_NE(a.find("\tprogression\tComplete\tcareer\tstage 3\t\t1200"), std::string::npos) << a;
    EXPECT_NE(b.find("\tbusiness\tIRR\t5000\tcoins\tpack 1\tstore"), std::string::npos) << b;
    Restart();
    EXPECT_FALSE(platform::Analytics::IsInitialized());
}

TEST_F(DesktopServicesTest, PushReadinessIsCheckedOffTheMainThreadAndReportedOnIt) {
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::string> seen;
    // The token callback is set before the check starts, so it is in place when the token arrives.
    platform::PushMessaging::SetTokenReceived([&](const std::string& token) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        seen.push_back(token.empty() ? "empty token" : "token");
    });
    platform::PushMessaging::CheckAndFixDependenciesAsync(
        [&](platform::PushMessaging::DependencyStatus s) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            seen.push_back(s == platform::PushMessaging::DependencyStatus::Available ? "available"
                                                                                     : "not");
        });
    // Nothing may be reported before a Step, even if the check has already ended on its own
    // thread.
    EXPECT_TRUE(seen.empty());
    // Waits for at most 200 rounds of about a millisecond, so a callback that never comes fails
    // the comparison below instead of hanging the run.
    for (int i = 0; i < 200 && seen.size() < 2; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Step();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"available", "token"}));
    EXPECT_TRUE(platform::PushMessaging::IsReady());
}

TEST_F(DesktopServicesTest, InstalledPackagesComeFromTheSetting) {
    EXPECT_FALSE(platform::InstalledPackages::IsInstalled("org.telegram.messenger"));
    // The blanks around the names and the trailing comma are deliberate: names are trimmed and the
    // empty last entry is dropped.
    engine::Settings::Set("packages.installed", " org.telegram.messenger , com.instagram.android,");
    EXPECT_EQ(platform::InstalledPackages::GetInstalledPackages(),
              (std::vector<std::string>{"org.telegram.messenger", "com.instagram.android"}));
    EXPECT_TRUE(platform::InstalledPackages::IsInstalled("com.instagram.android"));
    // A prefix of an installed name is no match; the whole name has to be equal.
    EXPECT_FALSE(platform::InstalledPackages::IsInstalled("com.instagram"));
}

TEST_F(DesktopServicesTest, HeadlessClipboardKeepsTheText) {
    EXPECT_TRUE(platform::Clipboard::SetText("club 4711"));
    EXPECT_EQ(platform::Clipboard::GetText(), "club 4711");
}

}  // namespace
