#pragma once
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

// Keyboard, mouse, touches, game controller and tilt, read the way the game's code reads
// them. The state a frame's code reads is taken once at the start of the frame (a per-frame
// service of the engine): everything fed in between frames shows together in the next frame.
//
// Virtual axes (GetAxis smooths, GetAxisRaw does not):
//   "Horizontal"  left/a = -1, right/d = +1, controller left stick x
//   "Vertical"    down/s = -1, up/w = +1, controller left stick y and the triggers
//   "Jump"        space or the controller's south button
//   "Mouse X", "Mouse Y"  the pointer's movement this frame (pixels x 0.1)
//   "Mouse ScrollWheel"   the wheel's turn this frame (notches x 0.1)
// Key axes move toward their target at 3 units a second and fall back at 3 a second,
// snapping to 0 first when the opposite key is pressed. Controller axes are read as they
// stand, with a dead zone; where keys and a controller both move an axis, the larger wins.
//
// Buttons: "Jump" (space), "Submit" (return), "Cancel" (escape), "Fire1" (left control or
// the left mouse button), "Fire2" (left alt or the right mouse button).
//
// Positions are pixels from the bottom-left corner of the window. While `mouseAsTouch` is
// on (the default, so the game's touch screens work on a desktop), the left mouse button is
// also finger 0.
class Input {
public:
    // --- Reading ---
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();
    // Text typed since the last frame (UTF-8).
    static const std::string& inputString();
    // What text entry reads: the key presses (each first press and each repeat of a held key)
    // and the typed text since the last frame, in the order they came. A typed piece has key
    // None and its text. Shift and control say whether they were held when it came.
    struct KeyEvent {
        KeyCode key = KeyCode::None;
        bool repeat = false;
        std::string text;
        bool shift = false;
        bool control = false;
    };
    static const std::vector<KeyEvent>& keyEvents();
    // While a text field has the focus it takes the Escape key: the frame's other readers see
    // neither Escape nor the "Cancel" button, so the menu under the field stays open. The
    // owner is only compared, never read.
    static void SetKeyboardFocus(const void* owner);
    static void ClearKeyboardFocus(const void* owner);
    static bool hasKeyboardFocus();

    // The change of distance between the first two fingers this frame, in pixels (positive
    // as they spread); 0 with fewer than two fingers.
    static float pinchDelta();

    static bool GetButton(const std::string& name);
    static bool GetButtonDown(const std::string& name);
    static bool GetButtonUp(const std::string& name);

    // An unknown axis name is logged and reads as 0.
    static float GetAxis(const std::string& name);
    static float GetAxisRaw(const std::string& name);
    // Sets every axis back to 0 (the keys still held push it again from 0).
    static void ResetInputAxes();

    // 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();
    static bool mousePresent();

    static int touchCount();
    // Touches in the order their fingers went down; out of range reads a default touch.
    static Touch GetTouch(int index);
    static bool touchSupported();
    static bool mouseAsTouch;

    // A desktop has no accelerometer: the zero vector, which reads as "no reading".
    static Vector3 acceleration();

    // --- Feeding (the window's event loop in the app, the test itself in tests) ---
    static void SetKey(KeyCode key, bool down);
    static void SetMouseButton(int button, bool down);
    static void SetMousePosition(Vector2 pixelsFromBottomLeft);
    static void AddScroll(Vector2 notches);
    static void AddInputString(const std::string& utf8);
    // A held key's repeat from the keyboard (a press for text entry, not a new key down).
    static void AddKeyRepeat(KeyCode key);
    // A finger down, moved or lifted. Ids above 0 keep clear of the mouse's finger.
    static void SetTouch(int fingerId, Vector2 position, bool down);
    // Every finger on the screen ends as cancelled (the window lost focus).
    static void CancelTouches();
    // A controller's analog input for a virtual axis, -1..1 ("Horizontal", "Vertical").
    static void SetControllerAxis(const std::string& name, float value);
    // Pins a virtual axis at a value for GetAxis and GetAxisRaw until cleared.
    static void SetAxisOverride(const std::string& name, float value);
    static void ClearAxisOverride(const std::string& name);
    // On-screen controls (pedals, steering buttons): `holder` stands for the control and is
    // only compared, never read. A held value shows from the next frame on; the values held on
    // one axis add up (both steering buttons held cancel out) within -1..1, and where keys or a
    // controller move the axis too, the larger wins. An override still pins the axis.
    static void HoldAxis(const std::string& name, const void* holder, float value);
    // Lets go of every axis `holder` holds.
    static void ReleaseAxis(const void* holder);
    static void SetAcceleration(Vector3 value);
    // Every key and button goes up, touches are cancelled, controller axes go to 0 and
    // on-screen holds are let go: what the game sees when the window loses focus with keys
    // held.
    static void ReleaseAll();

    // Takes the state fed since the last frame. The engine calls it once per frame; tests
    // need not.
    static void BeginFrame();
};

}  // namespace engine
