#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GameContext.h"
#include "game/social/ClubEventDetailPanel.h"
#include "game/ui/PersianText.h"

class EventBase;

// The local event's detail screen: the club's logo, the event's terms and count-down, its board
// and the start of a race for a player who has paid the entry.
class LocalEventDetailPanel : public engine::Behaviour {
    ENGINE_COMPONENT(LocalEventDetailPanel)
public:
    struct State {
        bool reloadData = false;  // set by the hub after a local-event race
    };
    static State& state() { return GameContext::Current().State<State>(); }

    engine::Ref<engine::Image> imgClubLogo;
    engine::Ref<PersianText> txtTitle, txtDescription, txtRequiredCar;
    engine::Ref<engine::Text> txtRemainTime;
    engine::Ref<engine::Button> btnStartEvent;
    ClubEventBoard board;
    engine::Ref<EventBase> activeEvent;
    bool inited = false;
    bool lockClick = false;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void ShowEvent(EventBase* run);
    void btnStartEvent_Click();

private:
    void FetchBoard(int tries);
    void FetchEvent(int tries);
    void EnableStep();
    bool started_ = false;
    int generation_ = 0;
};
