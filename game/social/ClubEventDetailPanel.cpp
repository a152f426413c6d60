/*
 * Drives the club event screen from opening to race start. Each opening runs EnableStep, which
 * takes the event from the manager or fetches it anew, and InitEvent then requests the two main
 * boards and fills in the terms. Replies arrive later, so they carry the generation of their
 * opening and are dropped when it has passed. Update runs the count-down, and StartRaceHandler has
 * the server count a play before it charges for it and starts the race.
 */
#include "game/social/ClubEventDetailPanel.h"

#include <algorithm>
#include <cctype>

#include "engine/app/Debug.h"
#include "engine/core/TextSplit.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/RectTransform.h"
#include "game/core/StaticValues.h"
#include "game/data/ExecDbQuery.h"
#include "game/data/ValueText.h"
#include "game/economy/CoinManager.h"
#include "game/economy/MenuServices.h"
#include "game/economy/PurchaseManager.h"
#include "game/net/InternetTaskExecuter.h"
#include "game/race/RaceText.h"
#include "game/social/ClubApplyPanel.h"
#include "game/social/ClubData.h"
#include "game/social/ClubEventLogin.h"
#include "game/social/ClubHeaderData.h"
#include "game/social/ClubLogos.h"
#include "game/social/ClubMenu.h"
#include "game/social/EventBase.h"
#include "game/social/EventManager.h"
#include "game/social/EventPanel.h"

// The body is a plain function pointer, so only lambdas without captures fit. Without a hub or its
// dialog script nothing is shown.
void ClubEventDetailPanel::ShowDialog(void (*body)(ClubApplyPanel&)) {
    ClubMenu* hub = ClubMenu::instance().get();
    if (!hub || !hub->applyChangeScript) return;
    MenuServices::SetActive(hub->applyChangePanel, true);
    body(*hub->applyChangeScript);
}

void ClubEventDetailPanel::ShowNoCoinWindow() {
    ClubMenu* hub = ClubMenu::instance().get();
    std::string window = hub && hub->applyChangeScript ? hub->applyChangeScript->noCoinWindow : "";
    // The name set on the dialog wins if such a prefab exists; otherwise the default window is
    // tried, and if that is absent too, nothing opens.
    if (!engine::Prefabs::Has(window)) window = "NoCoinsWindow";
    if (engine::Prefabs::Has(window)) engine::Prefabs::Instantiate(window);
}

// ---- boards ---------------------------------------------------------------------------------

void ClubEventBoard::Clear() {
    for (auto& r : rows)
        if (r) engine::Object::Destroy(r->gameObject());
    rows.clear();
    // Resetting the own row here means that a "NONE" reply, for which Fill stops early, leaves the
    // board with no rows and the placeholder.
    if (myRecord) myRecord->SetPlaceholder();
}

int ClubEventBoard::Fill(const std::string& body, ClubEventLeaderBoardItem::ItemType type) {
    Clear();
    if (body == "NONE" || body.empty()) return 0;
    // In "a,Ann,90*b,Bob,80#5,40" the part before "#" holds two ranked rows and the part after it
    // is the player's own standing.
    const auto parts = engine::SplitText(body, '#');
    int rank = 0;
    for (const std::string& row : engine::SplitText(parts[0], '*')) {
        if (rank >= kMaxRows || !content) break;
        engine::GameObject* go = engine::Prefabs::Instantiate(rowTemplate, &content->transform());
        auto* item = go ? go->GetComponent<ClubEventLeaderBoardItem>() : nullptr;
        // A refused row is destroyed without raising the rank, so the next good row takes its
        // place and no gap appears.
        if (!item || !item->SetItemData(row, rank + 1, type)) {
            if (go) engine::Object::Destroy(go);
            continue;
        }
        // Rows hang downwards from the top: the third row has rank 2 at this point and sits at
        // -100.
        engine::RectTransform::Of(go)->anchoredPosition = {0, -kRowHeight * rank};
        rows.push_back(item);
        ++rank;
    }
    if (parts.size() > 1 && myRecord) myRecord->SetMyItemData(parts[1], type);
    return rank;
}

// ---- the screen -----------------------------------------------------------------------------

void ClubEventDetailPanel::Start() {
    started_ = true;
    EnableStep();
}

void ClubEventDetailPanel::OnDestroy() {
    // Cleared only while it still points here, so that a panel enabled later keeps its
    // registration.
    if (instance().get() == this) instance() = nullptr;
}

void ClubEventDetailPanel::OnEnable() {
    // An enabling before Start is skipped because Start runs the step itself; running both would
    // request the boards twice.
    if (started_) EnableStep();
}

