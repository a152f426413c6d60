// The race's pop-up windows and the finish board's rows as the scene layer dresses them: a
// canvas over the race, buttons that reach the window, the price on show, the countdown, and
// board rows that stand one under another and come in at once on a skip.
#include <gtest/gtest.h>

#include <climits>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/SharedMenuData.h"
#include "game/race/ContinueGameAfterCrash.h"
#include "game/race/ContinueGameAfterTimeUp.h"
#include "game/race/ContinueGameCloseHandler.h"
#include "game/race/FinishGameBoard.h"
#include "game/race/PlayerScore.h"
#include "game/race/PlayerStrikeDetection.h"
#include "game/race/RaceAnimator.h"
#include "game/scenes/RaceWindowScenes.h"
#include "tests/support/RaceFixture.h"
#include "tests/support/TestContext.h"

namespace {

// Searches inactive children too: the time-up window keeps its price button inactive while it
// offers the video, and the test must still find it. The first button with the name wins, and null
// comes back when there is none, so callers assert the result before pressing.
engine::Button* ButtonIn(engine::GameObject* root, const std::string& name) {
    for (auto* b : root->GetComponentsInChildren<engine::Button>(true))
        if (b->gameObject()->name == name) return b;
    return nullptr;
}

// Base for the window and board tests. It puts the race into endless two-way mode, on which the
// number of board rows depends.
class RaceWindowScenesTest : public RaceFixture {
protected:
    void SetUp() override {
        RaceFixture::SetUp();
        // The mode is static state, so each test sets it anew instead of relying on what ran
        // before.
        StaticValues::gameMode = StaticValues::GameMode::endless;
        StaticValues::gameModeDirection = StaticValues::GameModeDirection::twoWay;
    }
    // Puts a bare player car with the given number of strikes into the scene. Call it before
    // creating the crash window: Create() takes no car, yet the window's price follows from this
    // strike count.
    PlayerStrikeDetection* Car(int strikeNo) {
        engine::GameObject* car = engine::GameObject::Create("Car");
        car->tag = "PlayerCar";
        auto* strike = car->AddComponent<PlayerStrikeDetection>();
        strike->strikeNo = strikeNo;
        return strike;
    }
    static float BarScale(ContinueGameWindow& w) {
        engine::Transform* bar = w.timeLineAnim->transform().Find("Bar");
        // A real bar scale runs from 0 to 1, so -1 marks a bar that was not found and makes the
        // comparisons with expected scales fail.
        return bar ? bar->localScale.x : -1;
    }
};

TEST_F(RaceWindowScenesTest, TheCrashWindowIsDrawnOverTheRaceAndItsButtonsReachIt) {
    testcontext::FakePort<ContinueGameWindow::Port> continueWindow;
    PlayerStrikeDetection* strike = Car(40);
    StaticValues::goldCoinNo = 7;
    int asked = -1;
    // Records the price asked for and answers false, the payment refused, which is what sends the
    // window on to openNoCoinWindow. The callbacks are set before the window is created.
    continueWindow->applyContinueGameAfterCrash = [&](int price) {
        asked = price;
        return false;
    };
    bool noCoins = false;
    continueWindow->openNoCoinWindow = [&] { noCoins = true; };
    ContinueGameAfterCrash* w = ContinueGameAfterCrash::Create();
    engine::GameObject* root = w->gameObject();

    auto* canvas = root->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_GT(canvas->sortingOrder, 20);  // over the display and the race's menus
    // The panel's dark fill stands behind its labels.
    engine::Transform* fill = w->panelAnim->transform().Find("FillH");
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->GetSiblingIndex(), 2);
    EXPECT_LT(fill->gameObject()->GetComponent<engine::Image>()->color.r, 0.1f);
    // The price of a late strike is held at the largest whole number.
    EXPECT_EQ(w->txtNeededKey->text(), "×2147483647");
    // The description is compared through persianText, the source string, because the shown text
    // has been shaped.
    EXPECT_NE(w->txtDescription->persianText.find("2147483647"), std::string::npos);
    EXPECT_EQ(w->txtTotalOwnedKey->text(), "7");
    EXPECT_GT(engine::RectTransform::Of(w->txtNeededKey->gameObject())->rect().width, 100);

