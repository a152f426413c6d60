/*
 * Holds the layout and clipboard functions that text entry calls, in one shared record, with a
 * fallback for each. Lay checks the installed layout's answer before handing it on, because
 * callers index caretStops by typed position. The clipboard functions use text held in memory when
 * none is installed.
 */
#include "engine/ui/TextEntryServices.h"

#include "engine/app/Debug.h"
#include "engine/core/Guard.h"
#include "engine/core/Utf16.h"

namespace engine {
namespace {

struct Services {
    TextEntryServices::Layout layout;
    std::function<std::string()> getClipboard;
    std::function<bool(const std::string&)> setClipboard;
    std::string heldClipboard;
    bool badLayoutLogged = false;
};
Services& S() {
    static Services s;
    return s;
}

// Each caret position maps to itself. There is one more stop than UTF-16 units, for the caret
// after the last: "ab" gives 0, 1, 2.
TextEntryServices::Line AsTyped(const std::string& typed) {
    TextEntryServices::Line line;
    line.shown = typed;
    int n = static_cast<int>(ToUtf16(typed).size());
    line.caretStops.resize(n + 1);
    for (int i = 0; i <= n; ++i) line.caretStops[i] = i;
    return line;
}

}  // namespace

void TextEntryServices::SetLayout(Layout layout) {
    S().layout = std::move(layout);
    // A newly installed layout gets its own single error report.
    S().badLayoutLogged = false;
}

void TextEntryServices::SetClipboard(std::function<std::string()> get,
                                     std::function<bool(const std::string&)> set) {
    S().getClipboard = std::move(get);
    S().setClipboard = std::move(set);
}

TextEntryServices::Line TextEntryServices::Lay(const std::string& typed) {
    auto& s = S();
    if (!s.layout) return AsTyped(typed);
    Line line;
    bool ok = Guard::Call("the typed-text layout", "", [&] { line = s.layout(typed); });
    const int n = static_cast<int>(ToUtf16(typed).size());
    const int shown = static_cast<int>(ToUtf16(line.shown).size());
    // Three typed units need exactly four stops, each from 0 to the shown text's UTF-16 length
    // inclusive.
    bool sound = ok && static_cast<int>(line.caretStops.size()) == n + 1;
    for (int stop : line.caretStops) sound = sound && stop >= 0 && stop <= shown;
    if (sound) return line;
    if (!s.badLayoutLogged) {
        s.badLayoutLogged = true;
        Debug::LogError(
            "text entry: the layout gave no caret position for every character; "
            "the line is shown as typed");
    }
    return AsTyped(typed);
}

std::string TextEntryServices::GetClipboard() {
    auto& s = S();
    // The held text is the answer unless the installed getter delivers another.
    std::string out = s.heldClipboard;
    if (s.getClipboard) Guard::Call("the clipboard", "", [&] { out = s.getClipboard(); });
    return out;
}

bool TextEntryServices::SetClipboardText(const std::string& text) {
    auto& s = S();
    if (!s.setClipboard) {
        s.heldClipboard = text;
        return true;
    }
    // Stays false unless the installed setter runs and reports success.
    bool done = false;
    Guard::Call("the clipboard", "", [&] { done = s.setClipboard(text); });
    return done;
}

}  // namespace engine
