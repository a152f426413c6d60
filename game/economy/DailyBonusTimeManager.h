#pragma once
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "game/data/GameContext.h"
#include "game/net/NetResponse.h"

// The daily race's clock: asks the server how long until the next race and for the prize
// figures, counts down on the device's local clock, and reports to the server that today's
// race was taken. The report is saved before and after ("m1"), so a race taken offline is
// reported at the next start of the app.
class DailyBonusTimeManager : public engine::Behaviour {
    ENGINE_COMPONENT(DailyBonusTimeManager)
public:
    using TimePoint = std::chrono::system_clock::time_point;

    enum class GiftState { GiftAvailable = 0, TimerOn = 1, SendGiftReceived = 2, GetGiftData = 3 };

    class GiftData {
    public:
        TimePoint giftTime{};
        std::chrono::seconds remainTime{0};
        int keyBasePrize = 0;
        int coinBase1 = 0;
        int coinBase2 = 0;
        int dailyIndex = 0;
        int dailyMax = 0;

        // The figures of a reply: six whole numbers joined by "," (seconds, the three bases,
        // today's index, the cycle length). None for any other text.
        static std::optional<GiftData> Parse(const std::string& body, TimePoint now);
    };

    float lastTime = 0;
    GiftState giftState = GiftState::GetGiftData;
    GiftData giftData;
    bool inited = false;
    bool isWorking = false;
    bool isVideoPlaying = false;

    // Seconds of game time before a failed request is tried again.
    static constexpr double kRetryDelay = 5.0;

    static TimePoint DeviceNow();

    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    // Today's race was taken: tell the server.
    void ApplyGift();
    // A rewarded video; once watched, the race counts as taken.
    void btnGift_Click();

private:
    engine::Routine StartRoutine();
    engine::Routine ClearWorkingLater();
    void GetGiftDataFromServer();
    void SendGiftReceivedToServer();
    void OnGiftData(const NetResponse<std::string>& response);
    void OnGiftReceived(const NetResponse<std::string>& response);

public:
    // What this class asks of the later layers; they install it in the game context.
    struct Port {
        // The device's local clock (the system clock unless a test sets one).
        std::function<TimePoint()> deviceNow;
    };
    static Port& port() { return GameContext::Current().Port<Port>(); }
};
