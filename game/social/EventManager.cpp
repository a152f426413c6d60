/*
 * Creates, replaces and releases the single active club-event run and starts its race. The load
 * and create methods first release the old run, then Make copies the template of the wanted kind
 * under this object and records it as active, and the run is filled from the record or the form.
 * Other code finds the manager through the pointer kept in GameManager's state. StartRace copies
 * the run's settings to StaticValues before the loading scene is requested.
 */
#include "game/social/EventManager.h"

#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TextSplit.h"
#include "engine/scene/Prefabs.h"
#include "game/core/GameManager.h"
#include "game/core/SceneManagerPro.h"
#include "game/core/SharedMenuData.h"
#include "game/ui/GameSoundController.h"
#include "game/data/ValueText.h"

void EventManager::Awake() { GameManager::state().eventManager = this; }

void EventManager::OnDestroy() {
    // A manager that has already been replaced leaves the newer one registered.
    if (GameManager::state().eventManager.get() == this) GameManager::state().eventManager = nullptr;
}

EventManager* EventManager::Get() { return GameManager::state().eventManager.get(); }

EventBase* EventManager::Make(const std::string& kindName) {
    for (const Event& e : events) {
        // The first entry of the kind decides; if its template fails, later entries are not tried.
        if (ToString(e.eventType) != kindName) continue;
        engine::GameObject* run = engine::Prefabs::Instantiate(e.eventObject, &transform());
        EventBase* event = run ? run->GetComponent<EventBase>() : nullptr;
        if (!event) {
            engine::Debug::LogError("club event: the template of " + kindName + " holds no run");
            if (run) engine::Object::Destroy(run);
            return nullptr;
        }
        activeEvent = event;
        return event;
    }
    engine::Debug::LogWarning("club event: no kind is called \"" + kindName + "\"; no event");
    return nullptr;
}

EventBase* EventManager::LoadEvent(const std::string& record) {
    ReleaseActiveEvent();
    const auto fields = engine::SplitText(record, ',');
    // The kind is the third field, so "7,x,NearMiss" asks for NearMiss; a shorter record gives an
    // empty kind name.
    EventBase* run = Make(fields.size() > 2 ? ValueText::Trim(fields[2]) : std::string());
    if (run && !run->LoadEventData(record)) {
        // Make has already recorded the run as active, so a record that does not read must take it
        // down again.
        ReleaseActiveEvent();
        return nullptr;
    }
    return run;
}

EventBase* EventManager::LoadLocalEvent(const std::string& record) {
    ReleaseActiveEvent();
    const auto fields = engine::SplitText(record, ',');
    EventBase* run = Make(fields.size() > 2 ? ValueText::Trim(fields[2]) : std::string());
    if (run && !run->LoadLocalEventData(record)) {
        ReleaseActiveEvent();
        return nullptr;
    }
    return run;
}

EventBase* EventManager::CreateLocalEvent(const EventBase& data) {
    ReleaseActiveEvent();
    engine::Debug::Log("Event Type: " + ToString(data.eventType));
    EventBase* run = Make(ToString(data.eventType));
    if (!run) return nullptr;
    run->SetEventData(data);
    // Set after SetEventData, so nothing copied from the form can replace it.
    run->clubEventType = EventBase::ClubEventType::local;
    return run;
}

void EventManager::ReleaseActiveEvent() {
    if (EventBase* run = activeEvent.get()) engine::Object::Destroy(run->gameObject());
    activeEvent = nullptr;
}

void EventManager::StartRace(StaticValues::GameMode mode) {
    EventBase* run = GetActiveEvent();
    if (!run) return;
    StaticValues::gameMode = mode;
    StaticValues::gameModeDirection = run->direction;
    StaticValues::mapName = run->map;
    StaticValues::light = run->light;
    StaticValues::weather = SceneLoading::Weather::normal;
    if (GameSoundController* s = GameManager::state().soundManager.get()) s->PlayStartRace();
    StartCoroutine(LoadRaceScene());
}

engine::Routine EventManager::LoadRaceScene() {
    // Real time, so the wait does not depend on the game's time scale.
    co_await engine::WaitForSecondsRealtime{0.3f};
    if (GameSoundController* s = GameManager::state().soundManager.get()) s->PlayInGame();
    SceneManagerPro::LoadScene("SceneLoading", engine::LoadSceneMode::Single);
}
