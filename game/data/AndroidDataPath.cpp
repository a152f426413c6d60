#include "game/data/AndroidDataPath.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/app/Settings.h"
#include "engine/core/Random.h"

namespace fs = std::filesystem;

std::optional<std::string> AndroidDataPath::GetInternalPath() {
    // The desktop build is not an installed phone player: its private folder is the engine's
    // persistent data folder.
    const std::string& path = engine::Application::persistentDataPath();
    if (path.empty()) return std::nullopt;
    return path;
}

std::optional<std::string> AndroidDataPath::GetExternalPath() {
    std::string setting = engine::Settings::Get("storage.external");
    if (setting.empty()) return std::nullopt;
    // A relative setting names a folder below the working folder, not below the root.
    std::error_code ec;
    const fs::path folder = fs::absolute(setting, ec);
    if (ec) return std::nullopt;
    std::vector<std::string> components;
    for (const auto& part : folder.lexically_normal()) {
        std::string s = part.string();
        if (s.empty() || s == "/") continue;
        components.push_back(s);
    }
    if (components.empty()) return std::nullopt;
    return GetPersistentDataPath(components);
}

bool AndroidDataPath::IsDirectoryWritable(const std::string& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return false;
    // A folder marked read-only (no write permission for anyone) counts as read-only even for
    // a user who could write in it anyway.
    const auto perms = fs::status(folder, ec).permissions();
    if (ec || (perms & (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write)) ==
                  fs::perms::none)
        return false;
    std::string name = folder + "/probe_";
    for (int i = 0; i < 16; ++i) name.push_back("0123456789abcdef"[engine::Random::Range(0, 16)]);
    std::FILE* f = std::fopen(name.c_str(), "wbx");
    if (!f) return false;
    char buffer[1];
    std::setvbuf(f, buffer, _IOFBF, sizeof buffer);
    bool ok = std::fclose(f) == 0;
    ok = fs::remove(name, ec) && !ec && ok;
    return ok;
}

std::optional<std::string> AndroidDataPath::GetPersistentDataPath(
    const std::vector<std::string>& components) {
    std::string folder;
    for (const auto& c : components) folder += "/" + c;
    try {
        fs::path p(folder);
        if (!fs::is_directory(p.parent_path())) return std::nullopt;
        if (!fs::exists(p)) fs::create_directory(p);
        if (IsDirectoryWritable(folder)) return folder;
        return std::nullopt;
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("AndroidDataPath: ") + folder + ": " + e.what());
        return std::nullopt;
    }
}
