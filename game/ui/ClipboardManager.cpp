/*
 * Hands a text to the platform clipboard and only logs the outcome; callers get no result.
 */
#include "game/ui/ClipboardManager.h"

#include "engine/app/Debug.h"
#include "platform/Clipboard.h"

void ClipboardManager::Copy(const std::string& message) {
    if (platform::Clipboard::SetText(message)) {
        engine::Debug::Log("Done");
    } else {
        engine::Debug::LogWarning("the clipboard refused the text");
    }
}
