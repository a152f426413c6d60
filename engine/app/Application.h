#pragma once
#include <string>

namespace engine {

// The app's facts and folders, as the game reads them.
class Application {
public:
    // Folders: persistent data (the player's files), streaming assets (packaged files such as
    // the database copy) and cache. Set from the command line; tests point them at temporary
    // folders. Each is created when set.
    static const std::string& persistentDataPath();
    static const std::string& streamingAssetsPath();
    static const std::string& temporaryCachePath();
    static void SetPersistentDataPath(const std::string& path);
    static void SetStreamingAssetsPath(const std::string& path);
    static void SetTemporaryCachePath(const std::string& path);
    // The user's data folder ($XDG_DATA_HOME/korvand or ~/.local/share/korvand).
    static std::string DefaultPersistentDataPath();

    static std::string platform() { return "LinuxPlayer"; }
    static std::string version();
    static std::string systemLanguage();

    static int targetFrameRate;
    static bool runInBackground;

    // Asks the main loop to stop at the end of the frame.
    static void Quit();
    static bool quitRequested();
    static void ResetQuit();
};

// Screen facts and the sleep setting.
class Screen {
public:
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
    static int sleepTimeout;
    static int width;
    static int height;
};

// Device facts the game reads (memory decides the graphic level).
class SystemInfo {
public:
    static int systemMemorySize;  // MB
    static std::string deviceModel;
    static std::string deviceUniqueIdentifier();
    static void DetectDevice();  // reads the machine's own memory, model and id
};

// Quality levels: the game uses 6, 7 and 8 for low, medium and high.
class QualitySettings {
public:
    static int GetQualityLevel();
    static void SetQualityLevel(int level, bool applyExpensiveChanges = true);

private:
    static int level_;
};

}  // namespace engine
