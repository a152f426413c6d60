#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/social/EventBase.h"

// Holds the one club-event run the club screens fill and the race reads. Each kind's run is a
// copy of its template, made under this object so it lives across scene loads.
class EventManager : public engine::Behaviour {
    ENGINE_COMPONENT(EventManager)
public:
    struct Event {
        std::string eventName;
        EventBase::EventType eventType = EventBase::EventType::NearMiss;
        std::string eventObject;  // the kind's template
    };
    std::vector<Event> events;
    engine::Ref<EventBase> activeEvent;

    void Awake() override;
    void OnDestroy() override;

    EventBase* GetActiveEvent() const { return activeEvent.get(); }
    // A run made from a club-event record (or a local-event record); none when the record's
    // kind has no template or the record does not read.
    EventBase* LoadEvent(const std::string& record);
    EventBase* LoadLocalEvent(const std::string& record);
    // A run for a test race of the creation form, copied from the form's figures.
    EventBase* CreateLocalEvent(const EventBase& data);
    void ReleaseActiveEvent();
    // Starts the active run's race in a club mode: its direction, map and light, normal
    // weather, the start sound, and after 0.3 s the race music and the loading scene.
    void StartRace(StaticValues::GameMode mode);

    // The running game's manager, or null.
    static EventManager* Get();

private:
    engine::Routine LoadRaceScene();
    EventBase* Make(const std::string& kindName);
};
