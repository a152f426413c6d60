#pragma once
#include <string>
#include <string_view>

namespace engine {

// How the game writes its files, so that nothing placed in its folders (a link at a file's
// name, a file where a temporary would go) makes it write anywhere else:
// - a whole file is written under a new name of its own beside the target (made with O_EXCL,
//   so never an existing file or link), synced, then renamed over the target; a link at the
//   target's name is replaced, never followed;
// - an append opens the file itself and refuses a link at its name (O_NOFOLLOW).
// Each call answers false on any failure with the reason in `problem` (when given), and
// leaves the target as it was. Nothing here logs: the log writer uses it too.
class SafeFile {
public:
    // Replaces (or makes) the file at `path` with `bytes`.
    static bool WriteWhole(const std::string& path, std::string_view bytes,
                           std::string* problem = nullptr);
    // Replaces (or makes) the file at `to` with a copy of the file `from`.
    static bool CopyWhole(const std::string& from, const std::string& to,
                          std::string* problem = nullptr);
    // Adds `bytes` at the end of the file at `path`, made when missing.
    static bool Append(const std::string& path, std::string_view bytes,
                       std::string* problem = nullptr);
    // Opens the file at `path` for reading and writing, made when missing, refusing a link at
    // its name; the descriptor (close-on-exec), or -1 with the reason in `problem`.
    static int OpenNoFollow(const std::string& path, std::string* problem = nullptr);
};

}  // namespace engine
