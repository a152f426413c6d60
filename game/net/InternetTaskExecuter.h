#pragma once
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/data/GameContext.h"
#include "game/net/NetRequest.h"
#include "game/net/NetResponse.h"
#include "game/net/RewardedVideoState.h"

namespace engine {
class GameObject;
}
namespace platform {
class AdsService;
}

// The one gateway to the game server: a component on an object of the first scene that lives
// for the whole run. Its start step publishes `instance`, binds `requestExecuter` and sets up
// the rewarded video. It has one method per server command; each builds the command text,
// makes one NetRequest and hands it with the caller's callback to `requestExecuter`. A
// command issued before the start step sends nothing and never calls back.
//
// Records of other screens (club headers, club events, leaderboard choices) are read by field
// name through the templates below; enumerations sent by name are turned into text with a
// `ToString(value)` function of the enumeration's own namespace (or are given as text).
class InternetTaskExecuter : public engine::Behaviour {
    ENGINE_COMPONENT(InternetTaskExecuter)
public:
    using ExecuteRequestAsync = std::function<void(NetRequest, NetCallback)>;

    static engine::Ref<InternetTaskExecuter>& instance() {
        return GameContext::Current().Instance<InternetTaskExecuter>();
    }

    // The transport's diagnostic log (set on the gateway object).
    bool showLog = false;

    void Start() override;
    void OnDestroy() override;

    // ---- start-up tasks -------------------------------------------------------------------
    void RegisterUser();
    void Get_Update_Analitics();
    void GetAnaliticsData(std::function<void(bool)> callback);
    void UpdateAnaliticsData();
    void GetNotification();
    void GetPlayerPrizes();
    void GetQuery();

    // The reply handlers of the start-up tasks.
    void RegisterUserHandler(const NetResponse<std::string>& response);
    // Applies a profile reply; true when the stored state was brought in line.
    bool ApplyProfile(const NetResponse<std::string>& response);
    void NotificationHandler(const NetResponse<std::string>& response);
    void PrizeHandler(const NetResponse<std::string>& response);
    void QueryHandler(const NetResponse<std::string>& response);
    engine::Routine OfferRoutine();
    // Registers again after the retry delay (a malformed registration reply).
    engine::Routine RegisterAgainRoutine();
    // Seconds of game time between registration tries.
    static constexpr float kRegisterRetryDelay = 60;

    // ---- commands of the main channel -----------------------------------------------------
    void RegisterNewUser(NetCallback callback);
    void UpdateRecords();
    void UpdateRecords(NetCallback callback);
    void GetAnaliticData(NetCallback callback);
    void UpdateAnaliticData(NetCallback callback);
    void GetNotification(NetCallback callback);
    void GetPlayerPrizes(NetCallback callback);
    void GetQuery(NetCallback callback);
    void GetPackInfo(NetCallback callback);
    void GetTimeToNextGift(NetCallback callback);
    void GiftRecieved(NetCallback callback);
    template <class RecordType, class RecordPeriod>
    void GetTopRecores(RecordType recordType, RecordPeriod recordPeriod, NetCallback callback) {
        Main("GetTopRecores," + UserId() + "," + Name(recordType) + "," + Name(recordPeriod), 10, 0.1f,
             std::move(callback));
    }
    void IsPlayerFromIran(NetCallback callback);
    void CreateReagentRequest(NetCallback callback);
    void CheckReagent(const std::string& userStringId, NetCallback callback);

    // ---- commands of the clubs channel ----------------------------------------------------
    void ClubLogin(NetCallback callback);
    template <class ClubHeaderData>
    void CreateClub(const ClubHeaderData& data, NetCallback callback) {
        Club("CreateClub," + UserId() + "," + Valid(data.clubName) + "," + Valid(data.clubDescription) + "," +
                 Int(data.clubLogoId) + "," + Int(data.minLevel) + "," + Int(data.clubState),
             std::move(callback));
    }
    template <class ClubHeaderData>
    void EditClub(const ClubHeaderData& data, NetCallback callback) {
        Club("EditClub," + Text(data.clubId) + "," + Valid(data.clubName) + "," + Valid(data.clubDescription) +
                 "," + Int(data.clubLogoId) + "," + Int(data.minLevel) + "," + Int(data.clubState),
             std::move(callback));
    }
    void SearchClub(const std::string& clubName, NetCallback callback);
    void GetRandomClubs(NetCallback callback);
    void GetClubInfo(const std::string& clubId, NetCallback callback);
    void GetFavoriteClubDetails(const std::string& clubIdes, NetCallback callback);
    void ConfirmClubUser(const std::string& clubId, const std::string& userId, NetCallback callback);
    void AddUserToClub(const std::string& clubId, const std::string& userId, NetCallback callback);
    void DeleteUserFromClub(const std::string& clubId, const std::string& userId, int status,
                            NetCallback callback);
    void GetClubUserProfile(const std::string& userId, NetCallback callback);
    void GetSystemMessage(NetCallback callback);
    void GetCurrentEvent(NetCallback callback);
    void UpdateEventRecord(const std::string& clubId, int eventId, float score, NetCallback callback);
    void GetClubTopRecords(const std::string& clubId, NetCallback callback);
    void GetEventTopRecords(const std::string& clubId, NetCallback callback);
    void SendPlayerEnterToEvent(int eventId, NetCallback callback);
    void GetEventPrizes(NetCallback callback);
    void EventPrizeRecieved(const std::string& prizeId, NetCallback callback);
    void GetLocalClubEvent(const std::string& clubId, NetCallback callback);
    template <class EventBase>
    void CreateLocalClubEvent(const std::string& clubId, const EventBase& eventData, NetCallback callback) {
        const std::vector<std::string> fields = {
            UserId(), clubId, Valid(eventData.serverEventName), Name(eventData.eventType),
            Single(eventData.eventTime), Int(eventData.eventDuration), Name(eventData.map),
            Name(eventData.light), Name(eventData.direction), Single(eventData.leftSideDensity),
            Single(eventData.rightSideDensity), Single(eventData.masevaSpeed),
            Single(eventData.nearMissPrizeTime), Valid(eventData.requiredCarName),
            Name(eventData.entryType), Int(eventData.entryPrice)};
        std::string text = "CreateLocalClubEvent";
        for (const auto& f : fields) text += "," + f;
        Club(text, std::move(callback));
    }
    void PlayerEnteredLocalEvent(const std::string& eventId, NetCallback callback);
    void PlayerEnteredLocalEventMatch(const std::string& eventId, NetCallback callback);
    void UpdateLocalEventRecord(const std::string& clubId, float score, int eventId, NetCallback callback);
    void GetLocalEventTopRecords(const std::string& clubId, NetCallback callback);
    void ChangeUserRole(const std::string& userId, const std::string& roleName, NetCallback callback);

