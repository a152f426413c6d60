/*
 * Drives the event system with pointer positions and button states, then checks which control
 * reacted. ProcessPointer takes one sample at a time, so a click is a pressed sample followed by a
 * released one, and a drag is several pressed samples in a row. Each test places controls at known
 * pixels and counts their clicks or reads their values. The fixture creates a fresh event system
 * and a canvas of order 0 for each test.
 */
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/support/EngineFixture.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

class EventSystemTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Screen::width = 1280;
        engine::Screen::height = 720;
        events = GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        canvas = MakeCanvas(0);
    }
    // Canvases of different orders let a test decide which one stands in front.
    GameObject* MakeCanvas(int order) {
        auto* c = GameObject::Create("Canvas");
        c->AddComponent<RectTransform>();
        c->AddComponent<engine::Canvas>()->sortingOrder = order;
        return c;
    }
    // A button in a rectangle given by its lower-left corner and size (pixels).
    engine::Button* MakeButton(GameObject* parent, const std::string& name, Vector2 at, Vector2 size,
                               int* clicks) {
        auto* go = GameObject::Create(name, parent);
        auto* rt = go->AddComponent<RectTransform>();
        // With anchors and pivot at zero, the anchored position is the rectangle's lower-left
        // corner measured from the parent's.
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->pivot = {0, 0};
        rt->anchoredPosition = at;
        rt->sizeDelta = size;
        go->AddComponent<engine::Image>();
        auto* b = go->AddComponent<engine::Button>();
        // The listener keeps the pointer, so the counter must outlive the last click sent to this
        // button.
        b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }
    // Press and release at the same point, without a frame in between.
    void Click(Vector2 p) {
        events->ProcessPointer(p, true);
        events->ProcessPointer(p, false);
    }
    engine::EventSystem* events = nullptr;
    GameObject* canvas = nullptr;
};

TEST_F(EventSystemTest, OnlyTheFrontMostTargetTakesTheClick) {
    int back = 0, front = 0, otherCanvas = 0;
    MakeButton(canvas, "back", {100, 100}, {200, 200}, &back);
    MakeButton(canvas, "front", {150, 150}, {50, 50}, &front);  // later in the hierarchy
    // Both buttons contain this point: back covers 100 to 300 and front 150 to 200 on each axis.
    // The point at 110 lies in back alone.
    Click({160, 160});
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 0);
    Click({110, 110});
    EXPECT_EQ(back, 1);

    // A canvas of a higher order stands in front, even though it was made first... or later.
    GameObject* top = MakeCanvas(5);
    MakeButton(top, "top", {100, 100}, {20, 20}, &otherCanvas);
    Click({105, 105});
    EXPECT_EQ(otherCanvas, 1);
    EXPECT_EQ(back, 1);
    // The order is taken into account at the next click. At -1 this canvas falls behind the one of
    // order 0, so the same point now reaches the back button.
    top->GetComponent<engine::Canvas>()->sortingOrder = -1;
    Click({105, 105});
    EXPECT_EQ(back, 2);
    EXPECT_EQ(otherCanvas, 1);
}

