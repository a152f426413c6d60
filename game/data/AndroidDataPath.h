#pragma once
#include <optional>
#include <string>
#include <vector>

// Finds the folders in which the game keeps (or once kept) its database file "dornak.dnk":
// the private data folder, where the game's copy lives, and an external folder where earlier
// installations may have left a copy. Callers append "/dornak.dnk".
//
// On this desktop the private folder is the engine's persistent data folder, and the external
// folder is the one named by the setting "storage.external" (absent when the setting is empty
// or missing). A candidate folder is accepted when its parent exists; it is created when
// missing and probed with a throw-away file.
//
// No state; every call tests anew. No error leaves these operations.
class AndroidDataPath {
public:
    static std::optional<std::string> GetInternalPath();
    static std::optional<std::string> GetExternalPath();
    // Whether a file can be created and deleted in the folder, and the folder is not marked
    // read-only.
    static bool IsDirectoryWritable(const std::string& folder);

private:
    // One candidate, given as its components: "/" + components joined by "/".
    static std::optional<std::string> GetPersistentDataPath(
        const std::vector<std::string>& components);
};
