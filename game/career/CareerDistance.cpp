/*
 * Counts a drive down in kilometres by the growth of the score's total distance, and reports the
 * needed and remaining values in metres. Once the score is found it lays out the finish line and
 * the extra check points, which add time when passed.
 */
#include "game/career/CareerDistance.h"

#include "game/data/ValueText.h"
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
    // Growth is measured from zero again after a reload.
    lastDistance = 0;
}

void CareerDistance::ExecutePlayerScoreFound() { CreateCheckPoints(neededDistance, extraCheckPointNumber); }

void CareerDistance::ExecuteCheckPointTask() { AddCheckPointTime(checkPointTime); }

void CareerDistance::Measure() { CountGrowth(remainDistance, lastDistance, playerScore->totalDistance); }

float CareerDistance::GetNeededValue() { return neededDistance * 1000; }
// The last step can overshoot, so a remainder of -0.02 km is reported as 0.
float CareerDistance::GetRemainValue() { return remainDistance < 0 ? 0 : remainDistance * 1000; }
