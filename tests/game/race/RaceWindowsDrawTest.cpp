// The continue window after a strike and the finish board drawn in a window under the
// (virtual) display, over a running race: the panel in its colour, the title, price and
// countdown inked, and every row of the board inked in its own rectangle.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "game/race/ContinueGameAfterCrash.h"
#include "game/race/ContinueGameCloseHandler.h"
#include "game/race/FinishGameBoard.h"
#include "tests/support/GLFixture.h"
#include "tests/support/SimulatedRace.h"

namespace {

constexpr int kWidth = 960, kHeight = 540;

class RaceWindowsDrawTest : public SimulatedRace {
protected:
    void SetUp() override {
        SimulatedRace::SetUp();
        std::string whyNot;
        window = testgl::OpenWindow(kWidth, kHeight, whyNot);
        if (!window) GTEST_SKIP() << whyNot;
    }
    void TearDown() override {
        window.reset();
        SimulatedRace::TearDown();
    }
    std::shared_ptr<engine::Texture2D> Frame() {
        engine::Graphics::RenderFrame();
        return engine::ScreenCapture::CaptureScreenshotAsTexture();
    }
    // The pixels of an element's rectangle on screen that pass `ink`, and all of them.
    template <class Ink>
    static std::pair<int, int> Count(const engine::Texture2D& shot, engine::GameObject* go,
                                     Ink ink) {
        const engine::Rect r = engine::RectTransform::Of(go)->worldRect();
        int hits = 0, all = 0;
        for (int y = std::max(0, int(r.yMin())); y < std::min(kHeight, int(r.yMax())); ++y)
            for (int x = std::max(0, int(r.xMin())); x < std::min(kWidth, int(r.xMax()));
                 ++x, ++all)
                hits += ink(shot.GetPixel32(x, y)) ? 1 : 0;
        return {hits, all};
    }
    FinishGameBoard* Board() {
        engine::GameObject* b = engine::GameObject::Find("FinishGameMenu/FinishGameBoard");
        return b ? b->GetComponent<FinishGameBoard>() : nullptr;
    }
    std::unique_ptr<engine::Window> window;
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
    EXPECT_GT(all, 40000) << "the continue panel lies off the screen";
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
    shot = Frame();
    auto [boardDark, boardAll] = Count(*shot, board->gameObject(), &Panel);
    EXPECT_GT(boardDark, boardAll / 2) << "the board's panel is not drawn in its colour";
    for (size_t i = 0; i < board->items.size(); ++i) {
        FinishGameScoreItem& row = *board->items[i];
        SCOPED_TRACE(row.txtTitle->persianText);
        auto [rowDark, rowAll] = Count(*shot, row.gameObject(), &Panel);
        EXPECT_GT(rowAll, 5000) << "row " << i << " lies off the screen";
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
