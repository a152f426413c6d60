#pragma once
#include <string>

#include "game/career/MissionBase.h"

// The shape every race counter mission shares: a goal, what is still missing, and the race
// counter's value at the previous frame. A plain kind counts within one race; a partial-save
// kind carries its remainder from race to race.
class RaceCounterMission : public MissionBase {
    ENGINE_COMPONENT(RaceCounterMission)
public:
    enum class Unit { count, points, kilometres, seconds };

    std::string description, remainDescription;
    float goal = 1;
    float remain = 0;
    float last = 0;

    void Start() override;
    void Update() override;
    void LoadMissionData() override;
    void SaveMissionData() override;
    std::string GetMissionDescription() override;
    std::string GetMissionRemainDescription() override;
    float GetMissionNeededValue() override;
    float GetMissionRemainValue() override;

    // A distance as the texts show it: below 1 km in metres ("500 متر"), else in kilometres
    // ("1/26 کیلومتر"); `remaining` picks the remaining texts' decimals.
    static std::string DistanceText(float km, bool remaining, std::string* unit);

protected:
    // What the kind is: set by each kind's constructor.
    std::string suffix_, remainKey_, nothingText_;
    Unit unit_ = Unit::count;
    bool partial_ = false;
    bool remainShowsPassed_ = true;
    // The race counter of the kind.
    virtual float Counter() const { return 0; }
    // One frame's progress while the race runs: by default the counter's growth.
    virtual void Progress();
    // The kind's placeholders other than X in a goal or remaining text (by default the unit
    // of a distance as "Y").
    virtual std::string Fill(std::string text, const std::string& unit) const;
    // A conditional kind's frame: counts the growth of `measure` while `holds`, and back to
    // the full goal when the run is broken and `mayBreak` is false.
    void CountWhile(bool holds, float measure, bool mayBreak, bool& firstEnter);
    // The kind's own end-of-race save of a plain kind ("_completed" and the remainder).
    virtual void SaveOwnData();

private:
    std::string ValueText(float v, bool remaining, std::string* unit) const;
};
