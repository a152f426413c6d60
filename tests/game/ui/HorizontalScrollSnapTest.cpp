/*
 * Builds a picker from scroll, canvas and event objects and checks how it places its pages, glides
 * to one and snaps after a drag. Page positions are container x values: a page is reached when the
 * container's local x equals its position. Drags go in as mouse input and reach the picker through
 * an event trigger. StartingScreen counts from 1, while SetTarget and selectedIndex count from 0.
 */
#include "game/ui/HorizontalScrollSnap.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "tests/support/EngineFixture.h"

using engine::GameObject;
using engine::RectTransform;

// A picker of `pages` pages of 200 in a view one page wide, in the middle of the screen.
class HorizontalScrollSnapTest : public EngineFixture {
protected:
    void Build(int pages, int startingScreen) {
        // Fixing the screen size makes (640, 360) the picker's centre, which is where the drags
        // press.
        engine::Screen::width = 1280;
        engine::Screen::height = 720;
        events = GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        auto* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        auto* view = GameObject::Create("Picker", canvas);
        RectTransform::Of(view)->sizeDelta = {200, 100};
        view->AddComponent<engine::Image>();
        scroll = view->AddComponent<engine::ScrollRect>();
        scroll->vertical = false;
        auto* content = GameObject::Create("Items", view);
        container = RectTransform::Of(content);
        container->sizeDelta = {200.0f * pages, 100};
        scroll->content = container;
        snap = view->AddComponent<HorizontalScrollSnap>();
        snap->ScreensContainer = container;
        snap->Screens = pages;
        snap->StartingScreen = startingScreen;
        auto* trigger = view->AddComponent<engine::EventTrigger>();
        trigger->drag.AddListener([this](engine::PointerEventData&) { snap->OnDrag(); });
        trigger->endDrag.AddListener([this](engine::PointerEventData&) { snap->DragEnd(); });
        // Called last, because the start routine works from the container, page count and start
        // page set above.
        snap->StartExecute();
    }
    float X() const { return container->localPosition().x; }

    engine::EventSystem* events = nullptr;
    engine::ScrollRect* scroll = nullptr;
    RectTransform* container = nullptr;
    HorizontalScrollSnap* snap = nullptr;
};

TEST_F(HorizontalScrollSnapTest, PagesSpreadFromTheLeftAndTheStartPageIsGlidedTo) {
    Build(5, 2);
    snap->SetTarget(4);  // during the start routine's wait: ignored
    Advance(0.15);
    ASSERT_TRUE(snap->inited);
    ASSERT_EQ(snap->_positions->size(), 5u);
    // Five pages of 200 put the first at (5 - 1) / 2 × 200 = 400 and each further page 200 lower.
    const float want[] = {400, 200, 0, -200, -400};
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ((*snap->_positions)[i].x, want[i]);
    EXPECT_EQ(snap->selectedIndex, 1);
    Advance(3);
    EXPECT_FLOAT_EQ(X(), 200);
    EXPECT_FALSE(snap->_lerp);

    snap->SetTarget(5);  // one past the last page
    EXPECT_EQ(snap->selectedIndex, 1);
    // 100 lies 100 away from both 200 (index 1) and 0 (index 2).
    EXPECT_EQ(snap->FindClosestFrom({100, 0, 0}).x, 200);  // equal distances: the lower index
    EXPECT_EQ(snap->selectedIndex, 1);
    snap->SetTarget(4);
    Advance(3);
    EXPECT_FLOAT_EQ(X(), -400);
}

TEST_F(HorizontalScrollSnapTest, ADragWithInertiaSnapsToTheNearestPage) {
    Build(5, 3);
    Advance(3);
    ASSERT_FLOAT_EQ(X(), 0);
    // Drag the mouse left 150 pixels at 600 pixels a second and let go.
    using engine::Input;
    engine::Vector2 at{640, 360};
    Input::SetMousePosition(at);
    Input::SetMouseButton(0, true);
    Step();
    for (int i = 0; i < 15; ++i) {
        at.x -= 10;
        Input::SetMousePosition(at);
        Step();
    }
    EXPECT_NEAR(X(), -140, 0.01);  // the drag began 10 pixels in
    Input::SetMouseButton(0, false);
    Step();
    // From about -140 the page at -200 is 60 away and the page at 0 is 140 away, so index 3 wins.
    EXPECT_EQ(snap->selectedIndex, 3);
    EXPECT_LT(scroll->velocity.x, -300);  // it glides on...
    Advance(6);
    EXPECT_NEAR(X(), -200, 0.001);  // ...and settles on the page
    EXPECT_FLOAT_EQ(scroll->velocity.x, 0);

    // Within 0.5 s after code chose a page, a drag neither stops the glide nor snaps.
    snap->SetTarget(0);
    Input::SetMousePosition({640, 360});
    Input::SetMouseButton(0, true);
    Step();
    // A move of 40 pixels is enough to begin a drag, as the one above began after 10.
    Input::SetMousePosition({600, 360});
    Step();
    Input::SetMouseButton(0, false);
    Step();
    EXPECT_EQ(snap->selectedIndex, 0);
    EXPECT_TRUE(snap->_lerp);
}

TEST_F(HorizontalScrollSnapTest, APickerOfOnePageStandsAtTheStart) {
    // Content and view are both 200 wide, which leaves nothing to scroll; dividing zero by that
    // length, or by pages - 1, would give NaN.
    Build(1, 1);
    Advance(0.2);
    ASSERT_TRUE(snap->inited);
    EXPECT_FLOAT_EQ((*snap->_positions)[0].x, 0);
    EXPECT_FALSE(std::isnan(scroll->horizontalNormalizedPosition()));
    EXPECT_FALSE(std::isnan(X()));
    Advance(1);
    EXPECT_FLOAT_EQ(X(), 0);
}

TEST_F(HorizontalScrollSnapTest, AStartPageOutsideThePagesLeavesThePickerIdle) {
    // Start pages run from 1 to 3 here. With 4 the picker stays uninitialised, so the end of a
    // drag must not start a glide.
    Build(3, 4);
    Advance(0.5);
    EXPECT_FALSE(snap->inited);
    snap->DragEnd();
    EXPECT_FALSE(snap->_lerp);
}
