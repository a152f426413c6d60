/*
 * Turns the club event form into an EventBase and fills the form back from one. CreateEventData
 * reads the widgets, and both the test race and the creation request use its result; FillFrom is
 * its reverse, so a change to one mapping needs the same change in the other. The entry price is
 * kept as eventEnterFactor, which the up and down buttons move and the coin type scales. lockClick
 * is shared by the test and the creation, so one cannot begin while the other holds it.
 */
#include "game/social/CreateLocalEventPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Debug.h"
#include "engine/core/Utf16.h"
#include "game/core/Car.h"
#include "game/core/SharedMenuData.h"
#include "game/data/ValueText.h"
#include "game/economy/MenuServices.h"
#include "game/net/InternetTaskExecuter.h"
#include "game/race/RaceText.h"
#include "game/social/ClubApplyPanel.h"
#include "game/social/ClubData.h"
#include "game/social/ClubMenu.h"
#include "game/social/EventManager.h"
#include "game/social/LocalEventPanel.h"

void CreateLocalEventPanel::OnDestroy() {
    // Clears the shared pointer only if it still names this panel, so a newer panel that has
    // registered itself stays registered.
    if (instance().get() == this) instance() = nullptr;
}

void CreateLocalEventPanel::Start() {
    instance() = this;
    FillCars();
    ShowEntryPrice();
    // Run once at the start so that the test and create buttons match the initial name.
    OnNameEndEdit();
}

void CreateLocalEventPanel::FillCars() {
    if (!dropEventCar) return;
    dropEventCar->ClearOptions();
    // The "any car" text has to stay first: CreateEventData and FillFrom both treat option 0 as no
    // required car.
    std::vector<std::string> names{EventBase::kAnyCarText};
    for (const Car& c : SharedMenuData::state().cars) names.push_back(c.GetCarName());
    dropEventCar->AddOptions(names);
    if (carListTemplate) {
        // The list is 160 high for up to two entries and grows by 80 for each further one, up to
        // five: 3 entries give 240, and 5 or more give 400.
        const float h = 160 + 80.0f * (std::clamp<int>(static_cast<int>(names.size()), 2, 5) - 2);
        carListTemplate->sizeDelta.y = h;
        dropEventCar->maxListHeight = h;
    }
}

namespace {
// A missing dropdown reads as its first option, so an event can still be built from a form that
// lacks some widgets.
int Value(const engine::Ref<engine::Dropdown>& d) { return d ? d->value() : 0; }
float Value(const engine::Ref<engine::Slider>& s, float fallback) { return s ? s->value() : fallback; }
}  // namespace

// Clamps the indexes before they become enum values or array positions, so an option beyond the
// known ones falls back to the last known one.
EventBase CreateLocalEventPanel::CreateEventData() const {
    EventBase data;
    data.serverEventName = inputEventName ? ValueText::Trim(FilterName(inputEventName->text())) : "";
    data.eventType = static_cast<EventBase::EventType>(std::clamp(Value(dropEventType), 0, 3));
    // Options count from 0 but times from 60: option 2 gives 180.
    data.eventTime = 60.0f * Value(dropEventTime) + 60;
    data.eventDuration = eventDurationName[std::clamp<int>(Value(dropEventDuration), 0, 3)];
    // The duration is in hours and runs from this call, so the finish time depends on when the
    // event is built, not on when the form was opened.
    data.finishTime = EventBase::Now() + std::chrono::hours(data.eventDuration);
    // Steps of 0.1 starting at 0.1: option 4 gives 0.5.
    data.nearMissPrizeTime = (Value(dropEventNearMissPrize) + 1) * 0.1f;
    data.leftSideDensity = data.rightSideDensity = Value(sliderTraffic, 1);
    data.masevaSpeed = Value(sliderSpeed, 1);
    // The map and light values used here start at 1 while the options start at 0, hence the added
    // 1, which FillFrom takes off again.
    data.map = static_cast<SceneLoading::Map>(std::clamp(Value(dropEventMap) + 1, 1, 4));
    data.light = static_cast<SceneLoading::Light>(std::clamp(Value(dropEventLight) + 1, 1, 2));
    data.direction = static_cast<StaticValues::GameModeDirection>(std::clamp(Value(dropEventDirection), 0, 1));
    data.entryType = Value(dropEventEnterType) == 1 ? EventBase::CoinType::silver : EventBase::CoinType::gold;
    // One factor serves both coins: 3 means 3 gold or 1500 silver.
    data.entryPrice = data.entryType == EventBase::CoinType::silver ? eventEnterFactor * 500 : eventEnterFactor;
    const int car = Value(dropEventCar);
    data.requiredCarName = car <= 0 || !dropEventCar || car >= static_cast<int>(dropEventCar->options.size())
                               ? EventBase::kAnyCar
                               : dropEventCar->options[car].text;
    return data;
}