    // The countdown shows its seconds and empties its bar in real time.
    Step();
    ASSERT_NE(w->timeLineAnim->txtSeconds, nullptr);
    // The seconds are rounded up: just under 5 remaining still reads 5, and about 2.5 remaining
    // reads 3, while the bar follows the exact share, 2.5 / 5 = 0.5.
    EXPECT_EQ(w->timeLineAnim->txtSeconds->text(), "5");
    Advance(2.5);
    EXPECT_EQ(w->timeLineAnim->txtSeconds->text(), "3");
    EXPECT_NEAR(BarScale(*w), 0.5f, 0.05f);

    engine::Button* pay = ButtonIn(root, "btnContinueGame");
    engine::Button* no = ButtonIn(root, "btnNoThank");
    ASSERT_TRUE(pay && no);
    pay->Press();
    // The price sent on payment must be the same capped number as the label shows, not an
    // overflowed one.
    EXPECT_EQ(asked, INT_MAX);
    EXPECT_TRUE(noCoins);
    // Stopped for the no-coins window: the bar stands.
    const float stood = BarScale(*w);
    // A full second passes, a fifth of the countdown, so a bar still running would have moved by
    // about 0.2.
    Advance(1);
    EXPECT_FLOAT_EQ(BarScale(*w), stood);
    // The no-coins window closed: the countdown starts over, and no-thanks ends the race.
    SharedMenuData::state().topMenuName = "ContinueAfterCrash";
    // A few frames let the window notice that it is the top menu again. It then starts from the
    // full 5 seconds and not from the 3 where it stopped.
    Advance(0.1);
    EXPECT_EQ(w->timeLineAnim->txtSeconds->text(), "5");
    EXPECT_GT(BarScale(*w), 0.95f);
    no->Press();
    // Time for the refusal to reach the strike component, whose gameEnded flag is the sign that
    // the race is over.
    Advance(0.5);
    EXPECT_TRUE(strike->gameEnded);
}

TEST_F(RaceWindowScenesTest, TheTimeUpWindowShowsTheVideoOfferOrThePrice) {
    testcontext::FakePort<ContinueGameWindow::Port> continueWindow;
    testcontext::FakePort<ContinueGameAfterTimeUp::Port> timeUpWindow;
    int timeUps = 0;
    // The lambda reads timeUps by reference, so setting the variable later changes what the next
    // window sees without a new port.
    timeUpWindow->activeCareerTimeUpNo = [&] { return std::optional<int>(timeUps); };
    timeUpWindow->hasAd = [] { return true; };
    int videos = 0;
    // Answers within the press itself that the video was not watched, so the result can be checked
    // without stepping a frame.
    timeUpWindow->showNewVideo = [&](std::function<void(bool)> done) {
        ++videos;
        done(false);
    };
    int asked = -1;
    continueWindow->applyContinueGameAfterCrash = [&](int price) {
        asked = price;
        return false;
    };
    ContinueGameAfterTimeUp* first = ContinueGameAfterTimeUp::Create();
    engine::Button* video = ButtonIn(first->gameObject(), "btnContinueGameWithVideo");
    engine::Button* pay = ButtonIn(first->gameObject(), "btnContinueGame");
    ASSERT_TRUE(video && pay);
    EXPECT_TRUE(video->gameObject()->activeInHierarchy());
    // With no earlier time-up and an ad at hand, the video offer takes the place of the price.
    EXPECT_FALSE(pay->gameObject()->activeInHierarchy());
    video->Press();
    EXPECT_EQ(videos, 1);
    EXPECT_TRUE(first->started);  // not watched: the countdown runs again

    // An ad is still on offer here, so the count of two earlier time-ups alone brings the price
    // back.
    timeUps = 2;
    ContinueGameAfterTimeUp* third = ContinueGameAfterTimeUp::Create();
    // Searched again under the third window's own root, because the first window has a button of
    // the same name.
    pay = ButtonIn(third->gameObject(), "btnContinueGame");
    ASSERT_TRUE(pay);
    EXPECT_TRUE(pay->gameObject()->activeInHierarchy());
    // Two earlier time-ups make the price 4, and the same number must reach the port on payment
    // below.
    EXPECT_EQ(third->txtNeededKey->text(), "×4");
    EXPECT_NE(third->gameObject()->GetComponent<engine::Canvas>(), nullptr);
    pay->Press();
    EXPECT_EQ(asked, 4);
}