void ClubEventDetailPanel::EnableStep() {
    instance() = this;
    // Replies still under way for the previous opening carry the old number and are ignored when
    // they land.
    ++generation_;
    lockClick = false;
    HideClubUserRecord();
    if (state().reloadData) {
        // The flag is used up by one opening; later ones go back to the event the manager already
        // holds.
        state().reloadData = false;
        FetchEvent(0);
        return;
    }
    EventManager* m = EventManager::Get();
    InitEvent(m ? m->GetActiveEvent() : nullptr);
}

void ClubEventDetailPanel::CannotConnect() {
    if (ClubMenu* hub = ClubMenu::instance().get()) hub->SetActive_CannotConnectPanel(false);
}

// Parameters are taken by value because the coroutine outlives the call that started it, and
// references would dangle after the wait.
engine::Routine ClubEventDetailPanel::Again(float wait, std::function<void()> then) {
    co_await engine::WaitForSecondsRealtime{wait};
    then();
}

void ClubEventDetailPanel::FetchEvent(int tries) {
    InternetTaskExecuter* net = InternetTaskExecuter::instance().get();
    if (!net) return;
    if (ClubMenu* hub = ClubMenu::instance().get()) hub->SetActive_WaitPanel(true);
    engine::Ref<ClubEventDetailPanel> self = this;
    const int generation = generation_;
    net->GetCurrentEvent([self, generation, tries](const NetResponse<std::string>& r) {
        // The panel may be gone or opened again by now, so this test must come before any use of
        // its members.
        if (!self || self->generation_ != generation) return;
        if (ClubMenu* hub = ClubMenu::instance().get()) hub->SetActive_WaitPanel(false);
        if (!r.Successful) {
            // Tries 0, 1 and 2 wait 1, 2 and 4 seconds before the next one; the fourth failure in
            // a row ends in CannotConnect.
            if (tries < static_cast<int>(std::size(kRetryWaits)))
                self->StartCoroutine(Again(kRetryWaits[tries], [self, tries] {
                    if (self) self->FetchEvent(tries + 1);
                }));
            else
                self->CannotConnect();
            return;
        }
        if (r.Body == "NONE") return;
        EventManager* m = EventManager::Get();
        self->InitEvent(m ? m->LoadEvent(r.Body) : nullptr);
    });
}

// Makes the given event the shown one and requests its boards. A null event leaves both boards
// empty, and Update stays idle because activeEvent is null.
void ClubEventDetailPanel::InitEvent(EventBase* run) {
    activeEvent = run;
    if (ClubMenu* hub = ClubMenu::instance().get())
        if (ClubMenu::ClubItemPack* pack = hub->GetItemPack(ClubMenu::ClubItem::clubEvent))
            if (pack->detailPanel)
                if (auto* tab = pack->detailPanel->GetComponentInChildren<EventPanel>(true)) tab->isGoToDetailPanel = false;
    localBoard.Clear();
    globalBoard.Clear();
    if (!run) return;
    // Turns the count-down on again, since Update switches it off when an event ends.
    inited = true;
    if (btnStartEvent) btnStartEvent->setInteractable(true);
    // The two requests run independently, each with its own wait panel and its own count of tries.
    FetchBoard(localBoard, false, ClubData::clubId(), 0);
    FetchBoard(globalBoard, true, ClubData::clubId(), 0);
    SetMenu();
}

void ClubEventDetailPanel::ShowRequiredCar(const engine::Ref<PersianText>& label, const EventBase& run) {
    if (!label) return;
    if (run.requiredCarName == EventBase::kAnyCar) {
        // The source text of an earlier car is emptied, as the any-car text goes straight to the
        // label.
        label->persianText = "";
        label->setText(EventBase::kAnyCarText);  // already in its shown form
    } else {
        MenuServices::SetText(label, run.requiredCarName);
    }
}

void ClubEventDetailPanel::SetMenu() {
    EventBase* run = activeEvent.get();
    if (!run) return;
    MenuServices::SetText(txtEventDescription, run->description);
    ShowRequiredCar(txtRequiredCar, *run);
    MenuServices::SetActive(imgSilverPrize, run->prizeType == EventBase::CoinType::silver);
    // The gold picture stands for every prize type other than silver.
    MenuServices::SetActive(imgGoldPrize, run->prizeType != EventBase::CoinType::silver);
    MenuServices::SetText(txtPlayNumber, std::to_string(run->currentPlayNumber) + "/" + std::to_string(run->totalAllowedPlay));
    MenuServices::SetText(txtEventPrize, CoinManager::FormatN0(run->prize));
}

