/*
 * Counts near misses against a goal: Measure passes the remainder and the last seen count to
 * CountGrowth together with the player's current count.
 */
#include "game/career/CareerNearMiss.h"

#include "game/data/ValueText.h"
#include "game/race/PlayerScore.h"
#include "game/race/RaceText.h"
#include "game/world/DriveTrainView.h"

void CareerNearMiss::Start() {
    BaseStart();
    progressType = CareerProgressType::text;
    careerDescription = "در " + ValueText::FormatFloat(careerTime) + " ثانیه " + ValueText::FormatFloat(neededNearMiss) + " حرکت مویی انجام بده";
    LoadCareerData();
    remainNearMiss = neededNearMiss;
}

void CareerNearMiss::ReloadData() {
    CareerBase::ReloadData();
    // Remainder and last count are reset together, since Measure uses them as a pair.
    remainNearMiss = neededNearMiss;
    lastNearMiss = 0;
}

void CareerNearMiss::Measure() {
    CountGrowth(remainNearMiss, lastNearMiss, static_cast<float>(playerScore->nearMissCount));
}

float CareerNearMiss::GetNeededValue() { return neededNearMiss; }
float CareerNearMiss::GetRemainValue() { return remainNearMiss; }
std::string CareerNearMiss::GetRemainDescription() { return "تعداد حرکت مویی باقی مانده"; }
