/*
 * Runs the detail screen of a club's local event: board, terms, count-down and the start of a
 * race. Each opening goes through EnableStep, which asks the server for the board and takes the
 * event either from the server, when the shared reload flag is set, or from the event manager.
 * ShowEvent fills the texts and arms the count-down that Update then drives. Both fetches retry on
 * failure and check the opening's generation number before they touch the screen.
 */
#include "game/social/LocalEventDetailPanel.h"

#include "game/core/StaticValues.h"
#include "game/economy/MenuServices.h"
#include "game/net/InternetTaskExecuter.h"
#include "game/social/ClubApplyPanel.h"
#include "game/social/ClubData.h"
#include "game/social/ClubEventLogin.h"
#include "game/social/ClubLogos.h"
#include "game/social/ClubMenu.h"
#include "game/social/EventBase.h"
#include "game/social/EventManager.h"

namespace {
void CannotConnect() {
    if (ClubMenu* hub = ClubMenu::instance().get()) hub->SetActive_CannotConnectPanel(false);
}
}  // namespace

// OnEnable does nothing until started_ is set here, so the step runs once on the first opening and
// once on each later enabling.
void LocalEventDetailPanel::Start() {
    started_ = true;
    EnableStep();
}

void LocalEventDetailPanel::OnEnable() {
    if (started_) EnableStep();
}

void LocalEventDetailPanel::EnableStep() {
    // A request keeps the number it was sent under. Raising it here makes replies still under way
    // from an earlier opening fail the comparison, so they cannot fill the new screen.
    ++generation_;
    lockClick = false;
    if (imgClubLogo) imgClubLogo->sprite = ClubLogos::Find(ClubLogos::LogoName(ClubData::state().clubLogoId));
    board.Clear();
    FetchBoard(0);
    if (state().reloadData) {
        // The flag is cleared before the fetch, so one race leads to one reload; later openings
        // use the event already held by the manager.
        state().reloadData = false;
        FetchEvent(0);
    } else {
        EventManager* m = EventManager::Get();
        ShowEvent(m ? m->GetActiveEvent() : nullptr);
    }
}

void LocalEventDetailPanel::OnDisable() {
    lockClick = false;
    inited = false;
}

// tries counts the failures so far and is also the index of the next wait in kRetryWaits. Once it
// equals the number of waits no retry is left and the cannot-connect panel shows.
void LocalEventDetailPanel::FetchBoard(int tries) {
    InternetTaskExecuter* net = InternetTaskExecuter::instance().get();
    if (!net) return;
    MenuServices::SetActive(board.waitPanel, true);
    engine::Ref<LocalEventDetailPanel> self = this;
    const int generation = generation_;
    net->GetLocalEventTopRecords(ClubData::clubId(), [self, generation, tries](const NetResponse<std::string>& r) {
        if (!self || self->generation_ != generation) return;
        MenuServices::SetActive(self->board.waitPanel, false);
        if (!r.Successful) {
            if (tries < static_cast<int>(std::size(ClubEventDetailPanel::kRetryWaits)))
                self->StartCoroutine(ClubEventDetailPanel::Again(ClubEventDetailPanel::kRetryWaits[tries], [self, tries] {
                    if (self) self->FetchBoard(tries + 1);
                }));
            else
                CannotConnect();
            return;
        }
        self->board.Fill(r.Body, ClubEventLeaderBoardItem::ItemType::local);
    });
}

void LocalEventDetailPanel::FetchEvent(int tries) {
    InternetTaskExecuter* net = InternetTaskExecuter::instance().get();
    if (!net) return;
    engine::Ref<LocalEventDetailPanel> self = this;
    const int generation = generation_;
    net->GetLocalClubEvent(ClubData::clubId(), [self, generation, tries](const NetResponse<std::string>& r) {
        if (!self || self->generation_ != generation) return;
        if (!r.Successful) {
            if (tries < static_cast<int>(std::size(ClubEventDetailPanel::kRetryWaits)))
                self->StartCoroutine(ClubEventDetailPanel::Again(ClubEventDetailPanel::kRetryWaits[tries], [self, tries] {
                    if (self) self->FetchEvent(tries + 1);
                }));
            else
                CannotConnect();
            return;
        }
        // With no event on the server the screen is left as it was, and no count-down is started.
        if (r.Body == "NONE") return;
        EventManager* m = EventManager::Get();
        self->ShowEvent(m ? m->LoadLocalEvent(r.Body) : nullptr);
    });
}

// A null run only stops the count-down: the old texts stay, and Update and the start button do
// nothing without an event.
void LocalEventDetailPanel::ShowEvent(EventBase* run) {
    activeEvent = run;
    inited = run != nullptr;
    if (!run) return;
    MenuServices::SetText(txtTitle, run->serverEventName);
    MenuServices::SetText(txtDescription, run->description);
    ClubEventDetailPanel::ShowRequiredCar(txtRequiredCar, *run);
    if (btnStartEvent) btnStartEvent->setInteractable(run->userEntered);
}

// An empty text from RemainText means the time is up. That frame writes the finished text,
// disables the start button and clears inited, so the end is handled once.
void LocalEventDetailPanel::Update() {
    if (!inited || !activeEvent) return;
    const std::string text =
        ClubEventLogin::RemainText(std::chrono::duration<double>(activeEvent->finishTime - EventBase::Now()).count());
    MenuServices::SetText(txtRemainTime, text.empty() ? ClubEventLogin::kFinished : text);
    if (!text.empty()) return;
    inited = false;
    if (btnStartEvent) btnStartEvent->setInteractable(false);
}

void LocalEventDetailPanel::btnStartEvent_Click() {
    EventBase* run = activeEvent.get();
    InternetTaskExecuter* net = InternetTaskExecuter::instance().get();
    if (lockClick || !run || !net) return;
    if (!run->RequiredCarOwned()) {
        ClubEventDetailPanel::ShowDialog([](ClubApplyPanel& d) { d.ShowCarLimitPanel(); });
        return;
    }
    // Held from the click until the reply, so a second press cannot send the entry twice. A
    // refusal frees it; after an OK it stays set until the panel is disabled or enabled again.
    lockClick = true;
    if (ClubMenu* hub = ClubMenu::instance().get()) hub->SetActive_WaitPanel(true);
    engine::Ref<LocalEventDetailPanel> self = this;
    net->PlayerEnteredLocalEventMatch(std::to_string(run->eventId), [self](const NetResponse<std::string>& r) {
        if (!self) return;
        if (ClubMenu* hub = ClubMenu::instance().get()) hub->SetActive_WaitPanel(false);
        if (!(r.Successful && r.Body == "OK")) {
            self->lockClick = false;
            CannotConnect();
            return;
        }
        if (EventManager* m = EventManager::Get()) m->StartRace(StaticValues::GameMode::clubLocalEvent);
    });
}
