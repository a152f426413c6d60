/*
 * Takes one SDL event at a time and turns it into calls to Input's feeding methods, which show the
 * change to the game in the next frame. Handle picks the translation by event type. Between events
 * it remembers the opened controllers, the last stick and trigger values, and which finger holds
 * which touch slot. Controllers are opened when SDL announces them and closed on removal or by
 * CloseControllers, which has to run while SDL's controller support is still up.
 */
#include "engine/input/SdlInput.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

std::vector<SDL_GameController*>& Controllers() {
    static std::vector<SDL_GameController*> c;
    return c;
}

// The last value of each axis, -1..1. A motion event carries a single axis while "Vertical" is
// made of three, so the other two have to be remembered. The controllers share these values.
float g_stickX = 0, g_stickY = 0, g_leftTrigger = 0, g_rightTrigger = 0;

// Runs of keys are mapped by their distance from the first one, which holds only while KeyCode
// lists them in SDL's unbroken order: SDL_SCANCODE_3 is 2 past SDL_SCANCODE_1, so it becomes
// Alpha1 + 2. SDL places 0 after 9, so the zeros need cases of their own. Handle drops a key that
// gives None.
KeyCode FromScancode(SDL_Scancode sc) {
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sc - SDL_SCANCODE_A));
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (sc - SDL_SCANCODE_1));
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sc - SDL_SCANCODE_F1));
    if (sc >= SDL_SCANCODE_KP_1 && sc <= SDL_SCANCODE_KP_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (sc - SDL_SCANCODE_KP_1));
    switch (sc) {
        case SDL_SCANCODE_0: return KeyCode::Alpha0;
        case SDL_SCANCODE_KP_0: return KeyCode::Keypad0;
        case SDL_SCANCODE_RETURN: return KeyCode::Return;
        case SDL_SCANCODE_KP_ENTER: return KeyCode::KeypadEnter;
        case SDL_SCANCODE_ESCAPE: return KeyCode::Escape;
        case SDL_SCANCODE_AC_BACK: return KeyCode::Escape;
        case SDL_SCANCODE_BACKSPACE: return KeyCode::Backspace;
        case SDL_SCANCODE_TAB: return KeyCode::Tab;
        case SDL_SCANCODE_SPACE: return KeyCode::Space;
        case SDL_SCANCODE_MINUS: return KeyCode::Minus;
        case SDL_SCANCODE_EQUALS: return KeyCode::Equals;
        case SDL_SCANCODE_LEFTBRACKET: return KeyCode::LeftBracket;
        case SDL_SCANCODE_RIGHTBRACKET: return KeyCode::RightBracket;
        case SDL_SCANCODE_BACKSLASH: return KeyCode::Backslash;
        case SDL_SCANCODE_SEMICOLON: return KeyCode::Semicolon;
        case SDL_SCANCODE_APOSTROPHE: return KeyCode::Quote;
        case SDL_SCANCODE_GRAVE: return KeyCode::BackQuote;
        case SDL_SCANCODE_COMMA: return KeyCode::Comma;
        case SDL_SCANCODE_PERIOD: return KeyCode::Period;
        case SDL_SCANCODE_SLASH: return KeyCode::Slash;
        case SDL_SCANCODE_PAUSE: return KeyCode::Pause;
        case SDL_SCANCODE_INSERT: return KeyCode::Insert;
        case SDL_SCANCODE_HOME: return KeyCode::Home;
        case SDL_SCANCODE_END: return KeyCode::End;
        case SDL_SCANCODE_PAGEUP: return KeyCode::PageUp;
        case SDL_SCANCODE_PAGEDOWN: return KeyCode::PageDown;
        case SDL_SCANCODE_DELETE: return KeyCode::Delete;
        case SDL_SCANCODE_RIGHT: return KeyCode::RightArrow;
        case SDL_SCANCODE_LEFT: return KeyCode::LeftArrow;
        case SDL_SCANCODE_DOWN: return KeyCode::DownArrow;
        case SDL_SCANCODE_UP: return KeyCode::UpArrow;
        case SDL_SCANCODE_KP_DIVIDE: return KeyCode::KeypadDivide;
        case SDL_SCANCODE_KP_MULTIPLY: return KeyCode::KeypadMultiply;
        case SDL_SCANCODE_KP_MINUS: return KeyCode::KeypadMinus;
        case SDL_SCANCODE_KP_PLUS: return KeyCode::KeypadPlus;
        case SDL_SCANCODE_KP_PERIOD: return KeyCode::KeypadPeriod;
        case SDL_SCANCODE_LCTRL: return KeyCode::LeftControl;
        case SDL_SCANCODE_RCTRL: return KeyCode::RightControl;
        case SDL_SCANCODE_LSHIFT: return KeyCode::LeftShift;
        case SDL_SCANCODE_RSHIFT: return KeyCode::RightShift;
        case SDL_SCANCODE_LALT: return KeyCode::LeftAlt;
        case SDL_SCANCODE_RALT: return KeyCode::RightAlt;
        default: return KeyCode::None;
    }
}

