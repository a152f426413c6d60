#include "game/career/CareerAverageCheckPointSpeed.h"

#include "engine/core/Time.h"
#include "game/career/CareerManager.h"
#include "game/data/ValueText.h"
#include "game/race/IngameMenu.h"
#include "game/race/PlayerScore.h"
#include "game/world/DriveTrainView.h"

void CareerAverageCheckPointSpeed::Start() {
    BaseStart();
    progressType = CareerProgressType::progressBar_text;
    careerDescription = "با حداقل میانگین سرعت " + ValueText::FormatFloat(desiredAverageSpeed) +
                        "Kmh به خط پایان برس";
    LoadOwnData();
}

void CareerAverageCheckPointSpeed::LoadOwnData() {
    LoadCareerData();
    lastCheckTime = static_cast<float>(engine::Time::time());
    remainDistance = neededDistance;
}

void CareerAverageCheckPointSpeed::ReloadData() {
    CareerBase::ReloadData();
    remainDistance = neededDistance;
    lastCheckTime = static_cast<float>(engine::Time::time());
    lastDistance = 0;
    averageSpeed = 0;
    averageSpeedCounter = 1;
}

void CareerAverageCheckPointSpeed::ExecutePlayerScoreFound() {
    auto& manager = CareerManager::instance();
    if (!manager) return;
    manager->CreateCheckPoint(true, neededDistance * 1000);
    const int n = checkPointNumber;
    for (int i = 1; i <= n; ++i) manager->CreateCheckPoint(false, neededDistance / (n + 1) * i * 1000);
}

void CareerAverageCheckPointSpeed::ExecuteCheckPointTask() {
    remainTime += checkPointTime;
    if (maxCareerTime < remainTime) maxCareerTime = remainTime;
    if (auto& menu = IngameMenu::instance()) menu->ShowCheckPointAddedTime(checkPointTime);
}

void CareerAverageCheckPointSpeed::Update() {
    BaseUpdate();
    if (!Measuring()) return;
    if (careerState == CareerState::notCompleted) {
        const float now = static_cast<float>(engine::Time::time());
        if (now - lastCheckTime > 0.2f) {
            lastCheckTime = now;
            if (DriveTrainView* drive = playerScore->drive()) {
                const int n = averageSpeedCounter;
                averageSpeed = (averageSpeed * (n - 1) + drive->GetSpeed()) / n;
                averageSpeedCounter = n + 1;
            }
        }
        if (remainDistance <= 0) {
            careerState = GetAverageSpeed() >= desiredAverageSpeed ? MetState() : CareerState::failed;
        } else {
            remainDistance -= playerScore->totalDistance - lastDistance;
            lastDistance = playerScore->totalDistance;
        }
        return;
    }
    CompleteIfDecided();
}

float CareerAverageCheckPointSpeed::GetNeededValue() { return neededDistance * 1000; }
float CareerAverageCheckPointSpeed::GetRemainValue() { return remainDistance * 1000; }
