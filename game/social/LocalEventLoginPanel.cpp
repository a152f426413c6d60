/*
 * Runs the entry page of a local event, from showing its terms to paying the fee and moving on to
 * the detail screen. ShowEvent fills the page and picks the buttons, and Update counts down and
 * switches them when the time runs out. Entering takes two steps: btnEnterToEvent_Click opens the
 * confirmation dialog, and ApplyEnterToEvent checks the balance, asks the server and then takes
 * the coins.
 */
#include "game/social/LocalEventLoginPanel.h"

#include "engine/app/Debug.h"
#include "game/core/SceneLoading.h"
#include "game/core/StaticValues.h"
#include "game/economy/MenuServices.h"
#include "game/economy/PurchaseManager.h"
#include "game/net/InternetTaskExecuter.h"
#include "game/race/RaceText.h"
#include "game/social/ClubApplyPanel.h"
#include "game/social/ClubData.h"
#include "game/social/ClubEventDetailPanel.h"
#include "game/social/ClubEventLogin.h"
#include "game/social/ClubMenu.h"
#include "game/social/EventBase.h"
#include "game/social/EventManager.h"
#include "game/social/LocalEventPanel.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& go, bool on) { MenuServices::SetActive(go, on); }
// Only a creator or an admin is offered the button for another event once this one has ended.
bool Manager() {
    const auto role = ClubData::state().role;
    return role == ClubData::UserRole::creator || role == ClubData::UserRole::admin;
}
}  // namespace

void LocalEventLoginPanel::Start() {
    started_ = true;
    EnableStep();
}

void LocalEventLoginPanel::OnEnable() {
    if (started_) EnableStep();
}

void LocalEventLoginPanel::EnableStep() {
    // Taken on every enabling, so the shared reference points to the page enabled last.
    instance() = this;
    lockClick_ = false;
    Show(btnCreateAnotherEvent, false);
    EventManager* m = EventManager::Get();
    ShowEvent(m ? m->GetActiveEvent() : nullptr);
}

void LocalEventLoginPanel::OnDestroy() {
    // Cleared only while it still points here; a newer page that has taken the place keeps it.
    if (instance().get() == this) instance() = nullptr;
}

void LocalEventLoginPanel::ShowEvent(EventBase* run) {
    eventData = run;
    // Reset before the null check, so a missing event leaves no count-down running on old data.
    inited = false;
    if (!run) return;
    MenuServices::SetText(txtTitle, run->serverEventName);
    MenuServices::SetText(txtDescription, run->description);
    const int map = static_cast<int>(run->map);
    // Maps count from 1 and the names from 0, so map 4 reads index 3. A number outside 1 to 4
    // gives an empty name instead of reading past the array.
    MenuServices::SetText(txtMapName, map >= 1 && map <= 4 ? SceneLoading::persianMapName[map - 1] : "");
    Show(map1Image, map == 1);
    Show(map2Image, map == 2);
    Show(map3Image, map == 3);
    // The fourth picture is also the fallback: map 0 or 5 shows it, with an empty name.
    Show(map4Image, map < 1 || map > 3);
    MenuServices::SetText(txtLight, run->light == SceneLoading::Light::night ? "شب" : "روز");
    MenuServices::SetText(txtDirection,
                          run->direction == StaticValues::GameModeDirection::twoWay ? "دو طرفه" : "یک طرفه");
    const bool silver = run->entryType == EventBase::CoinType::silver;
    const bool gold = run->entryType == EventBase::CoinType::gold;
    Show(imgSilver, silver);
    Show(imgBtnSilver, silver);
    Show(imgGold, gold);
    Show(imgBtnGold, gold);
    MenuServices::SetText(txtEnterPrice, RaceText::N0(run->entryPrice) + "×");
    MenuServices::SetText(txtEnterButtonPrice, "×" + RaceText::N0(run->entryPrice));
    ClubEventDetailPanel::ShowRequiredCar(txtRequiredCar, *run);
    finishTime = run->finishTime;
    // An event that is already over never arms Update, so its finished text and the button for
    // another event are set right here.
    const bool closed = run->SecondsLeft() <= 0;
    ShowButtons(closed);
    inited = !closed;
    if (closed) {
        MenuServices::SetText(txtRemainTime, ClubEventLogin::kFinished);
        Show(btnCreateAnotherEvent, Manager());
    }
}

