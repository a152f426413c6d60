/*
 * Finds resource files by name under two root folders and reads them whole, byte for byte.
 * LoadText relies on Locate for the search, and SetRoot changes only the first root.
 */
#include "engine/io/Resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/app/Debug.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
std::string& Root() {
    static std::string r = std::string(KORVAND_ASSETS_DIR) + "/Resources";
    return r;
}
std::string& Generated() {
    static std::string r = std::string(KORVAND_GENERATED_DIR);
    return r;
}
}  // namespace

const std::string& Resources::root() { return Root(); }
void Resources::SetRoot(const std::string& dir) { Root() = dir; }

std::string Resources::Locate(const std::string& path) {
    // Two dots in a row anywhere are refused, so a name such as "a..b" is not found either.
    if (path.find("..") != std::string::npos) return {};  // resources never leave their folder
    // The packaged resources first, then those the build made (the sounds).
    for (const std::string* root : {&Root(), &Generated()}) {
        if (root->empty()) continue;
        // The name as given is tried before any extension, and the root is the outer loop: "x.ogg"
        // in the first root wins over "x.txt" in the second.
        for (const char* ext : {"", ".txt", ".bytes", ".json", ".png", ".jpg", ".wav", ".ogg"}) {
            fs::path p = fs::path(*root) / (path + ext);
            std::error_code ec;
            if (fs::is_regular_file(p, ec)) return p.string();
        }
    }
    return {};
}

std::optional<TextAsset> Resources::LoadText(const std::string& path) {
    std::string file = Locate(path);
    if (file.empty()) {
        Debug::LogWarning("resource not found: " + path);
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return TextAsset{fs::path(path).filename().string(), ss.str()};
}

}  // namespace engine
