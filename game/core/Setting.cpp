/*
 * Shows the stored settings on the panel, and stores a change and plays a click when a press makes
 * one. Awake runs the setters with isInit true, which fills labels and binds buttons without a
 * click or a write; a press runs the same setter with isInit false. The toggles form a chain: a
 * setter binds its button to a call of itself with the following value. Current values live in
 * StaticValues, except the notification switch, which is kept in PlayerPrefs.
 */
#include "game/core/Setting.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/app/Settings.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "game/core/GameManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/StaticValues.h"
#include "game/ui/MenuSounds.h"
#include "game/ui/PersianText.h"
#include "platform/DesktopOpener.h"
#include "platform/InstalledPackages.h"

namespace {

const char* LevelName(Setting::GraphicLevel l) {
    switch (l) {
        case Setting::GraphicLevel::low:
            return "low";
        case Setting::GraphicLevel::medium:
            return "medium";
        case Setting::GraphicLevel::high:
            return "high";
        case Setting::GraphicLevel::unknown:
            return "unknown";
    }
    return "unknown";
}

void SetLabel(const engine::Ref<PersianText>& label, const std::string& text) {
    if (label) label->SetPersianText(text);
}

// The button's next press calls `next`.
void Rebind(const engine::Ref<engine::Button>& button, std::function<void()> next) {
    if (!button) return;
    // Old listeners go first; otherwise each press would leave one more behind, and a later press
    // would run several steps at once.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(next));
}

std::string FloatText(float v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    // to_chars writes no terminating zero, so r.ptr marks the end; its shortest form reads back as
    // the same float, with a point whatever the locale, such as 0.5.
    return std::string(buf, r.ptr);
}

bool ReadBool(const std::string& s, bool fallback) {
    std::string l = s;
    // SetNotificationSystem stores "True" or "False" while the default is "true", so case is
    // folded; the unsigned char parameter keeps tolower defined for bytes above 127.
    std::transform(l.begin(), l.end(), l.begin(), [](unsigned char c) { return std::tolower(c); });
    if (l == "true") return true;
    if (l == "false") return false;
    return fallback;
}

void ManageNotifications() {
    ResourceManager* resources = GameManager::state().resourceManager.get();
    if (resources != nullptr) resources->ManageNotifications();
}

}  // namespace

void Setting::Awake() {
    // Opened from a race's pause menu: drawn above the race's menus.
    if (!TabBarRegistered() && canvas) canvas->sortingOrder = 100;
    SetGraphicLevel(true, StaticValues::graphicLevel);
    SetSelectedControlTypeBorder(StaticValues::controlType);
    SetControlType(true, StaticValues::controlType);
    SetMusic(true, StaticValues::musicOn);
    SetCarSound(true, StaticValues::carSound);
    SetEnviromentSound(true, StaticValues::enviromentSound);
    SetNotificationSystem(true,
                          ReadBool(engine::PlayerPrefs::GetString("notification", "true"), true));
    if (sliderSensivity) sliderSensivity->setValue(StaticValues::sensivity);
}

// Takes the sensitivity from the slider once, as the panel goes away, instead of writing at each
// movement; without a slider the stored value stays.
void Setting::OnDisable() {
    if (!sliderSensivity) return;
    StaticValues::sensivity = sliderSensivity->value();
    StaticValues::UpdateData("p5", FloatText(StaticValues::sensivity));
}

void Setting::SetGraphicLevel(bool isInit, GraphicLevel graphicLevel) {
    // On a device under 1200 MB that stands at low, a press shows the notice and returns before
    // the rebinding, so the button keeps its step and the next press is refused as well.
    if (!isInit && StaticValues::graphicLevel == GraphicLevel::low &&
        engine::SystemInfo::systemMemorySize < 1200) {
        if (graphicLevelNotif) graphicLevelNotif->SetActive(true);
        return;
    }
    const int level = static_cast<int>(graphicLevel);
    engine::Debug::Log(std::string("Graphic Level: ") + LevelName(graphicLevel) + " " +
                       std::to_string(level));
    StaticValues::graphicLevel = graphicLevel;
    // persianGraphicLevel has three entries; unknown (3) has none and leaves the label as it was.
    if (level >= 0 && level < 3)
        SetLabel(txtGraphicValue, persianGraphicLevel[static_cast<std::size_t>(level)]);
    if (!isInit) {
        MenuSounds::PlayClick2();
        StaticValues::UpdateData("a1", std::to_string(level));
        // The offset 6 must match the one in SplashScreen::DangerTasks, which applies the stored
        // level at start-up, so opening the panel need not repeat it.
        engine::QualitySettings::SetQualityLevel(level + 6, true);
    }
    // Cycles low, medium, high and back to low: high gives (2 + 1) % 3 = 0, and unknown gives (3 +
    // 1) % 3 = 1, medium.
    const auto next = static_cast<GraphicLevel>((level + 1) % 3);
    Rebind(btnGraphicLevel, [this, next] { SetGraphicLevel(false, next); });
}

// Leaves the borders alone, so a caller pairs it with SetSelectedControlTypeBorder; modes are
// chosen directly, with no next step to bind.
void Setting::SetControlType(bool isInit, ControlType controlType) {
    StaticValues::controlType = controlType;
    if (!isInit) {
        MenuSounds::PlayClick2();
        StaticValues::UpdateData("m3", std::to_string(static_cast<int>(controlType)));
    }
}

