#pragma once
#include <string>

// Puts a text on the clipboard (the club panel copies the club id with it).
class ClipboardManager {
public:
    static void Copy(const std::string& message);
};
