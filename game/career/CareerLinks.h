#pragma once

namespace engine {
class GameObject;
}
class CareerBase;
class DailyBonusMissionDef;

// Joins the career stages and the missions to the layers below: what the race, the loading
// scene, the finish board, the pause menu, the shared menu data and the daily race ask of
// the active stage and the live mission pack.
class CareerLinks {
public:
    static void Connect();
    // The daily race's stage object armed from its packaged figures (its kind by goal).
    static CareerBase* ArmDailyStage(engine::GameObject* stageObject, const DailyBonusMissionDef& def);
};
