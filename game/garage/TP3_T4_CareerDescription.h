#pragma once
#include "engine/core/GameObject.h"
#include "game/garage/TutorialBase.h"

// Waits, hidden, for the career map, then explains it; its OK button closes it.
class TP3_T4_CareerDescription : public TutorialBase {
    ENGINE_COMPONENT(TP3_T4_CareerDescription)
public:
    engine::Ref<engine::GameObject> panel;

    void Awake() override;
    void Update() override;
    void btnOK_Click();

private:
    engine::Routine CloseHandler();
    bool shown_ = false;
};