void CreateLocalEventPanel::btnTestLocalEvent_Click() {
    if (lockClick) return;
    // Taken before the event is made and given back if that fails. On success it stays set, so
    // another press does not start the race again.
    lockClick = true;
    EventManager* m = EventManager::Get();
    if (!m || !m->CreateLocalEvent(CreateEventData())) {
        lockClick = false;
        return;
    }
    MenuServices::PlayClick1();
    // Set before StartRace, so that it already holds when the race begins.
    LocalEventPanel::state().isComeFromTestLocalEvent = true;
    m->StartRace(StaticValues::GameMode::clubLocalEvent);
}

// Sends nothing itself: it opens the hub's confirmation panel, and the request is made in
// ApplyCreateLocalEvent.
void CreateLocalEventPanel::btnCreateLocalEvent_Click() {
    MenuServices::PlayClick1();
    ClubMenu* hub = ClubMenu::instance().get();
    if (!hub || !hub->applyChangeScript) return;
    MenuServices::SetActive(hub->applyChangePanel, true);
    hub->applyChangeScript->ShowCreateLocalEventPanel();
}

void CreateLocalEventPanel::ApplyCreateLocalEvent() {
    InternetTaskExecuter* net = InternetTaskExecuter::instance().get();
    // Without the network it returns before taking the lock, so a later try is still possible.
    if (lockClick || !net) return;
    lockClick = true;
    if (ClubMenu* hub = ClubMenu::instance().get()) hub->SetActive_WaitPanel(true);
    engine::Ref<CreateLocalEventPanel> self = this;
    net->CreateLocalClubEvent(ClubData::clubId(), CreateEventData(), [self](const NetResponse<std::string>& r) {
        // The panel may be gone when the reply comes; nothing of it is touched then.
        if (!self) return;
        // Released either way, so another event can be made once this one is done.
        self->lockClick = false;
        ClubMenu* hub = ClubMenu::instance().get();
        if (hub) hub->SetActive_WaitPanel(false);
        if (!r.Successful) {
            if (hub) hub->SetActive_CannotConnectPanel(false);
            return;
        }
        if (LocalEventPanel* tab = self->GetComponentInParent<LocalEventPanel>()) tab->SetActive(true);
    });
}

// Works on a copy, so the caller's event need not outlive this call although the form is filled a
// frame later.
void CreateLocalEventPanel::ShowEventData(const EventBase* run) {
    if (!run) return;
    EventBase copy;
    copy.SetEventData(*run);
    copy.eventType = run->eventType;
    StartCoroutine(ShowLater(copy));
}

// Takes the event by value so that the coroutine owns it across the wait; a reference to
// ShowEventData's local copy would dangle. FillFrom searches the car options that Start puts in,
// which is why it runs a frame later.
engine::Routine CreateLocalEventPanel::ShowLater(EventBase data) {
    co_await engine::NextFrame{};
    FillFrom(data);
}

void CreateLocalEventPanel::FillFrom(const EventBase& run) {
    if (inputEventName) inputEventName->setText(run.serverEventName);
    if (dropEventType) dropEventType->setValue(static_cast<int>(run.eventType));
    // Reverses the time formula: 180 gives option 2. The max keeps a time below one step from
    // giving option -1.
    if (dropEventTime) dropEventTime->setValue(std::max(0, static_cast<int>(std::lround(run.eventTime / 60)) - 1));
    if (dropEventDuration) {
        // A duration that is not in the list shows as the first option.
        auto at = std::find(eventDurationName.begin(), eventDurationName.end(), run.eventDuration);
        dropEventDuration->setValue(at == eventDurationName.end() ? 0 : static_cast<int>(at - eventDurationName.begin()));
    }
    // Rounded rather than cut off, because 0.1 has no exact float value and a quotient just under
    // 5 would otherwise show the step below.
    if (dropEventNearMissPrize)
        dropEventNearMissPrize->setValue(std::max(0, static_cast<int>(std::lround(run.nearMissPrizeTime / 0.1f)) - 1));
    if (sliderSpeed) sliderSpeed->setValue(run.masevaSpeed);
    if (sliderTraffic) sliderTraffic->setValue(run.leftSideDensity);
    if (dropEventMap) dropEventMap->setValue(std::max(0, static_cast<int>(run.map) - 1));
    if (dropEventLight) dropEventLight->setValue(std::max(0, static_cast<int>(run.light) - 1));
    if (dropEventDirection) dropEventDirection->setValue(static_cast<int>(run.direction));
    if (dropEventEnterType) dropEventEnterType->setValue(run.entryType == EventBase::CoinType::silver ? 1 : 0);
    // Reverses the price: 1500 silver gives 3. A silver price under 500 divides to 0, which the
    // clamp lifts to 1, and a price between steps, such as 1700, also becomes 3 and shows as 1500.
    eventEnterFactor = run.entryType == EventBase::CoinType::silver ? run.entryPrice / 500 : run.entryPrice;
    eventEnterFactor = std::clamp(eventEnterFactor, 1, maxFactor);
    // Comes after the coin dropdown is set, since it reads the coin type from there.
    ShowEntryPrice();
    if (dropEventCar) {
        // Stays 0, any car, when the required car is not among the options.
        int option = 0;
        if (run.requiredCarName != EventBase::kAnyCar)
            for (size_t i = 1; i < dropEventCar->options.size(); ++i)
                if (dropEventCar->options[i].text == run.requiredCarName) option = static_cast<int>(i);
        dropEventCar->setValue(option);
    }
    OnNameEndEdit();
}

