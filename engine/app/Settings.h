#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The build's settings: `name = value` lines of assets/settings.ini, or of the file given with
// --settings. Lines starting with '#' or ';' are comments. Values are never logged, since the
// file holds the key text.
class Settings {
public:
    // Reads a settings file, replacing what was loaded before. Only a regular file of at most
    // kMaxFileBytes is read (a device or a pipe could hand out bytes for ever). Returns false,
    // with the reason in `problem` when given (the path, never the contents), when it cannot.
    static bool Load(const std::string& path, std::string* problem = nullptr);
    static constexpr long long kMaxFileBytes = 1 << 20;
    // Parses settings text directly (tests).
    static void LoadFromText(const std::string& text);
    // The shipped settings file.
    static std::string DefaultPath();

    static bool Has(const std::string& name);
    // Every name set, in order.
    static std::vector<std::string> Names();
    static std::string Get(const std::string& name, const std::string& fallback = "");
    static int GetInt(const std::string& name, int fallback = 0);
    static double GetDouble(const std::string& name, double fallback = 0.0);
    static bool GetBool(const std::string& name, bool fallback = false);

    // Overrides one value for this run (tests and command-line options).
    static void Set(const std::string& name, const std::string& value);
    static void Clear();

private:
    static std::map<std::string, std::string>& values();
};

}  // namespace engine
