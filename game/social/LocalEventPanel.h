#pragma once
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "game/data/GameContext.h"

class CreateLocalEventPanel;

// The club hub's local-event tab: whether the player's club runs a local event, its entry page,
// or for a creator or admin the creation form (else the no-event page).
class LocalEventPanel : public engine::Behaviour {
    ENGINE_COMPONENT(LocalEventPanel)
public:
    enum class LocalEventState { processNotStart = 0, checkEventAvailability = 1, noEventAvailable = 2, eventAvailable = 3 };

    static engine::Ref<LocalEventPanel>& instance() { return GameContext::Current().Instance<LocalEventPanel>(); }
    // Set by a test race of the creation form, until the tab shows the form again.
    struct State {
        bool isComeFromTestLocalEvent = false;
    };
    static State& state() { return GameContext::Current().State<State>(); }

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::GameObject> imgNotif, createLocalEventTipPanel, localEventLoginTipPanel;
    LocalEventState localEventState = LocalEventState::processNotStart;
    std::string eventData;
    engine::Ref<engine::GameObject> createLocalEventPanel, localEventLoginPanel, noLocalEventExist;
    engine::Ref<CreateLocalEventPanel> createForm;
    bool isGoToDetailPanel = false;

    // A failed check is sent again after these waits (real seconds), then the hub's
    // cannot-connect panel shows.
    static constexpr float kRetryWaits[] = {5, 10, 20};

    void Start() override;
    void OnDestroy() override;

    void CheckLocalEvent(const std::string& clubId);
    void SetActive(bool active);
    void ShowEventPanel(LocalEventState state, const std::string& record);
    void ShowCreateForm();
    engine::GameObject* GetTipPanel() const;
    bool Shown() const { return canvasGroup && canvasGroup->alpha >= 1; }

private:
    engine::Routine Check(std::string clubId, int tries, std::function<void(LocalEventState)> callback);
    engine::Routine RequireTask();
    void HidePanels();
    void SetWait(bool on);
    int generation_ = 0;
};
