#pragma once
#include <deque>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/data/GameContext.h"

// The queue of pop-up windows raised by services (shown one at a time, never while a menu
// tutorial step is on screen) and the queue of mission-completed notices (one at a time, also
// during tutorials). A shown window or notice destroys its own object when it closes, which
// frees its slot.
class WindowManager : public engine::Behaviour {
    ENGINE_COMPONENT(WindowManager)
public:
    struct MissionData {
        std::string header;
        std::string description;
    };

    engine::Ref<engine::GameObject> missionCompletedWindow;
    std::deque<engine::Ref<engine::GameObject>> windowQueue;
    std::deque<MissionData> missionQueue;
    engine::Ref<engine::GameObject> window;
    engine::Ref<engine::GameObject> mission;

    void ShowWindow(engine::GameObject* window);
    void ShowMission(const std::string& descriptionValue, const std::string& headerValue);
    bool ExistWindowInQueue();
    // True when the template waits in the queue or the window on screen was made from it.
    bool Holds(const engine::GameObject* windowTemplate) const;

    void Update() override;

private:
    engine::Ref<engine::GameObject> shownTemplate_;

public:
    // What this class asks of the later layers; they install it in the game context.
    struct Port {
        // MissionCompleteWindow.SetWindowData(description, header) on a created notice; until the
        // missions connect it the notice is created and left to its own scene data.
        std::function<void(engine::GameObject*, const std::string&, const std::string&)>
            setMissionWindowData;
    };
    static Port& port() { return GameContext::Current().Port<Port>(); }
};
