#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/Car.h"
#include "game/economy/DailyBonusMissionDef.h"

class CareerBase;

// Today's daily race: the stage object, its career stage and the lent car.
class DailyBonusMission {
public:
    engine::Ref<engine::GameObject> careerObject;
    engine::Ref<CareerBase> career;
    Car car;
    // The packaged stage it was made from (its description, map, light and direction).
    DailyBonusMissionDef def;
};