// Builds what a finish board needs and nothing more: a content area under a canvas, a score to
// read and the board itself. The tests start SetScoreItems themselves, because skipping before or
// during it is what they compare.
class FinishBoardRowsTest : public RaceWindowScenesTest {
protected:
    void SetUp() override {
        // Runs first, as it chooses the endless two-way mode that gives the board its five rows.
        RaceWindowScenesTest::SetUp();
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        engine::RectTransform::Of(canvas)->Stretch();
        canvas->AddComponent<engine::Canvas>();
        content = engine::GameObject::Create("Content", canvas);
        engine::RectTransform::Of(content)->sizeDelta = {680, 280};
        score = engine::GameObject::Create("LevelController")->AddComponent<PlayerScore>();
        // Each figure is above zero, so every row has something to show.
        score->totalDistance = 3.25f;
        score->nearMissCount = 12;
        score->nearMissScore = 1240;
        score->totalHighSpeedTime = 7.5f;
        score->totalOppositeLineTime = 4;
        board = engine::GameObject::Create("Board")->AddComponent<FinishGameBoard>();
        // The board places its rows under this object, so it is set before any test starts the
        // coroutine.
        board->content = content;
    }
    engine::Rect RowRect(size_t i) const {
        return engine::RectTransform::Of(board->items[i]->gameObject())->worldRect();
    }
    static engine::Animator* Anim(FinishGameScoreItem* item) {
        return item->gameObject()->GetComponent<engine::Animator>();
    }
    engine::GameObject* content = nullptr;
    PlayerScore* score = nullptr;
    FinishGameBoard* board = nullptr;
};

TEST_F(FinishBoardRowsTest, RowsStandOneUnderAnotherAcrossTheContent) {
    // Set before the coroutine starts, so it runs to its end inside StartCoroutine; that is why
    // finished can be asserted before any frame has passed.
    board->skipAnim = true;
    board->StartCoroutine(board->SetScoreItems(score, 0));
    ASSERT_TRUE(board->finished);
    // The rows exist already, but their animator states and places are read after a frame has run.
    Step();
    ASSERT_EQ(board->items.size(), 5u);  // endless, two-way
    const engine::Rect area = engine::RectTransform::Of(content)->worldRect();
    for (size_t i = 0; i < board->items.size(); ++i) {
        SCOPED_TRACE(i);
        FinishGameScoreItem* item = board->items[i].get();
        const engine::Rect r = RowRect(i);
        EXPECT_NEAR(r.width, area.width, 0.5f);
        // Five rows that neither overlap nor leave the content can take at most a fifth of its
        // height each, so too large a rowHeight fails in the checks that follow.
        EXPECT_NEAR(r.height, board->rowHeight, 0.5f);
        EXPECT_GE(r.yMin(), area.yMin() - 0.5f);
        EXPECT_LE(r.yMax(), area.yMax() + 0.5f);
        if (i > 0) {
            // World y grows upwards: the top of this row may not rise above the bottom of the one
            // before, with 0.01 allowed for rounding.
            EXPECT_LE(r.yMax(), RowRect(i - 1).yMin() + 0.01f);  // below the row before
        }
        // Skipped: every row stands shown at once.
        ASSERT_NE(Anim(item), nullptr);
        EXPECT_TRUE(Anim(item)->IsCurrentState("Shown"));
        EXPECT_FLOAT_EQ(item->transform().localScale.x, 1);
        EXPECT_FLOAT_EQ(item->gameObject()->GetComponent<engine::CanvasGroup>()->alpha, 1);
        // Title at the right, the coins at the left, apart from each other and inside the row.
        const engine::Rect title =
            engine::RectTransform::Of(item->txtTitle->gameObject())->worldRect();
        const engine::Rect coins =
            engine::RectTransform::Of(item->txtScore->gameObject())->worldRect();
        EXPECT_FALSE(item->txtTitle->text().empty());
        EXPECT_FALSE(item->txtScore->text().empty());
        EXPECT_LE(coins.xMax(), title.xMin());
        // The two labels have different pointer types, and a braced list in a range-for needs a
        // single one, hence the cast to the base Text.
        for (engine::Text* value :
             {static_cast<engine::Text*>(item->txtSeconds.get()), item->txtScore_Value.get()}) {
            // The middle values must fit between the coins on the left and the title on the right,
            // touching at most.
            const engine::Rect v = engine::RectTransform::Of(value->gameObject())->worldRect();
            EXPECT_LE(v.xMax(), title.xMin());
            EXPECT_GE(v.xMin(), coins.xMax());
        }
        EXPECT_GE(coins.xMin(), r.xMin());
        EXPECT_LE(title.xMax(), r.xMax());
        EXPECT_GE(title.yMin(), r.yMin());
        EXPECT_LE(title.yMax(), r.yMax());
    }
}

