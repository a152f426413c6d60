#include "game/career/MissionSideNearMiss_PartialSave.h"

#include "game/race/PlayerScore.h"

MissionSideNearMiss_PartialSave::MissionSideNearMiss_PartialSave() {
    missionType = MissionType::near_miss;
    description = "در مجموع از سمت Y X ماشین با فاصله کم عبور کن";
    remainDescription = "هنوز X بار دیگر باقی مانده است";
    nothingText_ = "";
    suffix_ = "_totalSideNearMiss_partialSave";
    remainKey_ = "_remainNearMiss";
    unit_ = Unit::count;
    partial_ = true;
    remainShowsPassed_ = false;
}

float MissionSideNearMiss_PartialSave::Counter() const {
    if (!playerScore) return last;
    switch (nearMissSide) {
        case SideName::left: return static_cast<float>(playerScore->leftNearMissCount);
        case SideName::right: return static_cast<float>(playerScore->rightNearMissCount);
    }
    return last;  // no other side: no progress
}

std::string MissionSideNearMiss_PartialSave::Fill(std::string text, const std::string&) const {
    return Replace(text, "Y", nearMissSide == SideName::left ? "چپ" : "راست");
}
