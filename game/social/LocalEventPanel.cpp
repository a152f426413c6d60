/*
 * Finds out whether the club runs a local event and shows the matching page of the tab.
 * SetActive(true) starts RequireTask, which runs Check against the server and passes the answer to
 * ShowEventPanel; CheckLocalEvent makes the same check but only stores the state. Closing or
 * reopening the tab stops the coroutines and raises generation_, so late replies are dropped. The
 * id of the last event seen is kept in StaticValues and decides whether the notification mark
 * lights up.
 */
#include "game/social/LocalEventPanel.h"

#include "engine/app/Debug.h"
#include "engine/core/TextSplit.h"
#include "game/core/StaticValues.h"
#include "game/data/StoredKeys.h"
#include "game/economy/MenuServices.h"
#include "game/net/InternetTaskExecuter.h"
#include "game/social/ClubData.h"
#include "game/social/ClubMenu.h"
#include "game/social/CreateLocalEventPanel.h"
#include "game/social/EventBase.h"
#include "game/social/EventManager.h"

void LocalEventPanel::Start() { instance() = this; }

void LocalEventPanel::OnDestroy() {
    if (instance().get() == this) instance() = nullptr;
}

void LocalEventPanel::SetWait(bool on) {
    if (ClubMenu* hub = ClubMenu::instance().get()) hub->SetActive_WaitPanel(on);
}

void LocalEventPanel::CheckLocalEvent(const std::string& clubId) {
    // After a test race the tab has to return to the creation form, so no check is started until
    // SetActive has used the flag up.
    if (state().isComeFromTestLocalEvent) return;
    engine::Ref<LocalEventPanel> self = this;
    StartCoroutine(Check(clubId, 0, [self](LocalEventState s) {
        if (self) self->localEventState = s;
    }));
}

// The club id and callback are taken by value because the coroutine goes on after its caller has
// returned, and references could dangle across the wait.
engine::Routine LocalEventPanel::Check(std::string clubId, int tries, std::function<void(LocalEventState)> callback) {
    localEventState = LocalEventState::checkEventAvailability;
    if (Shown()) SetWait(true);
    // The first try goes out at once. Tries 1, 2 and 3 wait 5, 10 and 20 seconds, so a check sends
    // at most four requests with 35 seconds of waiting between them.
    if (tries > 0) co_await engine::WaitForSecondsRealtime{kRetryWaits[tries - 1]};
    InternetTaskExecuter* net = InternetTaskExecuter::instance().get();
    if (!net) {
        localEventState = LocalEventState::processNotStart;
        SetWait(false);
        co_return;
    }
    engine::Ref<LocalEventPanel> self = this;
    // StopAllCoroutines ends a retry that is waiting but cannot recall a request already sent;
    // comparing this number in the reply covers that case.
    const int generation = generation_;
    net->GetLocalClubEvent(clubId, [self, generation, clubId, tries, callback](const NetResponse<std::string>& r) {
        if (!self || self->generation_ != generation) return;
        LocalEventPanel& p = *self;
        if (p.Shown()) p.SetWait(false);
        if (!r.Successful) {
            if (tries < static_cast<int>(std::size(kRetryWaits))) {
                p.StartCoroutine(p.Check(clubId, tries + 1, callback));
                return;
            }
            // Given up: the tab asks again the next time it opens.
            p.localEventState = LocalEventState::processNotStart;
            p.SetWait(false);
            if (p.Shown())
                if (ClubMenu* hub = ClubMenu::instance().get()) hub->SetActive_CannotConnectPanel(false);
            return;
        }
        if (r.Body == "NONE") {
            callback(LocalEventState::noEventAvailable);
            return;
        }
        const auto f = engine::SplitText(r.Body, ',');
        // The second comma-separated field is compared with the id last seen. With "56" stored, a
        // reply whose second field is "57" lights the mark, but only while the tab is hidden.
        if (!p.Shown() && f.size() > 1 && f[1] != StaticValues::clubLocalEventId) MenuServices::SetActive(p.imgNotif, true);
        // Stored before the callback, since the one from RequireTask reads eventData to fill the
        // page.
        p.eventData = r.Body;
        callback(LocalEventState::eventAvailable);
    });
}

