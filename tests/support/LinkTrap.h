#pragma once
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// The names in a folder, sorted (files, links and folders alike).
inline std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

inline std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A link placed at a name the game writes, leading to a file in a folder of its own outside
// the game's folders: whatever the game does, that file and folder must stay as they were.
class LinkTrap {
public:
    static constexpr const char* kText = "not the game's\n";

    explicit LinkTrap(const std::string& linkPath) : link_(linkPath) {
        std::string templ =
            (std::filesystem::temp_directory_path() / "korvand-outside-XXXXXX").string();
        std::vector<char> buf(templ.begin(), templ.end());
        buf.push_back('\0');
        if (mkdtemp(buf.data()) != nullptr) outside_ = buf.data();
        target_ = outside_ + "/victim";
        std::ofstream(target_, std::ios::binary) << kText;
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(linkPath).parent_path(), ec);
        std::filesystem::create_symlink(target_, linkPath, ec);
    }
    ~LinkTrap() {
        std::error_code ec;
        if (!outside_.empty()) std::filesystem::remove_all(outside_, ec);
    }
    LinkTrap(const LinkTrap&) = delete;
    LinkTrap& operator=(const LinkTrap&) = delete;

    // The file outside holds what it held, nothing was added beside it, and it is not where
    // the game keeps its own data now.
    bool Untouched() const {
        return FileText(target_) == kText && FilesIn(outside_) == std::vector<std::string>{"victim"};
    }
    // The name is no longer a link (the game put a file of its own there).
    bool Replaced() const {
        std::error_code ec;
        return !std::filesystem::is_symlink(link_, ec) && std::filesystem::exists(link_, ec);
    }
    const std::string& target() const { return target_; }

private:
    std::string link_, outside_, target_;
};
