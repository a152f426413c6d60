/*
 * Places UI rectangles under a 1280 by 720 canvas and compares the corners they report with
 * numbers worked out by hand. The fixture builds a fresh canvas before each test, and Child hangs
 * a rectangle under it, or under another rectangle, with the given anchors, offset, size and
 * pivot. The tests step no frames: they set fields and read the result at once, so corners, scale
 * factor and label size have to follow the fields without waiting for an update.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

class RectTransformTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The expected corners below come from this screen size, so changing it means working them
        // out again.
        engine::Screen::width = 1280;
        engine::Screen::height = 720;
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<engine::Canvas>();
    }
    RectTransform* Child(GameObject* parent, Vector2 min, Vector2 max, Vector2 pos, Vector2 size,
                         Vector2 pivot = {0.5f, 0.5f}) {
        auto* go = GameObject::Create("e", parent);
        auto* rt = go->AddComponent<RectTransform>();
        rt->anchorMin = min;
        rt->anchorMax = max;
        rt->anchoredPosition = pos;
        rt->sizeDelta = size;
        rt->pivot = pivot;
        return rt;
    }
    GameObject* canvas = nullptr;
};

TEST_F(RectTransformTest, AnchorsPivotAndSizeGiveTheWorldCorners) {
    struct Case {
        Vector2 min, max, pos, size, pivot;
        float x0, y0, x1, y1;
    };
    const Case cases[] = {
        // centred 100x50 box
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {0.5f, 0.5f}, 590, 335, 690, 385},
        // top-left corner, pivot top-left, 10 in and 20 down
        {{0, 1}, {0, 1}, {10, -20}, {200, 100}, {0, 1}, 10, 600, 210, 700},
        // stretched across with 40 margins left and right, 60 high at the bottom
        {{0, 0}, {1, 0}, {0, 30}, {-80, 60}, {0.5f, 0.5f}, 40, 0, 1240, 60},
        // full stretch
        {{0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f}, 0, 0, 1280, 720},
    };
    // Second case, traced: the anchor (0, 1) is the point (0, 720), the offset moves it to (10,
    // 700), and a top-left pivot puts the 200x100 box at 10..210 by 600..700. Third case: the
    // width is 1280 - 80 = 1200 centred on 640, so 40..1240.
    for (const auto& c : cases) {
        RectTransform* rt = Child(canvas, c.min, c.max, c.pos, c.size, c.pivot);
        // Index 0 is the lower left corner, 1 the upper left and 2 the upper right.
        auto k = rt->GetWorldCorners();
        EXPECT_FLOAT_EQ(k[0].x, c.x0);
        EXPECT_FLOAT_EQ(k[0].y, c.y0);
        EXPECT_FLOAT_EQ(k[2].x, c.x1);
        EXPECT_FLOAT_EQ(k[2].y, c.y1);
        EXPECT_FLOAT_EQ(k[1].x, c.x0);  // upper left
        EXPECT_FLOAT_EQ(k[1].y, c.y1);
    }
}

TEST_F(RectTransformTest, NestedElementsAndScaleAndLocalPositionAgree) {
    RectTransform* panel = Child(canvas, {0, 0}, {0, 0}, {100, 100}, {400, 200}, {0, 0});
    RectTransform* inner = Child(panel->gameObject(), {1, 1}, {1, 1}, {-10, -10}, {50, 50}, {1, 1});
    auto k = inner->GetWorldCorners();
    // The panel spans 100..500 by 100..300, so its upper right corner less 10 each way gives (490,
    // 290).
    EXPECT_FLOAT_EQ(k[2].x, 490);
    EXPECT_FLOAT_EQ(k[2].y, 290);
    panel->transform().localScale = {2, 2, 1};
    k = inner->GetWorldCorners();
    // The panel scales about its pivot, which stays at 100. Inside it the inner box spans
    // 340..390, so its edges land at 780 and 880.
    EXPECT_FLOAT_EQ(k[2].x, 100 + 2 * 390);
    EXPECT_FLOAT_EQ(k[0].x, 100 + 2 * 340);
    // Moving through the local position changes the anchored position by the same amount.
    inner->setLocalPosition(inner->localPosition() + Vector2{5, 0});
    EXPECT_FLOAT_EQ(inner->anchoredPosition.x, -5);
    Vector2 back = inner->WorldToLocal(inner->LocalToWorld({3, 4}));
    EXPECT_NEAR(back.x, 3, 1e-4);
    EXPECT_NEAR(back.y, 4, 1e-4);
}

TEST_F(RectTransformTest, CanvasScalerMatchesWidthOrHeight) {
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    scaler->referenceResolution = {640, 480};
    scaler->matchWidthOrHeight = 0;
    // Width alone decides at 0: 1280 / 640 = 2. Height alone decides at 1: 720 / 480 = 1.5.
    EXPECT_FLOAT_EQ(canvas->GetComponent<engine::Canvas>()->scaleFactor(), 2.0f);
    scaler->matchWidthOrHeight = 1;
    EXPECT_FLOAT_EQ(canvas->GetComponent<engine::Canvas>()->scaleFactor(), 1.5f);
    // The canvas's own rectangle is the screen in layout units.
    EXPECT_FLOAT_EQ(canvas->GetComponent<RectTransform>()->rect().width, 1280 / 1.5f);
    RectTransform* box = Child(canvas, {0, 0}, {0, 0}, {0, 0}, {100, 100}, {0, 0});
    EXPECT_FLOAT_EQ(box->GetWorldCorners()[2].x, 150);
}

TEST_F(RectTransformTest, LabelsMeasureAgainstTheirRectangle) {
    RectTransform* rt = Child(canvas, {0, 0}, {0.5f, 0}, {0, 0}, {0, 40});
    auto* label = rt->gameObject()->AddComponent<engine::Text>();
    // The anchors cover half of 1280 and sizeDelta.x adds nothing, hence 640.
    EXPECT_FLOAT_EQ(label->RectSize().x, 640);
    EXPECT_FLOAT_EQ(label->RectSize().y, 40);
    // This label was given no RectTransform here, so its own rectSize has to answer.
    auto* loose = GameObject::Create("loose")->AddComponent<engine::Text>();
    loose->rectSize = {77, 9};
    EXPECT_FLOAT_EQ(loose->RectSize().x, 77);
}
