#include "game/ui/TypedLineLayout.h"

#include <algorithm>
#include <vector>

#include "engine/core/Utf16.h"
#include "game/ui/PersianFix.h"
#include "platform/Clipboard.h"

namespace {

bool Persian(char16_t c) {
    return (c >= 0x0600 && c <= 0x06FF) || (c >= 0xFB50 && c <= 0xFDFF) ||
           (c >= 0xFE70 && c <= 0xFEFF);
}
// Letters and digits that read left to right inside a right-to-left line.
bool LeftToRight(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
           (c >= 0x00C0 && c < 0x0250);
}

struct Run {
    int start, end;  // logical, end excluded
    bool ltr;
};

// The shaped, visual form of a right-to-left run (one line, no breaks).
std::u16string ShapeRun(const std::u16string& run) {
    if (run.empty()) return {};
    std::u16string out = engine::ToUtf16(PersianFix::Fix(engine::ToUtf8(run), 1 << 20));
    // The shaper sets a label's line between two spaces of its own; a typed line has none.
    if (out.size() >= 2 && out.front() == u' ' && out.back() == u' ')
        out = out.substr(1, out.size() - 2);
    // A run of blanks only comes back empty; it still stands where it was typed.
    if (out.empty()) out = run;
    return out;
}

}  // namespace

engine::TextEntryServices::Line TypedLineLayout::Lay(const std::string& typed) {
    engine::TextEntryServices::Line line;
    std::u16string u = engine::ToUtf16(typed);
    const int n = static_cast<int>(u.size());
    line.caretStops.resize(n + 1);
    if (std::none_of(u.begin(), u.end(), Persian)) {
        line.shown = typed;
        for (int i = 0; i <= n; ++i) line.caretStops[i] = i;
        return line;
    }
    line.rightToLeft = true;
    // Each character's direction: a neutral one (space, sign) between two left-to-right
    // characters goes with them, any other with the line.
    std::vector<bool> ltr(n, false);
    for (int i = 0; i < n; ++i) ltr[i] = LeftToRight(u[i]);
    for (int i = 0; i < n;) {
        if (ltr[i] || Persian(u[i]) || !(i > 0 && ltr[i - 1])) {
            ++i;
            continue;
        }
        int j = i;
        while (j < n && !ltr[j] && !Persian(u[j])) ++j;
        if (j < n && ltr[j])
            for (int k = i; k < j; ++k) ltr[k] = true;
        i = j;
    }
    std::vector<Run> runs;
    for (int i = 0; i < n;) {
        int j = i;
        while (j < n && ltr[j] == ltr[i]) ++j;
        runs.push_back({i, j, ltr[i]});
        i = j;
    }
    // Right to left: the last run stands leftmost.
    std::u16string shown;
    std::vector<int> left(runs.size()), width(runs.size());
    std::vector<std::u16string> forms(runs.size());
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const Run& run = runs[r];
        std::u16string part = u.substr(run.start, run.end - run.start);
        forms[r] = run.ltr ? part : ShapeRun(part);
        width[r] = static_cast<int>(forms[r].size());
    }
    for (std::size_t k = runs.size(); k-- > 0;) {
        left[k] = static_cast<int>(shown.size());
        shown += forms[k];
    }
    line.shown = engine::ToUtf8(shown);
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const Run& run = runs[r];
        for (int p = run.start; p < run.end; ++p) {
            int j = p - run.start;
            int stop;
            if (run.ltr) {
                stop = left[r] + j;
            } else {
                // From the run's right edge, as far as its first j characters reach shaped.
                int reach = j == 0 ? 0 : static_cast<int>(ShapeRun(u.substr(run.start, j)).size());
                stop = left[r] + width[r] - std::min(reach, width[r]);
            }
            line.caretStops[p] = stop;
        }
    }
    // The end of the typed text is the line's left end.
    line.caretStops[n] =
        runs.empty() ? 0 : (runs.back().ltr ? left.back() + width.back() : left.back());
    return line;
}

void TypedLineLayout::Install() {
    engine::TextEntryServices::SetLayout(&TypedLineLayout::Lay);
    engine::TextEntryServices::SetClipboard(
        [] { return platform::Clipboard::GetText(); },
        [](const std::string& t) { return platform::Clipboard::SetText(t); });
}
