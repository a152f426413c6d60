/*
 * Checks that preferences outlive the engine run that set them, that a file which cannot be parsed
 * reads as empty, and that a failed write leaves the stored file alone. Restart() stands between
 * writing and reading, so a value read after it must have come through the file. Saving happens in
 * two ways: Save() writes at once, and Step() runs a frame that saves what changed.
 */
#include "engine/io/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/resource.h>

#include <csignal>

#include "tests/support/EngineFixture.h"
#include "tests/support/LinkTrap.h"

using engine::PlayerPrefs;

using PlayerPrefsTest = EngineFixture;

TEST_F(PlayerPrefsTest, ValuesSurviveARestart) {
    PlayerPrefs::SetInt("CarView", 3);
    PlayerPrefs::SetFloat("volume", 0.25f);
    // Tabs separate the fields and newlines the records of the stored file, so these characters
    // and the trailing backslash come back intact only if they are escaped.
    PlayerPrefs::SetString("LastMap", "map2\twith\ttabs\nand a line\\");
    PlayerPrefs::SetString("empty", "");
    Step();  // a frame that changed a value saves it
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("CarView"), 3);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("LastMap"), "map2\twith\ttabs\nand a line\\");
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    EXPECT_EQ(PlayerPrefs::GetInt("LastMap", -1), -1) << "a text is not an int";
    PlayerPrefs::DeleteKey("CarView");
    PlayerPrefs::Save();
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("CarView"));
}

TEST_F(PlayerPrefsTest, DamagedFileReadsAsEmptyIsLoggedAndKeptAside) {
    {
        std::ofstream f(PlayerPrefs::FilePath(), std::ios::binary);
        f << "korvand-prefs 1\ni\tCarView\tnot-a-number\n";
    }
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("CarView"));
    EXPECT_TRUE(Logged("damaged"));
    EXPECT_TRUE(std::filesystem::exists(PlayerPrefs::FilePath() + ".damaged"));
    PlayerPrefs::SetInt("CarView", 1);
    PlayerPrefs::Save();
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("CarView"), 1);
}

TEST_F(PlayerPrefsTest, GarbageAndEmptyFilesDoNotCrash) {
    // The explicit length keeps the leading zero byte; without it the string would end before its
    // first character.
    for (std::string content : {std::string(), std::string("\x00\xff\xfe garbage", 12),
                                std::string("korvand-prefs 1\nx\n")}) {
        {
            std::ofstream f(PlayerPrefs::FilePath(), std::ios::binary | std::ios::trunc);
            f << content;
        }
        Restart();
        EXPECT_EQ(PlayerPrefs::GetInt("anything", 5), 5);
    }
}

TEST_F(PlayerPrefsTest, AFailedWriteKeepsTheStoredFileAndTriesAgain) {
    PlayerPrefs::SetInt("CarView", 1);
    PlayerPrefs::Save();
    const auto stored = std::filesystem::file_size(PlayerPrefs::FilePath());
    // The disk full at the write (here a limit on file size): it fails before any rename.
    struct rlimit saved {};
    getrlimit(RLIMIT_FSIZE, &saved);
    struct rlimit full = saved;
    full.rlim_cur = 4;
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error the code can handle.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    PlayerPrefs::SetInt("CarView", 2);
    PlayerPrefs::Save();
    // Only the soft limit was lowered, so it may be raised again.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_TRUE(Logged("cannot write preferences"));
    EXPECT_EQ(std::filesystem::file_size(PlayerPrefs::FilePath()), stored);
    EXPECT_EQ(FilesIn(dataDir), (std::vector<std::string>{"cache", "prefs.txt"}))
        << "no temporary is left";
    Step();  // still changed: saved at the end of the frame
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("CarView"), 2);
}
