#pragma once
#include <string>
#include <string_view>

namespace platform {

// Where the desktop services keep their files, and how they write them.
class ServiceFolder {
public:
    // The folder a setting names: an absolute path as it stands, a relative one below the
    // persistent folder; `fallback` (relative) when the setting is empty. Created when missing.
    static std::string Resolve(const std::string& setting, const std::string& fallback);
    // Writes the whole file under a new name of its own and renames it over `path`, so a reader
    // sees the old file or the new one, never half of one, and a link at `path` is replaced,
    // never followed. False (logged) on any failure.
    static bool WriteAtomically(const std::string& path, std::string_view bytes);
    // Appends one line (a line feed is added), refusing a link at `path`; false (logged) on
    // failure.
    static bool AppendLine(const std::string& path, const std::string& line);
    // The present time in UTC as ISO 8601 ("2026-12-31T08:30:00Z").
    static std::string UtcNow();
};

}  // namespace platform
