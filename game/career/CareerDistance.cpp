#include "game/career/CareerDistance.h"

#include "game/career/CareerManager.h"
#include "game/data/ValueText.h"
#include "game/race/IngameMenu.h"
#include "game/race/PlayerScore.h"
#include "game/race/RaceText.h"

void CareerDistance::Start() {
    BaseStart();
    progressType = CareerProgressType::progressBar;
    careerDescription =
        extraCheckPointNumber == 0
            ? RaceText::Slashed("در " + ValueText::FormatFloat(careerTime) + " ثانیه " +
                                ValueText::FormatFloat(neededDistance) + " کیلومتر رانندگی کن")
            : "در زمان مشخص به خط پایان برس";
    LoadCareerData();
    remainDistance = neededDistance;
}

void CareerDistance::ReloadData() {
    CareerBase::ReloadData();
    remainDistance = neededDistance;
    lastDistance = 0;
}

void CareerDistance::ExecutePlayerScoreFound() {
    auto& manager = CareerManager::instance();
    if (!manager) return;
    manager->CreateCheckPoint(true, neededDistance * 1000);
    const int n = extraCheckPointNumber;
    for (int i = 1; i <= n; ++i) manager->CreateCheckPoint(false, neededDistance / (n + 1) * i * 1000);
}

void CareerDistance::ExecuteCheckPointTask() {
    remainTime += checkPointTime;
    if (maxCareerTime < remainTime) maxCareerTime = remainTime;
    if (auto& menu = IngameMenu::instance()) menu->ShowCheckPointAddedTime(checkPointTime);
}

void CareerDistance::Update() {
    BaseUpdate();
    if (!Measuring()) return;
    if (careerState == CareerState::notCompleted) {
        if (remainDistance <= 0) {
            careerState = MetState();
        } else {
            remainDistance -= playerScore->totalDistance - lastDistance;
            lastDistance = playerScore->totalDistance;
        }
        return;
    }
    CompleteIfDecided();
}

float CareerDistance::GetNeededValue() { return neededDistance * 1000; }
float CareerDistance::GetRemainValue() { return remainDistance < 0 ? 0 : remainDistance * 1000; }
