#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

// What the engine's text entry asks of the game, installed by the game at start-up: how a
// typed line is shown (the game shapes Persian letters and orders the line right to left)
// and the clipboard. Without them a line is shown as typed, left to right, and the clipboard
// is one kept in memory.
class TextEntryServices {
public:
    // A typed line as shown: the shown text, and for each caret position of the typed text
    // (0 .. its UTF-16 length) the caret position in the shown text it stands at.
    struct Line {
        std::string shown;
        std::vector<int> caretStops;
        bool rightToLeft = false;
    };
    using Layout = std::function<Line(const std::string& typed)>;

    static void SetLayout(Layout layout);
    static void SetClipboard(std::function<std::string()> get,
                             std::function<bool(const std::string&)> set);

    // The line as shown (as typed, left to right, without a layout; also when the installed
    // layout gives a malformed answer, which is logged once).
    static Line Lay(const std::string& typed);
    static std::string GetClipboard();
    static bool SetClipboardText(const std::string& text);
};

}  // namespace engine
