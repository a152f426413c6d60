#pragma once
#include <string>

namespace platform {

// The phone's share sheet on a desktop: each share is put into an outbox folder (setting
// `share.outbox`, below the persistent folder when relative; default "outbox") as a folder of
// its own holding "text.txt" and a copy of the one attached file, for the player to send on.
class ShareSheet {
public:
    // Shares a text and, when `filePath` is not empty, one file. Returns the share's folder, or
    // "" (logged) when nothing could be written; a missing attachment is logged and the text is
    // shared alone.
    static std::string Share(const std::string& text, const std::string& filePath);
    // The same, naming the file's type (a MIME type such as "image/jpeg") as the phone's share
    // sheet is told it; the type is kept beside the text as "type.txt".
    static std::string Share(const std::string& text, const std::string& filePath, const std::string& mimeType);
    static std::string OutboxFolder();
};

}  // namespace platform
