#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/data/GameContext.h"
#include "game/net/NetResponse.h"
#include "game/ui/BaseBoard.h"
#include "game/ui/BaseMenu.h"

class ClubApplyPanel;
class MyClubPanel;

// The club hub (scene "ClubMenu", over the garage): it logs the player in to the club server,
// keeps the list of club screens on the right with the chosen screen on the left, switches
// between them with a three-deep history for the back button, and holds the panels every club
// screen uses: the wait panels, the cannot-connect panel, the dialog panel, the short notice,
// the update and blocked notices and the unread-messages badge.
class ClubMenu : public BaseMenu {
    ENGINE_COMPONENT(ClubMenu)
public:
    // The hub's screens; each has an entry in the list and a screen under the same name.
    enum class ClubItem {
        none = 0,
        myClub = 1,
        createClub = 2,
        editClub = 3,
        favoriteClub = 4,
        searchClub = 5,
        topClubs = 6,
        clubInfo = 7,
        userProfile = 8,
        chat = 9,
        clubEvent = 10,
        clubEventDetail = 11,
        clubLocalEvent = 12,
        clubLocalEventDetail = 13,
        systemMessage = 14
    };
    static std::string ItemName(ClubItem item);
    static std::optional<ClubItem> ItemNamed(const std::string& name);

    // One screen of the hub: its entry in the list, the entry's highlight, the screen and its
    // tips panel.
    struct ClubItemPack {
        std::string itemName;
        engine::Ref<engine::GameObject> masterItem;
        engine::Ref<engine::GameObject> itemHighlight;
        engine::Ref<engine::GameObject> detailPanel;
        engine::Ref<engine::GameObject> tipsPanel;
        // Shows or hides the highlight, with `impactMasterItem` the entry (the list is laid out
        // again) and with `impactOnDetailPanel` the screen; the tips toggle goes off.
        void SetActive(bool active, bool impactMasterItem, bool impactOnDetailPanel);
    };

    // What the screens built elsewhere (events, chat, notices) give the hub; each is set by its
    // screen when it is made and may be empty (then the hub does without it).
    struct Hooks {
        std::function<void(const std::string&)> showWorkFinishedMessage;  // WorkFinishedPanel.ShowMessage
        std::function<void(bool)> eventPanelSetActive;                    // EventPanel.SetActive
        std::function<void(bool)> localEventPanelSetActive;               // LocalEventPanel.SetActive
        std::function<void(const std::string&)> checkLocalEvent;         // LocalEventPanel.CheckLocalEvent
        std::function<bool()> isComeFromTestLocalEvent;                   // LocalEventPanel.isComeFromTestLocalEvent
        std::function<engine::GameObject*()> localEventTipPanel;          // LocalEventPanel.GetTipPanel
        std::function<void()> reloadClubEventDetail;   // ClubEventDetailPanel.reloadData = true
        std::function<void()> reloadLocalEventDetail;  // LocalEventDetailPanel.reloadData = true
        std::function<bool()> clubEventDetailInShowState;  // ClubEventDetailPanel.isInShowState
        std::function<void()> hideClubUserRecord;          // ClubEventDetailPanel.HideClubUserRecord
        std::function<void()> startEventRace;              // ClubEventDetailPanel.StartRaceHandler
        std::function<void()> applyCreateLocalEvent;      // CreateLocalEventPanel.ApplyCreateLocalEvent
        std::function<void()> applyEnterToLocalEvent;     // LocalEventLoginPanel.ApplyEnterToEvent
        std::function<void()> releaseActiveEvent;         // EventManager.ReleaseActiveEvent
        // The active club event's paid extra play: its coin ("silver" or "gold") and amount.
        std::function<std::string()> extraPlayCoinType;
        std::function<int()> extraPlayCoinNo;
        std::function<void()> destroyChatCars;  // the car objects built for chat images
        // ClubMemberCarMenu.openState = ComeForViewUserCar, before a member profile opens the
        // member car viewer.
        std::function<void()> prepareMemberCarsFromProfile;
    };
    static Hooks& hooks() { return GameContext::Current().State<Hooks>(); }

    // Set by the garage return before the hub opens, cleared by the first login.
    struct Entry {
        bool comeFromClubEvent = false;
        bool comeFromLocalClubEvent = false;
    };
    static Entry& entry() { return GameContext::Current().State<Entry>(); }

    static engine::Ref<ClubMenu>& instance() { return GameContext::Current().Instance<ClubMenu>(); }

    // ---- scene objects ----------------------------------------------------------------------
    engine::Ref<engine::GameObject> clubCamera;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Toggle> toggleTips;
    engine::Ref<engine::GameObject> tipsDeactiver;
    engine::Ref<engine::GameObject> bigWaitPanel, waitPanel, cannotConnectPanel, upgradePanel, blockPanel;
    engine::Ref<MyClubPanel> myClubScript, clubInfoScript;
    engine::Ref<engine::GameObject> applyChangePanel;
    engine::Ref<ClubApplyPanel> applyChangeScript;
    engine::Ref<engine::GameObject> workFinishedPanel;
    engine::Ref<engine::GameObject> imgNotif, rightPanel;
    engine::Ref<BaseBoard> itemBoard;
    engine::Ref<engine::RectTransform> leftPanelTrans;
    std::vector<ClubItemPack> itemPack;

    // ---- state ------------------------------------------------------------------------------
    ClubItem selectedItem = ClubItem::none;
    ClubItem lastSelectedItem = ClubItem::none;
    ClubItem secondLastSelectedItem = ClubItem::none;
    bool loginFailer = false;
    bool lockClick = false;
    bool open = true;

    // A failed login is tried again after these waits (real seconds), then the cannot-connect
    // panel shows.
    static constexpr float kLoginRetryWaits[] = {1, 2, 4};
    // The most times in a row the server may ask for the statistics before a login.
    static constexpr int kMaxAnalyticRounds = 5;
    // The right panel's width: the screens' panel gives it this much room while it is open.
    static constexpr float kRightPanelWidth = 318;

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    void CloseMenu() override;

    void SetActive_WaitPanel(bool active);
    void SetActive_BigWaitPanel(bool active);
    void SetActive_CannotConnectPanel(bool deselectClubItem);
    void SetSystemMessageNotif(bool shown);
    void ShowWorkFinishedPanel(const std::string& message);
    void SetActive(bool shown);

    void SetActiveItemAfterLogin();
    void SetSelectedClubItem(ClubItem item, bool impactMasterItem, bool execRequireTask);
    ClubItemPack* GetItemPack(ClubItem item);
    void ChangeRightPanelState(bool openPanel);
    void RefreshList();

    void ShowClubInfo(const std::string& clubId);
    void ShowUserProfile(const std::string& userId);
    void ShowEventDetailPanel();
    void ShowLocalEventDetailPanel();

    void btnClubItem_Click(const std::string& itemName);
    void btnBack_Click();
    void btnOK_CannotConnect_Click();
    void Toggle_Tips_Click();
    void ToggleOff_Tips_Click();

    // Leaves the hub for the main menu (the back button at the top, the notices' decline
    // buttons); nothing without a garage or while a leave is under way.
    void LeaveHub(bool& lock);
    // The login to the club server.
    void Login();

    // Whether the notices that leave no way on but out (update, blocked) are shown.
    bool NoticeShown() const;

private:
    void OnLogin(const NetResponse<std::string>& response);
    void LoginFailed();
    engine::Routine LoginAgainRoutine(float wait);
    engine::Routine ListResetRoutine();
    void ShowPack(ClubItem item, bool entry, bool screen);

    int loginRetries_ = 0;
    int analyticRounds_ = 0;
};