TEST_F(FinishBoardRowsTest, RowsComeInOneByOneUnlessSkipped) {
    board->StartCoroutine(board->SetScoreItems(score, 0));
    // Long enough for the first row to be added and too short for the second.
    Advance(0.45);
    ASSERT_EQ(board->items.size(), 1u);
    Step();
    EXPECT_TRUE(Anim(board->items[0].get())->IsCurrentState("TurnIn"));
    // An alpha below 1 shows that the row is still coming in, so the skip below interrupts a
    // running animation.
    EXPECT_LT(board->items[0]->gameObject()->GetComponent<engine::CanvasGroup>()->alpha, 1);
    // The skip button pressed now: the rest come at once and stand shown.
    board->SetSkipAnimation();
    // Four more rows arrive in 0.25 seconds, less than the wait so far for a single one, so the
    // pauses between rows must have been dropped.
    Advance(0.25);
    ASSERT_TRUE(board->finished);
    ASSERT_EQ(board->items.size(), 5u);
    Step();
    // This includes the first row, which was in the middle of TurnIn when the skip came.
    for (auto& item : board->items) EXPECT_TRUE(Anim(item.get())->IsCurrentState("Shown"));
}

// Every trigger the race's windows send has a state that answers it.
TEST_F(RaceWindowScenesTest, EveryTriggerTheWindowsSendIsAnswered) {
    // One controller with a trigger sent to it, the state that must answer and the group's alpha
    // once that state has settled: 0 for the panel that hides, 1 for the two that show.
    struct Case {
        const char* name;
        std::shared_ptr<engine::AnimatorController> controller;
        const char* trigger;
        const char* state;
        float alpha;
    };
    const Case cases[] = {
        {"finish menu", RaceWindowScenes::FinishMenuController(), "FadeIn", "FadeIn", 1},
        {"board row", RaceWindowScenes::ScoreItemController(), "SkipAnim", "Shown", 1},
        {"continue panel", engine::AnimatorController::Window(0.25f), "deactive", "Hidden", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* go = engine::GameObject::Create(c.name);
        auto* group = go->AddComponent<engine::CanvasGroup>();
        auto* a = go->AddComponent<engine::Animator>();
        a->controller = c.controller;
        // Unscaled time keeps an animation running whatever the race's time scale is.
        a->updateMode = engine::Animator::UpdateMode::UnscaledTime;
        // The animator gets a frame in its starting state before the trigger is sent.
        Step();
        RaceAnimator::Trigger(go, c.trigger);
        // Twice the 0.25 given to the panel's controller, so the transition is over when the alpha
        // is read.
        Advance(0.5);
        EXPECT_TRUE(a->IsCurrentState(c.state)) << a->currentStateName();
        EXPECT_FLOAT_EQ(group->alpha, c.alpha);
    }
}

}  // namespace
