#include "engine/app/Settings.h"

#include <charconv>
#include <fstream>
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

bool Settings::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Debug::LogError("settings: cannot read " + path);
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    LoadFromText(ss.str());
    return true;
}

void Settings::LoadFromText(const std::string& text) {
    auto& v = values();
    v.clear();
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::string t = Trim(line);
        if (t.empty() || t[0] == '#' || t[0] == ';') continue;
        auto eq = t.find('=');
        if (eq == std::string::npos) continue;
        v[Trim(t.substr(0, eq))] = Trim(t.substr(eq + 1));
    }
}

bool Settings::Has(const std::string& name) { return values().count(name) > 0; }

std::string Settings::Get(const std::string& name, const std::string& fallback) {
    auto it = values().find(name);
    return it == values().end() ? fallback : it->second;
}

int Settings::GetInt(const std::string& name, int fallback) {
    auto s = Get(name);
    int out = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return (r.ec == std::errc() && r.ptr == s.data() + s.size() && !s.empty()) ? out : fallback;
}

double Settings::GetDouble(const std::string& name, double fallback) {
    auto s = Get(name);
    double out = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return (r.ec == std::errc() && r.ptr == s.data() + s.size() && !s.empty()) ? out : fallback;
}

bool Settings::GetBool(const std::string& name, bool fallback) {
    auto s = Get(name);
    if (s == "1" || s == "true" || s == "yes" || s == "on") return true;
    if (s == "0" || s == "false" || s == "no" || s == "off") return false;
    return fallback;
}

void Settings::Set(const std::string& name, const std::string& value) { values()[name] = value; }
void Settings::Clear() { values().clear(); }

}  // namespace engine