// The d-pad gives arrow keys, so it moves the axes by way of SetKey, as a keyboard does, and not
// through SetControllerAxis.
KeyCode FromControllerButton(int b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A: return KeyCode::JoystickButton0;
        case SDL_CONTROLLER_BUTTON_B: return KeyCode::JoystickButton1;
        case SDL_CONTROLLER_BUTTON_X: return KeyCode::JoystickButton2;
        case SDL_CONTROLLER_BUTTON_Y: return KeyCode::JoystickButton3;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return KeyCode::JoystickButton4;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return KeyCode::JoystickButton5;
        case SDL_CONTROLLER_BUTTON_BACK: return KeyCode::JoystickButton6;
        case SDL_CONTROLLER_BUTTON_START: return KeyCode::JoystickButton7;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return KeyCode::UpArrow;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return KeyCode::DownArrow;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return KeyCode::LeftArrow;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return KeyCode::RightArrow;
        default: return KeyCode::None;
    }
}

void FeedControllerAxes() {
    Input::SetControllerAxis("Horizontal", g_stickX);
    // Stick up is forward; the right trigger drives and the left one brakes.
    float stick = -g_stickY, triggers = g_rightTrigger - g_leftTrigger;
    // The stronger of the two wins, and the stick takes a tie. Right trigger 0.8 and left 0.3 give
    // 0.5, which beats a stick at 0.4; both triggers fully pressed cancel to 0 and leave the axis
    // to the stick.
    Input::SetControllerAxis("Vertical", std::fabs(triggers) > std::fabs(stick) ? triggers : stick);
}

// SDL's finger ids mapped onto the engine's touch slots 1..9.
std::vector<std::pair<SDL_FingerID, int>>& FingerSlots() {
    static std::vector<std::pair<SDL_FingerID, int>> s;
    return s;
}

// Finds the finger's slot, or takes the lowest free one when mayTake is true. With fingers in
// slots 1 and 2, lifting the first frees 1 for the next finger. A tenth finger gets -1, and so do
// its later moves, since only a finger going down may take a slot.
int FingerSlot(SDL_FingerID finger, bool mayTake) {
    auto& slots = FingerSlots();
    for (auto& [f, slot] : slots)
        if (f == finger) return slot;
    if (!mayTake) return -1;
    for (int slot = 1; slot < 10; ++slot) {
        bool used = false;
        for (auto& p : slots) used = used || p.second == slot;
        if (!used) {
            slots.push_back({finger, slot});
            return slot;
        }
    }
    return -1;
}

void ReleaseFingerSlot(SDL_FingerID finger) {
    std::erase_if(FingerSlots(), [finger](const auto& p) { return p.first == finger; });
}

// SDL counts y down from the top, the engine up from the bottom. In a window 720 high, row 0
// becomes 719 and row 719 becomes 0, hence the -1.
float Pointer(int y) { return static_cast<float>(Screen::height - 1 - y); }

}  // namespace

