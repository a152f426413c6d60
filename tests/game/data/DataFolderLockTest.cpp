#include "game/data/DataFolderLock.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/TempDatabase.h"

namespace {

// One copy of the game to a data folder: a second lock on the same folder is refused until
// the first is released; another folder is free.
TEST(DataFolderLockTest, ASecondCopyOnTheSameFolderIsRefused) {
    testdb::TempDatabase first(false), second(false);
    DataFolderLock running, another, elsewhere;
    std::string problem;
    ASSERT_EQ(running.Take(first.folder, problem), DataFolderLock::Result::taken) << problem;
    EXPECT_EQ(another.Take(first.folder, problem), DataFolderLock::Result::heldElsewhere);
    EXPECT_EQ(problem, "the game is already running on the data folder " + first.folder);
    EXPECT_EQ(elsewhere.Take(second.folder, problem), DataFolderLock::Result::taken);
    running.Release();
    EXPECT_EQ(another.Take(first.folder, problem), DataFolderLock::Result::taken);
    EXPECT_EQ(DataFolderLock().Take(first.folder + "/missing", problem), DataFolderLock::Result::failed);
}

}  // namespace
