/*
 * Start binds the active stage, picks the header that suits it and places the flags; Update then
 * moves the car marker from the stage's remaining value. Without a bound stage in career or daily
 * bonus mode, isCareerMode stays false and Update does nothing.
 */
#include "game/career/CareerFlagCreator.h"

#include "game/career/CareerAverageCheckPointSpeed.h"
#include "game/core/SharedMenuData.h"
#include "game/core/StaticValues.h"
#include "game/race/RaceText.h"

void CareerFlagCreator::Start() {
    using GM = StaticValues::GameMode;
    if (StaticValues::gameMode != GM::career && StaticValues::gameMode != GM::dailyBonus) return;
    career = SharedMenuData::state().activeCareer;
    if (!career) return;
    isAverageSpeedCareer = career->progressType == CareerBase::CareerProgressType::progressBar_text;
    if (txtAverageSpeed) txtAverageSpeed->gameObject()->SetActive(isAverageSpeedCareer);
    if (txtAverageSpeedLabel) txtAverageSpeedLabel->SetActive(isAverageSpeedCareer);
    if (txtNormalHeader) txtNormalHeader->SetActive(!isAverageSpeedCareer);
    // The cast gives null for a stage of another kind, which is why Update tests the pointer
    // before reading an average.
    if (isAverageSpeedCareer) careerAverageSpeed = dynamic_cast<CareerAverageCheckPointSpeed*>(career.get());
    const int n = career->GetCheckPointNumber();
    if (flagObject)
        for (int i = 1; i <= n; ++i) {
            engine::GameObject* flag = engine::Instantiate(flagObject.get(), &transform());
            flag->SetActive(true);
            // Dividing by n + 1 keeps the end of the bar free for the finish: with a 300 bar and
            // two check points the flags stand at 100 and 200.
            engine::RectTransform::Of(flag)->anchoredPosition = {maxBarSize / (n + 1) * i, 0};
        }
    neededValue = career->GetNeededValue();
    isCareerMode = true;
}

void CareerFlagCreator::Update() {
    // A needed value of 0, the base stage's default, would divide by zero below.
    if (!isCareerMode || !career || neededValue == 0) return;
    if (carRect) {
        engine::Vector2 p = carRect->anchoredPosition;
        // With 2000 needed, 500 remaining and a 300 bar, the marker stands at 1500 / 2000 * 300 +
        // 2 = 227.
        p.x = (neededValue - career->GetRemainValue()) / neededValue * maxBarSize + 2;
        carRect->anchoredPosition = p;
    }
    if (isAverageSpeedCareer && careerAverageSpeed && txtAverageSpeed) {
        const float average = careerAverageSpeed->GetAverageSpeed();
        txtAverageSpeed->setText(RaceText::Fixed(average, 1));
        txtAverageSpeed->color = careerAverageSpeed->desiredAverageSpeed > average ? engine::Color{0.95f, 0.2f, 0.2f, 1}
                                                                                   : engine::Color{0.25f, 0.9f, 0.3f, 1};
    }
}
