/*
 * Turns one comma-separated setting into a list of trimmed package names, read afresh at every
 * call, and answers the membership question by searching that list.
 */
#include "platform/InstalledPackages.h"

#include <algorithm>

#include "engine/app/Settings.h"

namespace platform {

std::vector<std::string> InstalledPackages::GetInstalledPackages() {
    std::vector<std::string> out;
    const std::string list = engine::Settings::Get("packages.installed");
    std::size_t start = 0;
    // With "a, b" the passes start at 0 and 2, then 5 ends the loop; an empty setting gets one
    // pass, whose blank name is dropped.
    while (start <= list.size()) {
        std::size_t end = list.find(',', start);
        if (end == std::string::npos) end = list.size();
        std::string name = list.substr(start, end - start);
        auto first = name.find_first_not_of(" \t");
        auto last = name.find_last_not_of(" \t");
        if (first != std::string::npos) out.push_back(name.substr(first, last - first + 1));
        start = end + 1;
    }
    return out;
}

bool InstalledPackages::IsInstalled(const std::string& packageName) {
    auto all = GetInstalledPackages();
    return std::find(all.begin(), all.end(), packageName) != all.end();
}

}  // namespace platform
