/*
 * Shows one notice, given as a comma-separated string: text, link, button text and force flag.
 * Start binds the buttons and hands the string to FillNotification, which decodes it, tests the
 * link and switches on one of three layouts. Info buttons go through OpenUrl and the close button
 * goes straight to CloseWindow; both end in a coroutine that destroys the window's object.
 * `presetNotice` has to be set before Start, which reads it once.
 */
#include "game/ui/NotificationWindow.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/app/Debug.h"
#include "engine/app/Settings.h"
#include "engine/core/Utf16.h"
#include "game/core/SharedMenuData.h"
#include "game/core/StaticValues.h"
#include "game/ui/MenuSounds.h"
#include "platform/DesktopOpener.h"

namespace {

// Returns at least one field, even for empty input, which lets FillNotification read fields[0]
// untested; "a,,b" gives "a", "" and "b".
std::vector<std::string> SplitFields(const std::string& s) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        std::size_t comma = s.find(',', start);
        out.push_back(
            s.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) return out;
        start = comma + 1;
    }
}

std::string Lower(std::string s) {
    // tolower is undefined for negative values, which a plain char can hold for UTF-8 bytes above
    // 127, hence the unsigned parameter.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string Replace(std::string s, char from, const std::string& to) {
    std::string out;
    for (char c : s) {
        if (c == from) {
            out += to;
        } else {
            out += c;
        }
    }
    return out;
}

// The scheme of a link, lower case, or "" when it has none.
std::string SchemeOf(const std::string& link) {
    auto colon = link.find(':');
    if (colon == std::string::npos || colon == 0) return "";
    std::string scheme = link.substr(0, colon);
    // A scheme starts with a letter; "a/b:c" fails on the slash, so a colon later in a path is not
    // taken for the end of one.
    bool valid = std::isalpha(static_cast<unsigned char>(scheme[0])) &&
                 std::all_of(scheme.begin(), scheme.end(), [](unsigned char c) {
                     return std::isalnum(c) || c == '+' || c == '-' || c == '.';
                 });
    return valid ? Lower(scheme) : "";
}

}  // namespace

bool NotificationWindow::IsOpenableLink(const std::string& link) {
    if (link.empty()) return false;
    for (unsigned char c : link)
        if (c <= 0x20 || c == 0x7f) return false;  // no spaces or control characters
    const std::string scheme = SchemeOf(link);
    // The prefix is 8 characters long, so a ninth is required and the bare prefix is refused.
    if (scheme == "https") return link.size() > 8 && Lower(link.substr(0, 8)) == "https://";
    if (scheme.empty() || scheme == "http" || scheme == "file" || scheme == "javascript")
        return false;
    // Only the schemes are compared, not the rest of the link. A setting that is itself a web
    // address, or has no scheme, matches nothing.
    for (const char* entry :
         {"inAppReviewUrl", "inAppKorvandStoreUrl", "inAppKorvandTrafficStoreUrl"}) {
        const std::string own =
            engine::Settings::Get("market." + StaticValues::storeName + "." + entry);
        const std::string ownScheme = SchemeOf(own);
        if (!ownScheme.empty() && ownScheme != "http" && ownScheme != "https" &&
            ownScheme == scheme)
            return true;
    }
    return false;
}

void NotificationWindow::Start() {
    if (closeButton)
        if (auto* b = closeButton->GetComponent<engine::Button>())
            b->onClick.AddListener([this] { CloseWindow(); });
    for (auto* info : {&btnInfo, &btnForceInfo})
        if (*info) (*info)->onClick.AddListener([this] { OpenUrl(); });
    SetMenuName("NotificationWindow", false);
    FillNotification(presetNotice.empty() ? StaticValues::notificationString : presetNotice);
}

std::string NotificationWindow::Bounded(const std::string& text, std::size_t lines,
                                       std::size_t units) {
    // The first `lines` lines only; a reply near its size limit would otherwise be shaped and
    // laid out whole, for a window that shows a few lines of it.
    std::size_t end = std::string::npos;
    for (std::size_t n = 0, from = 0; n < lines; ++n, from = end + 1)
        if ((end = text.find('_', from)) == std::string::npos) break;
    std::string kept = end == std::string::npos ? text.substr(0, std::min(text.size(), units * 4))
                                                : text.substr(0, std::min(end, units * 4));
    // Cut on bytes first (`units` units never take more than 4 bytes each), then on whole units.
    bool cut = kept.size() != text.size();
    // A byte cut can split a character. For 24 units it keeps 96 bytes, and a unit takes at most 3
    // bytes of valid UTF-8, so at least 31 whole units remain and this cut drops the broken tail.
    if (engine::Utf16Length(kept) > units) {
        kept = engine::Utf16Substr(kept, 0, units);
        cut = true;
    }
    return cut ? kept + "\u2026" : kept;
}

void NotificationWindow::FillNotification(const std::string& notificationString) {
    const auto fields = SplitFields(notificationString);
    // Bounded runs first because it counts lines by '_', which the outer Replace turns into line
    // breaks. "Big-sale_Today,none,Go,false" gives "Big sale" over "Today", with no link.
    notification = Replace(Replace(Bounded(fields[0], kShownLines, kShownUnits), '-', " "), '_', "\n");
    // A field that is absent leaves its member as it was, at first the header's default; fields
    // after the fourth are ignored.
    if (fields.size() >= 2) url = fields[1];
    if (fields.size() >= 3) buttonText = Replace(Bounded(fields[2], 1, kButtonUnits), '-', " ");
    if (fields.size() >= 4) force = Lower(fields[3]) == "true";

    if (notificationTXT) notificationTXT->SetPersianText(notification);
    if (infoButtonTXT) infoButtonTXT->SetPersianText(buttonText);
    if (forceInfoButtonTXT) forceInfoButtonTXT->SetPersianText(buttonText);

    bool withLink = Lower(url) != "none";
    if (withLink && !IsOpenableLink(url)) {
        // A link the game will not open is no link: the player can still close the notice.
        engine::Debug::LogWarning(
            "server notice: its link is not one the game opens; shown without it");
        withLink = false;
    }
    auto show = [](const engine::Ref<engine::GameObject>& go, bool on) {
        if (go) go->SetActive(on);
    };
    show(notificationWithoutUrl, !withLink);
    show(notificationWithUrl, withLink && !force);
    show(notificationWithUrlForce, withLink && force);
    show(closeButton, !(withLink && force));
}

void NotificationWindow::OpenUrl() {
    MenuSounds::BlockClicks(0.2f);
    // FillNotification leaves a refused link in `url`, so the test is repeated before opening; the
    // window closes either way.
    if (IsOpenableLink(url)) platform::DesktopOpener::OpenURL(url);
    CloseWindow();
}

void NotificationWindow::CloseWindow() {
    MenuSounds::BlockClicks(0.2f);
    StartCoroutine(CloseWindowHandler());
}

void NotificationWindow::CloseMenu() { CloseWindow(); }

engine::Routine NotificationWindow::CloseWindowHandler() {
    MenuSounds::PlayClick2();
    // The menu name goes back at once, while the object lives on for 0.25 seconds so the closing
    // animation can play.
    SharedMenuData::state().topMenuName = SharedMenuData::state().previousMenuName;
    if (panelAnim) panelAnim->SetTrigger("deactive");
    co_await engine::WaitForSeconds{0.25};
    engine::Object::Destroy(gameObject());
}