TEST_F(EventSystemTest, ACoverOrAGroupDecidesWhoIsReached) {
    int clicks = 0;
    engine::Button* b = MakeButton(canvas, "b", {0, 0}, {100, 100}, &clicks);
    // A plain image in front (no handler) swallows the click.
    auto* cover = GameObject::Create("cover", canvas);
    RectTransform::Of(cover)->Stretch();
    cover->AddComponent<engine::Image>();
    Click({50, 50});
    EXPECT_EQ(clicks, 0);
    // The cover stays active but no longer takes part in hit tests, so the button under it is
    // reached again.
    cover->GetComponent<engine::Image>()->raycastTarget = false;
    Click({50, 50});
    EXPECT_EQ(clicks, 1);
    // A group that lets raycasts through but switches controls off.
    auto* group = b->gameObject()->AddComponent<engine::CanvasGroup>();
    group->interactable = false;
    Click({50, 50});
    EXPECT_EQ(clicks, 1);
    group->interactable = true;
    // Now the button is interactable but the pointer passes through it, which loses the click just
    // as well.
    group->blocksRaycasts = false;
    Click({50, 50});
    EXPECT_EQ(clicks, 1);
    group->blocksRaycasts = true;
    // Release elsewhere: no click.
    events->ProcessPointer({50, 50}, true);
    // The button stays held while the pointer moves off, so the release lands where the press did
    // not begin.
    events->ProcessPointer({500, 500}, true);
    events->ProcessPointer({500, 500}, false);
    EXPECT_EQ(clicks, 1);
    b->gameObject()->SetActive(false);
    Click({50, 50});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ADragOnAListGoesToTheScrollViewAndCancelsTheRowsClick) {
    auto* view = GameObject::Create("view", canvas);
    auto* vrt = view->AddComponent<RectTransform>();
    vrt->anchorMin = vrt->anchorMax = {0, 0};
    vrt->pivot = {0, 0};
    vrt->sizeDelta = {300, 100};
    view->AddComponent<engine::Image>();
    view->AddComponent<engine::Mask>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->vertical = false;
    auto* content = GameObject::Create("content", view);
    auto* crt = content->AddComponent<RectTransform>();
    crt->anchorMin = crt->anchorMax = {0, 0};
    crt->pivot = {0, 0};
    crt->sizeDelta = {900, 100};
    scroll->content = crt;
    int clicks = 0;
    MakeButton(content, "row", {0, 0}, {100, 100}, &clicks);
    int hidden = 0;
    // The row spans x 400 to 500 while the view ends at 300, so the point at 450 is inside the
    // button but outside the mask.
    MakeButton(content, "hidden", {400, 0}, {100, 100}, &hidden);  // outside the view

    Click({450, 50});  // the view masks the row beyond its edge
    EXPECT_EQ(hidden, 0);
    events->ProcessPointer({50, 50}, true);
    // Five pixels are not yet a drag. The sample at 20 starts it, and the move from there to 0
    // shifts the content by -20; measured from the press at 50 it would be -50.
    events->ProcessPointer({45, 50}, true);  // within the drag threshold
    events->ProcessPointer({20, 50}, true);
    events->ProcessPointer({0, 50}, true);
    EXPECT_TRUE(scroll->dragging());
    EXPECT_FLOAT_EQ(crt->anchoredPosition.x, -20);  // from where the drag began
    events->ProcessPointer({0, 50}, false);
    // The row now spans -20 to 80, so the pointer was released over it; the click is missing
    // because the press became a drag.
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(scroll->dragging());
    Click({50, 50});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ToggleGroupAndSliderFollowThePointer) {
    auto* groupObject = GameObject::Create("group", canvas);
    auto* group = groupObject->AddComponent<engine::ToggleGroup>();
    engine::Toggle* toggles[2];
    for (int i = 0; i < 2; ++i) {
        auto* go = GameObject::Create("t", canvas);
        auto* rt = go->AddComponent<RectTransform>();
        rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
        // The toggles cover x 0 to 50 and 100 to 150, so a click at 110 hits the second.
        rt->anchoredPosition = {static_cast<float>(i * 100), 0};
        rt->sizeDelta = {50, 50};
        go->AddComponent<engine::Image>();
        toggles[i] = go->AddComponent<engine::Toggle>();
        toggles[i]->group = group;
    }
    toggles[0]->setIsOn(true);
    // Turning one toggle on makes the group turn the other off.
    Click({110, 10});
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_FALSE(toggles[0]->isOn());
    Click({110, 10});  // the one that is on stays on
    EXPECT_TRUE(toggles[1]->isOn());

    auto* sg = GameObject::Create("slider", canvas);
    auto* srt = sg->AddComponent<RectTransform>();
    srt->anchorMin = srt->anchorMax = srt->pivot = {0, 0};
    srt->anchoredPosition = {0, 200};
    srt->sizeDelta = {200, 20};
    sg->AddComponent<engine::Image>();
    auto* slider = sg->AddComponent<engine::Slider>();
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    float seen = -1;
    slider->onValueChanged.AddListener([&](float v) { seen = v; });
    events->ProcessPointer({50, 210}, true);
    // The point is a quarter of the way along the 200 pixels, which gives 2.5 of 10; the half goes
    // up to 3.
    EXPECT_FLOAT_EQ(slider->value(), 3);  // 2.5, to a whole number
    // Still held, the pointer goes past the right end at 200, and the value stops at the maximum.
    events->ProcessPointer({300, 210}, true);
    events->ProcessPointer({300, 210}, false);
    EXPECT_FLOAT_EQ(slider->value(), 10);
    EXPECT_FLOAT_EQ(seen, 10);
}
