/*
 * Runs the leaderboard scene: it uploads the player's records first and asks for a board only once
 * they are accepted. Control goes from Start through UploadRecords, OnUploaded, GetRecords and
 * OnRecords to FillRoutine, and a new tab or period enters again at GetRecords. recordType and
 * recordPeriod choose the board to ask for, while selectedTab tells LateUpdate which type tab to
 * keep pressed. A failed reply or a missing gateway ends in ShowNotAvailable.
 */
#include "game/social/LeaderBoardMenu.h"

#include <exception>

#include "engine/app/Debug.h"
#include "engine/core/TextSplit.h"
#include "engine/scene/SceneManager.h"
#include "game/core/SharedMenuData.h"
#include "game/core/SceneManagerPro.h"
#include "game/core/StaticValues.h"
#include "game/economy/MenuServices.h"
#include "game/net/InternetTaskExecuter.h"
#include "game/social/LeaderBoardController.h"
#include "game/social/LeaderBoardItem.h"

std::string ToString(LeaderBoardMenu::RecordType type) {
    switch (type) {
        case LeaderBoardMenu::RecordType::endlessOneWay: return "endlessOneWay";
        case LeaderBoardMenu::RecordType::endlessTwoWay: return "endlessTwoWay";
        case LeaderBoardMenu::RecordType::timeTrialOneWay: return "timeTrialOneWay";
        case LeaderBoardMenu::RecordType::timeTrialTwoWay: return "timeTrialTwoWay";
        case LeaderBoardMenu::RecordType::maxDistance: return "maxDistance";
        case LeaderBoardMenu::RecordType::maxOvertakeCombo: return "maxOvertakeCombo";
    }
    // Reached only by a value outside the enumerators; it names the type that Start chooses.
    return "endlessOneWay";
}

std::string ToString(LeaderBoardMenu::RecordPeriod period) {
    switch (period) {
        case LeaderBoardMenu::RecordPeriod::totally: return "totally";
        case LeaderBoardMenu::RecordPeriod::daily: return "daily";
        case LeaderBoardMenu::RecordPeriod::weekly: return "weekly";
        case LeaderBoardMenu::RecordPeriod::monthly: return "monthly";
    }
    // As above, the fallback is the period that Start chooses.
    return "daily";
}

namespace {

void Show(const engine::Ref<engine::GameObject>& go, bool shown) { MenuServices::SetActive(go, shown); }

void ShowButton(const engine::Ref<engine::Button>& b, bool shown) {
    if (b) b->gameObject()->SetActive(shown);
}

// A tab that is not the chosen one goes to "Disabled"; the chosen one, once it rests there,
// is pressed again.
void KeepTab(engine::Animator* a, bool selected) {
    if (a == nullptr || a->controller == nullptr) return;
    // Repeated calls go on setting the trigger until the animator has come to rest in "Disabled".
    if (!selected && !a->IsCurrentState("Disabled")) a->SetTrigger("Disabled");
    // The transition check keeps the press from being triggered again while the animator is
    // already on its way out of "Disabled".
    if (selected && a->IsCurrentState("Disabled") && !a->IsInTransition()) a->SetTrigger("Pressed");
}

}  // namespace

void LeaderBoardMenu::Awake() { SetMenuName("LeaderBoardMenu", false); }

void LeaderBoardMenu::Start() {
    MenuServices::Trigger(menuAnim, "open");
    // These three values and the two tabs pressed below must name the same board, or the tabs
    // would show one choice and the request ask for another.
    selectedTab = "EndlessOneWay";
    recordPeriod = RecordPeriod::daily;
    recordType = RecordType::endlessOneWay;
    MenuServices::Trigger(dailyAnim, "Pressed");
    MenuServices::Trigger(endlessOneWayAnim, "Pressed");
    Show(wait, true);
    // With the tabs hidden, no press can start a second request while one is running. Only a
    // successful reply shows them again.
    ShowTabs(false);
    UploadRecords();
}

void LeaderBoardMenu::UploadRecords() {
    try {
        // Loaded before the test below, which reads the user id from StaticValues.
        StaticValues::LoadData();
        InternetTaskExecuter* net = InternetTaskExecuter::instance().get();
        // An id of "0" or an empty one means there is no player to upload records for, so the
        // board is reported as not available without a request.
        if (StaticValues::userId == "0" || StaticValues::userId.empty() || net == nullptr) {
            ShowNotAvailable();
            return;
        }
        engine::Ref<LeaderBoardMenu> self(this);
        net->UpdateRecords([self](const NetResponse<std::string>& r) {
            if (self) self->OnUploaded(r);
        });
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("leaderboard: the records upload did not start: ") + e.what());
    }
}

void LeaderBoardMenu::OnUploaded(const NetResponse<std::string>& response) {
    if (response.Successful && response.Body == "OK") {
        // The board is asked for only now, after the server has accepted the player's records.
        GetRecords();
        return;
    }
    // A failed upload, and an answer other than "OK" as well: nothing will come, so the wait
    // ends and the board says it is not available.
    if (response.Successful) engine::Debug::LogWarning("leaderboard: the records upload was not accepted");
    ShowNotAvailable();
}

void LeaderBoardMenu::ShowNotAvailable() {
    Show(wait, false);
    Show(notAvailable, true);
}

void LeaderBoardMenu::GetRecords() {
    // Needed here as well as in Start, because tab and period presses come straight to this
    // method.
    Show(wait, true);
    ShowTabs(false);
    try {
        InternetTaskExecuter* net = InternetTaskExecuter::instance().get();
        if (net == nullptr) {
            ShowNotAvailable();
            return;
        }
        engine::Ref<LeaderBoardMenu> self(this);
        net->GetTopRecores(recordType, recordPeriod, [self](const NetResponse<std::string>& r) {
            if (self) self->OnRecords(r);  // the menu may have closed meanwhile
        });
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("leaderboard: the board could not be asked for: ") + e.what());
    }
}

