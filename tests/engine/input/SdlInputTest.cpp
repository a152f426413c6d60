/*
 * Builds SDL events by hand, passes them to SdlInput::Handle and checks what Input reports after
 * the next Step, so no real keyboard, mouse, controller or touch screen has to act. Handle turns
 * SDL's units into the engine's: scancodes into key codes, stick values into -1..1, and mouse and
 * finger places into pixels counted from the bottom. Places depend on the size held in Screen, so
 * the tests set that before they handle the events.
 */
#include "engine/input/SdlInput.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "tests/support/EngineFixture.h"

using engine::Input;
using engine::KeyCode;

class SdlInputTest : public EngineFixture {
protected:
    // Only the scancode is filled in; the layout's key symbol stays 0, so a match must come from
    // the key's place on the keyboard.
    static SDL_Event Key(Uint32 type, SDL_Scancode sc, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.scancode = sc;
        e.key.repeat = repeat ? 1 : 0;
        return e;
    }
};

TEST_F(SdlInputTest, KeysGoByTheirPlaceOnTheKeyboardAndRepeatsAreNotPresses) {
    engine::SdlInput::Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_W));
    engine::SdlInput::Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE));
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    engine::SdlInput::Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_W, true));
    Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::W));
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    engine::SdlInput::Handle(focus);
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::W)) << "losing focus lets go of held keys";
}

TEST_F(SdlInputTest, TheMouseCountsFromTheBottomAndTheLeftButtonIsFingerZero) {
    engine::Screen::height = 720;
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 100;
    down.button.y = 20;
    engine::SdlInput::Handle(down);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 1;
    engine::SdlInput::Handle(wheel);
    Step();
    EXPECT_EQ(Input::mousePosition().x, 100.0f);
    // SDL counts y from the top, so 20 becomes 720 - 1 - 20 = 699.
    EXPECT_EQ(Input::mousePosition().y, 699.0f);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Began);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.1f);
}

TEST_F(SdlInputTest, AControllersStickAndTriggersMoveTheAxes) {
    SDL_Event axis{};
    axis.type = SDL_CONTROLLERAXISMOTION;
    // The right trigger, not a stick, pushes Vertical here, and its full travel gives 1.
    axis.caxis.axis = SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
    axis.caxis.value = 32767;
    engine::SdlInput::Handle(axis);
    axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
    // The 16-bit range is lopsided, -32768 to 32767, so the check below allows a small tolerance
    // around -0.5.
    axis.caxis.value = -16384;
    engine::SdlInput::Handle(axis);
    Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1.0f);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.5f, 1e-3);
    engine::SdlInput::CloseControllers();
    axis.caxis.axis = SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
    axis.caxis.value = 0;
    engine::SdlInput::Handle(axis);
    axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
    engine::SdlInput::Handle(axis);
    Step();
    EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
}

TEST_F(SdlInputTest, AHeldKeysRepeatsArePressesForTextEntryInOrderWithTheTyping) {
    engine::SdlInput::Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE));
    engine::SdlInput::Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE, true));
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The letter takes two bytes in UTF-8; snprintf keeps the copy within SDL's fixed array and
    // ends it with a NUL.
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "س");
    engine::SdlInput::Handle(text);
    engine::SdlInput::Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE, true));
    Step();
    const auto& events = Input::keyEvents();
    // Press, repeat, text and repeat stay in the order they were handled, so a text field can
    // delete and type in the right sequence.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].key, KeyCode::Backspace);
    EXPECT_FALSE(events[0].repeat);
    EXPECT_TRUE(events[1].repeat);
    EXPECT_EQ(events[2].key, KeyCode::None);
    EXPECT_EQ(events[2].text, "س");
    EXPECT_TRUE(events[3].repeat);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Backspace)) << "one key down, however many repeats";
    Step();
    EXPECT_TRUE(Input::keyEvents().empty());
}

TEST_F(SdlInputTest, TouchScreenFingersAreTouchesAndTwoOfThemPinch) {
    engine::Screen::width = 1000;
    engine::Screen::height = 500;
    auto finger = [](Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    };
    // SDL gives finger places as fractions of the window: 0.4 * 1000 = 400 and 0.5 * 500 = 250.
    engine::SdlInput::Handle(finger(SDL_FINGERDOWN, 77, 0.4f, 0.5f));
    engine::SdlInput::Handle(finger(SDL_FINGERDOWN, 91, 0.6f, 0.5f));
    // The touch screen's copy of the first finger as a mouse is not a third touch.
    SDL_Event asMouse{};
    asMouse.type = SDL_MOUSEBUTTONDOWN;
    // This id marks a mouse event that SDL made from a touch. Without it the left button would add
    // a finger of its own, and the count below would be 3.
    asMouse.button.which = SDL_TOUCH_MOUSEID;
    asMouse.button.button = SDL_BUTTON_LEFT;
    engine::SdlInput::Handle(asMouse);
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.x, 400);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.y, 250);
    EXPECT_FLOAT_EQ(Input::pinchDelta(), 0) << "nothing has moved yet";
    // Spread apart by 50 pixels each: the pinch opens by 100.
    engine::SdlInput::Handle(finger(SDL_FINGERMOTION, 77, 0.35f, 0.5f));
    engine::SdlInput::Handle(finger(SDL_FINGERMOTION, 91, 0.65f, 0.5f));
    // The fingers were 600 - 400 = 200 apart and are now 650 - 350 = 300 apart.
    Step();
    EXPECT_NEAR(Input::pinchDelta(), 100, 1e-3f);
    Step();
    EXPECT_FLOAT_EQ(Input::pinchDelta(), 0);
    engine::SdlInput::Handle(finger(SDL_FINGERUP, 77, 0.35f, 0.5f));
    engine::SdlInput::Handle(finger(SDL_FINGERUP, 91, 0.65f, 0.5f));
    // The first frame still lists both touches as ended; the second drops them.
    Step();
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
}
