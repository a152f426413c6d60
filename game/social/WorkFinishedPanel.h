#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/ui/PersianText.h"

// The hub's short notice that an action is done; it hides itself 1.25 s after it came up. It
// sits in the hub's place for the notice, which the hub shows; hiding it hides that place.
class WorkFinishedPanel : public engine::Behaviour {
    ENGINE_COMPONENT(WorkFinishedPanel)
public:
    static constexpr double kShownSeconds = 1.25;

    engine::Ref<PersianText> txtMessage;

    void Awake() override;
    void ShowMessage(const std::string& text);
    void OnEnable() override;

private:
    engine::Routine HideLater();
};
