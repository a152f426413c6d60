/*
 * Reads `name = value` text into one process-wide map and answers typed lookups from it. Load
 * checks and reads the whole file before handing the text to the parser, so a refused file leaves
 * the earlier values untouched. The typed getters parse the stored string at each call and give
 * the fallback when it does not fit.
 */
#include "engine/app/Settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <sstream>

#include "engine/app/Debug.h"

namespace engine {
namespace {
std::string Trim(const std::string& s) {
    const char* ws = " \t\r\n";
    auto b = s.find_first_not_of(ws);
    if (b == std::string::npos) return {};
    auto e = s.find_last_not_of(ws);
    return s.substr(b, e - b + 1);
}
}  // namespace

std::map<std::string, std::string>& Settings::values() {
    static std::map<std::string, std::string> v;
    return v;
}

std::string Settings::DefaultPath() { return std::string(KORVAND_ASSETS_DIR) + "/settings.ini"; }

bool Settings::Load(const std::string& path, std::string* problem) {
    // The one way out for every failure: it logs the reason, passes it on and yields false.
    // Callers close the descriptor first, once it is open.
    auto refuse = [&](const std::string& why) {
        Debug::LogError("settings: cannot read " + path + ": " + why);
        if (problem) *problem = why;
        return false;
    };
    // Opened without waiting, so a pipe with no writer does not hold the start; what it is
    // is asked of the open file itself, not of the name.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return refuse(std::strerror(errno));
    struct stat st{};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return refuse("it is not a regular file");
    }
    // A file of exactly kMaxFileBytes (1048576) still passes; one byte more is refused.
    if (st.st_size > kMaxFileBytes) {
        ::close(fd);
        return refuse("it is larger than a settings file can be (" + std::to_string(kMaxFileBytes) +
                      " bytes)");
    }
    std::string text;
    char buf[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        // A read interrupted by a signal has failed with nothing lost, so it is simply tried
        // again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // The text is taken before close, which may change errno.
            const std::string why = std::strerror(errno);
            ::close(fd);
            return refuse(why);
        }
        if (n == 0) break;
        text.append(buf, static_cast<std::size_t>(n));
        // The file may grow while it is read.
        if (static_cast<long long>(text.size()) > kMaxFileBytes) {
            ::close(fd);
            return refuse("it is larger than a settings file can be (" + std::to_string(kMaxFileBytes) +
                          " bytes)");
        }
    }
    ::close(fd);
    LoadFromText(text);
    return true;
}

// Replaces all values, those given through Set included, so overrides must be applied after
// loading. Lines without '=' are skipped, and of two lines with the same name the last wins.
void Settings::LoadFromText(const std::string& text) {
    auto& v = values();
    v.clear();
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::string t = Trim(line);
        if (t.empty() || t[0] == '#' || t[0] == ';') continue;
        // Only the first '=' splits, so "a = b = c" stores "b = c" under "a". A '#' later in the
        // line stays part of the value.
        auto eq = t.find('=');
        if (eq == std::string::npos) continue;
        v[Trim(t.substr(0, eq))] = Trim(t.substr(eq + 1));
    }
}

bool Settings::Has(const std::string& name) { return values().count(name) > 0; }

std::vector<std::string> Settings::Names() {
    std::vector<std::string> names;
    for (const auto& [name, value] : values()) names.push_back(name);
    return names;
}

// The fallback stands in for a missing name only; a name set to nothing returns the empty string.
std::string Settings::Get(const std::string& name, const std::string& fallback) {
    auto it = values().find(name);
    return it == values().end() ? fallback : it->second;
}

// The whole value must be a number in range: "12" gives 12, while "12px", "+5", an empty value or
// one too large for int gives the fallback.
int Settings::GetInt(const std::string& name, int fallback) {
    auto s = Get(name);
    int out = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return (r.ec == std::errc() && r.ptr == s.data() + s.size() && !s.empty()) ? out : fallback;
}

// from_chars ignores the locale, so the decimal mark is a point everywhere: "0.5" is read, "0,5"
// gives the fallback.
double Settings::GetDouble(const std::string& name, double fallback) {
    auto s = Get(name);
    double out = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return (r.ec == std::errc() && r.ptr == s.data() + s.size() && !s.empty()) ? out : fallback;
}

// The words are matched exactly, in lower case; "True" gives the fallback.
bool Settings::GetBool(const std::string& name, bool fallback) {
    auto s = Get(name);
    if (s == "1" || s == "true" || s == "yes" || s == "on") return true;
    if (s == "0" || s == "false" || s == "no" || s == "off") return false;
    return fallback;
}

void Settings::Set(const std::string& name, const std::string& value) { values()[name] = value; }
void Settings::Clear() { values().clear(); }

}  // namespace engine
