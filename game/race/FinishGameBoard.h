#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/StaticValues.h"
#include "game/race/FinishGameScoreItem.h"
#include "game/data/GameContext.h"

class PlayerScore;

// The finish menu's list that turns the finished run into silver coins row by row: the stage
// or daily-race prize, distance, near misses, the near-miss score (endless), high speed and
// the opposite lane (two-way roads). It then pays through the wallet, adds experience and
// shows the new-record and stage-failed marks.
class FinishGameBoard : public engine::Behaviour {
    ENGINE_COMPONENT(FinishGameBoard)

    float distanceFactor = 100;
    float nearMissFactor = 15;
    float nearMissScoreFactor = 0.02f;
    float highSpeedFactor = 10;
    float oppositeLineTimeFactor = 10;
    bool skipAnim = false;
    int cash = 0;
    int totalCash = 0;
    float timeScale = 1;
    engine::Ref<engine::GameObject> btnSkip;
    engine::Ref<engine::Text> txtTotalCash;
    engine::Ref<engine::GameObject> newRecordAnim, missionFailedAnim, finishGameMenuAnim;
    engine::Ref<engine::GameObject> extraObject;
    engine::Ref<engine::Text> txtKeyBonus;
    engine::Ref<engine::GameObject> content;  // where the rows go
    // Each row spans the content's width and goes under the last one.
    float rowHeight = 52;
    float rowSpacing = 5;
    std::vector<engine::Ref<FinishGameScoreItem>> items;

    // Runs a step that stores something; the finish menu sets it so that a failure is told and
    // the board still ends. Unset: the step runs as it is.
    std::function<bool(const char* what, const std::function<void()>& work)> save;
    bool Store(const char* what, const std::function<void()>& work) {
        if (save) return save(what, work);
        work();
        return true;
    }

    // What the board needs of the active career stage or daily race.
    struct StageResult {
        int careerState = 0;       // 0 not completed, 1 failed, 2 completed, 3 with bonus
        int lastCareerState = 0;   // the best state before this race
        float highScore = 0;
        int coinPrize = 0;         // CareerBase.GetCoinPrize
        int keyPrize = 0;          // CareerBase.GetKeyPrize (gold coins)
        int xpPrize = 0;
        bool bonusGotten = false;  // CareerBase.isBonusGotten
    };
    struct DailyPrize {
        bool isKey = false;  // gold coins; else silver
        int amount = 0;
    };

    // One row as the board adds it.
    struct Row {
        std::string title, value, price;
        int cash = 0;  // the silver coins the row adds
        FinishGameScoreItem::ItemType kind = FinishGameScoreItem::ItemType::normal;
        bool noMode = false;
    };
    // The whole outcome of a run, before any pause or payment.
    struct Outcome {
        std::vector<Row> rows;
        int totalCash = 0;
        int goldPrize = 0;   // m
        int xpPrize = 0;     // x
        int xpGained = 0;    // what IncreaseXpNumber gets
        float lastMaxScore = 0;
        bool newRecord = false;
        bool stageFailed = false;
    };
    Outcome Compute(const PlayerScore& score, float lastMaxScore);

    engine::Routine SetScoreItems(engine::Ref<PlayerScore> score, float lastMaxScore);
    void AddItem(const Row& row);
    void ApplyDoubleCoin();
    void SetSkipAnimation() { skipAnim = true; }
    int GetTotalCash() const { return totalCash; }
    bool finished = false;
    engine::Ref<engine::GameObject> levelUpWindowObject;

private:
    engine::Routine Pause();
    engine::Routine UnlockNotice();

public:
    // What this class asks of the later layers; they install it in the game context.
    struct Port {
        // The wallet's setters (new balance, set total), bound at start-up.
        std::function<void(int, bool)> setSilverCoinNumber, setGoldCoinNumber;

        // ---- hooks ----------------------------------------------------------------------------
        std::function<std::optional<StageResult>()> activeStage;
        std::function<std::optional<DailyPrize>()> dailyBonusPrize;
        std::function<void(const std::string& status, const std::string& stage)> progressionEvent;
        std::function<void()> playSlide, checkForNextTutorial, showUnlockedItems, setTopMenu;

        // Opens the level-up window; answers the window's object.
        std::function<engine::GameObject*()> openLevelUpWindow;
        std::function<bool()> existWindowInQueue;

        // Credits the video gift of 500 through the gift window.
        std::function<void(int)> giftWindow;
    };
    static Port& port() { return GameContext::Current().Port<Port>(); }
};
