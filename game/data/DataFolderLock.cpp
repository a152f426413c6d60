#include "game/data/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

DataFolderLock::~DataFolderLock() { Release(); }

DataFolderLock::Result DataFolderLock::Take(const std::string& folder, std::string& problem) {
    Release();
    const std::string file = folder + "/korvand.lock";
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        problem = "cannot open " + file + ": " + std::strerror(errno);
        return Result::failed;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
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
