/*
 * Checks that a single walk over the canvases gives the same answers as asking each element by
 * itself. Both tests build a tree of objects under one canvas, call CanvasHierarchy::Walk to fill
 * a list of nodes, and compare those nodes with what RectTransform, Image and CanvasGroup compute
 * on their own. The fixture fixes the screen size first, since positions on the canvas depend on
 * it.
 */
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasHierarchy.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

class CanvasHierarchyTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Screen::width = 1000;
        engine::Screen::height = 600;
    }
};

// The walk places each element from its parent's place; every rectangle it gives must be the
// one the element's own RectTransform computes, whatever the anchors, pivots, scales and the
// canvas's scale factor.
TEST_F(CanvasHierarchyTest, TheWalkPlacesEveryElementWhereItsRectTransformDoes) {
    auto* root = GameObject::Create("Canvas");
    root->AddComponent<engine::Canvas>();
    RectTransform::Of(root);
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ConstantPixelSize;
    scaler->scaleFactor = 1.25f;
    struct Case {
        Vector2 anchorMin, anchorMax, pivot, position, size;
        float scale;
    };
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, -20}, {300, 200}, 1},
        {{0, 0}, {1, 1}, {0.2f, 0.7f}, {5, 5}, {-40, -30}, 0.5f},
        {{0, 1}, {1, 1}, {0.5f, 1}, {0, -15}, {0, 40}, 2},
        {{1, 0}, {1, 0}, {1, 0}, {-3, 4}, {20, 10}, 1},
    };
    GameObject* parent = root;
    // Three passes over four cases make twelve images, nested deeper with each pass so that an
    // error in a parent's place would be carried down.
    for (int depth = 0; depth < 3; ++depth)
        for (const Case& c : cases) {
            auto* go = GameObject::Create("e", parent);
            auto* rt = RectTransform::Of(go);
            rt->anchorMin = c.anchorMin;
            rt->anchorMax = c.anchorMax;
            rt->pivot = c.pivot;
            rt->anchoredPosition = c.position;
            rt->sizeDelta = c.size;
            go->transform().localScale = {c.scale, c.scale, 1};
            go->AddComponent<engine::Image>();
            // The cases are taken by reference, so the address tells which one this is. The parent
            // changes at once, so the other three cases of the same pass hang under this element
            // too.
            if (&c == &cases[0]) parent = go;  // the next depth hangs under the first case
        }
    // An object without a rectangle in between passes its parent's place on.
    auto* plain = GameObject::Create("plain", parent);
    auto* under = GameObject::Create("under", plain);
    RectTransform::Of(under)->sizeDelta = {50, 60};
    under->AddComponent<engine::Image>();

    std::vector<engine::CanvasNode> nodes;
    engine::CanvasHierarchy::Walk(nodes);
    // Twelve images from the loops and the one under the plain object; the root and the plain
    // object carry no graphic and give no node. The count must hold first, as an empty list would
    // pass the comparisons below.
    ASSERT_EQ(nodes.size(), 13u);
    for (const auto& n : nodes) {
        engine::Rect want = n.graphic->rectTransform()->worldRect();
        EXPECT_NEAR(n.rect.x, want.x, 1e-3f);
        EXPECT_NEAR(n.rect.y, want.y, 1e-3f);
        EXPECT_NEAR(n.rect.width, want.width, 1e-3f);
        EXPECT_NEAR(n.rect.height, want.height, 1e-3f);
        EXPECT_NEAR(n.scale.y, n.graphic->rectTransform()->worldScale().y, 1e-5f);
    }
}

// The walk's answers about groups are the ones the graphic, the group and the drawing give
// when asked alone.
TEST_F(CanvasHierarchyTest, GroupsSayTheSameToTheWalkAndToASingleQuestion) {
    auto* root = GameObject::Create("Canvas");
    root->AddComponent<engine::Canvas>();
    RectTransform::Of(root);
    auto* a = GameObject::Create("a", root);
    RectTransform::Of(a);
    auto* ga = a->AddComponent<engine::CanvasGroup>();
    auto* b = GameObject::Create("b", a);
    RectTransform::Of(b);
    auto* gb = b->AddComponent<engine::CanvasGroup>();
    // The image has no group of its own, so what it shows comes from the groups on b and a above
    // it.
    auto* img = GameObject::Create("img", b)->AddComponent<engine::Image>();
    RectTransform::Of(img->gameObject());
    struct Case {
        float alphaA;
        bool interactableA, blocksA;
        float alphaB;
        bool interactableB, blocksB, ignoreB;
        float alpha;
        bool interactable, blocks;
    };
    // Alphas multiply down the tree: 0.5 * 0.5 = 0.25 in the first row. In the third, b ignores
    // its parents, so 0.8 stands instead of 0.4 and the flags switched off on a no longer count.
    // The last shows that ignoring parents does not lift b's own flags.
    const Case cases[] = {
        {0.5f, true, true, 0.5f, true, true, false, 0.25f, true, true},
        {0.5f, false, false, 1, true, true, false, 0.5f, false, false},
        {0.5f, false, false, 0.8f, true, true, true, 0.8f, true, true},
        {1, true, true, 1, false, false, true, 1, false, false},
    };
    for (const Case& c : cases) {
        ga->alpha = c.alphaA;
        ga->interactable = c.interactableA;
        ga->blocksRaycasts = c.blocksA;
        gb->alpha = c.alphaB;
        gb->interactable = c.interactableB;
        gb->blocksRaycasts = c.blocksB;
        gb->ignoreParentGroups = c.ignoreB;
        std::vector<engine::CanvasNode> nodes;
        engine::CanvasHierarchy::Walk(nodes);
        ASSERT_EQ(nodes.size(), 1u);
        EXPECT_FLOAT_EQ(nodes[0].state.alpha, c.alpha);
        EXPECT_EQ(nodes[0].state.interactable, c.interactable);
        EXPECT_EQ(nodes[0].state.blocksRaycasts, c.blocks);
        EXPECT_FLOAT_EQ(img->EffectiveAlpha(), c.alpha);
        EXPECT_EQ(engine::CanvasGroup::AllowsInteraction(img->gameObject()), c.interactable);
        // The point is the middle of the 1000 by 600 screen, inside the image, so the group flags
        // alone decide the answer.
        EXPECT_EQ(img->Raycast({500, 300}), c.blocks);
    }
}
