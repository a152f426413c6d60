/*
 * Forwards the crash rules' calls on OpponentView to the AIController in `ai`, and keeps no crash
 * state of its own. While `ai` is unset, commands do nothing and queries answer false or zero, so
 * a caller can use the link before it is filled in.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/race/OpponentView.h"
#include "game/world/AIController.h"

// Joins a traffic car's controller to the crash rules; added to a traffic car the first time
// the player touches it.
class AIControllerLink : public engine::Behaviour, public OpponentView {
    ENGINE_COMPONENT(AIControllerLink)

    engine::Ref<AIController> ai;

    bool getHittedByPlayer() const override { return ai && ai->getHittedByPlayer(); }
    void SetHittedByPlayer() override {
        if (ai) ai->SetHittedByPlayer();
    }
    void SetBackCrash() override {
        if (ai) ai->SetBackCrash();
    }
    void SetLeftCrash() override {
        if (ai) ai->SetLeftCrash();
    }
    void SetRightCrash() override {
        if (ai) ai->SetRightCrash();
    }
    void StopOpponent() override {
        if (ai) ai->StopOpponent();
    }
    void SetCrashed() override {
        if (ai) ai->isCrashed = true;
    }
    // The drive train is tested as well, so a controller without one reads as standing still.
    float GetSpeed() const override { return ai && ai->driveTrain ? ai->driveTrain->GetSpeed() : 0.0f; }
    void HoldBody() override;
    void SetOpponentMeshRenderer() override {
        if (ai) ai->SetOpponentMeshRenderer();
    }
};
