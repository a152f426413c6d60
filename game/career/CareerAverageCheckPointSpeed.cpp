/*
 * Runs a stage won by covering a distance with a high enough average speed. Measure samples the
 * speed and counts the distance down each frame until it is used up, then compares the average
 * with the desired one. ReloadData restores the counters for another try.
 */
#include "game/career/CareerAverageCheckPointSpeed.h"

#include "engine/core/Time.h"
#include "game/data/ValueText.h"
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
    CreateCheckPoints(neededDistance, checkPointNumber);
}

void CareerAverageCheckPointSpeed::ExecuteCheckPointTask() { AddCheckPointTime(checkPointTime); }

void CareerAverageCheckPointSpeed::Measure() {
    const float now = static_cast<float>(engine::Time::time());
    if (now - lastCheckTime > 0.2f) {
        lastCheckTime = now;
        if (DriveTrainView* drive = playerScore->drive()) {
            const int n = averageSpeedCounter;
            // A running mean, where n is the number of this sample: 20 then 30 gives (20 * 1 + 30)
            // / 2 = 25. The counter starts at 1, so the first sample replaces the initial average.
            averageSpeed = (averageSpeed * (n - 1) + drive->GetSpeed()) / n;
            averageSpeedCounter = n + 1;
        }
    }
    // The verdict falls on the call after the distance runs out. GetAverageSpeed multiplies by
    // 3.6, so a mean of 30 is judged as 108.
    if (remainDistance <= 0) {
        careerState = GetAverageSpeed() >= desiredAverageSpeed ? MetState() : CareerState::failed;
    } else {
        // Only the distance added since the last call is taken off.
        remainDistance -= playerScore->totalDistance - lastDistance;
        lastDistance = playerScore->totalDistance;
    }
}

float CareerAverageCheckPointSpeed::GetNeededValue() { return neededDistance * 1000; }
float CareerAverageCheckPointSpeed::GetRemainValue() { return remainDistance * 1000; }