void ClubEventDetailPanel::FetchBoard(ClubEventBoard& board, bool global, const std::string& clubId, int tries) {
    InternetTaskExecuter* net = InternetTaskExecuter::instance().get();
    if (!net) return;
    MenuServices::SetActive(board.waitPanel, true);
    engine::Ref<ClubEventDetailPanel> self = this;
    const int generation = generation_;
    // Points at a member of this panel, so it is valid only while the panel lives; the reply and
    // the retry both test self before using it.
    ClubEventBoard* target = &board;
    // The club id is captured as a copy because the caller's string may be gone when the reply
    // comes.
    auto reply = [self, generation, target, global, clubId, tries](const NetResponse<std::string>& r) {
        if (!self || self->generation_ != generation) return;
        MenuServices::SetActive(target->waitPanel, false);
        if (!r.Successful) {
            if (tries < static_cast<int>(std::size(kRetryWaits)))
                self->StartCoroutine(Again(kRetryWaits[tries], [self, target, global, clubId, tries] {
                    if (self) self->FetchBoard(*target, global, clubId, tries + 1);
                }));
            else
                self->CannotConnect();
            return;
        }
        using T = ClubEventLeaderBoardItem::ItemType;
        // The members of another club are fetched with the same request as the local board, so
        // only the target tells them apart. The type matters later, as it decides what pressing a
        // row does.
        target->Fill(r.Body, target == &self->clubBoard ? T::club : global ? T::global : T::local);
    };
    if (global) net->GetEventTopRecords(clubId, reply);
    else net->GetClubTopRecords(clubId, reply);
}

void ClubEventDetailPanel::Update() {
    if (!inited || !activeEvent) return;
    const double left = std::chrono::duration<double>(activeEvent->finishTime - EventBase::Now()).count();
    const std::string text = ClubEventLogin::RemainText(left);
    if (txtRemainTime) txtRemainTime->setText(text.empty() ? ClubEventLogin::kFinished : text);
    // An empty remaining time means the event is over: the button is disabled and inited is
    // dropped, so this work stops until InitEvent runs again.
    if (text.empty()) {
        if (btnStartEvent) btnStartEvent->setInteractable(false);
        inited = false;
    }
}

