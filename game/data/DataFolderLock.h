#pragma once
#include <string>

// Keeps one copy of the game on a data folder: the copy that holds the lock file
// "korvand.lock" in the folder owns the folder until it exits (the lock goes with the process,
// also when it crashes). A second copy on the same folder is refused instead of meeting the
// first in the database.
class DataFolderLock {
public:
    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    enum class Result { taken, heldElsewhere, failed };
    // Takes the lock of `folder`; `problem` says why not.
    Result Take(const std::string& folder, std::string& problem);
    void Release();

private:
    int fd_ = -1;
};
