#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/io/AssetBundle.h"
#include "engine/routine/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "game/data/GameContext.h"

class EventBase;
class ClubAssetBundleManager;
class ClubEventLogin;

// The club hub's event tab: checks whether the server publishes a club-event page, shows it
// (or the no-event page), fetches the running event into the event manager and leads to the
// event's details.
class EventPanel : public engine::Behaviour {
    ENGINE_COMPONENT(EventPanel)
public:
    enum class EventState { processNotStart = 0, checkEventAvailability = 1, noEventAvailable = 2, eventAvailable = 3 };

    static engine::Ref<EventPanel>& instance() { return GameContext::Current().Instance<EventPanel>(); }

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::GameObject> imgNotif, noEventExistPage;
    engine::Ref<EventBase> activeEvent;
    engine::Ref<ClubAssetBundleManager> assetBundleManager;
    std::shared_ptr<const engine::AssetBundle> clubEventObject;
    engine::Ref<engine::GameObject> initedEventObject;
    engine::Ref<ClubEventLogin> eventLoginPage;
    EventState assetBundleState = EventState::processNotStart;
    std::string eventHash;
    bool eventInited = false;
    bool isGoToDetailPanel = false;
    // Where the published page is built.
    engine::Ref<engine::GameObject> pageHolder;

    // A failed check or fetch is sent again after these waits (real seconds), then the hub's
    // cannot-connect panel shows.
    static constexpr float kRetryWaits[] = {1, 2, 4};

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    void CheckEventExist(std::function<void(EventState)> callback);
    void SetActive(bool active);
    void GetEventData();
    void EnterClubEvent();
    void ShowEventDetailsPage() { EnterClubEvent(); }
    // Whether the tab is the one shown.
    bool Shown() const;

private:
    engine::Routine ExecRequireTask();
    engine::Routine CheckAgain(float wait, std::function<void(EventState)> callback);
    engine::Routine FetchAgain(float wait);
    void ShowPage();
    void StoreHash();
    void SetWait(bool on);
    bool checkStarted_ = false;
    bool started_ = false;  // the enable step waits for the start step (not while being copied)
    void EnableStep();
    int checkTries_ = 0;
    int fetchTries_ = 0;
    int generation_ = 0;  // replies of a tab left since are dropped
};