void CreateLocalEventPanel::btnUp_Click() {
    if (eventEnterFactor < maxFactor) ++eventEnterFactor;
    ShowEntryPrice();
}

void CreateLocalEventPanel::btnDown_Click() {
    if (eventEnterFactor > 1) --eventEnterFactor;
    ShowEntryPrice();
}

// Needs a call after each change of the factor or the coin type, as it refreshes both the price
// text and the limits of the two buttons.
void CreateLocalEventPanel::ShowEntryPrice() {
    const bool silver = Value(dropEventEnterType) == 1;
    MenuServices::SetText(txtEventEnter, RaceText::N0(silver ? eventEnterFactor * 500LL : eventEnterFactor));
    if (btnUp) btnUp->setInteractable(eventEnterFactor < maxFactor);
    if (btnDown) btnDown->setInteractable(eventEnterFactor > 1);
}

bool CreateLocalEventPanel::NameAllowed(char32_t c) {
    // Has to come before the range from '!' to '+', which takes in '#' and '*' and would let them
    // through.
    if (c == U'*' || c == U'#' || c == U'|' || c == U'~') return false;
    if ((c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z')) return true;
    // Persian letters are allowed here, unlike in club names.
    if (c >= 0x0600 && c <= 0x06FF) return true;
    if (c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == 0x0B || c == 0x0C) return true;
    if (c >= U'!' && c <= U'+') return true;
    for (char32_t ok : {U'_', U'.', U'{', U'}', U'<', U'>', U'?', U'['})
        if (c == ok) return true;
    return false;
}

std::string CreateLocalEventPanel::FilterName(const std::string& name) {
    // Characters beyond the basic plane (two units) are never allowed.
    std::u16string out;
    for (char16_t c : engine::ToUtf16(name))
        if (!(c >= 0xD800 && c <= 0xDFFF) && NameAllowed(c)) out.push_back(c);
    return engine::ToUtf8(out);
}

void CreateLocalEventPanel::OnNameChanged() {
    if (!inputEventName) return;
    const std::string filtered = FilterName(inputEventName->text());
    // Writes back only on a difference, so if setText calls this handler again the second pass
    // changes nothing.
    if (filtered != inputEventName->text()) inputEventName->setText(filtered);
}

void CreateLocalEventPanel::OnNameEndEdit() {
    std::string name = inputEventName ? ValueText::Trim(FilterName(inputEventName->text())) : "";
    if (inputEventName && name != inputEventName->text()) inputEventName->setText(name);
    MenuServices::SetText(txtEventName, name);
    // Counts UTF-16 units, so a Persian letter counts as one: "abc" is too short and "abcd" is
    // enough.
    const bool ok = engine::ToUtf16(name).size() >= 4;
    if (btnTestEvent) btnTestEvent->setInteractable(ok);
    if (btnCreateEvent) btnCreateEvent->setInteractable(ok);
}

void CreateLocalEventPanel::OnTypeChanged(int type) {
    if (!dropEventDirection) return;
    // This type is tied to two-way traffic, so the direction is set and locked. Another type
    // unlocks it but leaves two-way selected until the player changes it.
    if (type == static_cast<int>(EventBase::EventType::OppositeLine)) {
        dropEventDirection->setValue(static_cast<int>(StaticValues::GameModeDirection::twoWay));
        dropEventDirection->setInteractable(false);
    } else {
        dropEventDirection->setInteractable(true);
    }
}

// Takes the dropdown's index, which starts at 0. The last test catches everything outside 0 to 2,
// so exactly one picture is switched on for any value.
void CreateLocalEventPanel::OnMapChanged(int map) {
    MenuServices::SetActive(map1_image, map == 0);
    MenuServices::SetActive(map2_image, map == 1);
    MenuServices::SetActive(map3_image, map == 2);
    MenuServices::SetActive(map4_image, map < 0 || map > 2);
}
