/*
 * Measures the way driven in the oncoming lanes against a goal kept in kilometres, reporting goal
 * and remainder in metres.
 */
#include "game/career/CareerOppositeLine.h"

#include "game/data/ValueText.h"
#include "game/race/PlayerScore.h"
#include "game/race/RaceText.h"
#include "game/world/DriveTrainView.h"

void CareerOppositeLine::Start() {
    BaseStart();
    progressType = CareerProgressType::text;
    careerDescription = RaceText::Slashed("در " + ValueText::FormatFloat(careerTime) + " ثانیه " + ValueText::FormatFloat(neededDistance) + " کیلومتر در مسیر مخالف رانندگی کن");
    LoadCareerData();
    remainDistance = neededDistance;
}

void CareerOppositeLine::ReloadData() {
    CareerBase::ReloadData();
    remainDistance = neededDistance;
    lastDistance = 0;
}

void CareerOppositeLine::Measure() {
    // The total and the current distance are added, so both count toward the goal.
    CountGrowth(remainDistance, lastDistance,
                playerScore->totalOppositeLineDistance + playerScore->oppositeLineDistance);
}

// Kept in kilometres, returned in metres: 1.5 becomes 1500.
float CareerOppositeLine::GetNeededValue() { return neededDistance * 1000; }
float CareerOppositeLine::GetRemainValue() { return remainDistance * 1000; }
std::string CareerOppositeLine::GetRemainDescription() { return "مسافت باقی مانده در لاین مخالف"; }
