#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/data/GameContext.h"
#include "game/economy/DailyBonusMission.h"
#include "game/economy/DailyBonusMissionDef.h"
#include "game/economy/DailyBonusPrize.h"
#include "game/economy/DailyBonusTimeManager.h"

class CareerBase;

// The daily race: picks today's stage and lent car and keeps them for the day (the drawn stage
// survives restarts until the race is over), and works out the prize of any day from the
// server's figures. On a child of the long-lived service object.
class DailyBonusManager : public engine::Behaviour {
    ENGINE_COMPONENT(DailyBonusManager)
public:
    using PrizeType = DailyBonusPrize::PrizeType;

    engine::Ref<DailyBonusTimeManager> timeManager;
    std::vector<DailyBonusMissionDef> dailyBonusMissions;
    std::shared_ptr<DailyBonusMission> activeMission;

    void Start() override;

    // Today's mission, built on first use; its stage becomes the active career stage. Null
    // when there are no daily stages.
    DailyBonusMission* GetActiveDailyBonusMission();
    void RealeseDailyBonusMissionData();

    DailyBonusPrize GetDailyBonusPrize(int indexFromToday) const;
    int GetDailyBonusIndex() const;
    int GetIndexFromToday(int dayNumber) const { return dayNumber - GetDailyBonusIndex(); }

    // The prize rule on given figures.
    static DailyBonusPrize PrizeOfDay(const DailyBonusTimeManager::GiftData& data,
                                      int indexFromToday);

    // What this class asks of the later layers; they install it in the game context.
    struct Port {
        // The career stages: arms the career stage of a daily stage's object from its packaged
        // figures and returns it. Until the career connects it, a daily stage has no career stage.
        std::function<engine::Ref<CareerBase>(engine::GameObject* stageObject,
                                              const DailyBonusMissionDef& def)>
            armCareerStage;
    };
    static Port& port() { return GameContext::Current().Port<Port>(); }
};