    // ---- rewarded video -------------------------------------------------------------------
    bool HasAd() const { return rewardedVideoState == RewardedVideoState::videoAvailable; }
    // Plays the ready video; the callback learns whether the reward was earned. It is told
    // once, and not at all when `owner` is given and has been destroyed by then, or when a
    // later call has taken its place.
    void ShowNewVideo(std::function<void(bool)> callback, engine::Behaviour* owner = nullptr);
    RewardedVideoState rewardedVideoState = RewardedVideoState::noVideoAvailable;
    RewardedVideoState otherNetworkVideoState = RewardedVideoState::noVideoAvailable;
    RewardedVideoState thirdNetworkVideoState = RewardedVideoState::noVideoAvailable;

    // ---- the text rules shared by the commands --------------------------------------------
    // The game's one text form of a decimal (ValueText): "1.5", "0.1", "20", "1E+07".
    static std::string Single(float value);
    // Metres rounded to a whole number, without decimals.
    static std::string F0(float value);
    static std::string Valid(const std::string& text);
    static std::string UserId();

private:
    void Main(const std::string& text, int tries, float delay, NetCallback callback, bool decipher = true);
    void MainEndless(const std::string& text, float delay, NetCallback callback);
    void Club(const std::string& text, NetCallback callback);
    static void Send(NetRequest request, NetCallback callback);

    template <class T>
    static std::string Int(const T& value) {
        return std::to_string(static_cast<long long>(value));
    }
    static std::string Text(const std::string& value) { return value; }
    static std::string Text(int value) { return std::to_string(value); }
    template <class T>
    static std::string Name(const T& value) {
        if constexpr (std::is_convertible_v<T, std::string>)
            return std::string(value);
        else
            return ToString(value);
    }

    void SetUpRewardedVideo();
    void OnVideoResult(bool earned);
    engine::Routine WaitForMenuThen(void (InternetTaskExecuter::*send)());
    void SendNotification();
    void SendPlayerPrizes();

    std::shared_ptr<void> video_;  // the ads service's video object
    std::function<void(bool)> adCallBack;
    engine::Ref<engine::Behaviour> adCallBackOwner_;
    bool adCallBackHasOwner_ = false;

public:
    // What this class asks of the later layers; they install it in the game context.
    struct Port {
        // ---- the wallet, bound by the wallet at start-up --------------------------------------
        std::function<void(int, bool)> setSilverCoinNumber;
        std::function<void(int, bool)> setGoldCoinNumber;
        std::function<void(int, bool)> setKeyNumber;
        std::function<void(int)> setTotalSilverCoin;
        std::function<void(int)> setTotalGoldCoin;
        std::function<void(int)> setTotalKey;

        // ---- hooks to the windows the server's answers open -------------------------------------
        // Each does nothing until the screen it stands for connects it.
        // Queues the notice window (ResourceManager.notificationWindow) with WindowManager.
        std::function<void()> showNotificationWindow;

        // Queues the prize window (ResourceManager.prizeWindow), which pays the pending prizes.
        std::function<void()> showPrizeWindow;

        // Queues the offer window (ResourceManager.offerWindow).
        std::function<void()> showOfferWindow;

        // Creates the blocked-account window (ResourceManager.blockWindow, tagged "BlockWindow")
        // and keeps it across scene loads.
        std::function<void()> createBlockWindow;

        // Calls BlockWindow.CloseWindow on the window's object.
        std::function<void(engine::GameObject*)> closeBlockWindow;
    };
    static Port& port() { return GameContext::Current().Port<Port>(); }

    // What this class keeps for the running game; it lives in the game context, so a new
    // game starts from these values.
    struct State {
        ExecuteRequestAsync requestExecuter;
    };
    static State& state() { return GameContext::Current().State<State>(); }
};
