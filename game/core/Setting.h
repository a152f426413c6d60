#pragma once
#include <array>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/data/GameContext.h"

namespace engine {
class Button;
class Canvas;
class GameObject;
class Slider;
}  // namespace engine
class PersianText;

// The settings panel of the scene "SettingMenu": graphic level, steering input, music, car
// sound, environment sound, local notifications and tilt sensitivity, and the buttons to the
// credits, the feedback mail and the maker's social pages. It also declares the settings'
// enumerations, which the game state, the start-up and the sound service share.
//
// Every press stores its setting at once (the sensitivity when the panel goes away); showing
// the panel stores nothing. The feedback address and the social pages are settings:
// setting.feedbackMail, setting.instagramHandle, setting.instagramWebUrl,
// setting.telegramHandle, setting.telegramWebUrl, setting.facebookPageNumber,
// setting.facebookWebUrl.
class Setting : public engine::Behaviour {
    ENGINE_COMPONENT(Setting)
public:
    enum class GraphicLevel { low = 0, medium = 1, high = 2, unknown = 3 };
    enum class onOrOff { on = 0, off = 1 };
    enum class ControlType { tilt = 0, auto_tilt = 1, touch = 2, auto_touch = 3 };

    engine::Ref<engine::Canvas> canvas;
    engine::Ref<PersianText> txtGraphicValue, txtMusicValue, txtCarSoundValue,
        txtEnviromentSoundValue, txtNoficationSystemValue;
    engine::Ref<engine::Button> btnGraphicLevel, btnMusic, btnCarSound, btnEnviromentSound,
        btnNoficationSystem;
    engine::Ref<engine::GameObject> tiltBorder, auto_tiltBorder, touchBorder, auto_touchBorder;
    engine::Ref<engine::GameObject> sensivityPanel;
    engine::Ref<engine::Slider> sliderSensivity;
    engine::Ref<engine::GameObject> graphicLevelNotif;
    engine::Ref<engine::GameObject> credit;  // the credits window's template

    const std::array<std::string, 2> persianOnOrOff{"فعال", "غیرفعال"};
    const std::array<std::string, 3> persianGraphicLevel{"پایین", "متوسط", "بالا"};

    void Awake() override;  // the creation step
    void OnDisable() override;

    void SetGraphicLevel(bool isInit, GraphicLevel graphicLevel);
    void SetControlType(bool isInit, ControlType controlType);
    void SetMusic(bool isInit, onOrOff activeState);
    void SetCarSound(bool isInit, onOrOff activeState);
    void SetEnviromentSound(bool isInit, onOrOff activeState);
    void SetNotificationSystem(bool isInit, bool activeState);
    void btnControlType_Click(ControlType controlType);
    void SetSelectedControlTypeBorder(ControlType controlType);
    void DeselectAllControlBorder();

    void About_Clicked();
    void Email_Clicked();
    void Instagram_Clicked();
    void Telegram_Clicked();
    void Facebook_Clicked();
    bool checkPackageAppIsPresent(const std::string& package);

    static bool TabBarRegistered() {
        return port().topMenuButtonsRegistered && port().topMenuButtonsRegistered();
    }

    // What this class asks of the later layers; they install it in the game context.
    struct Port {
        // Whether the garage's tab bar is registered (SharedMenuData.topMenu_Buttons); the garage
        // menus connect it. Without it the panel counts as opened from a race's pause menu.
        std::function<bool()> topMenuButtonsRegistered;
    };
    static Port& port() { return GameContext::Current().Port<Port>(); }
};
