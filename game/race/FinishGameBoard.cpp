/*
 * Works out what a finished run earns, shows it row by row and then pays it. Compute turns the
 * score into an Outcome and pays nothing; SetScoreItems takes that result, adds the rows, sums the
 * silver coins in totalCash and only afterwards stores coins and experience. The waits run in real
 * time, so the game's time scale does not hold them up. Setting skipAnim midway drops the waits
 * still to come, not the rows or the payment.
 */
#include "game/race/FinishGameBoard.h"

#include <cmath>
#include <limits>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "game/core/SharedMenuData.h"
#include "game/race/PlayerScore.h"
#include "game/race/RaceAnimator.h"
#include "game/race/RaceText.h"

using Mode = StaticValues::GameMode;
using ItemType = FinishGameScoreItem::ItemType;

namespace {

constexpr int kFailed = 1;

bool Completed(int state) { return state == 2 || state == 3; }

std::string Seconds(float t) {
    return (t == 0 ? std::string("0") : RaceText::Slashed(RaceText::Fixed(t, 2))) + " ثانیه";
}

}  // namespace

// Scales local copies of the factors and leaves the fields alone. SetScoreItems raises the fields
// afterwards, so Compute has to run before that, or the mode's raise counts twice.
FinishGameBoard::Outcome FinishGameBoard::Compute(const PlayerScore& s, float lastMaxScore) {
    Outcome o;
    const Mode mode = StaticValues::gameMode;
    float dist = distanceFactor, nm = nearMissFactor, hs = highSpeedFactor, opp = oppositeLineTimeFactor;
    if (mode == Mode::endless || mode == Mode::dailyBonus) {
        hs *= 1.2f;
        dist *= 1.5f;
        nm *= 2;
        opp *= 1.5f;
    }
    // Without the hook or an active stage this stays empty; a career run then gets no prize row
    // and is measured against the caller's best.
    const std::optional<StageResult> stage =
        (mode == Mode::career || mode == Mode::dailyBonus) && port().activeStage
            ? port().activeStage()
            : std::nullopt;
    const float inf = std::numeric_limits<float>::infinity();
    if (mode == Mode::career && stage) {
        if (stage->careerState != kFailed) {
            lastMaxScore = stage->highScore;
            int b = 0;
            // Gold coins come only with the bonus finish, and only if the bonus was not taken
            // before.
            if (!stage->bonusGotten && stage->careerState == 3) b = stage->keyPrize;
            o.rows.push_back({"جایزه برد", std::to_string(b), RaceText::N0(stage->coinPrize),
                              stage->coinPrize, ItemType::CareerPrize, false});
            // Experience needs a stage not completed before: an earlier best state of 2 or 3
            // brings none, while the coin prize is still paid.
            if (stage->lastCareerState == 0 || stage->lastCareerState == kFailed) o.xpPrize = stage->xpPrize;
            o.goldPrize = b;
        } else {
            // No score is above infinity, so a failed stage cannot set a record; the daily race
            // uses the same means.
            lastMaxScore = inf;
            o.stageFailed = true;
            o.rows.push_back({"جایزه برد", "0", "0", 0, ItemType::CareerPrize, false});
        }
    } else if (mode == Mode::dailyBonus) {
        lastMaxScore = inf;
        const std::optional<DailyPrize> prize =
            port().dailyBonusPrize ? port().dailyBonusPrize() : std::nullopt;
        if (stage && stage->careerState == kFailed) {
            o.stageFailed = true;
            o.rows.push_back({"جایزه برد", "", "0", 0,
                              prize && prize->isKey ? ItemType::DailyBonus_Key : ItemType::DailyBonus_Coin,
                              false});
        } else if (prize && prize->isKey) {
            // Gold goes through goldPrize, so the row shows the amount but adds 0 to the silver
            // total.
            o.goldPrize = prize->amount;
            o.rows.push_back({"جایزه برد", "", RaceText::N0(prize->amount), 0, ItemType::DailyBonus_Key, false});
            if (stage) o.xpPrize = stage->xpPrize;
        } else if (prize) {
            o.rows.push_back({"جایزه برد", "", RaceText::N0(prize->amount), prize->amount,
                              ItemType::DailyBonus_Coin, false});
            if (stage) o.xpPrize = stage->xpPrize;
        }
    }
    auto row = [&](const std::string& title, const std::string& value, int c, bool noMode = false) {
        o.rows.push_back({title, value, RaceText::N0(c), c, ItemType::normal, noMode});
    };
    // The cast drops the fraction. With the default factor 2.5 km give 250 coins, and 375 in
    // endless mode, where the factor is 150.
    row("مسافت", RaceText::Slashed(RaceText::Fixed(s.totalDistance, 2)) + " کیلومتر",
        static_cast<int>(s.totalDistance * dist));
    row("حرکت مویی", std::to_string(s.nearMissCount), static_cast<int>(s.nearMissCount * nm));
    // Rounded up, unlike the other rows: a near-miss score of 1230 times 0.02 is 24.6 and pays 25.
    if (mode == Mode::endless)
        row("امتیاز حرکت مویی", RaceText::N0(static_cast<long long>(s.nearMissScore)),
            static_cast<int>(std::ceil(s.nearMissScore * nearMissScoreFactor)), true);
    row("سرعت غیر مجاز", Seconds(s.totalHighSpeedTime), static_cast<int>(s.totalHighSpeedTime * hs));
    if (StaticValues::gameModeDirection == StaticValues::GameModeDirection::twoWay)
        row("حرکت در مسیر مخالف", Seconds(s.totalOppositeLineTime),
            static_cast<int>(s.totalOppositeLineTime * opp));

    for (const Row& r : o.rows) o.totalCash += r.cash;
    o.lastMaxScore = lastMaxScore;
    o.newRecord = s.score > lastMaxScore;
    // A completed stage's coin prize is left out of the tenth that becomes experience. With
    // xpPrize 20, a total of 1500 and a prize of 500, the gain is 20 + 1000 / 10 = 120.
    const int p = stage && Completed(stage->careerState) ? stage->coinPrize : 0;
    o.xpGained = o.xpPrize + (o.totalCash - p) / 10;
    return o;
}

