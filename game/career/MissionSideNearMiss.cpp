/*
 * Counts near misses on the side given by nearMissSide, which picks both the counter that is read
 * and the word put into the texts.
 */
#include "game/career/MissionSideNearMiss.h"

#include "game/race/PlayerScore.h"

MissionSideNearMiss::MissionSideNearMiss() {
    missionType = MissionType::near_miss;
    description = "در یک دست از سمت Y X ماشین با فاصله کم عبور کن";
    remainDescription = "در D تونستی از سمت Y X ماشین با فاصله کم عبور کنی";
    nothingText_ = "در D نتونستی از سمت Y هیچ ماشینی با فاصله کم عبوری کنی";
    suffix_ = "_totalSideNearMiss";
    remainKey_ = "_remainNearMiss";
    unit_ = Unit::count;
    partial_ = false;
    remainShowsPassed_ = true;
}

float MissionSideNearMiss::Counter() const {
    // Handing back the previous figure means no progress is seen while there is no score.
    if (!playerScore) return last;
    switch (nearMissSide) {
        case SideName::left: return static_cast<float>(playerScore->leftNearMissCount);
        case SideName::right: return static_cast<float>(playerScore->rightNearMissCount);
    }
    return last;  // no other side: no progress
}

std::string MissionSideNearMiss::Fill(std::string text, const std::string&) const {
    // Y stands for the side in these texts, so the unit argument goes unused.
    return Replace(text, "Y", nearMissSide == SideName::left ? "چپ" : "راست");
}
