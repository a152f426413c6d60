/*
 * Builds one folder per share: text first, then the attachment, then the type. If writing any of
 * them fails, the folder is removed again, so a returned path stands for a share whose writes all
 * succeeded.
 */
#include "platform/ShareSheet.h"

#include <filesystem>
#include <system_error>

#include "engine/app/Debug.h"
#include "engine/io/SafeFile.h"
#include "platform/ServiceFolder.h"

namespace fs = std::filesystem;

namespace platform {

// Resolving also creates the outbox, which Share needs because create_directory makes only the
// last level.
std::string ShareSheet::OutboxFolder() { return ServiceFolder::Resolve("share.outbox", "outbox"); }

std::string ShareSheet::Share(const std::string& text, const std::string& filePath) {
    return Share(text, filePath, "");
}

std::string ShareSheet::Share(const std::string& text, const std::string& filePath, const std::string& mimeType) {
    const fs::path outbox = OutboxFolder();
    // One folder per share, named by its time and a counter so that two in one second differ.
    std::string stamp = ServiceFolder::UtcNow();
    // Colons are not allowed in file names on some systems. 08:30:00 becomes 08-30-00, and the
    // first share of that second ends in "Z-1".
    for (char& c : stamp)
        if (c == ':') c = '-';
    std::error_code ec;
    fs::path folder;
    for (int n = 1;; ++n) {
        folder = outbox / (stamp + "-" + std::to_string(n));
        // Creating the folder is itself the test for a free name: an existing one gives false
        // without an error, and the next number is tried.
        if (fs::create_directory(folder, ec)) break;
        // A real error, such as a missing permission, ends the search at once; the limit keeps it
        // from running forever.
        if (ec || n > 1000) {
            engine::Debug::LogError("share: cannot make a folder in " + outbox.string());
            return "";
        }
    }
    if (!ServiceFolder::WriteAtomically((folder / "text.txt").string(), text)) {
        fs::remove_all(folder, ec);
        return "";
    }
    if (!filePath.empty()) {
        const fs::path file(filePath);
        // A folder or other special file also counts as missing here.
        if (!fs::is_regular_file(file, ec)) {
            engine::Debug::LogWarning("share: the attachment " + file.filename().string() +
                                      " does not exist; the text is shared alone");
        } else {
            std::string problem;
            if (!engine::SafeFile::CopyWhole(file.string(), (folder / file.filename()).string(),
                                             &problem)) {
                engine::Debug::LogError("share: cannot copy the attachment: " + problem);
                fs::remove_all(folder, ec);
                return "";
            }
        }
    }
    if (!mimeType.empty() && !ServiceFolder::WriteAtomically((folder / "type.txt").string(), mimeType)) {
        fs::remove_all(folder, ec);
        return "";
    }
    engine::Debug::Log("shared into " + folder.string());
    return folder.string();
}

}  // namespace platform
