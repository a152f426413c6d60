/*
 * Writes files through raw descriptors so that errors, syncing and links are under its control.
 * WriteWhole and CopyWhole hand Replace a function that fills a temporary file, and Replace syncs
 * it, renames it over the target and syncs the folder. Append and OpenNoFollow work on the file
 * itself through OpenRegular. Errors travel as errno values, saved before a later call can change
 * them.
 */
#include "engine/io/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

namespace engine {
namespace {

bool Fail(std::string* problem, const std::string& what, int error) {
    if (problem) *problem = what + ": " + std::strerror(error);
    return false;
}

// A bare file name has no parent part, and "." lets SyncFolder open the current folder.
std::string FolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

// write may take only part of the data: of 100 bytes it may take 60, and the next round sends the
// other 40. A call interrupted by a signal is repeated.
bool WriteAll(int fd, const char* p, std::size_t left) {
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            // A write of nothing sets no errno, so one is supplied for the callers' message; going
            // on could loop for ever.
            errno = EIO;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// A new file beside `path` under a name nobody chose before: the descriptor, and its name.
int CreateTemporary(const std::string& path, std::string& temp) {
    static std::mt19937_64 names{std::random_device{}()};
    for (int attempt = 0; attempt < 32; ++attempt) {
        // A dot, 16 hex digits and ".tmp" make 21 characters, 22 with the terminator.
        char suffix[24];
        std::snprintf(suffix, sizeof suffix, ".%016llx.tmp",
                      static_cast<unsigned long long>(names()));
        temp = path + suffix;
        const int fd =
            ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        // Only a name already taken is worth another try; other errors go back at once with errno
        // intact.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// Makes a rename inside `folder` last across a power loss.
void SyncFolder(const std::string& folder) {
    // Failure here is not reported, as the rename has already happened.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Writes a whole new file beside `path` with `fill`, then puts it in place of `path`.
template <class Fill>
bool Replace(const std::string& path, std::string* problem, Fill fill) {
    std::string temp;
    // The temporary lies in the target's own folder because rename cannot cross file systems.
    const int fd = CreateTemporary(path, temp);
    if (fd < 0) return Fail(problem, "cannot make a new file beside " + path, errno);
    std::string what;
    bool ok = fill(fd, what);
    // Means something only when `fill` failed, and must be read before the calls below overwrite
    // errno.
    int error = errno;
    // Synced before the rename, so the target's name never points to contents still waiting to
    // reach the disk.
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        error = errno;
        what = "cannot sync " + temp;
    }
    // close comes first in the test so that it runs even after a failure; its own error counts
    // only when nothing went wrong earlier.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
        what = "cannot write " + temp;
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        error = errno;
        what = "cannot put " + temp + " in place of " + path;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return Fail(problem, what, error);
    }
    SyncFolder(FolderOf(path));
    return true;
}

// Opens the plain file at `path` (made when missing) with `mode`; a link, a folder, a pipe or a
// device at that name is refused without waiting on it.
int OpenRegular(const std::string& path, int mode, std::string* problem) {
    const int fd =
        ::open(path.c_str(), mode | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        Fail(problem, "cannot open " + path, errno);
        return -1;
    }
    // Checks the open descriptor and not the path, so the file tested is the very one that will be
    // written.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        if (problem) *problem = "cannot open " + path + ": not a plain file";
        return -1;
    }
    // Back to ordinary waits for the writes themselves.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

}  // namespace

bool SafeFile::WriteWhole(const std::string& path, std::string_view bytes, std::string* problem) {
    return Replace(path, problem, [&](int fd, std::string& what) {
        if (WriteAll(fd, bytes.data(), bytes.size())) return true;
        what = "cannot write beside " + path;
        return false;
    });
}

bool SafeFile::CopyWhole(const std::string& from, const std::string& to, std::string* problem) {
    // The source is opened before Replace starts, so a missing one creates no temporary.
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return Fail(problem, "cannot read " + from, errno);
    const bool ok = Replace(to, problem, [&](int out, std::string& what) {
        char buffer[64 * 1024];
        for (;;) {
            const ssize_t n = ::read(in, buffer, sizeof buffer);
            // End of the source; an empty one gives an empty target.
            if (n == 0) return true;
            if (n < 0) {
                if (errno == EINTR) continue;
                what = "cannot read " + from;
                return false;
            }
            if (!WriteAll(out, buffer, static_cast<std::size_t>(n))) {
                what = "cannot write beside " + to;
                return false;
            }
        }
    });
    ::close(in);
    return ok;
}

bool SafeFile::Append(const std::string& path, std::string_view bytes, std::string* problem) {
    const int fd = OpenRegular(path, O_WRONLY | O_APPEND, problem);
    if (fd < 0) return false;
    const bool ok = WriteAll(fd, bytes.data(), bytes.size());
    // Saved because the close below can change errno.
    const int error = errno;
    if (::close(fd) != 0 && ok) return Fail(problem, "cannot append to " + path, errno);
    if (!ok) return Fail(problem, "cannot append to " + path, error);
    return true;
}

int SafeFile::OpenNoFollow(const std::string& path, std::string* problem) {
    // The caller owns the descriptor and has to close it.
    return OpenRegular(path, O_RDWR, problem);
}

}  // namespace engine
