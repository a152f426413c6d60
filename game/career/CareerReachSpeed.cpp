#include "game/career/CareerReachSpeed.h"

#include "game/data/ValueText.h"
#include "game/race/PlayerScore.h"
#include "game/race/RaceText.h"
#include "game/world/DriveTrainView.h"

void CareerReachSpeed::Start() {
    BaseStart();
    progressType = CareerProgressType::text;

    LoadCareerData();
    remainSpeed = neededSpeed;
}

void CareerReachSpeed::ReloadData() {
    CareerBase::ReloadData();
    remainSpeed = neededSpeed;
}

void CareerReachSpeed::Measure() {
    // The speed is read and judged in the same frame: the stage is won in the first frame the
    // car reaches it.
    if (DriveTrainView* drive = playerScore->drive()) remainSpeed = neededSpeed - drive->GetSpeed() * 3.6f;
    if (remainSpeed <= 0) careerState = MetState();
}

float CareerReachSpeed::GetNeededValue() { return neededSpeed; }
float CareerReachSpeed::GetRemainValue() { return remainSpeed; }
std::string CareerReachSpeed::GetRemainDescription() { return "سرعت باقی مانده"; }
