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
    return nullptr;
}

struct PackLine {
    std::string kind;
    float goal = 0;
    bool gold = false;
    int price = 0;
};

}  // namespace

void CareerScenes::ConnectLayers() { CareerLinks::Connect(); }

void CareerScenes::LoadMissionPacks(MissionManager& manager, const std::string& text) {
    std::vector<std::string> order;
    std::map<std::string, std::vector<PackLine>> packs;
    for (std::string l : engine::SplitText(text, '\n')) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        if (l.empty() || l[0] == '#') continue;
        const auto f = engine::SplitText(l, '\t');
        const auto goal = f.size() == 6 ? ValueText::ParseFloat(f[3]) : std::nullopt;
        const auto price = f.size() == 6 ? ValueText::ParseInt(f[5]) : std::nullopt;
        if (f.size() != 6 || f[0] != "mission" || f[1].empty() || !goal || *goal <= 0 || !price ||
            *price < 0 || (f[4] != "silver" && f[4] != "gold")) {
            engine::Debug::LogError("missions: a line of the pack table is refused: " + l);
            continue;
        }
        if (!packs.count(f[1])) order.push_back(f[1]);
        packs[f[1]].push_back({f[2], *goal, f[4] == "gold", *price});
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
