/*
 * Runs a stage won by an unbroken run of near misses, reading the score's live combo count instead
 * of adding up growth, so the remainder rises again when the count drops.
 */
#include "game/career/CareerComboCount.h"

#include "game/data/ValueText.h"
#include "game/race/PlayerScore.h"
#include "game/race/RaceText.h"
#include "game/world/DriveTrainView.h"

void CareerComboCount::Start() {
    BaseStart();
    progressType = CareerProgressType::text;
    careerDescription = "در " + ValueText::FormatFloat(careerTime) + " ثانیه " + ValueText::FormatFloat(neededCombo) + " حرکت مویی مداوم انجام بده";
    LoadCareerData();
    remainCombo = neededCombo;
}

void CareerComboCount::ReloadData() {
    CareerBase::ReloadData();
    remainCombo = neededCombo;
}

void CareerComboCount::Measure() {
    // This tests the remainder left by the previous call: a combo of 5 against 5 gives 0 now and
    // decides the state on the next call.
    if (remainCombo <= 0)
        careerState = MetState();
    else
        remainCombo = neededCombo - playerScore->comboCount;
}

float CareerComboCount::GetNeededValue() { return neededCombo; }
float CareerComboCount::GetRemainValue() { return remainCombo; }
std::string CareerComboCount::GetRemainDescription() { return "تعداد حرکت مویی مداوم باقی مانده"; }
