/*
 * Keeps typed preferences in one map in memory, backed by a text file with a header line and one
 * tab-separated line for each value. Reads and changes go through Loaded, which reads the file on
 * the first access; a change only marks the store dirty. Save writes the whole map and clears the
 * mark once the file is in place. The store is shared and has no lock, so calls must not overlap
 * between threads.
 */
#include "engine/io/PlayerPrefs.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <variant>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/io/SafeFile.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
using Value = std::variant<int, float, std::string>;
// ParseFile wants this exact first line, so changing it makes existing files count as damaged.
constexpr const char* kHeader = "korvand-prefs 1";

struct Store {
    bool loaded = false;
    bool dirty = false;
    std::map<std::string, Value> values;
};
Store& S() {
    static Store s;
    return s;
}

// Tabs part the fields and line ends part the entries, so neither may appear raw in a key or
// string. The backslash is doubled so that Unescape can tell a real one from an escape.
std::string Escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
    return out;
}

// Fails on an unknown escape or a backslash with nothing after it; `out` then holds only the part
// read so far.
bool Unescape(const std::string& s, std::string& out) {
    out.clear();
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        if (++i >= s.size()) return false;
        switch (s[i]) {
            case '\\': out += '\\'; break;
            case 't': out += '\t'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            default: return false;
        }
    }
    return true;
}

// One bad line fails the whole text. In "i", tab, "volume", tab, "7" the tabs stand at 1 and 8, so
// the key is the six characters between them and raw is "7". Blank lines are skipped, and a
// repeated key keeps its last value.
bool ParseFile(const std::string& text, std::map<std::string, Value>& out) {
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line) || line != kHeader) return false;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        auto t1 = line.find('\t');
        auto t2 = t1 == std::string::npos ? t1 : line.find('\t', t1 + 1);
        if (t1 != 1 || t2 == std::string::npos) return false;
        std::string key, raw = line.substr(t2 + 1);
        if (!Unescape(line.substr(t1 + 1, t2 - t1 - 1), key)) return false;
        const char* b = raw.data();
        const char* e = raw.data() + raw.size();
        switch (line[0]) {
            case 'i': {
                int v = 0;
                auto r = std::from_chars(b, e, v);
                // The number must fill the whole field: "12x", an empty field and a value out of
                // range are all refused.
                if (r.ec != std::errc() || r.ptr != e) return false;
                out[key] = v;
                break;
            }
            case 'f': {
                float v = 0;
                auto r = std::from_chars(b, e, v);
                if (r.ec != std::errc() || r.ptr != e) return false;
                out[key] = v;
                break;
            }
            case 's': {
                std::string v;
                if (!Unescape(raw, v)) return false;
                out[key] = v;
                break;
            }
            default: return false;
        }
    }
    return true;
}

Store& Loaded() {
    Store& s = S();
    if (s.loaded) return s;
    // Set before the reading, so a missing or damaged file is tried once and not on every access.
    s.loaded = true;
    s.values.clear();
    std::string path = PlayerPrefs::FilePath();
    std::error_code ec;
    if (!fs::exists(path, ec)) return s;
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    // Parsed into a map of its own, so entries read before a bad line never reach the store.
    std::map<std::string, Value> parsed;
    if (!in.bad() && ParseFile(ss.str(), parsed)) {
        s.values = std::move(parsed);
    } else {
        Debug::LogError("preferences file is damaged; starting with no preferences (kept as " +
                        path + ".damaged)");
        fs::rename(path, path + ".damaged", ec);
    }
    return s;
}

// Types are not converted: asking for an int under a key that holds a float gives the fallback.
template <class T>
T GetTyped(const std::string& key, T fallback) {
    auto& v = Loaded().values;
    auto it = v.find(key);
    if (it == v.end()) return fallback;
    if (auto* p = std::get_if<T>(&it->second)) return *p;
    return fallback;
}

void SetValue(const std::string& key, Value v) {
    auto& s = Loaded();
    s.values[key] = std::move(v);
    s.dirty = true;
}
}  // namespace

std::string PlayerPrefs::FilePath() { return Application::persistentDataPath() + "/prefs.txt"; }

int PlayerPrefs::GetInt(const std::string& key, int fallback) { return GetTyped<int>(key, fallback); }
float PlayerPrefs::GetFloat(const std::string& key, float fallback) {
    return GetTyped<float>(key, fallback);
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& fallback) {
    return GetTyped<std::string>(key, fallback);
}
void PlayerPrefs::SetInt(const std::string& key, int value) { SetValue(key, value); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { SetValue(key, value); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    SetValue(key, value);
}
bool PlayerPrefs::HasKey(const std::string& key) { return Loaded().values.count(key) > 0; }
void PlayerPrefs::DeleteKey(const std::string& key) {
    // Loaded runs first, so the file has been read before the mark is set; deleting an absent key
    // marks nothing.
    if (Loaded().values.erase(key)) S().dirty = true;
}
void PlayerPrefs::DeleteAll() {
    // Loading first matters here too: clearing an unloaded store would let the next access bring
    // the old values back from the file.
    Loaded().values.clear();
    S().dirty = true;
}

void PlayerPrefs::Save() {
    auto& s = Loaded();
    std::ostringstream out;
    out << kHeader << "\n";
    for (auto& [k, v] : s.values) {
        char buf[64];
        if (auto* i = std::get_if<int>(&v)) {
            // to_chars ignores the locale, and for floats writes the shortest text that from_chars
            // turns back into the same value. It adds no terminator, hence the string built up to
            // r.ptr.
            auto r = std::to_chars(buf, buf + sizeof buf, *i);
            out << "i\t" << Escape(k) << "\t" << std::string(buf, r.ptr) << "\n";
        } else if (auto* f = std::get_if<float>(&v)) {
            auto r = std::to_chars(buf, buf + sizeof buf, *f);
            out << "f\t" << Escape(k) << "\t" << std::string(buf, r.ptr) << "\n";
        } else {
            out << "s\t" << Escape(k) << "\t" << Escape(std::get<std::string>(v)) << "\n";
        }
    }
    // The new file reaches the disk under a name of its own before it takes the old one's
    // name, and the rename itself is synced: a power loss leaves either the old preferences or
    // the new, never an empty file that would be set aside as damaged.
    const std::string path = FilePath();
    std::string problem;
    if (!SafeFile::WriteWhole(path, out.str(), &problem)) {
        Debug::LogError("cannot write preferences to " + path + ": " + problem);
        // The store stays dirty, so the next SaveIfChanged tries again.
        return;
    }
    s.dirty = false;
}

void PlayerPrefs::SaveIfChanged() {
    // Asks S and not Loaded, so an unused store is not read from disk just to find nothing to
    // save.
    if (S().loaded && S().dirty) Save();
}

// Drops changes that were not saved; call Save first to keep them.
void PlayerPrefs::Unload() {
    S().loaded = false;
    S().dirty = false;
    S().values.clear();
}

}  // namespace engine
