#pragma once
#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/GameContext.h"
#include "game/social/EventBase.h"
#include "game/ui/PersianText.h"

// The form in which a club's creator or admin sets up a local event, tries it in a test race
// and sends it to the server.
class CreateLocalEventPanel : public engine::Behaviour {
    ENGINE_COMPONENT(CreateLocalEventPanel)
public:
    static engine::Ref<CreateLocalEventPanel>& instance() {
        return GameContext::Current().Instance<CreateLocalEventPanel>();
    }

    engine::Ref<engine::InputField> inputEventName;
    engine::Ref<PersianText> txtEventName;
    engine::Ref<engine::Dropdown> dropEventType, dropEventTime, dropEventDuration, dropEventNearMissPrize,
        dropEventMap, dropEventLight, dropEventDirection, dropEventEnterType, dropEventCar;
    engine::Ref<engine::GameObject> map1_image, map2_image, map3_image, map4_image;
    engine::Ref<engine::Slider> sliderTraffic, sliderSpeed;
    engine::Ref<engine::Button> btnUp, btnDown, btnTestEvent, btnCreateEvent;
    engine::Ref<engine::Text> txtEventEnter;
    // The car list's template: it grows with the options.
    engine::Ref<engine::RectTransform> carListTemplate;
    int eventEnterFactor = 1;
    int maxFactor = 10;
    static constexpr std::array<int, 4> eventDurationName = {6, 12, 24, 72};
    bool lockClick = false;

    void Start() override;
    void OnDestroy() override;

    // The car options: "any car" and every car of the player's list.
    void FillCars();
    EventBase CreateEventData() const;
    void btnTestLocalEvent_Click();
    void btnCreateLocalEvent_Click();
    void ApplyCreateLocalEvent();
    // Fills the form from a run (after a test race), one frame later.
    void ShowEventData(const EventBase* run);
    void FillFrom(const EventBase& run);

    void btnUp_Click();
    void btnDown_Click();
    void OnNameChanged();
    void OnNameEndEdit();
    void OnTypeChanged(int type);
    void OnMapChanged(int map);
    void ShowEntryPrice();

    // The name with every character that may not stand in it taken out.
    static std::string FilterName(const std::string& name);
    static bool NameAllowed(char32_t c);

private:
    engine::Routine ShowLater(EventBase data);
};
