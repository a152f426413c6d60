#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/PersianText.h"

class CareerBase;
class CareerAverageCheckPointSpeed;

// The race display's progress bar of a career stage or daily race: a flag for each check
// point and the car's marker moving along as the goal draws near; the average-speed stages
// show their running average.
class CareerFlagCreator : public engine::Behaviour {
    ENGINE_COMPONENT(CareerFlagCreator)
public:
    engine::Ref<engine::GameObject> txtNormalHeader, txtAverageSpeedLabel;
    engine::Ref<engine::Text> txtAverageSpeed;
    engine::Ref<engine::RectTransform> carRect;
    engine::Ref<engine::GameObject> flagObject;
    float maxBarSize = 300;
    bool isAverageSpeedCareer = false;
    engine::Ref<CareerAverageCheckPointSpeed> careerAverageSpeed;
    bool isCareerMode = false;
    engine::Ref<CareerBase> career;
    float neededValue = 0;
    float carHeight = 0;

    void Start() override;
    void Update() override;
};