void FinishGameBoard::AddItem(const Row& r) {
    FinishGameScoreItem* item = FinishGameScoreItem::Create(content ? content.get() : gameObject());
    // The rows stack down from the content's top, each as wide as the content.
    auto* rect = engine::RectTransform::Of(item->gameObject());
    rect->anchorMin = {0, 1};
    rect->anchorMax = {1, 1};
    rect->pivot = {0.5f, 1};
    rect->sizeDelta = {0, rowHeight};
    // items does not hold this row yet, so its size is the row's index: with the default sizes the
    // third row sits at -2 * (52 + 5) = -114.
    rect->anchoredPosition = {0, -static_cast<float>(items.size()) * (rowHeight + rowSpacing)};
    item->SetItemData(r.title, r.value, r.price, r.kind, r.noMode);
    item->SetSkipAnim(skipAnim);
    items.push_back(item);
}

engine::Routine FinishGameBoard::Pause() {
    if (skipAnim) co_return;
    co_await engine::WaitForSecondsRealtime{0.1};
    if (port().playSlide) port().playSlide();
    co_await engine::WaitForSecondsRealtime{0.1};
}

engine::Routine FinishGameBoard::SetScoreItems(engine::Ref<PlayerScore> score, float lastMaxScore) {
    if (!score) co_return;
    const Mode mode = StaticValues::gameMode;
    const Outcome o = Compute(*score, lastMaxScore);
    if (mode == Mode::endless || mode == Mode::dailyBonus) {
        highSpeedFactor *= 1.2f;
        distanceFactor *= 1.5f;
        nearMissFactor *= 2;
        oppositeLineTimeFactor *= 1.5f;
    }
    if (!skipAnim) co_await engine::WaitForSecondsRealtime{0.4};
    if (mode == Mode::career && port().activeStage && port().activeStage() &&
        port().progressionEvent)
        port().progressionEvent(o.stageFailed ? "fail" : "complete",
                                std::to_string(StaticValues::careerNumber));
    if (o.goldPrize > 0 && extraObject && (mode == Mode::career || mode == Mode::dailyBonus)) {
        extraObject->SetActive(true);
        if (txtKeyBonus) txtKeyBonus->setText(std::to_string(o.goldPrize));
    }
    for (const Row& r : o.rows) {
        cash = r.cash;
        AddItem(r);
        totalCash += cash;
        if (!skipAnim) co_await Pause();
        if (txtTotalCash) txtTotalCash->setText(RaceText::N0(totalCash));
    }
    if (o.newRecord) {
        if (!skipAnim) co_await engine::WaitForSecondsRealtime{0.2};
        RaceAnimator::Trigger(newRecordAnim.get(), "active");
        if (!skipAnim) {
            co_await engine::WaitForSecondsRealtime{0.1};
            if (port().playSlide) port().playSlide();
        } else {
            RaceAnimator::Trigger(newRecordAnim.get(), "skipAnim");
        }
    }
    if (o.stageFailed) {
        RaceAnimator::Trigger(missionFailedAnim.get(), "active");
        if (!skipAnim) {
            co_await engine::WaitForSecondsRealtime{0.1};
            if (port().playSlide) port().playSlide();
        }
    }
    if (mode == Mode::career && !o.stageFailed && port().checkForNextTutorial) port().checkForNextTutorial();
    // The setters take a new balance, so the gain is added here: 1000 coins and a run of 375 are
    // stored as 1375. Both share one step, so if the silver setter throws, the gold one is not
    // called.
    Store("the coins", [&] {
        if (port().setSilverCoinNumber) port().setSilverCoinNumber(StaticValues::silverCoinNo + totalCash, false);
        if (port().setGoldCoinNumber) port().setGoldCoinNumber(StaticValues::goldCoinNo + o.goldPrize, false);
    });
    bool levelUp = false;
    // levelUp stays false when this step throws and save catches it, so no level-up window opens.
    Store("the experience", [&] { levelUp = StaticValues::IncreaseXpNumber(o.xpGained); });
    if (levelUp) {
        SharedMenuData::state().previousMenuName = "FinishGameMenu";
        if (port().openLevelUpWindow) levelUpWindowObject = port().openLevelUpWindow();
    }
    // Started apart and not awaited, so the menu can fade in while the notice still waits for
    // other windows.
    if (mode == Mode::career) StartCoroutine(UnlockNotice());
    if (port().setTopMenu) port().setTopMenu();
    RaceAnimator::Trigger(finishGameMenuAnim.get(), "FadeIn");
    if (btnSkip) btnSkip->SetActive(false);
    finished = true;
}

// Lets one frame pass, then waits until the level-up window is gone and no window is queued, so
// the notice does not compete with them. An unset queue hook counts as an empty queue.
engine::Routine FinishGameBoard::UnlockNotice() {
    co_await engine::NextFrame{};
    while (levelUpWindowObject) co_await engine::NextFrame{};
    while (port().existWindowInQueue && port().existWindowInQueue()) co_await engine::NextFrame{};
    if (port().showUnlockedItems) port().showUnlockedItems();
}

void FinishGameBoard::ApplyDoubleCoin() {
    if (port().giftWindow) port().giftWindow(500);
}
