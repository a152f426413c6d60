#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GameContext.h"
#include "game/net/NetResponse.h"
#include "game/social/ClubEventLeaderBoardItem.h"
#include "game/ui/PersianText.h"

class EventBase;
class ClubApplyPanel;

// A board of the event screens: its rows (made from a row template), the player's own row
// and its wait panel.
struct ClubEventBoard {
    engine::Ref<engine::GameObject> content, waitPanel;
    std::string rowTemplate;
    engine::Ref<ClubEventLeaderBoardItem> myRecord;
    std::vector<engine::Ref<ClubEventLeaderBoardItem>> rows;
    static constexpr int kMaxRows = 8;
    static constexpr float kRowHeight = 50;

    void Clear();
    // Fills the board from a reply ("NONE", or rows "#" own part); the rows shown.
    int Fill(const std::string& body, ClubEventLeaderBoardItem::ItemType type);
};

// The club event's detail screen in the club hub: its terms, count-down and plays, the board of
// the player's club members and the board of clubs, a club's members on demand, and the start
// of a race (paid once the free plays are used).
class ClubEventDetailPanel : public engine::Behaviour {
    ENGINE_COMPONENT(ClubEventDetailPanel)
public:
    static engine::Ref<ClubEventDetailPanel>& instance() {
        return GameContext::Current().Instance<ClubEventDetailPanel>();
    }
    // Set by the hub after a club-event race, and while a club's members are shown.
    struct State {
        bool reloadData = false;
        bool isInShowState = false;
    };
    static State& state() { return GameContext::Current().State<State>(); }

    engine::Ref<EventBase> activeEvent;
    engine::Ref<PersianText> txtEventDescription, txtRequiredCar;
    engine::Ref<engine::Text> txtRemainTime, txtPlayNumber, txtEventPrize;
    engine::Ref<engine::GameObject> imgSilverPrize, imgGoldPrize;
    engine::Ref<engine::Button> btnStartEvent;
    ClubEventBoard localBoard, globalBoard, clubBoard;
    engine::Ref<engine::GameObject> clubBoardPanel, imgClubMedal;
    engine::Ref<engine::Image> imgClubLogo;
    engine::Ref<PersianText> txtClubName, txtClubType;
    engine::Ref<engine::Text> txtUserNumber, txtMinLevel, txtClubRank, txtClubScore;
    std::string selectedClubId;
    bool inited = false;
    bool lockClick = false;

    static constexpr float kRetryWaits[] = {1, 2, 4};

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;

    void InitEvent(EventBase* run);
    void SetMenu();
    void btnStartEvent_Click();
    void StartRaceHandler();
    void ShowClubUsersRecord(const std::string& clubId, const std::string& row, int rank, const std::string& score);
    void HideClubUserRecord();
    void btnShowOtherClubInfo_Click();

    // The coin a further play is paid in ("silver", "gold" or "key" in any letter case); none
    // for a word the wallet cannot pay.
    static std::optional<std::string> PlayCoin(const std::string& word);
    // The price text of a further play.
    static std::string PlayPriceText(const std::string& word, int amount);
    // The coin balance of a coin word of PlayCoin; -1 for none.
    static int Balance(const std::optional<std::string>& coin);
    // The hub's dialog with one of its bodies, and the not-enough-coins window.
    static void ShowDialog(void (*body)(ClubApplyPanel&));
    static void ShowNoCoinWindow();
    // An event's required car on its label: the car's name, or the any-car text.
    static void ShowRequiredCar(const engine::Ref<PersianText>& label, const EventBase& run);
    // Waits `wait` seconds of real time, then runs `then` (a fetch tried again).
    static engine::Routine Again(float wait, std::function<void()> then);

private:
    void FetchBoard(ClubEventBoard& board, bool global, const std::string& clubId, int tries);
    void FetchEvent(int tries);
    void CannotConnect();
    void EnableStep();
    bool started_ = false;
    int generation_ = 0;
};
