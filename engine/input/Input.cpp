/*
 * Collects key, mouse, touch, controller and on-screen input as it is fed in and turns it into one
 * snapshot per frame. Feeding calls write to the incoming fields of a single shared State;
 * BeginFrame, which runs as an engine pump, moves them into the frame fields, empties what counts
 * per frame and derives axes, touches and pinch. Key, mouse, touch, scroll and text queries read
 * the frame fields, so their answers hold until the next BeginFrame, while controller values, axis
 * overrides and acceleration are read live. Nothing is locked, so feeding, BeginFrame and queries
 * have to share one thread.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <vector>

#include "engine/app/Debug.h"
#include "engine/app/Engine.h"
#include "engine/core/Time.h"

namespace engine {

// Lives outside State, so an engine reset leaves the setting as the game chose it.
bool Input::mouseAsTouch = true;

namespace {

constexpr int kMaxFingers = 10;
constexpr int kMouseButtons = 7;
constexpr float kControllerDeadZone = 0.19f;

enum class AxisKind { Keys, MouseX, MouseY, Scroll };

// One row of the axis table. For Keys axes, sensitivity and gravity are speeds in units per
// second, towards the held direction and back to zero; for mouse and scroll axes, sensitivity is a
// plain factor and gravity, dead and snap are not used.
struct AxisDef {
    const char* name;
    AxisKind kind;
    KeyCode negative, positive, altNegative, altPositive, altPositive2;
    float gravity, sensitivity, dead;
    bool snap;
};

// The engine's default axis table.
constexpr std::array<AxisDef, 6> kAxes{{
    {"Horizontal", AxisKind::Keys, KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::A,
     KeyCode::D, KeyCode::None, 3, 3, 0.001f, true},
    {"Vertical", AxisKind::Keys, KeyCode::DownArrow, KeyCode::UpArrow, KeyCode::S, KeyCode::W,
     KeyCode::None, 3, 3, 0.001f, true},
    {"Jump", AxisKind::Keys, KeyCode::None, KeyCode::Space, KeyCode::None,
     KeyCode::JoystickButton0, KeyCode::None, 1000, 1000, 0.001f, false},
    {"Mouse X", AxisKind::MouseX, KeyCode::None, KeyCode::None, KeyCode::None, KeyCode::None,
     KeyCode::None, 0, 0.1f, 0, false},
    {"Mouse Y", AxisKind::MouseY, KeyCode::None, KeyCode::None, KeyCode::None, KeyCode::None,
     KeyCode::None, 0, 0.1f, 0, false},
    {"Mouse ScrollWheel", AxisKind::Scroll, KeyCode::None, KeyCode::None, KeyCode::None,
     KeyCode::None, KeyCode::None, 0, 0.1f, 0, false},
}};

// Up to three keys that count as one named button; None marks an unused place and is skipped by
// Any.
struct ButtonDef {
    const char* name;
    KeyCode a, b, c;
};
constexpr std::array<ButtonDef, 5> kButtons{{
    {"Jump", KeyCode::Space, KeyCode::JoystickButton0, KeyCode::None},
    {"Submit", KeyCode::Return, KeyCode::KeypadEnter, KeyCode::JoystickButton0},
    {"Cancel", KeyCode::Escape, KeyCode::JoystickButton1, KeyCode::None},
    {"Fire1", KeyCode::LeftControl, KeyCode::Mouse0, KeyCode::JoystickButton2},
    {"Fire2", KeyCode::LeftAlt, KeyCode::Mouse1, KeyCode::JoystickButton3},
}};

// One finger slot, indexed by finger id. The slot stays used after the finger goes up, until
// UpdateTouches has reported the end and cleared it.
struct Finger {
    bool used = false;       // has a touch to report or is down
    bool down = false;       // fed
    bool began = false;      // went down since the last frame
    bool lifted = false;     // went up since the last frame
    bool cancelled = false;  // cancelled since the last frame
    bool reported = false;   // its Began has been seen by a frame
    Vector2 pos, lastPos, startPos;
    double lastChange = 0;
    // Taken from State::nextOrder at each new touch, because ids say nothing about which finger
    // came first.
    long long order = 0;
};

struct State {
    bool installed = false;
    // Fed between frames.
    std::bitset<kKeyCodeCount> held, pressed, released;
    Vector2 mouse;
    bool haveMouse = false;
    Vector2 scroll;
    std::string typed;
    std::vector<Input::KeyEvent> events;
    // Only compared as an identity, never dereferenced.
    const void* keyboardFocus = nullptr;
    std::array<Finger, kMaxFingers> fingers;
    long long nextOrder = 0;
    // GetAxis and GetAxisRaw read the controller and override arrays directly, so a change here
    // shows at once instead of with the next frame.
    std::array<float, kAxes.size()> controller{};
    std::array<float, kAxes.size()> overrideValue{};
    std::array<bool, kAxes.size()> overridden{};
    // One on-screen control's grip on one axis. HoldAxis keeps at most one entry for each pair of
    // holder and axis.
    struct Hold {
        const void* holder;
        int axis;
        float value;
    };
    std::vector<Hold> holds;
    std::array<float, kAxes.size()> frameHold{};
    Vector3 accel;
    // What this frame reads.
    std::bitset<kKeyCodeCount> frameHeld, frameDown, frameUp;
    Vector2 frameMouse, lastFrameMouse, frameMouseDelta, frameScroll;
    bool frameHaveMouse = false;
    std::string frameTyped;
    std::vector<Input::KeyEvent> frameEvents;
    float framePinch = 0;
    std::vector<Touch> touches;
    std::array<float, kAxes.size()> value{}, raw{};
};

// A function-local static is built on first use, so input calls made during static initialization
// still find a constructed State.
State& S() {
    static State s;
    return s;
}

// Returns everything to its defaults except two things. The installed flag must survive, or the
// next call would register the pump and the reset handler a second time; the touches buffer is
// carried over to keep its capacity.
void ClearAll() {
    auto& s = S();
    bool installed = s.installed;
    auto touches = std::move(s.touches);
    s = State{};
    s.installed = installed;
    touches.clear();
    s.touches = std::move(touches);
    s.touches.reserve(kMaxFingers);
    s.typed.reserve(64);
    s.frameTyped.reserve(64);
}

// Hooks input into the engine on first use. The flag is set before registering because BeginFrame
// calls this function too.
void EnsureInstalled() {
    auto& s = S();
    if (s.installed) return;
    s.installed = true;
    s.touches.reserve(kMaxFingers);
    Engine::AddPump([] { Input::BeginFrame(); });
    Engine::AddResetHandler([] { ClearAll(); });
}

// A key event with the modifiers held as it comes.
Input::KeyEvent Event(KeyCode key, bool repeat, std::string text);

// Guards the bitsets, whose operator[] does no range check; callers can pass a KeyCode made by
// casting an integer.
bool Valid(KeyCode k) {
    int i = static_cast<int>(k);
    return i > 0 && i < kKeyCodeCount;
}

// Returns -1 for an unknown name without logging, which lets ClearAxisOverride ignore such names
// quietly.
int AxisIndex(const std::string& name) {
    for (std::size_t i = 0; i < kAxes.size(); ++i)
        if (name == kAxes[i].name) return static_cast<int>(i);
    return -1;
}

int AxisOrLog(const std::string& name) {
    int i = AxisIndex(name);
    if (i < 0) Debug::LogError("input axis " + name + " is not set up");
    return i;
}

const ButtonDef* Button(const std::string& name) {
    for (auto& b : kButtons)
        if (name == b.name) return &b;
    Debug::LogError("input button " + name + " is not set up");
    return nullptr;
}

// Accepts null so that the result of Button can be passed straight in: an unknown name is logged
// there and reads as false here.
bool Any(const std::bitset<kKeyCodeCount>& bits, const ButtonDef* b) {
    if (!b) return false;
    for (KeyCode k : {b->a, b->b, b->c})
        if (k != KeyCode::None && bits[static_cast<int>(k)]) return true;
    return false;
}

bool HeldNow(KeyCode k) { return k != KeyCode::None && S().frameHeld[static_cast<int>(k)]; }

float Controller(int axis) {
    float v = S().controller[axis];
    return std::fabs(v) < kControllerDeadZone ? 0.0f : v;
}

// Picks by magnitude but keeps the sign: 0.3 and -0.8 give -0.8. On a tie the first argument wins,
// so in GetAxis the keyboard outranks the controller and the controller the on-screen hold.
float LargerOf(float a, float b) { return std::fabs(b) > std::fabs(a) ? b : a; }

// What the on-screen controls hold on each axis, taken with the frame.
void UpdateHolds() {
    auto& s = S();
    s.frameHold.fill(0);
    // Holds on one axis add up before the clamp, so opposite controls cancel (-1 and 1 give 0) and
    // two of 0.7 give 1, not 1.4.
    for (const auto& h : s.holds) s.frameHold[h.axis] += h.value;
    for (float& v : s.frameHold) v = std::clamp(v, -1.0f, 1.0f);
}

// Moves each Keys axis towards -1, 0 or 1 at a limited speed and keeps the unsmoothed target in
// raw. Mouse and scroll axes take this frame's movement directly, so BeginFrame must have filled
// frameMouseDelta and frameScroll before this runs.
void UpdateAxes(float dt) {
    auto& s = S();
    for (std::size_t i = 0; i < kAxes.size(); ++i) {
        const AxisDef& a = kAxes[i];
        float& v = s.value[i];
        switch (a.kind) {
            case AxisKind::Keys: {
                float target = 0;
                if (HeldNow(a.positive) || HeldNow(a.altPositive) || HeldNow(a.altPositive2))
                    target += 1;
                // Holding both directions gives a target of 0, so the axis falls back as if
                // nothing were held.
                if (HeldNow(a.negative) || HeldNow(a.altNegative)) target -= 1;
                if (target != 0) {
                    // Snap drops the old direction at once. With v at -0.5, target 1, sensitivity
                    // 3 and dt 0.1, v goes to 0 and then to 0.3; without snap it would only reach
                    // -0.2. The product is negative only when the signs differ.
                    if (a.snap && v * target < 0) v = 0;
                    float step = a.sensitivity * dt;
                    // The min and max stop at the target, so a long frame cannot overshoot. With
                    // Jump's sensitivity of 1000 and dt 0.016 the step is 16, and the axis reaches
                    // 1 in one frame.
                    v = target > 0 ? std::min(target, v + step) : std::max(target, v - step);
                } else {
                    float step = a.gravity * dt;
                    // Falls towards zero without crossing it: 0.2 with a step of 0.3 becomes 0,
                    // not -0.1.
                    v = v > 0 ? std::max(0.0f, v - step) : std::min(0.0f, v + step);
                }
                if (std::fabs(v) < a.dead) v = 0;
                s.raw[i] = target;
                break;
            }
            case AxisKind::MouseX: s.raw[i] = v = s.frameMouseDelta.x * a.sensitivity; break;
            case AxisKind::MouseY: s.raw[i] = v = s.frameMouseDelta.y * a.sensitivity; break;
            case AxisKind::Scroll: s.raw[i] = v = s.frameScroll.y * a.sensitivity; break;
        }
    }
}

// Rebuilds the touch list from the finger slots and moves each slot one phase on. It must run once
// per frame, since it consumes the lifted and cancelled flags and frees finished slots.
void UpdateTouches() {
    auto& s = S();
    s.touches.clear();
    double now = Time::unscaledTime();
    // Touches are listed in the order their fingers went down.
    std::array<int, kMaxFingers> ids{};
    int n = 0;
    for (int id = 0; id < kMaxFingers; ++id)
        if (s.fingers[id].used) ids[n++] = id;
    std::sort(ids.begin(), ids.begin() + n,
              [&](int a, int b) { return s.fingers[a].order < s.fingers[b].order; });
    for (int k = 0; k < n; ++k) {
        int id = ids[k];
        Finger& f = s.fingers[id];
        Touch t;
        t.fingerId = id;
        t.position = f.pos;
        t.rawPosition = f.startPos;
        t.deltaPosition = f.reported ? f.pos - f.lastPos : Vector2{};
        t.deltaTime = static_cast<float>(now - f.lastChange);
        // Checked first, so a cancelled finger reports Canceled even if no frame has seen its
        // Began. The touch already holds its copies, so the slot can be cleared here.
        if (f.cancelled) {
            t.phase = TouchPhase::Canceled;
            f = Finger{};
        } else if (!f.reported) {
            // A tap that went down and up between two frames still shows its Began first.
            t.phase = TouchPhase::Began;
            t.deltaTime = 0;
            // A quick tap keeps lifted set with down false, so this frame shows Began and the next
            // one takes the Ended branch.
            f.reported = true;
            f.began = false;
            f.lastChange = now;
        } else if (f.lifted && !f.down) {
            t.phase = TouchPhase::Ended;
            f = Finger{};
        } else {
            t.phase = f.pos == f.lastPos ? TouchPhase::Stationary : TouchPhase::Moved;
            // The clock restarts only on movement, so deltaTime grows while a finger rests: moved
            // at 2.0 s and still there at 2.5 s gives 0.5.
            if (t.phase == TouchPhase::Moved) f.lastChange = now;
            f.lifted = false;
        }
        // Must come after the delta and the phase, which both compare with the previous position.
        // Slots cleared above are left alone.
        if (f.used) f.lastPos = f.pos;
        s.touches.push_back(t);
    }
}

// Turns a finger's position and up or down state into slot flags. Repeated calls with the same
// state only move the position; the phases are worked out later in UpdateTouches.
void FeedFinger(int id, Vector2 pos, bool down) {
    auto& s = S();
    if (id < 0 || id >= kMaxFingers) {
        Debug::LogWarning("touch finger " + std::to_string(id) + " is out of range");
        return;
    }
    Finger& f = s.fingers[id];
    f.pos = pos;
    if (down && !f.down) {
        // A press on a free slot, or on one whose lift is still waiting to be reported, starts a
        // fresh touch with its own start position and order.
        if (!f.used || f.lifted) {
            f = Finger{};
            f.used = true;
            f.began = true;
            f.pos = f.lastPos = f.startPos = pos;
            f.order = s.nextOrder++;
            f.lastChange = Time::unscaledTime();
        }
        f.down = true;
    } else if (!down && f.down) {
        f.down = false;
        f.lifted = true;
    }
}

Input::KeyEvent Event(KeyCode key, bool repeat, std::string text) {
    auto& s = S();
    // Reads the live held set, not the frame's copy, so each event carries the modifiers of its
    // own moment even when Shift is pressed and released within one frame.
    auto held = [&](KeyCode k) { return s.held[static_cast<int>(k)]; };
    return {key, repeat, std::move(text), held(KeyCode::LeftShift) || held(KeyCode::RightShift),
            held(KeyCode::LeftControl) || held(KeyCode::RightControl)};
}

}  // namespace

// Closes the collecting period and opens a new frame. A second call with nothing fed in between
// would clear the down and up edges, the typed text and the scroll before anyone had read them.
void Input::BeginFrame() {
    EnsureInstalled();
    auto& s = S();
    s.frameDown = s.pressed;
    s.frameUp = s.released;
    // A key pressed and let go between two frames reads as down and up, not held.
    s.frameHeld = s.held;
    s.pressed.reset();
    s.released.reset();

    s.lastFrameMouse = s.frameHaveMouse ? s.frameMouse : s.mouse;
    s.frameMouse = s.mouse;
    // Needs a known position both now and in the previous frame. Otherwise a first position of
    // (500, 300) would read as a jump of that size from the origin; frameHaveMouse is therefore
    // updated only afterwards.
    s.frameMouseDelta = s.haveMouse && s.frameHaveMouse ? s.frameMouse - s.lastFrameMouse
                                                        : Vector2{};
    s.frameHaveMouse = s.haveMouse;
    s.frameScroll = s.scroll;
    s.scroll = {};
    // Swapping and then clearing passes the two buffers back and forth, so their capacity is
    // reused. References from inputString and keyEvents stay valid, but their contents change
    // here.
    s.frameTyped.swap(s.typed);
    s.typed.clear();
    s.frameEvents.swap(s.events);
    s.events.clear();
    if (s.keyboardFocus) {
        // The focused field takes Escape; it still finds it among the key events.
        constexpr int esc = static_cast<int>(KeyCode::Escape);
        s.frameDown[esc] = s.frameUp[esc] = s.frameHeld[esc] = false;
    }

    UpdateAxes(static_cast<float>(Time::unscaledDeltaTime()));
    UpdateHolds();
    UpdateTouches();
    s.framePinch = 0;
    if (s.touches.size() >= 2) {
        const Touch& a = s.touches[0];
        const Touch& b = s.touches[1];
        // Positive when the fingers move apart: a distance of 100 last frame and 120 now gives 20.
        // Last positions are rebuilt from deltaPosition, which is zero for a touch that has just
        // begun, so such frames are left out.
        if (a.phase != TouchPhase::Began && b.phase != TouchPhase::Began)
            s.framePinch = (a.position - b.position).magnitude() -
                           ((a.position - a.deltaPosition) - (b.position - b.deltaPosition)).magnitude();
    }
}

bool Input::GetKey(KeyCode key) {
    EnsureInstalled();
    return Valid(key) && S().frameHeld[static_cast<int>(key)];
}
bool Input::GetKeyDown(KeyCode key) {
    EnsureInstalled();
    return Valid(key) && S().frameDown[static_cast<int>(key)];
}
bool Input::GetKeyUp(KeyCode key) {
    EnsureInstalled();
    return Valid(key) && S().frameUp[static_cast<int>(key)];
}
bool Input::anyKey() {
    EnsureInstalled();
    return S().frameHeld.any();
}
bool Input::anyKeyDown() {
    EnsureInstalled();
    return S().frameDown.any();
}
const std::string& Input::inputString() {
    EnsureInstalled();
    return S().frameTyped;
}

const std::vector<Input::KeyEvent>& Input::keyEvents() {
    EnsureInstalled();
    return S().frameEvents;
}

void Input::SetKeyboardFocus(const void* owner) {
    EnsureInstalled();
    S().keyboardFocus = owner;
}
// Only the current owner can clear the focus. If one field has already handed it to another, the
// first one's late call leaves the new owner in place.
void Input::ClearKeyboardFocus(const void* owner) {
    EnsureInstalled();
    if (S().keyboardFocus == owner) S().keyboardFocus = nullptr;
}
bool Input::hasKeyboardFocus() { return S().keyboardFocus != nullptr; }

float Input::pinchDelta() {
    EnsureInstalled();
    return S().framePinch;
}

bool Input::GetButton(const std::string& name) {
    EnsureInstalled();
    return Any(S().frameHeld, Button(name));
}
bool Input::GetButtonDown(const std::string& name) {
    EnsureInstalled();
    return Any(S().frameDown, Button(name));
}
bool Input::GetButtonUp(const std::string& name) {
    EnsureInstalled();
    return Any(S().frameUp, Button(name));
}

// An override replaces everything, unclamped and on mouse axes too. Otherwise a Keys axis gives
// the strongest of keyboard, controller and on-screen hold, while mouse and scroll axes use only
// their own movement. Unknown names are logged and read as 0.
float Input::GetAxis(const std::string& name) {
    EnsureInstalled();
    int i = AxisOrLog(name);
    if (i < 0) return 0;
    auto& s = S();
    if (s.overridden[i]) return s.overrideValue[i];
    return kAxes[i].kind == AxisKind::Keys
               ? LargerOf(LargerOf(s.value[i], Controller(i)), s.frameHold[i])
               : s.value[i];
}

float Input::GetAxisRaw(const std::string& name) {
    EnsureInstalled();
    int i = AxisOrLog(name);
    if (i < 0) return 0;
    auto& s = S();
    if (s.overridden[i]) return s.overrideValue[i];
    return kAxes[i].kind == AxisKind::Keys
               ? LargerOf(LargerOf(s.raw[i], Controller(i)), s.frameHold[i])
               : s.raw[i];
}

// Clears only the computed values. A key still held sets raw again at the next BeginFrame and
// value climbs from 0; controller, holds and overrides keep their effect.
void Input::ResetInputAxes() {
    EnsureInstalled();
    auto& s = S();
    s.value.fill(0);
    s.raw.fill(0);
}

// Mouse buttons are stored as keys, counted up from Mouse0, so they share the key snapshot and
// also count for anyKey.
bool Input::GetMouseButton(int button) {
    return button >= 0 && button < kMouseButtons &&
           GetKey(static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button));
}
bool Input::GetMouseButtonDown(int button) {
    return button >= 0 && button < kMouseButtons &&
           GetKeyDown(static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button));
}
bool Input::GetMouseButtonUp(int button) {
    return button >= 0 && button < kMouseButtons &&
           GetKeyUp(static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button));
}
Vector3 Input::mousePosition() {
    EnsureInstalled();
    return {S().frameMouse.x, S().frameMouse.y, 0};
}
Vector2 Input::mouseScrollDelta() {
    EnsureInstalled();
    return S().frameScroll;
}
bool Input::mousePresent() { return true; }

int Input::touchCount() {
    EnsureInstalled();
    return static_cast<int>(S().touches.size());
}
// An index out of range gives a default Touch, so a stale index does no harm beyond an empty
// result.
Touch Input::GetTouch(int index) {
    EnsureInstalled();
    auto& t = S().touches;
    if (index < 0 || index >= static_cast<int>(t.size())) return Touch{};
    return t[index];
}
bool Input::touchSupported() { return mouseAsTouch; }

Vector3 Input::acceleration() {
    EnsureInstalled();
    return S().accel;
}

void Input::SetKey(KeyCode key, bool down) {
    EnsureInstalled();
    if (!Valid(key)) return;
    auto& s = S();
    int i = static_cast<int>(key);
    // Only a change from up to down counts as a press, so repeated down reports give one
    // GetKeyDown. The edge is kept in pressed, which lets a key pressed and released between
    // frames still be seen.
    if (down && !s.held[i]) {
        s.pressed[i] = true;
        s.events.push_back(Event(key, false, {}));
    }
    if (!down && s.held[i]) s.released[i] = true;
    s.held[i] = down;
}

// Adds an event but leaves pressed alone, so text fields can react to repeats while GetKeyDown
// stays true for one frame per press.
void Input::AddKeyRepeat(KeyCode key) {
    EnsureInstalled();
    if (!Valid(key) || !S().held[static_cast<int>(key)]) return;
    S().events.push_back(Event(key, true, {}));
}

void Input::SetMouseButton(int button, bool down) {
    if (button < 0 || button >= kMouseButtons) return;
    SetKey(static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button), down);
    // The touch starts at the last fed mouse position, so SetMousePosition has to come before the
    // press. Finger 0 is the same slot that SetTouch uses for id 0.
    if (button == 0 && mouseAsTouch) FeedFinger(0, S().mouse, down);
}

void Input::SetMousePosition(Vector2 p) {
    EnsureInstalled();
    auto& s = S();
    s.mouse = p;
    s.haveMouse = true;
    if (mouseAsTouch && s.fingers[0].used && s.fingers[0].down) s.fingers[0].pos = p;
}

// Adds up until the next BeginFrame: two calls of one notch give a scroll of 2, and 0.2 on the
// scroll axis.
void Input::AddScroll(Vector2 notches) {
    EnsureInstalled();
    S().scroll = S().scroll + notches;
}

void Input::AddInputString(const std::string& utf8) {
    EnsureInstalled();
    S().typed += utf8;
    // The text also goes into the event list, which keeps its order relative to key presses such
    // as Return.
    if (!utf8.empty()) S().events.push_back(Event(KeyCode::None, false, utf8));
}

void Input::SetTouch(int fingerId, Vector2 position, bool down) {
    EnsureInstalled();
    FeedFinger(fingerId, position, down);
}

// Only marks the fingers; the next UpdateTouches reports them as Canceled and frees the slots.
// With down cleared, a later release for the same finger is ignored instead of adding a lift.
void Input::CancelTouches() {
    EnsureInstalled();
    for (auto& f : S().fingers)
        if (f.used) {
            f.cancelled = true;
            f.down = false;
        }
}

void Input::SetControllerAxis(const std::string& name, float value) {
    EnsureInstalled();
    int i = AxisOrLog(name);
    if (i < 0) return;
    S().controller[i] = std::clamp(value, -1.0f, 1.0f);
}

void Input::SetAxisOverride(const std::string& name, float value) {
    EnsureInstalled();
    int i = AxisOrLog(name);
    if (i < 0) return;
    S().overridden[i] = true;
    S().overrideValue[i] = value;
}

void Input::ClearAxisOverride(const std::string& name) {
    EnsureInstalled();
    int i = AxisIndex(name);
    if (i >= 0) S().overridden[i] = false;
}

// Sets or updates one control's value on a Keys axis; it takes effect at the next BeginFrame. The
// holder's address is its identity, so the control must call ReleaseAxis before it goes away, or
// its value stays on the axis.
void Input::HoldAxis(const std::string& name, const void* holder, float value) {
    EnsureInstalled();
    int i = AxisOrLog(name);
    if (i < 0 || !holder) return;
    if (kAxes[i].kind != AxisKind::Keys) {
        Debug::LogError("input axis " + name + " follows the mouse and cannot be held");
        return;
    }
    // A NaN would pass through clamp and spoil the axis sum, so non-finite values count as 0.
    value = std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f;
    auto& holds = S().holds;
    for (auto& h : holds)
        if (h.holder == holder && h.axis == i) {
            h.value = value;
            return;
        }
    holds.push_back({holder, i, value});
}

// Drops the holder's entries on every axis, so a control that holds two axes needs one call.
void Input::ReleaseAxis(const void* holder) {
    EnsureInstalled();
    auto& holds = S().holds;
    std::erase_if(holds, [holder](const auto& h) { return h.holder == holder; });
}

void Input::SetAcceleration(Vector3 value) {
    EnsureInstalled();
    S().accel = value;
}

// Lets go of everything held, as if each key had been released: GetKeyUp fires next frame and
// smoothed axes fall back by their gravity. Overrides, mouse position, waiting text and keyboard
// focus are kept.
void Input::ReleaseAll() {
    EnsureInstalled();
    auto& s = S();
    for (int i = 1; i < kKeyCodeCount; ++i)
        if (s.held[i]) {
            s.released[i] = true;
            s.held[i] = false;
        }
    s.controller.fill(0);
    s.holds.clear();
    CancelTouches();
}

}  // namespace engine
