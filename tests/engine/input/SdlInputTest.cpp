#include "engine/input/SdlInput.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "tests/support/EngineFixture.h"

using engine::Input;
using engine::KeyCode;

class SdlInputTest : public EngineFixture {
protected:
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
    EXPECT_EQ(Input::mousePosition().y, 699.0f);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Began);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.1f);
}

TEST_F(SdlInputTest, AControllersStickAndTriggersMoveTheAxes) {
    SDL_Event axis{};
    axis.type = SDL_CONTROLLERAXISMOTION;
    axis.caxis.axis = SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
    axis.caxis.value = 32767;
    engine::SdlInput::Handle(axis);
    axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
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
