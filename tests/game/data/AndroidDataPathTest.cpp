/*
 * Checks which folders are offered for the game's data, using real folders below the system's
 * temporary directory. The private folder follows the application's persistent data path, and the
 * external one follows the "storage.external" setting. An external folder is returned only if it
 * exists or can be created and a file can be made in it; otherwise the result is empty.
 */
#include "game/data/AndroidDataPath.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "engine/app/Application.h"
#include "engine/app/Settings.h"

namespace fs = std::filesystem;

namespace {
// Both the data path and the setting are global to the process, so they are saved before a test
// and put back after it.
class AndroidDataPathTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process number keeps test processes running at the same time out of each other's
        // folder.
        root_ = fs::temp_directory_path() / ("korvand_paths_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_);
        savedPersistent_ = engine::Application::persistentDataPath();
        savedExternal_ = engine::Settings::Get("storage.external");
    }
    void TearDown() override {
        engine::Settings::Set("storage.external", savedExternal_);
        // An empty saved path means none had been set, so there is nothing to put back.
        if (!savedPersistent_.empty()) engine::Application::SetPersistentDataPath(savedPersistent_);
        fs::remove_all(root_);
    }
    fs::path root_;
    std::string savedPersistent_, savedExternal_;
};
}  // namespace

TEST_F(AndroidDataPathTest, PrivateFolderIsThePersistentDataFolder) {
    engine::Application::SetPersistentDataPath((root_ / "private").string());
    auto p = AndroidDataPath::GetInternalPath();
    ASSERT_TRUE(p);
    EXPECT_EQ(*p, (root_ / "private").string());
}

TEST_F(AndroidDataPathTest, ExternalFolderAbsentWithoutTheSetting) {
    engine::Settings::Set("storage.external", "");
    EXPECT_FALSE(AndroidDataPath::GetExternalPath());
}

TEST_F(AndroidDataPathTest, ExternalFolderCreatedWhenItsParentExists) {
    engine::Settings::Set("storage.external", (root_ / "files").string());
    auto p = AndroidDataPath::GetExternalPath();
    ASSERT_TRUE(p);
    EXPECT_EQ(*p, (root_ / "files").string());
    EXPECT_TRUE(fs::is_directory(root_ / "files"));
    EXPECT_TRUE(fs::is_empty(root_ / "files"));  // the probe file is gone
}

TEST_F(AndroidDataPathTest, RelativeExternalSettingNamesAFolderBelowTheWorkingFolder) {
    const fs::path before = fs::current_path();
    fs::current_path(root_);
    engine::Settings::Set("storage.external", "ext");
    auto p = AndroidDataPath::GetExternalPath();
    // Restored before the ASSERT, which would leave the test early. It also means a returned
    // relative path would no longer lead to the folder, so the result has to be absolute.
    fs::current_path(before);
    ASSERT_TRUE(p);
    EXPECT_TRUE(fs::equivalent(*p, root_ / "ext")) << *p;
}

TEST_F(AndroidDataPathTest, ExternalFolderWithoutParentIsAbsent) {
    engine::Settings::Set("storage.external", (root_ / "missing" / "files").string());
    EXPECT_FALSE(AndroidDataPath::GetExternalPath());
    // Only the last folder of the path may be created; a parent that does not exist stays that
    // way.
    EXPECT_FALSE(fs::exists(root_ / "missing"));
}

TEST_F(AndroidDataPathTest, CandidateThatCannotHoldFilesIsSkipped) {
    // A plain file where the folder should be: it exists, but nothing can be created in it.
    { std::FILE* f = std::fopen((root_ / "files").c_str(), "w"); std::fclose(f); }
    engine::Settings::Set("storage.external", (root_ / "files").string());
    EXPECT_FALSE(AndroidDataPath::GetExternalPath());
    // The path exists, so an existence check alone would accept it; the writable check has to
    // refuse a plain file.
    EXPECT_FALSE(AndroidDataPath::IsDirectoryWritable((root_ / "files").string()));
}

TEST_F(AndroidDataPathTest, MissingFolderIsNotWritable) {
    EXPECT_FALSE(AndroidDataPath::IsDirectoryWritable((root_ / "nothing").string()));
    EXPECT_TRUE(AndroidDataPath::IsDirectoryWritable(root_.string()));
}
