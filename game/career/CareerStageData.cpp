/*
 * Turns the text stage table into career stage objects. Build cuts the text into lines, and
 * BuildLine checks a line fully before it creates an object, so a refused line leaves nothing
 * behind in the scene. New stages stay inactive until the whole table has been read, then they are
 * switched on one after another. BuildPackaged feeds the same path from the packaged resource.
 */
#include "game/career/CareerStageData.h"

#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TextSplit.h"
#include "engine/io/Resources.h"
#include "game/career/CareerAverageCheckPointSpeed.h"
#include "game/career/CareerComboCount.h"
#include "game/career/CareerDistance.h"
#include "game/career/CareerNearMiss.h"
#include "game/career/CareerOppositeLine.h"
#include "game/career/CareerReachSpeed.h"
#include "game/data/ValueText.h"

namespace {

// The position in names is cast to the enum value, so the list must follow the order of
// SceneLoading::Map.
std::optional<SceneLoading::Map> MapOf(const std::string& s) {
    const char* names[] = {"random", "map1", "map2", "map3", "map4"};
    for (int i = 0; i < 5; ++i)
        if (s == names[i]) return static_cast<SceneLoading::Map>(i);
    return std::nullopt;
}
std::optional<SceneLoading::Light> LightOf(const std::string& s) {
    if (s == "random") return SceneLoading::Light::random;
    if (s == "day") return SceneLoading::Light::day;
    if (s == "night") return SceneLoading::Light::night;
    return std::nullopt;
}

// One line into a stage; null when it does not read.
CareerBase* BuildLine(engine::GameObject* parent, const std::vector<std::string>& f) {
    if (f.size() < 20 || f[0] != "stage") return nullptr;
    const auto cut = f[1].rfind('_');
    // The object's name must end in an underscore and a whole number, such as Stage_12; the last
    // underscore counts, so the name may hold others.
    if (cut == std::string::npos || !ValueText::ParseInt(f[1].substr(cut + 1))) return nullptr;
    const auto map = MapOf(f[3]);
    const auto light = LightOf(f[4]);
    if (!map || !light || (f[5] != "oneWay" && f[5] != "twoWay")) return nullptr;
    std::vector<float> v;
    // Field n lands in v[n - 6]: the time in field 6 is v[0] and the goal in field 16 is v[10].
    // One unreadable number refuses the whole line.
    for (int i = 6; i < 20; ++i) {
        auto x = ValueText::ParseFloat(f[static_cast<std::size_t>(i)]);
        if (!x) return nullptr;
        v.push_back(*x);
    }
    // v: 0 time, 1 bonus, 2 coins, 3 keys, 4 xp, 5 power, 6 left, 7 right, 8 speed,
    //    9 near-miss time, 10 goal, 11 second goal, 12 check points, 13 check-point time
    if (v[0] <= 0 || v[10] <= 0) return nullptr;
    const std::string& kind = f[2];
    // An unknown kind is refused here, which lets the last branch below take ReachSpeed without a
    // test.
    if (kind != "Distance" && kind != "AverageSpeed" && kind != "NearMiss" && kind != "Combo" &&
        kind != "OppositeLine" && kind != "ReachSpeed")
        return nullptr;
    engine::GameObject* o = engine::GameObject::Create(f[1], parent);
    // Switched off before the component is added, so the stage does not start while its fields
    // still hold their defaults.
    o->SetActive(false);
    CareerBase* c = nullptr;
    if (kind == "Distance") {
        auto* k = o->AddComponent<CareerDistance>();
        k->neededDistance = v[10];
        k->extraCheckPointNumber = static_cast<int>(v[12]);
        k->checkPointTime = v[13];
        c = k;
    } else if (kind == "AverageSpeed") {
        auto* k = o->AddComponent<CareerAverageCheckPointSpeed>();
        k->neededDistance = v[10];
        k->desiredAverageSpeed = v[11];
        k->checkPointNumber = static_cast<int>(v[12]);
        k->checkPointTime = v[13];
        c = k;
    } else if (kind == "NearMiss") {
        o->AddComponent<CareerNearMiss>()->neededNearMiss = v[10];
        c = o->GetComponent<CareerNearMiss>();
    } else if (kind == "Combo") {
        o->AddComponent<CareerComboCount>()->neededCombo = v[10];
        c = o->GetComponent<CareerComboCount>();
    } else if (kind == "OppositeLine") {
        o->AddComponent<CareerOppositeLine>()->neededDistance = v[10];
        c = o->GetComponent<CareerOppositeLine>();
    } else {
        auto* k = o->AddComponent<CareerReachSpeed>();
        k->neededSpeed = v[10];
        // CareerReachSpeed sets no description in its Start, so its text comes from an optional
        // field after the 20 required ones.
        if (f.size() > 20) k->careerDescription = f[20];
        c = k;
    }
    c->map = *map;
    c->light = *light;
    c->direction = f[5] == "twoWay" ? StaticValues::GameModeDirection::twoWay : StaticValues::GameModeDirection::oneWay;
    c->careerTime = v[0];
    c->bonusTime = v[1];
    c->coinPrize = static_cast<int>(v[2]);
    c->keyPrize = static_cast<int>(v[3]);
    c->xpPrize = static_cast<int>(v[4]);
    c->powerRequired = static_cast<int>(v[5]);
    c->leftSideDensity = v[6];
    c->rightSideDensity = v[7];
    c->masevaSpeed = v[8];
    c->nearMissPrizeTime = v[9];
    return c;
}

}  // namespace

std::vector<CareerBase*> CareerStageData::Build(engine::GameObject* parent, const std::string& text) {
    std::vector<CareerBase*> out;
    for (std::string l : engine::SplitText(text, '\n')) {
        // Text with Windows line ends keeps a carriage return after the split, which would spoil
        // the last field.
        if (!l.empty() && l.back() == '\r') l.pop_back();
        if (l.empty() || l[0] == '#') continue;
        CareerBase* c = BuildLine(parent, engine::SplitText(l, '\t'));
        // A bad line does not stop the table: the stages after it are still built, and the result
        // keeps the table's order.
        if (!c) {
            engine::Debug::LogError("career: a line of the stage table is refused: " + l);
            continue;
        }
        out.push_back(c);
    }
    // Every stage is made whole before any of them wakes.
    for (CareerBase* c : out) c->gameObject()->SetActive(true);
    return out;
}

std::vector<CareerBase*> CareerStageData::BuildPackaged(engine::GameObject* parent) {
    auto asset = engine::Resources::LoadText("Career/Stages");
    if (!asset) {
        engine::Debug::LogError("career: the packaged stage table is missing");
        // Callers get an empty list when there is no table, the same as for a table without
        // stages.
        return {};
    }
    return Build(parent, asset->text);
}
