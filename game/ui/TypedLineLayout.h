#pragma once
#include <string>

#include "engine/ui/TextEntryServices.h"

// How an input field shows the line the player is typing: a line with Persian letters reads
// right to left, its Persian runs shaped as PersianFix shapes them, its runs of Latin letters
// and digits kept left to right inside it; a line without Persian letters stays as typed. It
// also says where each caret position of the typed text stands in the shown line.
class TypedLineLayout {
public:
    static engine::TextEntryServices::Line Lay(const std::string& typed);
    // Installs it, and the clipboard service, as the engine's text entry services.
    static void Install();
};
