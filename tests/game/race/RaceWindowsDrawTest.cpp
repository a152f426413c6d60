// The continue window after a strike and the finish board drawn in a window under the
// (virtual) display, over a running race: the panel in its colour, the title, price and
// countdown inked, and every row of the board inked in its own rectangle.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "game/race/ContinueGameAfterCrash.h"
#include "game/race/ContinueGameCloseHandler.h"
#include "game/race/FinishGameBoard.h"
#include "tests/support/RaceWindowFixture.h"

namespace {

class RaceWindowsDrawTest : public RaceWindowFixture {
protected:
    FinishGameBoard* Board() {
        engine::GameObject* b = engine::GameObject::Find("FinishGameMenu/FinishGameBoard");
        return b ? b->GetComponent<FinishGameBoard>() : nullptr;
    }
};

bool White(engine::Color32 p) { return p.r > 200 && p.g > 200 && p.b > 200; }
bool Gold(engine::Color32 p) { return p.r > 200 && p.g > 150 && p.b < 120; }
// The menus' dark panel (and the plates and buttons on it).
bool Panel(engine::Color32 p) { return p.r < 60 && p.g < 65 && p.b < 95; }

TEST_F(RaceWindowsDrawTest, TheContinueWindowAndTheFinishBoardAreDrawn) {
    StartRace(Mode::endless, Direction::twoWay);
    Run(3);
    ContinueGameAfterCrash* w = ContinueGameAfterCrash::Create();
    Run(0.5);  // the panel has opened
    auto shot = Frame();
    ASSERT_TRUE(shot);
    engine::GameObject* panel = w->panelAnim.get();
    auto [dark, all] = Count(*shot, panel, &Panel);
    EXPECT_GT(all, 15000) << "the continue panel lies off the screen";
    EXPECT_GT(dark, all * 2 / 3) << "the continue panel is not drawn in its colour";

    if (!engine::Font::Default()) GTEST_SKIP() << "no interface font installed";
    engine::Transform* title = panel->transform().Find("txtTitle");
    ASSERT_TRUE(title);
    for (auto [go, ink, what] :
         {std::tuple{title->gameObject(), &White, "title"},
          {w->txtDescription->gameObject(), &White, "description"},
          {w->txtNeededKey->gameObject(), &Gold, "price"},
          {w->timeLineAnim->txtSeconds->gameObject(), &White, "countdown"}}) {
        auto [hits, box] = Count(*shot, go, ink);
        EXPECT_GT(hits, 8) << "the " << what << " is not drawn";
        EXPECT_LT(hits, box / 2) << "the " << what << " is a filled box, not text";
    }

    // No thanks: the race ends on the finish menu, whose board fills its rows.
    engine::Transform* no = panel->transform().Find("btnNoThank");
    ASSERT_TRUE(no);
    no->gameObject()->GetComponent<engine::Button>()->Press();
    Run(4);
    FinishGameBoard* board = Board();
    ASSERT_NE(board, nullptr);
    Run(4);
    ASSERT_TRUE(board->finished);
    ASSERT_GE(board->items.size(), 4u);
    // The board paid: the menu answered its "FadeIn" and stands wholly shown.
    engine::GameObject* menu = board->finishGameMenuAnim.get();
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->GetComponent<engine::Animator>()->IsCurrentState("FadeIn"));
    EXPECT_FLOAT_EQ(menu->GetComponent<engine::CanvasGroup>()->alpha, 1);
    shot = Frame();
    auto [boardDark, boardAll] = Count(*shot, board->gameObject(), &Panel);
    EXPECT_GT(boardDark, boardAll / 2) << "the board's panel is not drawn in its colour";
    for (size_t i = 0; i < board->items.size(); ++i) {
        FinishGameScoreItem& row = *board->items[i];
        SCOPED_TRACE(row.txtTitle->persianText);
        auto [rowDark, rowAll] = Count(*shot, row.gameObject(), &Panel);
        EXPECT_GT(rowAll, 2500) << "row " << i << " lies off the screen";
        EXPECT_GT(rowDark, rowAll / 3) << "row " << i << " has no plate";
        for (engine::Text* label :
             {static_cast<engine::Text*>(row.txtTitle.get()), row.txtScore.get()}) {
            auto [hits, box] = Count(*shot, label->gameObject(), &White);
            EXPECT_GT(hits, 8) << "row " << i << " \"" << label->text() << "\" is not drawn";
            EXPECT_LT(hits, box / 2);
        }
    }
}

}  // namespace
