/*
 * Runs the daily race as a state machine driven by Update: send the outstanding report, fetch the
 * figures, count down, then wait with the race available. ApplyGift starts the round again by
 * going back to the report. isWorking allows one request at a time; a failed request leaves it set
 * until ClearWorkingLater lowers it, and because the state has not changed, Update then repeats
 * the same request. Server replies come back through OnGiftData and OnGiftReceived, which move the
 * state on only when they succeed.
 */
#include "game/economy/DailyBonusTimeManager.h"

#include "engine/app/Debug.h"
#include "engine/core/Ref.h"
#include "engine/core/TextSplit.h"
#include "engine/core/Time.h"
#include "game/core/StaticValues.h"
#include "game/data/StoredKeys.h"
#include "game/data/ValueText.h"
#include "game/net/InternetTaskExecuter.h"

DailyBonusTimeManager::TimePoint DailyBonusTimeManager::DeviceNow() {
    return port().deviceNow ? port().deviceNow() : std::chrono::system_clock::now();
}

std::optional<DailyBonusTimeManager::GiftData> DailyBonusTimeManager::GiftData::Parse(
    const std::string& body, TimePoint now) {
    std::vector<std::string> f = engine::SplitText(body, ',');
    // All or nothing: a missing, extra or non-numeric field refuses the whole reply, so no
    // half-filled figures reach the countdown.
    if (f.size() != 6) return std::nullopt;
    int v[6];
    for (int i = 0; i < 6; ++i) {
        auto n = ValueText::ParseInt(f[static_cast<std::size_t>(i)]);
        if (!n) return std::nullopt;
        v[i] = *n;
    }
    GiftData d;
    // The end is kept as a point in time, so the countdown is computed from the clock and not
    // counted down step by step. A first field of 90 puts giftTime 90 seconds after now.
    d.giftTime = now + std::chrono::seconds(v[0]);
    d.remainTime = std::chrono::seconds(v[0]);
    d.keyBasePrize = v[1];
    d.coinBase1 = v[2];
    d.coinBase2 = v[3];
    d.dailyIndex = v[4];
    d.dailyMax = v[5];
    return d;
}

void DailyBonusTimeManager::Start() { StartCoroutine(StartRoutine()); }

engine::Routine DailyBonusTimeManager::StartRoutine() {
    // The saved flag below is read only after IOcompleted is set; until inited is raised, Update
    // does nothing.
    co_await engine::WaitUntil{[] { return StaticValues::IOcompleted; }};
    co_await engine::WaitForSeconds{1.0};
    // True means the last report was accepted, so the figures can be fetched at once. False means
    // a report is still owed, and it goes first.
    giftState =
        StaticValues::serverGetGiftTime ? GiftState::GetGiftData : GiftState::SendGiftReceived;
    inited = true;
}

engine::Routine DailyBonusTimeManager::ClearWorkingLater() {
    // isWorking stays true during the wait, which is what holds the next attempt back.
    co_await engine::WaitForSeconds{kRetryDelay};
    isWorking = false;
}

void DailyBonusTimeManager::Update() {
    if (!inited) return;
    switch (giftState) {
        case GiftState::GetGiftData:
            if (!isWorking) GetGiftDataFromServer();
            break;
        case GiftState::SendGiftReceived:
            if (!isWorking) SendGiftReceivedToServer();
            break;
        case GiftState::TimerOn: {
            const float now = static_cast<float>(engine::Time::time());
            if (now - lastTime > 1.0f) {
                lastTime = now;
                // The cast cuts fractions towards zero, so 0.9 seconds left counts as 0 and the
                // race opens up to a second early.
                giftData.remainTime = std::chrono::duration_cast<std::chrono::seconds>(
                    giftData.giftTime - DeviceNow());
                if (giftData.remainTime.count() <= 0) giftState = GiftState::GiftAvailable;
            }
            break;
        }
        case GiftState::GiftAvailable:
            break;
    }
}

