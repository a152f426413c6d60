#include "game/scenes/CareerScenes.h"

#include <map>

#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TextSplit.h"
#include "engine/io/Resources.h"
#include "engine/scene/Prefabs.h"
#include "game/career/CareerLinks.h"
#include "game/career/CareerManager.h"
#include "game/career/MissionManager.h"
#include "game/career/MissionScore.h"
#include "game/career/MissionScore_PartialSave.h"
#include "game/career/MissionDistance.h"
#include "game/career/MissionDistance_PartialSave.h"
#include "game/career/MissionNearMiss.h"
#include "game/career/MissionNearMiss_PartialSave.h"
#include "game/career/MissionDoubleNearMiss.h"
#include "game/career/MissionDoubleNearMiss_PartialSave.h"
#include "game/career/MissionNitroNumber.h"
#include "game/career/MissionNitroNumber_PartialSave.h"
#include "game/career/MissionTime.h"
#include "game/career/MissionTime_PartialSave.h"
#include "game/career/MissionSideNearMiss.h"
#include "game/career/MissionSideNearMiss_PartialSave.h"
#include "game/career/MissionHighSpeedTime.h"
#include "game/career/MissionHighSpeedTime_PartialSave.h"
#include "game/career/MissionOppositeLineDistance.h"
#include "game/career/MissionOppositeLineDistance_PatialSave.h"
#include "game/career/MissionDriveInFixLine.h"
#include "game/career/MissionDriveInFixLine_PartialSave.h"
#include "game/career/MissionDistanceInMap.h"
#include "game/career/MissionDistanceInMap_PartialSave.h"
#include "game/career/MissionContinueGameAfterCrash.h"
#include "game/career/MissionContinueGameAfterCrash_PartialSave.h"
#include "game/data/ValueText.h"

namespace {

RaceCounterMission* AddKind(engine::GameObject& root, const std::string& kind) {
    if (kind == "MissionScore") return root.AddComponent<MissionScore>();
    if (kind == "MissionScore_PartialSave") return root.AddComponent<MissionScore_PartialSave>();
    if (kind == "MissionDistance") return root.AddComponent<MissionDistance>();
    if (kind == "MissionDistance_PartialSave") return root.AddComponent<MissionDistance_PartialSave>();
    if (kind == "MissionNearMiss") return root.AddComponent<MissionNearMiss>();
    if (kind == "MissionNearMiss_PartialSave") return root.AddComponent<MissionNearMiss_PartialSave>();
    if (kind == "MissionDoubleNearMiss") return root.AddComponent<MissionDoubleNearMiss>();
    if (kind == "MissionDoubleNearMiss_PartialSave") return root.AddComponent<MissionDoubleNearMiss_PartialSave>();
    if (kind == "MissionNitroNumber") return root.AddComponent<MissionNitroNumber>();
    if (kind == "MissionNitroNumber_PartialSave") return root.AddComponent<MissionNitroNumber_PartialSave>();
    if (kind == "MissionTime") return root.AddComponent<MissionTime>();
    if (kind == "MissionTime_PartialSave") return root.AddComponent<MissionTime_PartialSave>();
    if (kind == "MissionSideNearMiss") return root.AddComponent<MissionSideNearMiss>();
    if (kind == "MissionSideNearMiss_PartialSave") return root.AddComponent<MissionSideNearMiss_PartialSave>();
    if (kind == "MissionHighSpeedTime") return root.AddComponent<MissionHighSpeedTime>();
    if (kind == "MissionHighSpeedTime_PartialSave") return root.AddComponent<MissionHighSpeedTime_PartialSave>();
    if (kind == "MissionOppositeLineDistance") return root.AddComponent<MissionOppositeLineDistance>();
    if (kind == "MissionOppositeLineDistance_PatialSave") return root.AddComponent<MissionOppositeLineDistance_PatialSave>();
    if (kind == "MissionDriveInFixLine") return root.AddComponent<MissionDriveInFixLine>();
    if (kind == "MissionDriveInFixLine_PartialSave") return root.AddComponent<MissionDriveInFixLine_PartialSave>();
    if (kind == "MissionDistanceInMap") return root.AddComponent<MissionDistanceInMap>();
    if (kind == "MissionDistanceInMap_PartialSave") return root.AddComponent<MissionDistanceInMap_PartialSave>();
    if (kind == "MissionContinueGameAfterCrash") return root.AddComponent<MissionContinueGameAfterCrash>();
    if (kind == "MissionContinueGameAfterCrash_PartialSave") return root.AddComponent<MissionContinueGameAfterCrash_PartialSave>();
    return nullptr;
}

struct PackLine {
    std::string kind;
    float goal = 0;
    bool gold = false;
    int price = 0;
    std::string setting;
};

// A kind's own setting: "left"/"right" (side), "map1".."map4"/"random" (map), "continuous"
// (no slowing down or lane change), "lane1".."lane4" (the lane counted from the left).
bool ApplySetting(RaceCounterMission& m, const std::string& s) {
    if (s.empty()) return true;
    if (auto* side = dynamic_cast<MissionSideNearMiss*>(&m)) {
        if (s != "left" && s != "right") return false;
        side->nearMissSide = s == "left" ? MissionSideNearMiss::SideName::left : MissionSideNearMiss::SideName::right;
        return true;
    }
    if (auto* side = dynamic_cast<MissionSideNearMiss_PartialSave*>(&m)) {
        if (s != "left" && s != "right") return false;
        side->nearMissSide = s == "left" ? MissionSideNearMiss_PartialSave::SideName::left
                                         : MissionSideNearMiss_PartialSave::SideName::right;
        return true;
    }
    auto map = [&](SceneLoading::Map& out) {
        const std::vector<std::string> names{"random", "map1", "map2", "map3", "map4"};
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == s) {
                out = static_cast<SceneLoading::Map>(i);
                return true;
            }
        return false;
    };
    if (auto* k = dynamic_cast<MissionDistanceInMap*>(&m)) return map(k->mapName);
    if (auto* k = dynamic_cast<MissionDistanceInMap_PartialSave*>(&m)) return map(k->mapName);
    if (s == "continuous") {
        if (auto* k = dynamic_cast<MissionHighSpeedTime*>(&m)) return !(k->canReduceSpeed = false);
        if (auto* k = dynamic_cast<MissionHighSpeedTime_PartialSave*>(&m)) return !(k->canReduceSpeed = false);
        if (auto* k = dynamic_cast<MissionOppositeLineDistance*>(&m)) return !(k->canChangeLine = false);
        if (auto* k = dynamic_cast<MissionOppositeLineDistance_PatialSave*>(&m)) return !(k->canChangeLine = false);
        if (auto* k = dynamic_cast<MissionDriveInFixLine*>(&m)) return !(k->canChangeLine = false);
        if (auto* k = dynamic_cast<MissionDriveInFixLine_PartialSave*>(&m)) return !(k->canChangeLine = false);
        return false;
    }
    if (s.size() == 5 && s.rfind("lane", 0) == 0 && s[4] >= '1' && s[4] <= '4') {
        const int lane = s[4] - '1';
        if (auto* k = dynamic_cast<MissionDriveInFixLine*>(&m))
            return (k->considerLine = static_cast<MissionDriveInFixLine::LineName>(lane)), true;
        if (auto* k = dynamic_cast<MissionDriveInFixLine_PartialSave*>(&m))
            return (k->considerLine = static_cast<MissionDriveInFixLine_PartialSave::LineName>(lane)), true;
    }
    return false;
}

}  // namespace

