#pragma once
#include <string>
#include <vector>

namespace platform {

// The phone's list of installed apps. A desktop has none of the phone's apps; the setting
// `packages.installed` (package names separated by ",") lists the ones to report as present.
class InstalledPackages {
public:
    static std::vector<std::string> GetInstalledPackages();
    static bool IsInstalled(const std::string& packageName);
};

}  // namespace platform
