/*
 * Queues window templates and mission notices, and lets Update create at most one of each per
 * frame once its slot is empty. A slot counts as empty again when the Ref to the created object no
 * longer holds one.
 */
#include "game/ui/WindowManager.h"

#include "engine/app/Debug.h"
#include "game/ui/BaseMenu.h"

void WindowManager::ShowWindow(engine::GameObject* w) { windowQueue.emplace_back(w); }

void WindowManager::ShowMission(const std::string& descriptionValue,
                                const std::string& headerValue) {
    missionQueue.push_back(MissionData{headerValue, descriptionValue});
}

bool WindowManager::ExistWindowInQueue() { return !windowQueue.empty() || window; }

bool WindowManager::Holds(const engine::GameObject* windowTemplate) const {
    if (windowTemplate == nullptr) return false;
    for (auto& w : windowQueue)
        if (w.get() == windowTemplate) return true;
    // shownTemplate_ is not cleared when the window closes, so it counts only while `window` still
    // holds an object.
    return window && shownTemplate_.get() == windowTemplate;
}

void WindowManager::Update() {
    if (!windowQueue.empty() && !window && !BaseMenu::TutorialOnScreen()) {
        engine::Ref<engine::GameObject> next = windowQueue.front();
        windowQueue.pop_front();
        // The template may be gone by the time its turn comes; its entry has already left the
        // queue, so the next one is not held up.
        if (next) {
            window = engine::Instantiate(next.get());
            shownTemplate_ = next;
        } else {
            engine::Debug::LogWarning("a queued window had no template; nothing shown");
        }
    }
    if (!missionQueue.empty() && !mission) {
        MissionData data = missionQueue.front();
        missionQueue.pop_front();
        if (!missionCompletedWindow) {
            engine::Debug::LogWarning("no mission notice template; the notice is dropped");
            return;
        }
        mission = engine::Instantiate(missionCompletedWindow.get());
        if (port().setMissionWindowData)
            port().setMissionWindowData(mission.get(), data.description, data.header);
    }
}