void CareerScenes::ConnectLayers() { CareerLinks::Connect(); }

void CareerScenes::LoadMissionPacks(MissionManager& manager, const std::string& text) {
    std::vector<std::string> order;
    std::map<std::string, std::vector<PackLine>> packs;
    for (std::string l : engine::SplitText(text, '\n')) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        if (l.empty() || l[0] == '#') continue;
        const auto f = engine::SplitText(l, '\t');
        const bool sized = f.size() == 6 || f.size() == 7;
        const auto goal = sized ? ValueText::ParseFloat(f[3]) : std::nullopt;
        const auto price = sized ? ValueText::ParseInt(f[5]) : std::nullopt;
        if (!sized || f[0] != "mission" || f[1].empty() || !goal || *goal <= 0 || !price ||
            *price < 0 || (f[4] != "silver" && f[4] != "gold")) {
            engine::Debug::LogError("missions: a line of the pack table is refused: " + l);
            continue;
        }
        if (!packs.count(f[1])) order.push_back(f[1]);
        packs[f[1]].push_back({f[2], *goal, f[4] == "gold", *price, f.size() == 7 ? f[6] : ""});
    }
    manager.missionList.clear();
    for (const std::string& name : order) {
        const std::vector<PackLine> lines = packs[name];
        engine::Prefabs::Register(name, [lines](engine::GameObject& root) {
            root.tag = "Mission";
            for (const PackLine& p : lines) {
                RaceCounterMission* m = AddKind(root, p.kind);
                if (!m) {
                    engine::Debug::LogError("missions: a pack names an unknown kind: " + p.kind);
                    continue;
                }
                m->goal = p.goal;
                m->remain = p.goal;
                m->skipType = p.gold ? MissionBase::SkipType::goldCoin : MissionBase::SkipType::silverCoin;
                m->skipPrice = p.price;
                if (!ApplySetting(*m, p.setting))
                    engine::Debug::LogError("missions: " + p.kind + " takes no setting " + p.setting);
            }
        });
        manager.missionList.push_back(name);
    }
}

void CareerScenes::AddServices(engine::GameObject* manager) {
    auto* missions = engine::GameObject::Create("MissionManager", manager)->AddComponent<MissionManager>();
    auto asset = engine::Resources::LoadText("Career/MissionPacks");
    if (!asset) engine::Debug::LogError("missions: the packaged pack table is missing");
    LoadMissionPacks(*missions, asset ? asset->text : "");
}

void CareerScenes::AddRaceObjects() {
    engine::GameObject::Create("CareerManager")->AddComponent<CareerManager>();
}
