#pragma once
#include <string>

namespace engine {

// The engine's key-value preference store, kept in "prefs.txt" in the persistent folder and
// written atomically (a whole new file, synced to the disk, renamed over the old one). A damaged file is logged,
// set aside as "prefs.txt.damaged" and read as empty.
class PlayerPrefs {
public:
    static int GetInt(const std::string& key, int fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0.0f);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes the file now (the engine also saves at the end of a frame that changed a value).
    static void Save();

    // Engine: forget what was read, so the next access reads the file again.
    static void Unload();
    static void SaveIfChanged();
    static std::string FilePath();
};

}  // namespace engine
