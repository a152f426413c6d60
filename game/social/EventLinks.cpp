/*
 * Fills the callback ports of the race, the menus and the scene loaders with lambdas that answer
 * from the active club event. Each lambda looks the run up when it is called, so no pointer to a
 * run is kept and Connect does not need an event to be loaded. Without an active run they give
 * nullopt, zero seconds, car id -1 or done(false), and the reload does nothing.
 */
#include "game/social/EventLinks.h"

#include "engine/app/Debug.h"
#include "game/core/SceneLoading.h"
#include "game/net/InternetTaskExecuter.h"
#include "game/race/FinishGameMenu.h"
#include "game/race/IngameMenu.h"
#include "game/race/PlayerScore.h"
#include "game/race/SceneLoader.h"
#include "game/social/ClubData.h"
#include "game/social/EventBase.h"
#include "game/social/EventManager.h"
#include "game/world/RaceHooks.h"

namespace {

EventBase* Active() {
    EventManager* m = EventManager::Get();
    return m ? m->GetActiveEvent() : nullptr;
}

std::string PlayerClubId() { return ClubData::clubId(); }

void Upload(bool local, const std::function<void(bool)>& done) {
    EventBase* run = Active();
    InternetTaskExecuter* net = InternetTaskExecuter::instance().get();
    // Here done runs before Upload returns; otherwise it runs with the server's reply.
    if (!run || !net) {
        engine::Debug::LogWarning("club event: no run or no server to send the result to");
        done(false);
        return;
    }
    // done is captured by value because the reply can come after the caller's reference has ended.
    // The run is not captured, so it may be released meanwhile.
    auto reply = [done](const NetResponse<std::string>& r) { done(r.Successful); };
    const float value = run->UploadValue();
    // The two calls take the value and the event id in opposite order.
    if (local) net->UpdateLocalEventRecord(PlayerClubId(), value, run->eventId, reply);
    else net->UpdateEventRecord(PlayerClubId(), run->eventId, value, reply);
}

}  // namespace

void EventLinks::Connect() {
    RaceHooks::port().activeEventTraffic = []() -> std::optional<RaceHooks::TrafficSettings> {
        EventBase* e = Active();
        if (!e) return std::nullopt;
        return RaceHooks::TrafficSettings{e->leftSideDensity, e->rightSideDensity, e->masevaSpeed};
    };
    PlayerScore::port().addEventNearMissTime = [] {
        EventBase* e = Active();
        if (!e) return 0.0f;
        e->AddNearMissTime();
        return e->nearMissPrizeTime;
    };
    IngameMenu::port().eventTimer = []() -> std::optional<std::pair<float, float>> {
        EventBase* e = Active();
        if (!e) return std::nullopt;
        // Remaining time first, then the full time; both are floats, so a swap would still
        // compile.
        return std::make_pair(e->remainTime, e->eventTime);
    };
    IngameMenu::port().eventGoal = []() -> std::optional<IngameMenu::EventGoal> {
        EventBase* e = Active();
        if (!e) return std::nullopt;
        return IngameMenu::EventGoal{e->description, static_cast<int>(e->progressType),
                                     e->GetRemainDescription()};
    };
    IngameMenu::port().eventValue = []() -> std::optional<float> {
        EventBase* e = Active();
        if (!e) return std::nullopt;
        return e->GetEventValue();
    };
    SceneLoader::port().clubEventCarId = [] {
        EventBase* e = Active();
        return e ? e->GetCarId() : -1;
    };
    SceneLoading::port().reloadClubEvent = [] {
        if (EventBase* e = Active()) e->ReloadEventData();
    };
    auto& finish = FinishGameMenu::port();
    finish.uploadClubEventData = [](std::function<void(bool)> done) { Upload(false, done); };
    finish.uploadClubLocalEventData = [](std::function<void(bool)> done) { Upload(true, done); };
}
