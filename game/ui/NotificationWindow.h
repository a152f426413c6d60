#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/ui/BaseMenu.h"
#include "game/ui/PersianText.h"

// The server's notice: a text with an optional link, in one of three layouts (text only, text
// with an info button, text with a forced info button and no close button). The notice comes
// from the server, so its link is opened only when it is a web page over https or a link of
// the app market's own scheme; any other link is shown as no link. Its text is shown as plain
// text (the labels interpret no markup).
class NotificationWindow : public BaseMenu {
    ENGINE_COMPONENT(NotificationWindow)
public:
    engine::Ref<engine::Animator> panelAnim;
    engine::Ref<engine::GameObject> closeButton;
    engine::Ref<engine::GameObject> notificationWithoutUrl;
    engine::Ref<engine::GameObject> notificationWithUrl;
    engine::Ref<engine::GameObject> notificationWithUrlForce;
    engine::Ref<PersianText> notificationTXT;
    engine::Ref<PersianText> infoButtonTXT;
    engine::Ref<PersianText> forceInfoButtonTXT;
    std::string url = "none";
    std::string notification;
    std::string buttonText = "مشاهده";
    bool force = false;
    // A notice of the game's own, in the server notice's form, shown instead of the server's
    // when set (the club button's level-too-low window).
    std::string presetNotice;
    // The buttons: the close button on `closeButton`, the info buttons inside the two layouts
    // with a link. Their clicks are bound when the window starts.
    engine::Ref<engine::Button> btnInfo;
    engine::Ref<engine::Button> btnForceInfo;

    void Start() override;
    // Decodes the notice text (StaticValues.notificationString) and shows its layout.
    void FillNotification(const std::string& notificationString);
    void OpenUrl();
    void CloseWindow();
    void CloseMenu() override;
    engine::Routine CloseWindowHandler();

    // Whether a link from the server may be opened: "https://" and a host, or the scheme of
    // one of the current market's own in-app links (settings market.<store>.inApp...).
    static bool IsOpenableLink(const std::string& link);

    // What the window can show: the text's label holds about nine lines of 36 characters, the
    // button one short line. A longer notice is cut, with "…" where it was cut.
    static constexpr std::size_t kShownLines = 8;
    static constexpr std::size_t kShownUnits = 8 * 36;
    static constexpr std::size_t kButtonUnits = 24;
    // The text's first `lines` lines ('_' ends a line) and at most `units` UTF-16 units of them.
    static std::string Bounded(const std::string& text, std::size_t lines, std::size_t units);
};