// An entered player gets the race button alone, even after the end. Others see the enter and
// record buttons while the event is open, and the records-only button once it is closed.
void LocalEventLoginPanel::ShowButtons(bool closed) {
    EventBase* run = eventData.get();
    const bool entered = run && run->userEntered;
    Show(btnRace, entered);
    Show(btnShowRecord, !entered && !closed);
    Show(btnEnter, !entered && !closed);
    Show(btnShowOnlyRecords, !entered && closed);
}

void LocalEventLoginPanel::Update() {
    if (!inited || !eventData) return;
    const std::string text =
        ClubEventLogin::RemainText(std::chrono::duration<double>(finishTime - EventBase::Now()).count());
    MenuServices::SetText(txtRemainTime, text.empty() ? ClubEventLogin::kFinished : text);
    if (!text.empty()) return;
    inited = false;
    ShowButtons(true);
    Show(btnCreateAnotherEvent, Manager());
}

// Takes no coins. It opens the shared dialog on the car limit page if the required car is not
// owned, else on the fee page.
void LocalEventLoginPanel::btnEnterToEvent_Click() {
    EventBase* run = eventData.get();
    ClubMenu* hub = ClubMenu::instance().get();
    if (!run || !hub || !hub->applyChangeScript) return;
    MenuServices::PlayClick1();
    MenuServices::SetActive(hub->applyChangePanel, true);
    if (!run->RequiredCarOwned()) {
        hub->applyChangeScript->ShowCarLimitPanel();
        return;
    }
    using C = ClubApplyPanel::CoinType;
    hub->applyChangeScript->ShowLocalEventEnterCoinPanel(
        run->entryType == EventBase::CoinType::silver ? C::silver : C::gold, run->entryPrice);
}

void LocalEventLoginPanel::ApplyEnterToEvent() {
    EventBase* run = eventData.get();
    InternetTaskExecuter* net = InternetTaskExecuter::instance().get();
    if (!run || !net || lockClick_) return;
    // The entry is checked in the coin it will be paid in, before the server takes it.
    const std::string coin = ToString(run->entryType);
    const int price = run->entryPrice;
    if (ClubEventDetailPanel::Balance(coin) < price) {
        ClubEventDetailPanel::ShowNoCoinWindow();
        return;
    }
    // Stops a second confirmation from sending and paying the entry again while the reply is
    // awaited.
    lockClick_ = true;
    if (ClubMenu* hub = ClubMenu::instance().get()) hub->SetActive_WaitPanel(true);
    engine::Ref<LocalEventLoginPanel> self = this;
    // Coin and price are copied into the callback, so the amount paid is the one whose balance was
    // checked, even if the page is given another event meanwhile.
    net->PlayerEnteredLocalEvent(std::to_string(run->eventId), [self, coin, price](const NetResponse<std::string>& r) {
        if (!self) return;
        self->lockClick_ = false;
        ClubMenu* hub = ClubMenu::instance().get();
        if (hub) hub->SetActive_WaitPanel(false);
        if (!(r.Successful && r.Body == "OK")) {
            if (hub) hub->SetActive_CannotConnectPanel(false);
            return;
        }
        EventBase* entered = self->eventData.get();
        if (!entered) return;
        // Payment comes only after the server's OK, so a failed or refused request costs the
        // player nothing.
        if (!PurchaseManager::PayClubEventEnter(coin, price)) {
            engine::Debug::LogWarning("local event: the entry could not be paid; not entered");
            ClubEventDetailPanel::ShowNoCoinWindow();
            return;
        }
        MenuServices::RefreshTopMenu();
        entered->userEntered = true;
        // Must be set before the hub changes screens: LocalEventPanel::SetActive(false) releases
        // the active event unless this flag is set, and the detail screen reads that event.
        if (LocalEventPanel* tab = self->GetComponentInParent<LocalEventPanel>()) tab->isGoToDetailPanel = true;
        if (hub) hub->ShowLocalEventDetailPanel();
    });
}

void LocalEventLoginPanel::btnRace_Click() {
    // Set first for the same reason as after a paid entry: the active event has to outlive the
    // closing of the tab.
    if (LocalEventPanel* tab = GetComponentInParent<LocalEventPanel>()) tab->isGoToDetailPanel = true;
    MenuServices::PlayClick1();
    if (ClubMenu* hub = ClubMenu::instance().get()) hub->ShowLocalEventDetailPanel();
}

void LocalEventLoginPanel::btnCreateAnotherEvent_Click() {
    MenuServices::PlayClick1();
    if (LocalEventPanel* tab = GetComponentInParent<LocalEventPanel>()) tab->ShowCreateForm();
}