bool SdlInput::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            KeyCode k = FromScancode(e.key.keysym.scancode);
            if (k == KeyCode::None) return true;
            // A held key's repeats are presses for text entry (a held Backspace goes on
            // deleting), not new key downs.
            if (e.key.repeat) {
                if (e.type == SDL_KEYDOWN) Input::AddKeyRepeat(k);
                return true;
            }
            Input::SetKey(k, e.type == SDL_KEYDOWN);
            return true;
        }
        case SDL_TEXTINPUT: Input::AddInputString(e.text.text); return true;
        case SDL_MOUSEMOTION:
            // SDL also reports fingers as a made-up mouse. Passing that on would drag the mouse
            // position after the finger.
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
            Input::SetMousePosition({static_cast<float>(e.motion.x), Pointer(e.motion.y)});
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // A touch screen's fingers come as fingers (below), not also as the mouse.
            if (e.button.which == SDL_TOUCH_MOUSEID) return true;
            // The position goes first, so the click lands where the event says even if no motion
            // came before it.
            Input::SetMousePosition({static_cast<float>(e.button.x), Pointer(e.button.y)});
            // SDL numbers middle 2 and right 3, while Input wants right 1 and middle 2, so the
            // number is translated. A button without a case stays -1 and feeds only its position.
            int b = -1;
            switch (e.button.button) {
                case SDL_BUTTON_LEFT: b = 0; break;
                case SDL_BUTTON_RIGHT: b = 1; break;
                case SDL_BUTTON_MIDDLE: b = 2; break;
                case SDL_BUTTON_X1: b = 3; break;
                case SDL_BUTTON_X2: b = 4; break;
                default: break;
            }
            if (b >= 0) Input::SetMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN);
            return true;
        }
        case SDL_MOUSEWHEEL: {
            // With flipped (natural) scrolling SDL reports the opposite sign. The factor undoes
            // it: a flipped y of -1 is fed as +1.
            float dir = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            Input::AddScroll({e.wheel.x * dir, e.wheel.y * dir});
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Fingers of a touch screen, as touches 1 and up (0 is the mouse's); two of them
            // pinch.
            int id = FingerSlot(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (id < 0) return true;
            // Finger positions come as fractions of the window, with y from the top: y 0.25 in a
            // window 720 high gives 720 x 0.75 = 540 from the bottom.
            Vector2 at{e.tfinger.x * static_cast<float>(Screen::width),
                       static_cast<float>(Screen::height) * (1.0f - e.tfinger.y)};
            Input::SetTouch(id, at, e.type != SDL_FINGERUP);
            // Freed only after SetTouch has ended the touch under this id; from here a new finger
            // can take the slot.
            if (e.type == SDL_FINGERUP) ReleaseFingerSlot(e.tfinger.fingerId);
            return true;
        }
        case SDL_CONTROLLERDEVICEADDED: {
            // Here `which` is a device index, good for opening; in the removal event it is an
            // instance id. SDL sends button and axis events only for controllers that have been
            // opened.
            if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) {
                Controllers().push_back(c);
                Debug::Log(std::string("game controller connected: ") +
                           (SDL_GameControllerName(c) ? SDL_GameControllerName(c) : "unnamed"));
            }
            return true;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            auto& cs = Controllers();
            // The removal names an instance id, so the open controllers are asked for theirs in
            // turn. The loop has to stop after the erase, which invalidates the iterator.
            for (auto it = cs.begin(); it != cs.end(); ++it) {
                SDL_Joystick* j = SDL_GameControllerGetJoystick(*it);
                if (j && SDL_JoystickInstanceID(j) == e.cdevice.which) {
                    SDL_GameControllerClose(*it);
                    cs.erase(it);
                    break;
                }
            }
            // Both axes drop to 0 at once, so a stick held as the controller went cannot keep
            // steering.
            g_stickX = g_stickY = g_leftTrigger = g_rightTrigger = 0;
            FeedControllerAxes();
            return true;
        }
        case SDL_CONTROLLERAXISMOTION: {
            // SDL's range is -32768..32767, so full left divides to slightly below -1 and the
            // clamp brings it back; 16384 gives about 0.5.
            float v = std::clamp(e.caxis.value / 32767.0f, -1.0f, 1.0f);
            switch (e.caxis.axis) {
                case SDL_CONTROLLER_AXIS_LEFTX: g_stickX = v; break;
                case SDL_CONTROLLER_AXIS_LEFTY: g_stickY = v; break;
                case SDL_CONTROLLER_AXIS_TRIGGERLEFT: g_leftTrigger = v; break;
                case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: g_rightTrigger = v; break;
                default: return true;
            }
            FeedControllerAxes();
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            KeyCode k = FromControllerButton(e.cbutton.button);
            if (k != KeyCode::None) Input::SetKey(k, e.type == SDL_CONTROLLERBUTTONDOWN);
            // The east button is also the back key, as a phone's back button is.
            if (e.cbutton.button == SDL_CONTROLLER_BUTTON_B)
                Input::SetKey(KeyCode::Escape, e.type == SDL_CONTROLLERBUTTONDOWN);
            return true;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                Input::ReleaseAll();
                // ReleaseAll cancels the touches, so their slots are freed as well. A finger still
                // on the glass is then ignored until it is lifted and put down again.
                FingerSlots().clear();
            }
            // Focus loss is acted on here but still reported as not handled, so the window can
            // respond to it too.
            return false;
        default: return false;
    }
}

// Clearing the list leaves no closed pointer in it, so a second call finds nothing to close.
void SdlInput::CloseControllers() {
    for (auto* c : Controllers()) SDL_GameControllerClose(c);
    Controllers().clear();
    g_stickX = g_stickY = g_leftTrigger = g_rightTrigger = 0;
}

}  // namespace engine