void LocalEventPanel::HidePanels() {
    MenuServices::SetActive(createLocalEventPanel, false);
    MenuServices::SetActive(localEventLoginPanel, false);
    MenuServices::SetActive(noLocalEventExist, false);
}

void LocalEventPanel::SetActive(bool active) {
    // The tab is hidden through its canvas group. This comes first because Shown() reads the
    // alpha, and the check started below uses it to decide on the wait panel.
    if (canvasGroup) {
        canvasGroup->alpha = active ? 1 : 0;
        canvasGroup->blocksRaycasts = active;
        canvasGroup->interactable = active;
    }
    if (active) {
        if (state().isComeFromTestLocalEvent) {
            // Used up here, so the form comes back once after a test race and the next opening
            // asks the server again. The event data comes from the manager, without a request.
            state().isComeFromTestLocalEvent = false;
            HidePanels();
            MenuServices::SetActive(createLocalEventPanel, true);
            EventManager* m = EventManager::Get();
            if (createForm && m && m->GetActiveEvent()) createForm->ShowEventData(m->GetActiveEvent());
            return;
        }
        // The reset state sends RequireTask into a fresh check. Stopping the coroutines and
        // raising the generation come before it starts, or the new check would be stopped or
        // dropped too.
        localEventState = LocalEventState::processNotStart;
        StopAllCoroutines();
        ++generation_;
        HidePanels();
        StartCoroutine(RequireTask());
        return;
    }
    localEventState = LocalEventState::processNotStart;
    StopAllCoroutines();
    ++generation_;
    HidePanels();
    // On the way to the detail screen the active event is kept, because that screen reads it from
    // the manager.
    if (!isGoToDetailPanel)
        if (EventManager* m = EventManager::Get()) m->ReleaseActiveEvent();
    SetWait(false);
}

engine::Routine LocalEventPanel::RequireTask() {
    MenuServices::SetActive(imgNotif, false);
    if (localEventState == LocalEventState::processNotStart) {
        engine::Ref<LocalEventPanel> self = this;
        StartCoroutine(Check(ClubData::clubId(), 0, [self](LocalEventState s) {
            if (!self) return;
            self->localEventState = s;
            self->ShowEventPanel(s, self->eventData);
        }));
        co_return;
    }
    co_await engine::WaitWhile{[this] { return localEventState == LocalEventState::checkEventAvailability; }};
    ShowEventPanel(localEventState, eventData);
}

void LocalEventPanel::ShowCreateForm() {
    HidePanels();
    MenuServices::SetActive(createLocalEventPanel, true);
}

// Shows one page at a time, so all are hidden first. Without an event, a creator or admin gets the
// creation form and other roles the no-event page.
void LocalEventPanel::ShowEventPanel(LocalEventState s, const std::string& record) {
    HidePanels();
    if (s == LocalEventState::noEventAvailable) {
        const auto role = ClubData::state().role;
        const bool manager = role == ClubData::UserRole::creator || role == ClubData::UserRole::admin;
        MenuServices::SetActive(manager ? createLocalEventPanel : noLocalEventExist, true);
        return;
    }
    if (s != LocalEventState::eventAvailable) return;
    EventManager* m = EventManager::Get();
    EventBase* run = m ? m->LoadLocalEvent(record) : nullptr;
    // A record that yields no event is treated like having none.
    if (!run) {
        MenuServices::SetActive(noLocalEventExist, true);
        return;
    }
    const std::string id = std::to_string(run->eventId);
    // Opening the page marks the event as seen, so later background checks do not light the mark
    // for it. Data is written only when the id changes; a failed save is logged and the page still
    // opens.
    if (id != StaticValues::clubLocalEventId) {
        StaticValues::clubLocalEventId = id;
        try {
            StaticValues::UpdateData(StoredKeys::clubLocalEventId, id);
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string("local event: the seen event is not saved: ") + e.what());
        }
    }
    MenuServices::SetActive(localEventLoginPanel, true);
}

engine::GameObject* LocalEventPanel::GetTipPanel() const {
    if (createLocalEventPanel && createLocalEventPanel->activeSelf()) return createLocalEventTipPanel.get();
    return localEventLoginTipPanel.get();
}