void DailyBonusTimeManager::GetGiftDataFromServer() {
    // Raised before anything else: Update runs again next frame and would otherwise send a second
    // request while this one is under way.
    isWorking = true;
    InternetTaskExecuter* gateway = InternetTaskExecuter::instance().get();
    if (StaticValues::userId == "0" || gateway == nullptr) {
        StartCoroutine(ClearWorkingLater());
        return;
    }
    // The reply can arrive after this component is gone, so the callback tests the Ref before it
    // touches anything.
    engine::Ref<DailyBonusTimeManager> self(this);
    try {
        gateway->GetTimeToNextGift([self](const NetResponse<std::string>& r) {
            if (self) self->OnGiftData(r);
        });
    } catch (const std::exception& e) {
        engine::Debug::Log(std::string("daily race: asking for the next race failed: ") + e.what());
        StartCoroutine(ClearWorkingLater());
    }
}

void DailyBonusTimeManager::OnGiftData(const NetResponse<std::string>& response) {
    std::optional<GiftData> data;
    if (response.Successful) data = GiftData::Parse(response.Body, DeviceNow());
    // A failed request and an unreadable reply take the same path: giftData keeps its old figures
    // and the request is repeated after the delay.
    if (!data) {
        if (response.Successful)
            engine::Debug::LogWarning("daily race: the next-race reply is not six numbers");
        StartCoroutine(ClearWorkingLater());
        return;
    }
    giftData = *data;
    isWorking = false;
    // Zero or negative seconds need no special case, since a later countdown check turns them into
    // GiftAvailable.
    giftState = GiftState::TimerOn;
}

void DailyBonusTimeManager::SendGiftReceivedToServer() {
    isWorking = true;
    InternetTaskExecuter* gateway = InternetTaskExecuter::instance().get();
    if (StaticValues::userId == "0" || gateway == nullptr) {
        // No account yet: try again later rather than stay "connecting" for the session.
        StartCoroutine(ClearWorkingLater());
        return;
    }
    engine::Ref<DailyBonusTimeManager> self(this);
    try {
        gateway->GiftRecieved([self](const NetResponse<std::string>& r) {
            if (self) self->OnGiftReceived(r);
        });
    } catch (const std::exception& e) {
        // Asked again later, as the figures are: a report that could not even be sent must
        // not keep the race "connecting" for the whole session.
        engine::Debug::LogWarning(std::string("daily race: the report could not be sent: ") + e.what());
        StartCoroutine(ClearWorkingLater());
    }
}

void DailyBonusTimeManager::OnGiftReceived(const NetResponse<std::string>& response) {
    // A report the transport gave up on is sent again later; "m1" stays false meanwhile, so
    // the race is still reported at the next start if the session ends first.
    if (!response.Successful) {
        engine::Debug::LogWarning("daily race: the report failed: " + response.Message());
        StartCoroutine(ClearWorkingLater());
        return;
    }
    // The flag changes in memory and in storage together, and only once the server has accepted
    // the report; the new figures are asked for after that.
    StaticValues::serverGetGiftTime = true;
    StaticValues::UpdateData(StoredKeys::serverGetGiftTime, ValueText::FormatBool(true));
    isWorking = false;
    giftState = GiftState::GetGiftData;
}

void DailyBonusTimeManager::ApplyGift() {
    // Lowered and stored before the report is sent, so if the session ends here, the next one
    // begins in SendGiftReceived.
    StaticValues::serverGetGiftTime = false;
    StaticValues::UpdateData(StoredKeys::serverGetGiftTime, ValueText::FormatBool(false));
    giftState = GiftState::SendGiftReceived;
}

void DailyBonusTimeManager::btnGift_Click() {
    InternetTaskExecuter* gateway = InternetTaskExecuter::instance().get();
    if (gateway == nullptr) return;
    isVideoPlaying = true;
    engine::Ref<DailyBonusTimeManager> self(this);
    gateway->ShowNewVideo(
        [self](bool completed) {
            if (!self || !completed) return;
            self->isVideoPlaying = false;
            self->ApplyGift();
        },
        this);
}

void DailyBonusTimeManager::OnApplicationPause(bool paused) {
    // Only a running countdown is restarted on return to the app. Its figures are fetched again,
    // so giftTime is set anew from the server's seconds and the present device clock. In the other
    // states a request may be under way, and isWorking must not be lowered beneath it.
    if (paused || isVideoPlaying || giftState != GiftState::TimerOn) return;
    giftState = GiftState::GetGiftData;
    isWorking = false;
}
