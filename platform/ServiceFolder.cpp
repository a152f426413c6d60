#include "platform/ServiceFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/app/Settings.h"

namespace fs = std::filesystem;

namespace platform {

std::string ServiceFolder::Resolve(const std::string& setting, const std::string& fallback) {
    std::string named = engine::Settings::Get(setting);
    if (named.empty()) named = fallback;
    fs::path folder(named);
    if (folder.is_relative()) folder = fs::path(engine::Application::persistentDataPath()) / folder;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec)
        engine::Debug::LogError("cannot make the folder " + folder.string() + ": " + ec.message());
    return folder.string();
}

bool ServiceFolder::WriteAtomically(const std::string& path, std::string_view bytes) {
    const std::string temp = path + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        engine::Debug::LogError("cannot write " + temp);
        return false;
    }
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    bool ok = true;
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n <= 0) {
            ok = false;
            break;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    if (ok && ::fsync(fd) != 0) ok = false;
    if (::close(fd) != 0) ok = false;
    if (ok && std::rename(temp.c_str(), path.c_str()) != 0) ok = false;
    if (!ok) {
        std::error_code ec;
        fs::remove(temp, ec);
        engine::Debug::LogError("cannot write " + path);
    }
    return ok;
}

bool ServiceFolder::AppendLine(const std::string& path, const std::string& line) {
    std::ofstream out(path, std::ios::app | std::ios::binary);
    out << line << '\n';
    out.flush();
    if (!out) {
        engine::Debug::LogError("cannot append to " + path);
        return false;
    }
    return true;
}

std::string ServiceFolder::UtcNow() {
    std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return buf;
}

}  // namespace platform
