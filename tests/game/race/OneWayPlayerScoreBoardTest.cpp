/*
 * Builds a small score board from a canvas, a scroll view and a content rectangle, clicks its add
 * button twice and checks that the content holds two rows stacked downwards and has grown to fit
 * them.
 */
#include "game/race/OneWayPlayerScoreBoard.h"

#include <gtest/gtest.h>

#include "engine/scene/Prefabs.h"
#include "engine/ui/Canvas.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::RectTransform;

class OneWayPlayerScoreBoardTest : public EngineFixture {};

// The add button lays a blank row out below the ones before it, as any board does.
TEST_F(OneWayPlayerScoreBoardTest, TheAddButtonAddsABlankRowToTheBoard) {
    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    auto* view = GameObject::Create("List", canvas);
    RectTransform::Of(view)->sizeDelta = {400, 300};
    auto* board = view->AddComponent<OneWayPlayerScoreBoard>();
    board->sliderScrollRect = view->AddComponent<engine::ScrollRect>();
    auto* content = RectTransform::Of(GameObject::Create("Content", view));
    content->anchorMin = content->anchorMax = {0.5f, 1};
    // The height starts at 0, so whatever it reaches later comes from the rows alone.
    content->sizeDelta = {0, 0};
    board->sliderBoardContent = content;
    // Registered before Get asks for it by name. The row height of 40 carries the expected figure:
    // two rows make 80.
    engine::Prefabs::Register("OneWayRowT", [](GameObject& root) { RectTransform::Of(&root)->sizeDelta = {100, 40}; });
    board->boardItem = engine::Prefabs::Get("OneWayRowT");
    Step();  // the base start step sets the board up

    board->btnAddClick();
    board->btnAddClick();
    ASSERT_EQ(content->transform().children().size(), 2u);
    EXPECT_FLOAT_EQ(content->sizeDelta.y, 80);
    auto* first = content->transform().children()[0]->gameObject()->GetComponent<RectTransform>();
    auto* second = content->transform().children()[1]->gameObject()->GetComponent<RectTransform>();
    // Here y grows upwards, so the earlier row has the larger value.
    EXPECT_GT(first->anchoredPosition.y, second->anchoredPosition.y);
}

}  // namespace
