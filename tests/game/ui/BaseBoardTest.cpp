/*
 * Checks how a board places its rows and sizes its scroll content. The fixture builds a list with
 * a scroll view, a content rectangle and a 100 by 50 row template; the tests then add, switch off,
 * rebuild and delete rows and compare positions. AddItem places a row as it is added, while
 * RefreshItems measures the template again and lays out the rows that are switched on.
 */
#include "game/ui/BaseBoard.h"

#include <gtest/gtest.h>

#include "engine/scene/Prefabs.h"
#include "engine/ui/Canvas.h"
#include "game/ui/BaseBoardItem.h"
#include "tests/support/EngineFixture.h"

using engine::GameObject;
using engine::RectTransform;

namespace {
// Counts its calls, so a test can tell whether deselecting reached a given row.
struct Row : BaseBoardItem {
    ENGINE_COMPONENT(Row)
    int deselected = 0;
    void DeSelectItem() override { ++deselected; }
};
}  // namespace

class BaseBoardTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        auto* view = GameObject::Create("List", canvas);
        RectTransform::Of(view)->sizeDelta = {400, 300};
        board = view->AddComponent<BaseBoard>();
        board->sliderScrollRect = view->AddComponent<engine::ScrollRect>();
        auto* content = GameObject::Create("Content", view);
        auto* crt = RectTransform::Of(content);
        crt->anchorMin = crt->anchorMax = {0.5f, 1};
        crt->sizeDelta = {0, 0};
        board->sliderBoardContent = crt;
        engine::Prefabs::Register("BoardRowT", [](GameObject& root) {
            RectTransform::Of(&root)->sizeDelta = {100, 50};
            root.AddComponent<Row>();
        });
        board->boardItem = engine::Prefabs::Get("BoardRowT");
        Step();
    }
    RectTransform* RT(GameObject* go) { return go->GetComponent<RectTransform>(); }
    BaseBoard* board = nullptr;
};

// Rows are placed by their centres: the first at -(10 + 25) = -35. The next row starts at 10 + 50
// + 5 = 65 and is 60 high, so its centre is at -95; the third starts at 130, centre -155. The
// content is 130 + 50 + 5 + 20 = 205, with a gap after the last row too.
TEST_F(BaseBoardTest, AVerticalBoardStacksRowsOfTheirOwnHeights) {
    board->overrideFirstItemPos = 10;
    board->gapSpaceSize = 5;
    board->overrideLastItemPos = 20;
    auto* tall = engine::Instantiate(board->boardItem.get());
    RT(tall)->sizeDelta.y = 60;
    std::vector<GameObject*> rows{board->AddItem(), board->AddItem(tall), board->AddItem()};
    for (auto* r : rows) ASSERT_NE(r, nullptr);
    EXPECT_FLOAT_EQ(RT(rows[0])->anchoredPosition.y, -35);
    EXPECT_FLOAT_EQ(RT(rows[1])->anchoredPosition.y, -95);
    EXPECT_FLOAT_EQ(RT(rows[2])->anchoredPosition.y, -155);
    EXPECT_FLOAT_EQ(board->sliderBoardContent->sizeDelta.y, 205);
    EXPECT_EQ(RT(rows[0])->anchorMin, (engine::Vector2{0.5f, 1}));
    EXPECT_EQ(rows[0]->transform().parent(), &board->sliderBoardContent->transform());
    board->SetScrollType();
    EXPECT_TRUE(board->sliderScrollRect->vertical);
    EXPECT_FALSE(board->sliderScrollRect->horizontal);
}

TEST_F(BaseBoardTest, AHorizontalBoardSpacesRowsByTheTemplateAndSkipsSwitchedOffOnes) {
    board->scrollType = BaseBoard::ScrollType::horizontal;
    board->gapSpaceSize = 10;
    board->overrideLastItemPos = 7;
    std::vector<GameObject*> rows;
    for (int i = 0; i < 3; ++i) rows.push_back(board->AddItem());
    EXPECT_FLOAT_EQ(RT(rows[0])->anchoredPosition.x, 50);
    EXPECT_FLOAT_EQ(RT(rows[1])->anchoredPosition.x, 160);
    EXPECT_FLOAT_EQ(RT(rows[2])->anchoredPosition.x, 270);
    // Each row takes 100 plus a gap of 10, so three take 330, and the end space adds 7.
    EXPECT_FLOAT_EQ(board->sliderBoardContent->sizeDelta.x, 330 + 7);

    for (int i = 0; i < 2; ++i) rows.push_back(board->AddItem());
    rows[1]->SetActive(false);
    // Switching a row off moves nothing by itself; the rebuild closes its place. Four active rows
    // then take 440, and the third row moves from 270 to 160.
    board->RefreshItems();
    ASSERT_EQ(board->boardItems->size(), 5u);  // the switched-off row stays listed
    EXPECT_FLOAT_EQ(RT(rows[2])->anchoredPosition.x, 160);
    EXPECT_FLOAT_EQ(RT(rows[4])->anchoredPosition.x, 380);
    EXPECT_FLOAT_EQ(board->sliderBoardContent->sizeDelta.x, 440 + 7);

    // Deselecting reaches the switched-off row as well.
    board->DeSelectAllItems();
    EXPECT_EQ(rows[1]->GetComponent<Row>()->deselected, 1);

    // Deleting: the switched-off row survives and is listed again.
    board->DeleteAllItems();
    ASSERT_EQ(board->boardItems->size(), 1u);
    EXPECT_EQ((*board->boardItems)[0].get(), rows[1]);
    EXPECT_FALSE(rows[0]->activeSelf() && !rows[0]->IsDestroyed());
}

TEST_F(BaseBoardTest, ARowThatCannotBeMadeIsNoneAndTheListStaysWhole) {
    board->overrideLastItemPos = 20;
    ASSERT_NE(board->AddItem(), nullptr);
    const float size = board->sliderBoardContent->sizeDelta.y;
    auto* bare = GameObject::Create("NoRect");  // a template without a rectangle
    // Counted after the bare template is made, so that only copies left by the failed adds could
    // raise the number.
    const size_t objects = engine::detail::LiveObjects().size();
    EXPECT_EQ(board->AddItem(bare), nullptr);
    EXPECT_EQ(board->AddItem(nullptr), nullptr);
    EXPECT_FLOAT_EQ(board->sliderBoardContent->sizeDelta.y, size);  // end space kept
    EXPECT_EQ(board->boardItems->size(), 1u);
    // Gives destruction that waits for the end of the frame time to finish before counting.
    Step();
    EXPECT_EQ(engine::detail::LiveObjects().size(), objects);  // no stray copy left behind

    // The template is measured once; a later change is seen by the next rebuild.
    RT(board->boardItem.get())->sizeDelta = {100, 80};
    GameObject* second = board->AddItem();
    EXPECT_FLOAT_EQ(board->contentHeight, 50);
    board->RefreshItems();
    EXPECT_FLOAT_EQ(board->contentHeight, 80);
    EXPECT_NE(second, nullptr);
    // Deleting an empty content does nothing, not even a rebuild.
    board->DeleteAllItems();
    // An odd size serves as a marker: a rebuild would overwrite it.
    board->sliderBoardContent->sizeDelta = {3, 3};
    board->DeleteAllItems();
    EXPECT_EQ(board->sliderBoardContent->sizeDelta, (engine::Vector2{3, 3}));
}
