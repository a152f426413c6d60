#pragma once
#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "game/net/NetResponse.h"
#include "game/ui/BaseMenu.h"

class LeaderBoardController;
class LeaderBoardItem;

// The server leaderboards of the garage (scene "LeaderBoardMenu"): six kinds of record by four
// periods. Opening it uploads the player's best records first, then the chosen board is fetched
// and shown as ranked rows with the player's own standing below.
class LeaderBoardMenu : public BaseMenu {
    ENGINE_COMPONENT(LeaderBoardMenu)
public:
    enum class RecordType {
        endlessOneWay = 0,
        endlessTwoWay = 1,
        timeTrialOneWay = 2,
        timeTrialTwoWay = 3,
        maxDistance = 4,
        maxOvertakeCombo = 5
    };
    enum class RecordPeriod { totally = 0, daily = 1, weekly = 2, monthly = 3 };
    // The names the server knows them by; the one writer of each.
    friend std::string ToString(RecordType type);
    friend std::string ToString(RecordPeriod period);

    RecordType recordType = RecordType::endlessOneWay;
    RecordPeriod recordPeriod = RecordPeriod::daily;
    std::string selectedTab;
    std::string leaderBoardResult;

    engine::Ref<engine::Animator> menuAnim;
    engine::Ref<engine::Button> btnTotally, btnDaily, btnWeekly, btnMonthly;
    engine::Ref<engine::Animator> totallyAnim, dailyAnim, weeklyAnim, monthlyAnim;
    engine::Ref<engine::Button> btnEndlees_oneWay, btnEndlees_twoWay, btnTimeTrail_oneWay,
        btnTimeTrail_twoWay, btnMaxDistance, btnMaxOvertakeCombo;
    engine::Ref<engine::Animator> endlessOneWayAnim, endlessTwoWayAnim, timeTrailOneWayAnim,
        timeTrailTwoWayAnim, maxDistanceAnim, maxOvertakeComboAnim;
    engine::Ref<LeaderBoardController> leaderBoardController;
    engine::Ref<LeaderBoardItem> playerScore;
    engine::Ref<engine::GameObject> wait;
    engine::Ref<engine::GameObject> notAvailable;

    // The most rows a board shows; the rest of a longer reply is dropped.
    static constexpr int kMaxRows = 100;
    // Presses the garage tab bar's leaderboard tab; set by the scene when the tab bar is there.
    std::function<void()> pressLeaderBoardTab;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    void btnOneWayScore_Click() { TypeClicked(RecordType::endlessOneWay, "EndlessOneWay"); }
    void btnTwoWayScore_Click() { TypeClicked(RecordType::endlessTwoWay, "EndlessTwoWay"); }
    void btnTimeTrailOneWayScore_Click() { TypeClicked(RecordType::timeTrialOneWay, "TimeTrailOneWay"); }
    void btnTimeTrailTwoWayScore_Click() { TypeClicked(RecordType::timeTrialTwoWay, "TimeTrailTwoWay"); }
    void btnMaxDistance_Click() { TypeClicked(RecordType::maxDistance, "MaxDistance"); }
    void btnMaxOvertakeCombo_Click() { TypeClicked(RecordType::maxOvertakeCombo, "MaxOvertakeCombo"); }
    void btnTotally_Click() { PeriodClicked(RecordPeriod::totally); }
    void btnDaily_Click() { PeriodClicked(RecordPeriod::daily); }
    void btnWeekly_Click() { PeriodClicked(RecordPeriod::weekly); }
    void btnMonthly_Click() { PeriodClicked(RecordPeriod::monthly); }
    void btnBack_Click();

    void CloseMenu() override { btnBack_Click(); }
    void CloseWindow();

    // Fetches the chosen board.
    void GetRecords();

private:
    void TypeClicked(RecordType type, const std::string& tab);
    void PeriodClicked(RecordPeriod period);
    void UploadRecords();
    void OnUploaded(const NetResponse<std::string>& response);
    void OnRecords(const NetResponse<std::string>& response);
    void ShowNotAvailable();
    void ShowTabs(bool shown);
    void UpdatePeriodTabs();
    engine::Routine FillRoutine();
    engine::Routine CloseRoutine();
};