void LeaderBoardMenu::OnRecords(const NetResponse<std::string>& response) {
    if (!response.Successful) {
        ShowNotAvailable();
        return;
    }
    Show(wait, false);
    Show(notAvailable, false);
    ShowTabs(true);
    // Stored before the coroutine starts, as FillRoutine takes its text from this member.
    leaderBoardResult = response.Body;
    StartCoroutine(FillRoutine());
}

engine::Routine LeaderBoardMenu::FillRoutine() {
    // A copy of its own, because a later reply may replace the member while this routine waits for
    // the next frame.
    const std::string result = leaderBoardResult;
    // "NONE" is a board without rows: the list is emptied and the player's standing shows no
    // record.
    if (result == "NONE") {
        if (leaderBoardController) leaderBoardController->DeleteAllItems();
        co_await engine::NextFrame{};
        if (leaderBoardController) leaderBoardController->RefreshItems();
        if (playerScore) {
            playerScore->gameObject()->SetActive(true);
            playerScore->SetDefaultData();
        }
        co_return;
    }
    // The reply holds the rows with "*" between them, then "#" and the player's standing.
    // "7,A,900*9,B,850#4,700" gives two rows and a standing of rank 4 with 700.
    const std::vector<std::string> parts = engine::SplitText(result, '#');
    std::vector<std::string> rows = engine::SplitText(parts[0], '*');
    // Cut before the rows are built, so the list gets at most kMaxRows entries, taken from the
    // top.
    if (rows.size() > static_cast<std::size_t>(kMaxRows)) rows.resize(kMaxRows);
    if (leaderBoardController) leaderBoardController->DeleteAllItems();
    // The deleted rows get a frame to go before the list is refreshed and filled again.
    co_await engine::NextFrame{};
    if (leaderBoardController) {
        leaderBoardController->RefreshItems();
        int n = 1;
        for (const std::string& row : rows) {
            if (row.empty()) continue;
            // The rank moves on only when a row was added. If the second of three rows does not
            // read, the third is shown as number 2.
            if (leaderBoardController->AddNewItem(n, row) != nullptr) ++n;
        }
    }
    if (playerScore) {
        playerScore->gameObject()->SetActive(true);
        // A reply without the "#" part is treated as a player with no record yet.
        playerScore->SetPlayerItem(parts.size() > 1 ? parts[1] : "0,0");
    }
}

void LeaderBoardMenu::ShowTabs(bool shown) {
    for (const auto* b : {&btnTotally, &btnDaily, &btnWeekly, &btnMonthly, &btnEndlees_oneWay, &btnEndlees_twoWay,
                          &btnTimeTrail_oneWay, &btnTimeTrail_twoWay, &btnMaxDistance, &btnMaxOvertakeCombo})
        ShowButton(*b, shown);
}

// The tab name must be one of those LateUpdate compares with; otherwise no type tab would be kept
// pressed. Pressing the tab already chosen sends no request.
void LeaderBoardMenu::TypeClicked(RecordType type, const std::string& tab) {
    recordType = type;
    if (tab == selectedTab) return;
    MenuServices::PlayClick2();
    selectedTab = tab;
    GetRecords();
}

void LeaderBoardMenu::PeriodClicked(RecordPeriod period) {
    if (period == recordPeriod) return;
    recordPeriod = period;
    MenuServices::PlayClick2();
    // Called once per change, since LateUpdate looks after the type tabs only.
    UpdatePeriodTabs();
    GetRecords();
}

void LeaderBoardMenu::UpdatePeriodTabs() {
    KeepTab(totallyAnim.get(), recordPeriod == RecordPeriod::totally);
    KeepTab(dailyAnim.get(), recordPeriod == RecordPeriod::daily);
    KeepTab(weeklyAnim.get(), recordPeriod == RecordPeriod::weekly);
    KeepTab(monthlyAnim.get(), recordPeriod == RecordPeriod::monthly);
}

// Checked every frame because a chosen tab can be pressed again only after it has come to rest in
// "Disabled", which may be some frames after the click.
void LeaderBoardMenu::LateUpdate() {
    KeepTab(endlessOneWayAnim.get(), selectedTab == "EndlessOneWay");
    KeepTab(endlessTwoWayAnim.get(), selectedTab == "EndlessTwoWay");
    KeepTab(timeTrailOneWayAnim.get(), selectedTab == "TimeTrailOneWay");
    KeepTab(timeTrailTwoWayAnim.get(), selectedTab == "TimeTrailTwoWay");
    KeepTab(maxDistanceAnim.get(), selectedTab == "MaxDistance");
    KeepTab(maxOvertakeComboAnim.get(), selectedTab == "MaxOvertakeCombo");
}

void LeaderBoardMenu::btnBack_Click() {
    MenuServices::BlockClicks(0.2f);
    // The tab bar closes the menu through its leaderboard tab (CloseWindow); without a tab bar
    // the button does nothing.
    if (pressLeaderBoardTab) pressLeaderBoardTab();
}

void LeaderBoardMenu::CloseWindow() { StartCoroutine(CloseRoutine()); }

engine::Routine LeaderBoardMenu::CloseRoutine() {
    // Set before the wait, so the main menu already counts as the top one while the closing
    // animation plays.
    SharedMenuData::state().topMenuName = "MainMenu";
    MenuServices::Trigger(menuAnim, "close");
    // Gives the animation 0.15 seconds to play; unloading comes last because it takes the scene
    // away.
    co_await engine::WaitForSeconds{0.15};
    SceneManagerPro::UnloadScene("LeaderBoardMenu");
}
