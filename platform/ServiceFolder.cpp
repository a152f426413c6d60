/*
 * Gives the desktop services their folders, file writes and time stamps. Failures are logged here,
 * so callers need only look at the returned bool; Resolve is the exception and returns its path
 * even when the folder could not be made.
 */
#include "platform/ServiceFolder.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/app/Settings.h"
#include "engine/io/SafeFile.h"

namespace fs = std::filesystem;

namespace platform {

std::string ServiceFolder::Resolve(const std::string& setting, const std::string& fallback) {
    std::string named = engine::Settings::Get(setting);
    if (named.empty()) named = fallback;
    fs::path folder(named);
    // With "cloud" the result is the folder "cloud" below the persistent one; an absolute name
    // skips this step.
    if (folder.is_relative()) folder = fs::path(engine::Application::persistentDataPath()) / folder;
    std::error_code ec;
    // An existing folder is no error, so resolving the same setting repeatedly does no harm.
    fs::create_directories(folder, ec);
    if (ec)
        engine::Debug::LogError("cannot make the folder " + folder.string() + ": " + ec.message());
    return folder.string();
}

bool ServiceFolder::WriteAtomically(const std::string& path, std::string_view bytes) {
    std::string problem;
    if (engine::SafeFile::WriteWhole(path, bytes, &problem)) return true;
    engine::Debug::LogError("cannot write " + path + " (" + problem + ")");
    return false;
}

bool ServiceFolder::AppendLine(const std::string& path, const std::string& line) {
    std::string problem;
    if (engine::SafeFile::Append(path, line + "\n", &problem)) return true;
    engine::Debug::LogError("cannot append to " + path + " (" + problem + ")");
    return false;
}

std::string ServiceFolder::UtcNow() {
    std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    // gmtime_r fills the caller's own `tm`, where gmtime would share one buffer between threads.
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return buf;
}

}  // namespace platform
