/*
 * Tracks a mission goal against a counter that grows during a race. Start builds the mission name
 * and loads the stored remainder; Update then runs each frame and takes one branch: save,
 * complete, wait or count. Counting goes through Progress, which subtracts the counter's growth
 * since the previous frame from remain. The flags missionSaved and completed make the end-of-race
 * save happen once and stop further counting. The text methods turn goal and remain into sentences
 * by replacing placeholder letters.
 */
#include "game/career/RaceCounterMission.h"

#include <cmath>

#include "engine/app/Debug.h"
#include "game/data/ValueText.h"
#include "game/race/PlayerScore.h"
#include "game/race/RaceText.h"

// Only the growth since the last frame counts: with remain 10, last 3 and a counter of 5, remain
// becomes 8 and last 5.
void RaceCounterMission::Progress() {
    const float c = Counter();
    remain -= c - last;
    last = c;
}

void RaceCounterMission::CountWhile(bool holds, float measure, bool mayBreak, bool& firstEnter) {
    if (holds) {
        // Until the condition has held once, a broken run has nothing to reset, so the branch
        // below waits for this flag.
        firstEnter = true;
        remain -= measure - last;
    } else if (!mayBreak && firstEnter) {
        remain = goal;
    }
    // This is updated even while the condition fails, so growth made outside the condition is not
    // counted when it holds again.
    last = measure;
}

std::string RaceCounterMission::Fill(std::string text, const std::string& unit) const {
    return unit_ == Unit::kilometres ? Replace(text, "Y", unit) : text;
}

void RaceCounterMission::Start() {
    SetMissionName();
    // The suffix must be in place before loading, because the storage key of the remainder starts
    // with missionName.
    missionName += suffix_;
    LoadMissionData();
}

void RaceCounterMission::LoadMissionData() {
    MissionBase::LoadMissionData();
    // The goal is the fallback, so a mission with no stored remainder starts with everything still
    // to do.
    const std::string fallback = unit_ == Unit::count ? ValueText::FormatInt(static_cast<long long>(goal))
                                                      : ValueText::FormatFloat(goal);
    const std::string stored = ReadMission(missionName + remainKey_, fallback);
    auto value = ValueText::ParseFloat(stored);
    if (!value) {
        engine::Debug::LogWarning("missions: the stored remainder of " + missionName + " is not a number; the goal taken");
        value = goal;
    }
    // Count missions work in whole numbers, so a stored 7.9 is taken as 7.
    remain = unit_ == Unit::count ? std::trunc(*value) : *value;
    last = 0;
}

void RaceCounterMission::SaveOwnData() {
    // The qualified call bypasses this class's override, which for a partial kind would call back
    // into this method without end.
    MissionBase::SaveMissionData();
    StoreMission(missionName + remainKey_, unit_ == Unit::count ? ValueText::FormatInt(static_cast<long long>(remain))
                                                               : ValueText::FormatFloat(remain));
}

void RaceCounterMission::SaveMissionData() {
    if (partial_) SaveOwnData();
    else MissionBase::SaveMissionData();
}

void RaceCounterMission::Update() {
    // With no player score there is nothing to count. A partial kind that had one earlier still
    // stores its remainder here, once, so leaving a race early keeps the progress.
    if (!playerScore) {
        if (partial_ && playerScoreFounded && !missionSaved && !completed) {
            SaveMissionData();
            missionSaved = true;
        }
        return;
    }
    // A plain kind begins every race from the full goal. Until this first frame the loaded
    // remainder stays visible, which is why the texts below choose their wording by dataSetted.
    if (!partial_ && !dataSetted) {
        remain = goal;
        last = 0;
        dataSetted = true;
    }
    if (completed) {
        if (!missionSaved) SetMissionCompleted();
        return;
    }
    if (playerScore->gameEnded) {
        if (!missionSaved) {
            if (partial_) SaveMissionData();
            else SaveOwnData();
            missionSaved = true;
        }
        return;
    }
    // The goal is noticed one frame after Progress reaches it, and the completion is stored on the
    // frame after that, through the completed branch above.
    if (remain <= 0) {
        completed = true;
        return;
    }
    Progress();
}

// Points are cut to whole numbers only for the caller; remain itself keeps its fraction, so small
// gains still add up.
float RaceCounterMission::GetMissionNeededValue() { return unit_ == Unit::points ? std::trunc(goal) : goal; }
float RaceCounterMission::GetMissionRemainValue() { return unit_ == Unit::points ? std::trunc(remain) : remain; }

std::string RaceCounterMission::DistanceText(float km, bool remaining, std::string* unit) {
    // For example 0.5 km gives 500 with the metre unit, while 1.5 stays in kilometres. The unit
    // pointer may be null when only the number is wanted.
    if (km < 1) {
        if (unit) *unit = "متر";
        const float m = km * 1000;
        return RaceText::Slashed(remaining ? RaceText::Fixed(m, 0) : ValueText::FormatFloat(m));
    }
    if (unit) *unit = "کیلومتر";
    return RaceText::Slashed(remaining ? RaceText::Fixed(km, 2) : ValueText::FormatFloat(km));
}

std::string RaceCounterMission::ValueText(float v, bool remaining, std::string* unit) const {
    switch (unit_) {
        case Unit::kilometres: return DistanceText(v, remaining, unit);
        case Unit::seconds:
            return RaceText::Slashed(remaining ? RaceText::Fixed(v, 2) : ::ValueText::FormatFloat(v));
        case Unit::points:
        case Unit::count: break;
    }
    // Points and counts drop their fraction, and unit is left untouched, so it stays empty for
    // them.
    return ::ValueText::FormatInt(static_cast<long long>(std::trunc(v)));
}

std::string RaceCounterMission::GetMissionDescription() {
    std::string unit;
    // Fill takes unit by reference, so it sees what ValueText wrote there, whichever argument is
    // evaluated first.
    std::string text = Fill(Replace(description, "X", ValueText(goal, false, &unit)), unit);
    return unit_ == Unit::kilometres ? RaceText::Slashed(text) : text;
}

std::string RaceCounterMission::GetMissionRemainDescription() {
    if (remainDescription.empty()) return "";
    // An untouched goal gets its own sentence, if the kind has one, instead of a zero or the full
    // amount.
    if (!nothingText_.empty() && remain == goal)
        return Fill(Replace(nothingText_, "D", dataSetted ? "این دست" : "دست قبل"), "");
    // With goal 10 and remain 4 this shows 6 done or 4 left, depending on the kind.
    const float shown = remainShowsPassed_ ? goal - remain : remain;
    std::string unit;
    std::string text = Fill(Replace(remainDescription, "X", ValueText(shown, true, &unit)), unit);
    return Replace(text, "D", dataSetted ? "این دست" : "دست قبل");
}
