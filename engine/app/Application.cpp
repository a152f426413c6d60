/*
 * Holds the process-wide facts the game asks for: its folders, the quit flag, screen and quality
 * values, and what is known of the machine. The state is static, with defaults that stand until
 * something sets or detects better ones. Folder getters fill an unset path on first use through
 * the matching setter, so the default folder is created on the same route as a chosen one.
 */
#include "engine/app/Application.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/app/Debug.h"
#include "engine/io/SafeFile.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
std::string g_persistent;
std::string g_streaming = KORVAND_STREAMING_DIR;
std::string g_cache;
bool g_quit = false;

// The error_code overload reports failure instead of throwing, and a folder that already exists is
// no error. On failure the caller's path stays set, so later file calls meet the problem
// themselves.
void EnsureDir(const std::string& p) {
    if (p.empty()) return;
    std::error_code ec;
    fs::create_directories(p, ec);
    if (ec) Debug::LogError("cannot create folder " + p + ": " + ec.message());
}
}  // namespace

int Application::targetFrameRate = -1;
bool Application::runInBackground = false;
int Screen::sleepTimeout = Screen::SystemSetting;
int Screen::width = 1280;
int Screen::height = 720;
int SystemInfo::systemMemorySize = 4096;
std::string SystemInfo::deviceModel = "Linux desktop";
int QualitySettings::level_ = 7;

// A variable that is set but empty counts as unset, so it cannot turn the result into a path at
// the file system root.
std::string Application::DefaultPersistentDataPath() {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/korvand";
    if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/korvand";
    return (fs::temp_directory_path() / "korvand").string();
}

const std::string& Application::persistentDataPath() {
    if (g_persistent.empty()) SetPersistentDataPath(DefaultPersistentDataPath());
    return g_persistent;
}
const std::string& Application::streamingAssetsPath() { return g_streaming; }
// The default is derived from the persistent folder once, at the first call; setting another
// persistent folder afterwards does not move the cache.
const std::string& Application::temporaryCachePath() {
    if (g_cache.empty()) SetTemporaryCachePath(persistentDataPath() + "/cache");
    return g_cache;
}
void Application::SetPersistentDataPath(const std::string& p) {
    g_persistent = p;
    EnsureDir(p);
}
void Application::SetStreamingAssetsPath(const std::string& p) { g_streaming = p; }
void Application::SetTemporaryCachePath(const std::string& p) {
    g_cache = p;
    EnsureDir(p);
}

std::string Application::version() { return "1.0.0"; }

std::string Application::systemLanguage() {
    const char* lang = std::getenv("LANG");
    std::string l = lang ? lang : "";
    // rfind with position 0 tests only the start of the string, so "fa_IR.UTF-8" gives Persian,
    // while "en_US.UTF-8" or an unset LANG falls through to English.
    if (l.rfind("fa", 0) == 0) return "Persian";
    if (l.rfind("ar", 0) == 0) return "Arabic";
    return "English";
}

void Application::Quit() { g_quit = true; }
bool Application::quitRequested() { return g_quit; }
void Application::ResetQuit() { g_quit = false; }

std::string SystemInfo::deviceUniqueIdentifier() {
    // A stable id for this machine: the system's machine id, or one made once and kept in the
    // persistent folder.
    for (const char* p : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        std::ifstream in(p);
        std::string id;
        if (in && std::getline(in, id) && !id.empty()) return id;
    }
    std::string path = Application::persistentDataPath() + "/device-id";
    std::ifstream in(path);
    std::string id;
    if (in && std::getline(in, id) && !id.empty()) return id;
    std::random_device rd;
    std::ostringstream os;
    os << std::hex << rd() << rd() << rd() << rd();
    // The newline ends the line for getline, which drops it, so later runs read back the same id
    // that is returned here.
    SafeFile::WriteWhole(path, os.str() + "\n");
    return os.str();
}

void SystemInfo::DetectDevice() {
    long pages = sysconf(_SC_PHYS_PAGES);
    long size = sysconf(_SC_PAGE_SIZE);
    // Pages are divided by 1024 before the multiplication to keep the product small: 2097152 pages
    // of 4096 bytes give 2048 * 4096 / 1024 = 8192 MB. When sysconf reports no usable value, the
    // default stays.
    if (pages > 0 && size > 0) systemMemorySize = static_cast<int>((pages / 1024) * size / 1024);
    std::ifstream in("/sys/devices/virtual/dmi/id/product_name");
    std::string model;
    if (in && std::getline(in, model) && !model.empty()) deviceModel = model;
}

int QualitySettings::GetQualityLevel() { return level_; }
void QualitySettings::SetQualityLevel(int level, bool) { level_ = level; }

}  // namespace engine
