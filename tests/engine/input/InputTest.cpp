/*
 * Feeds keys, mouse, touches, controller values and on-screen holds to Input and checks what a
 * game reads back frame by frame. Keys and holds are queued and show only once Step has run the
 * next frame, so the tests feed, step and then read. Axis overrides are the exception and act at
 * once. Down, up and movement readings last a single frame, while a held key stays until it is
 * released, focus is lost or the engine restarts.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;

class InputTest : public EngineFixture {};

TEST_F(InputTest, KeyIsDownForOneFrameHeldUntilReleasedThenUpForOneFrame) {
    Input::SetKey(KeyCode::Space, true);
    EXPECT_FALSE(Input::GetKey(KeyCode::Space)) << "fed input waits for the next frame";
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::GetButtonDown("Jump"));
    Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    Input::SetKey(KeyCode::Space, false);
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    Step();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
}

TEST_F(InputTest, APressAndReleaseBetweenFramesReadsAsDownAndUp) {
    Input::SetKey(KeyCode::Escape, true);
    Input::SetKey(KeyCode::Escape, false);
    // Both edges fall in the same frame, so a quick press is not lost even though GetKey never
    // reads true. Touches differ: they spread a quick tap over two frames.
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::GetButtonDown("Cancel"));
}

TEST_F(InputTest, HorizontalRisesAndFallsAtThreeUnitsASecondAndSnapsOnReversal) {
    Input::SetKey(KeyCode::RightArrow, true);
    // The axis moves 3 / 60 = 0.05 a frame, so ten frames give 0.5.
    Step(10);  // 1/6 s
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-4);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    // Thirty more frames would carry it to 2, so this shows that it stops at exactly 1.
    Step(30);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);
    Input::SetKey(KeyCode::RightArrow, false);
    Step(5);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.75f, 1e-4);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
    // The opposite key snaps to 0 before moving the other way.
    Input::SetKey(KeyCode::A, true);
    // Without the snap the axis would read 0.75 - 0.05 = 0.70 here.
    Step();
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.05f, 1e-4);
    Input::SetKey(KeyCode::D, true);  // both held: no target
    Step(30);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
}

TEST_F(InputTest, WasdAndArrowsDriveVerticalJumpIsImmediate) {
    Input::SetKey(KeyCode::S, true);
    Input::SetKey(KeyCode::Space, true);
    Step();
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), -1.0f);
    EXPECT_LT(Input::GetAxis("Vertical"), 0.0f);
    // Jump has no ramp: an axis that rises as Horizontal does would read 0.05 after this one
    // frame.
    EXPECT_EQ(Input::GetAxis("Jump"), 1.0f);
}

TEST_F(InputTest, ControllerAxisHasADeadZoneAndTheLargerOfKeysAndControllerWins) {
    Input::SetControllerAxis("Horizontal", 0.1f);
    Step();
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    Input::SetControllerAxis("Horizontal", -0.6f);
    Input::SetKey(KeyCode::RightArrow, true);
    Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -0.6f);  // keys only reached 0.05
    // A raw key counts in full at once, so its 1 beats the controller's 0.6 here, although the
    // smoothed 0.05 loses to it.
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    Input::ReleaseAll();
    Step();
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::RightArrow));
}

TEST_F(InputTest, OverridePinsAnAxisUntilCleared) {
    Input::SetAxisOverride("Vertical", 0.25f);
    Step();
    EXPECT_EQ(Input::GetAxis("Vertical"), 0.25f);
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 0.25f);
    // No Step follows: the axis falls back to its own value as soon as the override is gone.
    Input::ClearAxisOverride("Vertical");
    EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
}

// The display's pedals and steering buttons hold axes: from the next frame, added up per axis
// within -1..1, beside the keys (the larger wins), until let go or the window loses focus.
TEST_F(InputTest, OnScreenHoldsAddUpPerAxisShowNextFrameAndLetGo) {
    // The addresses tell the holders apart; the same address later replaces or releases its own
    // hold.
    int left = 0, right = 0, gas = 0;
    Input::HoldAxis("Horizontal", &left, -1);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f) << "a hold waits for the next frame";
    Step();
    // Unlike a key, a hold has no ramp and reaches its full value in one frame.
    EXPECT_EQ(Input::GetAxis("Horizontal"), -1.0f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);
    Input::HoldAxis("Horizontal", &right, 1);
    Input::HoldAxis("Vertical", &gas, 0.7f);
    Step();
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f) << "both steering buttons cancel out";
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.7f);
    // Holding again replaces the holder's value; the keys win where they push further.
    Input::HoldAxis("Vertical", &gas, 3);
    Input::SetKey(KeyCode::DownArrow, true);
    // The hold of 3 is cut to 1. The smoothed key is only at -0.05, so the hold wins GetAxis, but
    // the raw key is at -1 and ties with it.
    Step();
    EXPECT_EQ(Input::GetAxis("Vertical"), 1.0f) << "a hold stays within -1..1";
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), -1.0f) << "at equal reach the keys stand";
    Input::SetKey(KeyCode::DownArrow, false);
    // The right button's hold is still there, so letting go of the left one moves the sum from 0
    // to 1.
    Input::ReleaseAxis(&left);
    Step();
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);
    // An override still pins the axis over a hold.
    Input::SetAxisOverride("Horizontal", 0.25f);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.25f);
    Input::ClearAxisOverride("Horizontal");
    // Losing focus lets go of every hold; the mouse axes cannot be held.
    Input::ReleaseAll();
    Input::HoldAxis("Mouse X", &gas, 1);
    Step();
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
    EXPECT_TRUE(Logged("cannot be held"));
}

TEST_F(InputTest, UnknownAxisIsLoggedAndReadsZero) {
    EXPECT_EQ(Input::GetAxis("Steer"), 0.0f);
    EXPECT_TRUE(Logged("Steer"));
}

TEST_F(InputTest, MouseMovementAndWheelFeedTheirAxesForOneFrame) {
    Input::SetMousePosition({100, 100});
    Step();
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f) << "the first position is no movement";
    // Movement is scaled by 0.1: 30 across gives 3, 20 down gives -2, and a scroll of 2 gives 0.2.
    Input::SetMousePosition({130, 80});
    Input::AddScroll({0, 2});
    Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -2.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.2f);
    EXPECT_EQ(Input::mousePosition().x, 130.0f);
    Step();
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
    EXPECT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.0f);
}

TEST_F(InputTest, TheMouseIsFingerZeroThroughEveryPhase) {
    Input::SetMousePosition({10, 20});
    Input::SetMouseButton(0, true);
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::SetMousePosition({15, 20});
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition.x, 5.0f);
    // rawPosition keeps the place where the touch began, while deltaPosition holds this frame's
    // movement, 15 - 10 = 5.
    EXPECT_EQ(Input::GetTouch(0).rawPosition.x, 10.0f);
    Input::SetMouseButton(0, false);
    Step();
    // An ended touch is still listed for one frame, so a reader can see Ended before the count
    // drops to 0.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, AQuickTapShowsBeganThenEndedAndCancelEndsEveryFinger) {
    // Finger 1 goes down and up before the frame. Its end is put off to the following frame so
    // that Began is not skipped.
    Input::SetTouch(1, {5, 5}, true);
    Input::SetTouch(1, {5, 5}, false);
    Input::SetTouch(2, {50, 5}, true);
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    Input::CancelTouches();
    Step();
    // GetTouch takes a place in the list, not a finger id. Finger 1 has already left, so finger 2
    // now sits at place 0.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0);  // out of range: a default touch
}

TEST_F(InputTest, ADesktopHasNoAccelerationAndABootForgetsHeldKeys) {
    EXPECT_EQ(Input::acceleration(), engine::Vector3::zero());
    Input::SetKey(KeyCode::W, true);
    Step();
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    // No release is fed for W, so the restart itself must drop both the key and the axis value it
    // had built up.
    Restart();
    Step();
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
}
