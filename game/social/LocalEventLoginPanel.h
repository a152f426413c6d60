/*
 * Declares the page that stands between the local-event tab and the event's detail screen.
 * ShowEvent hands it an event, and the click handlers lead on to the confirmation dialog, the
 * detail screen or the creation form.
 */
#pragma once
#include <chrono>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/data/GameContext.h"
#include "game/ui/PersianText.h"

class EventBase;

// The local event's entry page: its terms, count-down and entry fee, and the way in (pay the
// entry), to the race (entered) or to the records.
class LocalEventLoginPanel : public engine::Behaviour {
    ENGINE_COMPONENT(LocalEventLoginPanel)
public:
    // One reference per game context, set on enabling and cleared on destruction, so it can be
    // null.
    static engine::Ref<LocalEventLoginPanel>& instance() {
        return GameContext::Current().Instance<LocalEventLoginPanel>();
    }

    engine::Ref<PersianText> txtTitle, txtDescription, txtMapName, txtLight, txtDirection, txtRequiredCar;
    engine::Ref<engine::Text> txtRemainTime, txtEnterPrice, txtEnterButtonPrice;
    engine::Ref<engine::GameObject> map1Image, map2Image, map3Image, map4Image;
    engine::Ref<engine::GameObject> imgSilver, imgGold, imgBtnSilver, imgBtnGold;
    engine::Ref<engine::GameObject> btnShowRecord, btnEnter, btnRace, btnShowOnlyRecords, btnCreateAnotherEvent;
    engine::Ref<EventBase> eventData;
    // Copied from the event by ShowEvent; Update counts down to this copy.
    std::chrono::system_clock::time_point finishTime{};
    // True only while a shown event is still counting down; Update does nothing otherwise.
    bool inited = false;

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;
    void ShowEvent(EventBase* run);

    void btnEnterToEvent_Click();
    void ApplyEnterToEvent();
    void btnRace_Click();
    // Records and race share the detail screen, which enables its own start button only for a
    // player who has entered.
    void btnShowRecord_Click() { btnRace_Click(); }
    void btnCreateAnotherEvent_Click();

private:
    void ShowButtons(bool closed);
    bool lockClick_ = false;
    bool started_ = false;
    void EnableStep();
};
