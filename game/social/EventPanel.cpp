/*
 * Runs the event tab as a chain of server requests: a check for a published page, the building of
 * that page, then a fetch of the running event. The check starts early, at the first enable step,
 * so its result may be ready when the tab opens; assetBundleState tells ExecRequireTask whether to
 * start a check, wait for one or use its result. Failed requests are repeated through coroutines
 * with growing waits. Hiding the tab resets the state and raises generation_, so replies to older
 * requests change nothing.
 */
#include "game/social/EventPanel.h"

#include "engine/app/Debug.h"
#include "game/core/StaticValues.h"
#include "game/data/StoredKeys.h"
#include "game/economy/MenuServices.h"
#include "game/net/InternetTaskExecuter.h"
#include "game/social/ClubAssetBundleManager.h"
#include "game/social/ClubEventLogin.h"
#include "game/social/ClubEventPageLoader.h"
#include "game/social/ClubMenu.h"
#include "game/social/EventBase.h"
#include "game/social/EventManager.h"

// Does the first enable step itself, because an OnEnable that comes before it is skipped.
void EventPanel::Start() {
    started_ = true;
    EnableStep();
}

void EventPanel::OnDestroy() {
    if (instance().get() == this) instance() = nullptr;
}

void EventPanel::OnEnable() {
    if (started_) EnableStep();
}

void EventPanel::EnableStep() {
    instance() = this;
    MenuServices::SetActive(noEventExistPage, false);
    // The early check runs once per panel; later checks come from ExecRequireTask after the tab
    // has been hidden.
    if (checkStarted_) return;
    checkStarted_ = true;
    engine::Ref<EventPanel> self = this;
    CheckEventExist([self](EventState state) {
        if (self) self->assetBundleState = state;
    });
}

// The alpha set by SetActive serves as the record of visibility, so a panel without a canvas group
// never counts as shown.
bool EventPanel::Shown() const { return canvasGroup && canvasGroup->alpha >= 1; }

void EventPanel::SetWait(bool on) {
    if (ClubMenu* hub = ClubMenu::instance().get()) hub->SetActive_WaitPanel(on);
}

void EventPanel::CheckEventExist(std::function<void(EventState)> callback) {
    // Set before the request goes out, so a tab opened meanwhile waits for this check and does not
    // start a second one.
    assetBundleState = EventState::checkEventAvailability;
    if (Shown()) SetWait(true);
    if (!assetBundleManager) {
        callback(EventState::noEventAvailable);
        return;
    }
    engine::Ref<EventPanel> self = this;
    const int generation = generation_;
    StartCoroutine(assetBundleManager->LoadClubEventLoginPage(
        [self, generation, callback](const NetResponse<ClubAssetResponse>& r) {
            // A request sent at generation 0 is ignored once hiding the tab has made it 1. The
            // callback is then not called, and the state stays at processNotStart for the next
            // opening.
            if (!self || self->generation_ != generation) return;
            EventPanel& p = *self;
            if (p.Shown()) p.SetWait(false);
            if (!r.Successful) {
                engine::Debug::LogWarning("Error AssetBundle: " + r.Message());
                // Failures one to three wait 1, 2 and 4 seconds; the fourth gives up and resets
                // the counter. The callback travels with the retries and is called only at the
                // end.
                if (p.checkTries_ < static_cast<int>(std::size(kRetryWaits))) {
                    p.StartCoroutine(p.CheckAgain(kRetryWaits[p.checkTries_++], callback));
                    return;
                }
                p.checkTries_ = 0;
                // A check that fails in the background gives no panel, only the log line.
                if (p.Shown())
                    if (ClubMenu* hub = ClubMenu::instance().get()) hub->SetActive_CannotConnectPanel(false);
                callback(EventState::noEventAvailable);
                return;
            }
            p.checkTries_ = 0;
            auto layout = r.Body.gameObject ? ClubEventPageLoader::Read(*r.Body.gameObject) : nullptr;
            // A page whose layout does not read is treated like one that says there is no event.
            if (!layout || layout->noEvent) {
                p.eventHash = "";
                MenuServices::SetActive(p.noEventExistPage, true);
                callback(EventState::noEventAvailable);
                return;
            }
            p.clubEventObject = r.Body.gameObject;
            p.eventHash = r.Body.eventHash;
            // The badge marks a page whose hash differs from the one stored when the tab was last
            // opened; opening the tab hides it again.
            if (!p.Shown() && p.eventHash != StaticValues::clubAssetBundleHash)
                MenuServices::SetActive(p.imgNotif, true);
            callback(EventState::eventAvailable);
        }));
}

engine::Routine EventPanel::CheckAgain(float wait, std::function<void(EventState)> callback) {
    co_await engine::WaitForSecondsRealtime{wait};
    CheckEventExist(std::move(callback));
}

