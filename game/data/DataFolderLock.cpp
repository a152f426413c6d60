/*
 * Take locks a file without waiting and keeps its descriptor in fd_, where -1 means no lock, until
 * Release or the destructor gives it up.
 */
#include "game/data/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/io/SafeFile.h"

DataFolderLock::~DataFolderLock() { Release(); }

DataFolderLock::Result DataFolderLock::Take(const std::string& folder, std::string& problem) {
    // An flock lock belongs to one opening of the file, so a lock still held here would refuse the
    // second one.
    Release();
    const std::string file = folder + "/korvand.lock";
    // A link at the lock's name is refused, never followed.
    const int fd = engine::SafeFile::OpenNoFollow(file, &problem);
    if (fd < 0) return Result::failed;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, since close may overwrite errno.
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) {
            problem = "the game is already running on the data folder " + folder;
            return Result::heldElsewhere;
        }
        problem = "cannot lock " + file + ": " + std::strerror(error);
        return Result::failed;
    }
    fd_ = fd;
    return Result::taken;
}

void DataFolderLock::Release() {
    if (fd_ < 0) return;
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
}