std::optional<std::string> ClubEventDetailPanel::PlayCoin(const std::string& word) {
    // Spaces and letter case are ignored, so " Gold " becomes "gold".
    std::string w = ValueText::Trim(word);
    std::transform(w.begin(), w.end(), w.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (w == "silver" || w == "gold" || w == "key") return w;
    return std::nullopt;
}

std::string ClubEventDetailPanel::PlayPriceText(const std::string& word, int amount) {
    const auto coin = PlayCoin(word);
    // Gold is also the fallback name for a word PlayCoin does not know.
    const std::string name = coin == "silver" ? " سکه نقره" : coin == "key" ? " کلید" : " سکه طلا";
    return std::to_string(amount) + name;
}

int ClubEventDetailPanel::Balance(const std::optional<std::string>& coin) {
    // An empty optional equals none of the words and falls through to -1, which is below any price
    // of zero or more.
    return coin == "silver" ? StaticValues::silverCoinNo
           : coin == "gold" ? StaticValues::goldCoinNo
           : coin == "key"  ? StaticValues::keyNumber
                            : -1;
}

void ClubEventDetailPanel::btnStartEvent_Click() {
    if (lockClick) return;
    EventBase* run = activeEvent.get();
    if (!run) return;
    MenuServices::PlayClick1();
    // Ownership of the car is checked before the plays, so a player without it is never asked to
    // pay.
    if (!run->RequiredCarOwned()) {
        ShowDialog([](ClubApplyPanel& d) { d.ShowCarLimitPanel(); });
        return;
    }
    // With 2 of 3 plays used the race starts at once; with 3 of 3 the price dialog opens and
    // nothing is charged here.
    if (run->currentPlayNumber < run->totalAllowedPlay) {
        StartRaceHandler();
        return;
    }
    const std::string text = PlayPriceText(run->extraPlayCoinType, run->extraPlayCoinNo);
    ClubMenu* hub = ClubMenu::instance().get();
    if (!hub || !hub->applyChangeScript) return;
    // The steps of ShowDialog are written out because the body needs the price text, which a
    // lambda without captures cannot carry.
    MenuServices::SetActive(hub->applyChangePanel, true);
    hub->applyChangeScript->ShowEventEnterCoinPanel(text);
}

void ClubEventDetailPanel::StartRaceHandler() {
    EventBase* run = activeEvent.get();
    InternetTaskExecuter* net = InternetTaskExecuter::instance().get();
    if (lockClick || !run || !net) return;
    // Worked out again rather than taken from the caller, so the payment check holds whichever way
    // this is reached.
    const bool paid = run->currentPlayNumber >= run->totalAllowedPlay;
    // Word and price are copied so that the charge made in the reply uses the values checked here,
    // even if the active event has changed meanwhile.
    const std::string word = run->extraPlayCoinType;
    const int price = run->extraPlayCoinNo;
    if (paid) {
        // The play is checked in the coin it will be paid in, before the server counts it.
        const auto coin = PlayCoin(word);
        const int balance = Balance(coin);
        // A balance equal to the price is enough.
        if (!coin || balance < price) {
            engine::Debug::LogWarning("club event: a further play cannot be paid in \"" + word + "\"");
            ShowNoCoinWindow();
            return;
        }
    }
    // Set before the request so that a second press cannot have another play counted. Each failure
    // below releases it; after a success it stays set until the next EnableStep.
    lockClick = true;
    if (ClubMenu* hub = ClubMenu::instance().get()) hub->SetActive_WaitPanel(true);
    engine::Ref<ClubEventDetailPanel> self = this;
    net->SendPlayerEnterToEvent(run->eventId, [self, paid, word, price](const NetResponse<std::string>& r) {
        if (!self) return;
        ClubMenu* hub = ClubMenu::instance().get();
        if (hub) hub->SetActive_WaitPanel(false);
        // Any body other than exactly "OK" counts as a refusal, even on a successful request.
        if (!(r.Successful && r.Body == "OK")) {
            self->lockClick = false;
            self->CannotConnect();
            return;
        }
        // Payment follows the server's consent, so a refused play costs nothing. If the payment
        // fails, no race is started.
        if (paid && !PurchaseManager::PayClubEventEnter(word, price)) {
            self->lockClick = false;
            ShowNoCoinWindow();
            return;
        }
        if (paid) MenuServices::RefreshTopMenu();
        if (EventManager* m = EventManager::Get()) m->StartRace(StaticValues::GameMode::clubEvent);
    });
}

// Shows another board over the same row layout: in "c9,Falcons,00,4,1,10,17" the logo is 4, the
// state 1, the lowest level 10, and the members read "17/20". Field 2 is the score slot and is not
// read, as the score comes as its own argument.
void ClubEventDetailPanel::ShowClubUsersRecord(const std::string& clubId, const std::string& row, int rank,
                                               const std::string& score) {
    state().isInShowState = true;
    MenuServices::SetActive(clubBoardPanel, true);
    // Clearing at once keeps the previous club's members from showing while the new ones load.
    clubBoard.Clear();
    FetchBoard(clubBoard, false, clubId, 0);
    const auto f = engine::SplitText(row, ',');
    // A short row gives empty texts instead of reading past the end, and the numbers below then
    // take their defaults.
    auto field = [&f](size_t i) { return i < f.size() ? f[i] : std::string(); };
    MenuServices::SetText(txtClubName, field(1));
    // Kept for btnShowOtherClubInfo_Click, which has no row to read the club from.
    selectedClubId = clubId;
    const int logo = ValueText::ParseInt(field(3)).value_or(1);
    if (imgClubLogo) imgClubLogo->sprite = ClubLogos::Find(ClubLogos::LogoName(logo));
    MenuServices::SetText(txtClubType, ClubHeaderData::GetClubStateName(ValueText::ParseInt(field(4)).value_or(0)));
    MenuServices::SetText(txtMinLevel, std::to_string(ValueText::ParseInt(field(5)).value_or(1)));
    MenuServices::SetText(txtUserNumber, std::to_string(ValueText::ParseInt(field(6)).value_or(1)) + "/20");
    MenuServices::SetText(txtClubRank, RaceText::N0(rank));
    MenuServices::SetText(txtClubScore, score);
    MenuServices::SetActive(imgClubMedal, rank >= 1 && rank <= 3);
}

void ClubEventDetailPanel::HideClubUserRecord() {
    state().isInShowState = false;
    MenuServices::SetActive(clubBoardPanel, false);
}

void ClubEventDetailPanel::btnShowOtherClubInfo_Click() {
    ClubData::state().requestedClubId = selectedClubId;
    // The members' view counts as left once the club's own page is opened.
    state().isInShowState = false;
    if (ClubMenu* hub = ClubMenu::instance().get()) hub->ShowClubInfo(selectedClubId);
}