void EventPanel::SetActive(bool active) {
    // The group is switched before any work starts, because the check asks Shown() to decide on
    // the wait panel.
    if (canvasGroup) {
        canvasGroup->alpha = active ? 1 : 0;
        canvasGroup->blocksRaycasts = active;
        canvasGroup->interactable = active;
    }
    if (active) {
        StartCoroutine(ExecRequireTask());
        return;
    }
    // Stopping the coroutines ends pending retry waits, while the new generation drops replies
    // still on their way. Both are needed, since GetCurrentEvent answers through a plain callback.
    StopAllCoroutines();
    ++generation_;
    checkTries_ = fetchTries_ = 0;
    assetBundleState = EventState::processNotStart;
    eventInited = false;
    // The details need the active run, so it is kept when the player is on the way there.
    if (!isGoToDetailPanel)
        if (EventManager* m = EventManager::Get()) m->ReleaseActiveEvent();
    if (initedEventObject) engine::Object::Destroy(initedEventObject.get());
    initedEventObject = nullptr;
    eventLoginPage = nullptr;
    SetWait(false);
}

engine::Routine EventPanel::ExecRequireTask() {
    MenuServices::SetActive(imgNotif, false);
    if (!eventInited) SetWait(true);
    if (assetBundleState == EventState::processNotStart) {
        engine::Ref<EventPanel> self = this;
        CheckEventExist([self](EventState state) {
            if (!self) return;
            self->assetBundleState = state;
            if (state == EventState::eventAvailable) {
                self->ShowPage();
                self->StoreHash();
                self->GetEventData();
            } else {
                self->SetWait(false);
            }
        });
        co_return;
    }
    // Passes at once when the early check has already finished.
    co_await engine::WaitWhile{[this] { return assetBundleState == EventState::checkEventAvailability; }};
    StoreHash();
    if (assetBundleState == EventState::eventAvailable) {
        ShowPage();
        GetEventData();
    } else {
        SetWait(false);
    }
}

void EventPanel::StoreHash() {
    if (eventHash == StaticValues::clubAssetBundleHash) return;
    // The value in memory changes before the save, so a failed save is only logged and the page
    // still counts as seen in this session.
    StaticValues::clubAssetBundleHash = eventHash;
    try {
        StaticValues::UpdateData(StoredKeys::clubAssetBundleHash, eventHash);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("club event: the page's hash is not saved: ") + e.what());
    }
}

void EventPanel::ShowPage() {
    // The old page goes first, so that at most one built page is held even if no new one can be
    // made.
    if (initedEventObject) engine::Object::Destroy(initedEventObject.get());
    initedEventObject = nullptr;
    eventLoginPage = nullptr;
    if (!clubEventObject) return;
    engine::GameObject* holder = pageHolder ? pageHolder.get() : gameObject();
    if (engine::GameObject* page = ClubEventPageLoader::Build(*clubEventObject, holder)) {
        initedEventObject = page;
        eventLoginPage = page->GetComponent<ClubEventLogin>();
    }
}

void EventPanel::GetEventData() {
    InternetTaskExecuter* net = InternetTaskExecuter::instance().get();
    if (!net) return;
    SetWait(true);
    engine::Ref<EventPanel> self = this;
    const int generation = generation_;
    net->GetCurrentEvent([self, generation](const NetResponse<std::string>& r) {
        if (!self || self->generation_ != generation) return;
        EventPanel& p = *self;
        if (!r.Successful) {
            // Same waits as the page check but with its own counter, so the retries of one do not
            // use up those of the other.
            if (p.fetchTries_ < static_cast<int>(std::size(kRetryWaits))) {
                p.StartCoroutine(p.FetchAgain(kRetryWaits[p.fetchTries_++]));
                return;
            }
            p.fetchTries_ = 0;
            p.SetWait(false);
            if (ClubMenu* hub = ClubMenu::instance().get()) hub->SetActive_CannotConnectPanel(false);
            return;
        }
        p.fetchTries_ = 0;
        p.SetWait(false);
        // No event is running: the page stays, but no run is made and eventInited remains false.
        if (r.Body == "NONE") return;
        EventManager* m = EventManager::Get();
        p.activeEvent = m ? m->LoadEvent(r.Body) : nullptr;
        if (!p.activeEvent) return;
        if (p.eventLoginPage) p.eventLoginPage->SetRemainTime(p.activeEvent->finishTime);
        p.eventInited = true;
    });
}

engine::Routine EventPanel::FetchAgain(float wait) {
    co_await engine::WaitForSecondsRealtime{wait};
    GetEventData();
}

void EventPanel::EnterClubEvent() {
    // Set before the hub switches panels, so that a SetActive(false) caused by the switch keeps
    // the run.
    isGoToDetailPanel = true;
    MenuServices::PlayClick1();
    if (ClubMenu* hub = ClubMenu::instance().get()) hub->ShowEventDetailPanel();
}
