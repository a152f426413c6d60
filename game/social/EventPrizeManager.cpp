/*
 * Asks the server once for waiting prizes and shows them one after another. StartRoutine waits
 * until the network object exists and IOcompleted is set, then hands the parsed list to
 * ShowRoutine, which waits for the main menu and an empty window queue.
 */
#include "game/social/EventPrizeManager.h"

#include "engine/app/Debug.h"
#include "engine/scene/Prefabs.h"
#include "game/core/GameManager.h"
#include "game/core/SharedMenuData.h"
#include "game/core/StaticValues.h"
#include "game/net/InternetTaskExecuter.h"
#include "game/social/EventPrizeWindow.h"
#include "game/ui/WindowManager.h"

void EventPrizeManager::Start() { StartCoroutine(StartRoutine()); }

engine::Routine EventPrizeManager::StartRoutine() {
    co_await engine::WaitUntil{[] { return InternetTaskExecuter::instance() && StaticValues::IOcompleted; }};
    engine::Ref<EventPrizeManager> self = this;
    InternetTaskExecuter::instance()->GetEventPrizes([self](const NetResponse<std::string>& r) {
        // A failed request is not repeated here, so nothing is offered until Start runs again.
        if (!self || !r.Successful || r.Body == "NONE") return;
        auto prizes = EventPrizeData::ParseAll(r.Body);
        if (!prizes.empty()) self->StartCoroutine(self->ShowRoutine(std::move(prizes)));
    });
}

// The list is taken by value so that the coroutine owns it across its waits.
engine::Routine EventPrizeManager::ShowRoutine(std::vector<EventPrizeData> prizes) {
    co_await engine::WaitWhile{[] { return SharedMenuData::state().menuName.empty(); }};
    co_await engine::WaitUntil{[] { return SharedMenuData::state().menuName == "MainMenu"; }};
    co_await engine::WaitWhile{[] {
        WindowManager* w = GameManager::state().windowManager.get();
        return w && w->ExistWindowInQueue();
    }};
    for (const EventPrizeData& prize : prizes) {
        engine::GameObject* window = engine::Prefabs::Instantiate(eventPrizeObject);
        auto* panel = window ? window->GetComponent<EventPrizeWindow>() : nullptr;
        // Ends the whole routine, so the remaining prizes are not shown in this run.
        if (!panel) {
            engine::Debug::LogError("event prize: there is no prize window to show");
            co_return;
        }
        panel->SetPanelData(prize);
        shownWindow = window;
        // The reference turns false once the window is destroyed, which lets the next prize
        // appear.
        co_await engine::WaitWhile{[this] { return static_cast<bool>(shownWindow); }};
    }
}
