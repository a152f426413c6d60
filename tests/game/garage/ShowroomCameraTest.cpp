// The showroom cameras: the orbit camera's angle clamp, and the named views' moves, which end
// within their tolerances and give way to a later request.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/garage/CameraManager.h"
#include "game/garage/CameraRotate.h"
#include "tests/support/EngineFixture.h"

namespace {

using State = CameraRotate::CameraState;

// Builds a fresh showroom rig for each test: a camera with its orbit component, the object it
// looks at, and a manager holding the default views. The manager drives the other three, so the
// tests request a view by name and then read the result from the orbit state, the field of view
// and the look-at position. FindView hands out the manager's own entry, so a test that edits it
// changes where the next move goes.
class ShowroomCameraTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::GameObject* camGo = engine::GameObject::Create("Main Camera");
        camera = camGo->AddComponent<engine::Camera>();
        camera->fieldOfView = 45;
        lookAt = engine::GameObject::Create("LookAtObject");
        orbit = camGo->AddComponent<CameraRotate>();
        orbit->targetObject = &lookAt->transform();
        manager = engine::GameObject::Create("CameraManager")->AddComponent<CameraManager>();
        manager->cameraViews = CameraManager::DefaultViews();
        manager->SetCamera(camera.get(), orbit.get(), lookAt.get());
    }
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::GameObject> lookAt;
    engine::Ref<CameraRotate> orbit;
    engine::Ref<CameraManager> manager;
};

TEST_F(ShowroomCameraTest, ClampAngle) {
    struct Case {
        State state;
        float angle, expected;
        int direction;
    } cases[] = {
        {State::Free, -370, -10, 1}, {State::Free, 370, 10, 1},    {State::Free, 100, 80, 1},
        {State::Free, -100, -80, 1}, {State::Free, 30, 30, 1},     {State::Intrior, 80, 80, -1},
        {State::Intrior, 95, 80, -1}, {State::Intrior, -80, -80, 1}, {State::Intrior, -725, -80, 1},
    };
    // In Free, 370 comes back as 10 and the direction stays 1. In Intrior, reaching a limit also
    // turns the direction inward, even at exactly 80. For -725 the expected result is the limit:
    // taking off both whole turns would leave -5, inside the range.
    for (const Case& c : cases) {
        orbit->cameraState = c.state;
        // Intrior cases start with the opposite sign, so the check passes only if the clamp itself
        // sets the direction.
        orbit->direction = c.state == State::Intrior ? -c.direction : 1;
        EXPECT_FLOAT_EQ(orbit->ClampAngle(c.angle, -80, 80), c.expected) << c.angle;
        EXPECT_EQ(orbit->direction, c.direction) << c.angle;
    }
}

TEST_F(ShowroomCameraTest, AMoveEndsWithinItsTolerancesAndFreesTheCameraWhenTheViewSays) {
    CameraManager::CameraView* view = manager->FindView("CustomizeMenu");
    ASSERT_TRUE(view);
    // The release at the end depends on this flag, so a changed default view stops the test here.
    ASSERT_FALSE(view->keepCameraLockAfterSetPostion);
    view->fieldOfView = 30;
    manager->SetCameraPosition("CustomizeMenu", false);
    EXPECT_EQ(orbit->cameraState, State::Locked);
    // The orbit target is set by the request itself, before any frame has run.
    EXPECT_FLOAT_EQ(orbit->x, view->cameraPosition.x);
    // The bound turns a move that never ends into a failed check instead of a hang.
    for (int i = 0; i < 600 && orbit->cameraState != State::Free; ++i) Step();
    EXPECT_EQ(orbit->cameraState, State::Free);
    EXPECT_LE(std::fabs(camera->fieldOfView - 30), 0.2f);
    EXPECT_GT(std::fabs(camera->fieldOfView - 30), 0.0f) << "the last 0.2 degrees are left";
    EXPECT_LE((lookAt->transform().position() - view->lookAtPosition).magnitude(), 0.02f);
    EXPECT_FLOAT_EQ(orbit->minDistance, manager->defaultMinDistance);
}

TEST_F(ShowroomCameraTest, AMoveAlreadyThereEndsAtOnceAndASecondRequestCancelsTheFirst) {
    CameraManager::CameraView* free = manager->FindView("CustomizeMenu");
    ASSERT_TRUE(free);
    // With the field of view and look-at point already matching, the move has nothing left to
    // cover and ends inside the call, without a Step.
    free->fieldOfView = camera->fieldOfView;
    lookAt->transform().setPosition(free->lookAtPosition);
    manager->SetCameraPosition("CustomizeMenu", false);
    EXPECT_EQ(orbit->cameraState, State::Free) << "arrived on its first step";
    // A far move freeing the camera, overtaken by the main menu's locked view.
    free->fieldOfView = 20;
    manager->SetCameraPosition("CustomizeMenu", {3, 1, 3}, false);
    // Two frames leave the first move under way, so the next request really interrupts it.
    Step(2);
    manager->SetCameraPosition("MainMenu", false);
    // All 600 frames run with no early exit, giving a leftover release from the first move time to
    // show.
    for (int i = 0; i < 600; ++i) Step();
    EXPECT_EQ(manager->currentView, "MainMenu");
    EXPECT_EQ(orbit->cameraState, State::Locked) << "the first move's release must not apply";
    EXPECT_FLOAT_EQ(orbit->x, manager->FindView("MainMenu")->cameraPosition.x);
    EXPECT_LE((lookAt->transform().position() - manager->FindView("MainMenu")->lookAtPosition).magnitude(), 0.02f);
    // An unknown view only stops the moves.
    manager->SetCameraPosition("NoSuchView", false);
    // The requested name is recorded even though no view matches it.
    EXPECT_EQ(manager->currentView, "NoSuchView");
    EXPECT_EQ(orbit->cameraState, State::Locked);
}

TEST_F(ShowroomCameraTest, TheSnapshotRecordsThePoseShownNow) {
    // The snapshot has to read xDeg and yDeg, as the orbit's x is left unset here.
    orbit->xDeg = 33;
    orbit->yDeg = 7;
    orbit->currentDistance = 4.5f;
    camera->fieldOfView = 52;
    lookAt->transform().setPosition({1, 2, 3});
    manager->SetDefaultCameraPosition();
    const CameraManager::CameraView* snap = manager->FindView("CustomizeDefault");
    ASSERT_TRUE(snap);
    // A view's cameraPosition is no point in the world: it packs the two orbit angles and the
    // distance.
    EXPECT_FLOAT_EQ(snap->cameraPosition.x, 33);
    EXPECT_FLOAT_EQ(snap->cameraPosition.y, 7);
    EXPECT_FLOAT_EQ(snap->cameraPosition.z, 4.5f);
    EXPECT_FLOAT_EQ(snap->fieldOfView, 52);
    EXPECT_FLOAT_EQ(snap->lookAtPosition.y, 2);
}

}  // namespace