namespace {
// On (0) becomes (0 + 1) % 2 = 1, off, and off becomes 2 % 2 = 0, on.
Setting::onOrOff Next(Setting::onOrOff v) {
    return static_cast<Setting::onOrOff>((static_cast<int>(v) + 1) % 2);
}
}  // namespace

void Setting::SetMusic(bool isInit, onOrOff activeState) {
    StaticValues::musicOn = activeState;
    // The enumeration value is the array index, so activeState must be on (0) or off (1).
    SetLabel(txtMusicValue, persianOnOrOff[static_cast<std::size_t>(activeState)]);
    if (!isInit) {
        MenuSounds::PlayClick2();
        StaticValues::UpdateData("a2", std::to_string(static_cast<int>(activeState)));
    }
    Rebind(btnMusic, [this, n = Next(activeState)] { SetMusic(false, n); });
}

void Setting::SetCarSound(bool isInit, onOrOff activeState) {
    StaticValues::carSound = activeState;
    SetLabel(txtCarSoundValue, persianOnOrOff[static_cast<std::size_t>(activeState)]);
    if (!isInit) {
        MenuSounds::PlayClick2();
        StaticValues::UpdateData("a3", std::to_string(static_cast<int>(activeState)));
    }
    Rebind(btnCarSound, [this, n = Next(activeState)] { SetCarSound(false, n); });
}

void Setting::SetEnviromentSound(bool isInit, onOrOff activeState) {
    StaticValues::enviromentSound = activeState;
    SetLabel(txtEnviromentSoundValue, persianOnOrOff[static_cast<std::size_t>(activeState)]);
    if (!isInit) {
        MenuSounds::PlayClick2();
        StaticValues::UpdateData("a4", std::to_string(static_cast<int>(activeState)));
    }
    Rebind(btnEnviromentSound, [this, n = Next(activeState)] { SetEnviromentSound(false, n); });
}

void Setting::SetNotificationSystem(bool isInit, bool activeState) {
    SetLabel(txtNoficationSystemValue, activeState ? persianOnOrOff[0] : persianOnOrOff[1]);
    if (!isInit) {
        MenuSounds::PlayClick2();
        engine::PlayerPrefs::SetString("notification", activeState ? "True" : "False");
    }
    // Runs on init too, and after the write above, so whatever it reads of the preference is
    // already the new value.
    ManageNotifications();
    Rebind(btnNoficationSystem, [this, n = !activeState] { SetNotificationSystem(false, n); });
}

void Setting::btnControlType_Click(ControlType controlType) {
    SetSelectedControlTypeBorder(controlType);
    SetControlType(false, controlType);
}

// Clears all four borders before lighting one, so a change of mode never leaves two lit. The
// sensitivity panel shows for the two tilt modes and hides for the touch ones; another value
// leaves no border lit and the panel as it was.
void Setting::SetSelectedControlTypeBorder(ControlType controlType) {
    DeselectAllControlBorder();
    engine::GameObject* frame = nullptr;
    bool tilt = false;
    switch (controlType) {
        case ControlType::tilt:
            frame = tiltBorder.get(), tilt = true;
            break;
        case ControlType::auto_tilt:
            frame = auto_tiltBorder.get(), tilt = true;
            break;
        case ControlType::touch:
            frame = touchBorder.get();
            break;
        case ControlType::auto_touch:
            frame = auto_touchBorder.get();
            break;
        default:
            return;
    }
    if (frame) frame->SetActive(true);
    if (sensivityPanel) sensivityPanel->SetActive(tilt);
}

void Setting::DeselectAllControlBorder() {
    for (auto* frame : {&tiltBorder, &auto_tiltBorder, &touchBorder, &auto_touchBorder})
        if (*frame) (*frame)->SetActive(false);
}

void Setting::About_Clicked() {
    MenuSounds::PlayClick1();
    if (credit) engine::Instantiate(credit.get());
}

void Setting::Email_Clicked() {
    platform::DesktopOpener::OpenMail(engine::Settings::Get("setting.feedbackMail"),
                                      "انتقاد و پیشنهاد", "");
}

namespace {
// Both links are built by the caller, so the web address is read from the settings even when the
// app is installed.
void OpenPage(bool appInstalled, const std::string& appLink, const std::string& webLink) {
    platform::DesktopOpener::OpenURL(appInstalled ? appLink : webLink);
}
}  // namespace

void Setting::Instagram_Clicked() {
    OpenPage(checkPackageAppIsPresent("com.instagram.android"),
             "Instagram://" + engine::Settings::Get("setting.instagramHandle"),
             engine::Settings::Get("setting.instagramWebUrl"));
}

void Setting::Telegram_Clicked() {
    OpenPage(checkPackageAppIsPresent("org.telegram.messenger"),
             "Telegram://" + engine::Settings::Get("setting.telegramHandle"),
             engine::Settings::Get("setting.telegramWebUrl"));
}

void Setting::Facebook_Clicked() {
    OpenPage(checkPackageAppIsPresent("com.facebook.katana"),
             "fb://page/" + engine::Settings::Get("setting.facebookPageNumber"),
             engine::Settings::Get("setting.facebookWebUrl"));
}

bool Setting::checkPackageAppIsPresent(const std::string& package) {
    return platform::InstalledPackages::IsInstalled(package);
}
