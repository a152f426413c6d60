#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/data/GameContext.h"
#include "game/race/CarViewController.h"

// The near-miss labels beside the race car: a left and a right label for the side a traffic
// car passed on and a "dual" label for the extra of a double near miss and for crash
// penalties. One set for the driver's-seat view and one for the outside views; each slot
// shows one label at a time for 1.2 s of game time.
class CarScoreController : public engine::Behaviour {
    ENGINE_COMPONENT(CarScoreController)

    static engine::Ref<CarScoreController>& instance() {
        return GameContext::Current().Instance<CarScoreController>();
    }

    CarViewController::CarView carView = CarViewController::CarView::thirdPerson;
    engine::Ref<engine::Text> txtFPLeftScore, txtFPRightScore, txtFPDualScore;
    engine::Ref<engine::Text> txtTPLeftScore, txtTPRightScore, txtTPDualScore;
    engine::Ref<engine::GameObject> FPDualScoreAnim, TPDualScoreAnim;
    float dualScoreAnimSpeed = 1;
    engine::Coroutine leftScoreUp, rightScoreUp, dualScoreUp;

    void Start() override { instance() = this; }
    void OnDestroy() override;

    void SetScoreBoard(float leftScore, float rightScore, float dualScore, int doubleScorePowerUp);
    void SetDualScoreSpeed();
    void SetCarView(CarViewController::CarView v) { carView = v; }

    // "+" followed by the value in general number format (200 → "+200", 0.5 → "+0.5").
    static std::string Signed(float v);

private:
    enum Slot { left = 0, right = 1, dual = 2 };
    engine::Text* Label(Slot s) const;
    engine::Coroutine& Handle(Slot s);
    void Replace(Slot s);
    void SideLabel(Slot s, float v);
    void DualLabel(float v);
    void TimeLabel(float v);
    void Show(Slot s, const std::string& text);
    engine::Routine ShowRoutine(engine::Ref<engine::Text> label, std::string text);
};
