// The flat scene's orthographic camera: one finger pans it, two pinch it about the point
// between them, a lifted finger does not make it jump, and touches on the interface leave it.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/garage/TouchCamera.h"
#include "tests/support/EngineFixture.h"

namespace {

class TouchCameraTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::GameObject* go = engine::GameObject::Create("MapCamera");
        camera = go->AddComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 10;
        touch = go->AddComponent<TouchCamera>();
        touch->zoomRange = {4, 16};
        touch->X_Range = {-100, 100};
        touch->Z_Range = {-100, 100};
        Frame();
    }
    void TearDown() override {
        for (int id = 1; id <= 2; ++id) engine::Input::SetTouch(id, {0, 0}, false);
        EngineFixture::TearDown();
    }
    // One frame of exactly one physics step.
    void Frame(int n = 1) { Step(n, 0.02); }
    void Finger(int id, engine::Vector2 at) { engine::Input::SetTouch(id, at, true); }
    // A finger lifted where it stands; it ends in the next frame.
    void Lift(int id, engine::Vector2 at) { engine::Input::SetTouch(id, at, false); }
    engine::Vector3 At() const { return camera->transform().position(); }
    float W() const { return static_cast<float>(camera->pixelWidth()); }
    float H() const { return static_cast<float>(camera->pixelHeight()); }
    engine::Ref<engine::Camera> camera;
    engine::Ref<TouchCamera> touch;
};

TEST_F(TouchCameraTest, OneFingerPansTheSceneWithIt) {
    ASSERT_GT(H(), 0);
    Finger(1, {300, 200});
    Frame();  // the first step only records where the finger is
    EXPECT_EQ(At(), (engine::Vector3{0, 0, 0}));
    Finger(1, {260, 200});
    Frame();
    // 40 pixels to the left: the camera goes right by 40 × size ÷ height × 2.
    EXPECT_NEAR(At().x, 40 * 10 / H() * 2, 1e-4);
    EXPECT_EQ(At().y, 0);
    EXPECT_NEAR(At().z, 0, 1e-4);
    // The ranges hold it.
    touch->X_Range = {-100, 0.5f};
    Finger(1, {0, 200});
    Frame();
    EXPECT_FLOAT_EQ(At().x, 0.5f);
}

TEST_F(TouchCameraTest, APinchScalesTheSizeAndKeepsThePointBetweenTheFingers) {
    struct Case {
        engine::Vector2 centre;
        float from, to;  // the fingers' spread before and after
        float size;      // the size after
    } cases[] = {
        {{W() / 2, H() / 2}, 100, 200, 5},   // apart: half the size
        {{W() / 2, H() / 2}, 200, 100, 16},  // together: twice, held by the range
        {{W() / 4, H() / 3}, 100, 125, 8},   // off the middle
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        camera->orthographicSize = 10;
        camera->transform().setPosition({0, 0, 0});
        Finger(1, {c.centre.x - c.from / 2, c.centre.y});
        Finger(2, {c.centre.x + c.from / 2, c.centre.y});
        Frame();
        const engine::Vector3 under = camera->ScreenToWorldPoint({c.centre.x, c.centre.y, 0});
        Finger(1, {c.centre.x - c.to / 2, c.centre.y});
        Finger(2, {c.centre.x + c.to / 2, c.centre.y});
        Frame();
        EXPECT_NEAR(camera->orthographicSize, c.size, 1e-4);
        const engine::Vector3 after = camera->ScreenToWorldPoint({c.centre.x, c.centre.y, 0});
        if (c.size != 16) {  // where the range cut the zoom the point moves
            EXPECT_NEAR(after.x, under.x, 1e-3);
            EXPECT_NEAR(after.y, under.y, 1e-3);
        }
        Lift(1, {c.centre.x - c.to / 2, c.centre.y});
        Lift(2, {c.centre.x + c.to / 2, c.centre.y});
        Frame(2);
    }
}

TEST_F(TouchCameraTest, LiftingOneOfTwoFingersDoesNotMakeTheCameraJump) {
    const float y = H() / 2;  // a pinch level with the middle moves the camera sideways only
    Finger(1, {200, y});
    Finger(2, {400, y});
    Frame();
    Finger(2, {420, y});
    Frame();
    const engine::Vector3 before = At();
    // The first finger goes; the second, 220 pixels away from where the first stood, is now
    // the only one: it is recorded afresh, not read as a pan from the first's place.
    Lift(1, {200, y});
    Frame(2);
    EXPECT_EQ(At(), before);
    Finger(2, {410, y});
    Frame();
    EXPECT_NEAR(At().x - before.x, 10 * camera->orthographicSize / H() * 2, 1e-3);
}

TEST_F(TouchCameraTest, TouchesOnTheInterfaceLeaveTheCamera) {
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::RectTransform::Of(canvas)->Stretch();
    engine::GameObject* button = engine::GameObject::Create("Button", canvas);
    auto* rect = engine::RectTransform::Of(button);
    rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0};
    rect->sizeDelta = {100, 100};
    button->AddComponent<engine::Image>();
    Finger(1, {50, 50});
    Frame();
    Finger(1, {20, 50});
    Frame();
    EXPECT_EQ(At(), (engine::Vector3{0, 0, 0}));
    // Nor does a pinch whose first finger is on it.
    Finger(2, {300, 200});
    Frame();
    Finger(2, {400, 200});
    Frame();
    EXPECT_EQ(At(), (engine::Vector3{0, 0, 0}));
    EXPECT_FLOAT_EQ(camera->orthographicSize, 10);
}

}  // namespace
