/*
 * Builds the career and mission side of the game in code: two menu scenes, stage pins on a map,
 * mission packs and a progress bar over the race display. Register adds the scene builders and
 * wraps the display builders already in the catalog, so those must be registered first.
 * AddServices creates the mission manager and hands the packaged table to LoadMissionPacks, which
 * registers one prefab per pack; the missions are added when that prefab's builder runs. The
 * stages live under the object Careers returns, apart from the map scene's own objects, and line
 * up with its tiles because both use kMapOrigin.
 */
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
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneCatalog.h"
#include "game/career/CareerBase.h"
#include "game/career/CareerDetailPosCorrection.h"
#include "game/career/CareerMenu.h"
#include "game/career/CareerPin.h"
#include "game/career/CareerPinManager.h"
#include "game/career/CareerFlagCreator.h"
#include "game/career/CareerStageData.h"
#include "game/career/MissionCompleteWindow.h"
#include "game/career/MissionMenu.h"
#include "game/career/MissionCustomizeCar.h"
#include "game/career/MissionSpendCoin.h"
#include "game/career/MissionSpendKey_PartialSave.h"
#include "game/career/MissionTotalPlayInMode_PartialSave.h"
#include "game/career/MissionUpgradeCar.h"
#include "game/core/GameManager.h"
#include "game/economy/PurchaseManager.h"
#include "game/ui/WindowManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/career/TileSnapper.h"
#include "game/scenes/RaceMenuLook.h"
#include "game/scenes/art/ArtMaterials.h"
#include "game/scenes/art/ArtObjects.h"

namespace {

// Turns a kind name from the pack table into a component on the pack's root. The match is exact
// and case-sensitive. Null means the name is not a race kind, and the pack builder then tries
// AddGarageKind before it reports an error.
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
    // The table has to spell this kind PatialSave, as here, or the line is treated as an unknown
    // kind.
    if (kind == "MissionOppositeLineDistance_PatialSave") return root.AddComponent<MissionOppositeLineDistance_PatialSave>();
    if (kind == "MissionDriveInFixLine") return root.AddComponent<MissionDriveInFixLine>();
    if (kind == "MissionDriveInFixLine_PartialSave") return root.AddComponent<MissionDriveInFixLine_PartialSave>();
    if (kind == "MissionDistanceInMap") return root.AddComponent<MissionDistanceInMap>();
    if (kind == "MissionDistanceInMap_PartialSave") return root.AddComponent<MissionDistanceInMap_PartialSave>();
    if (kind == "MissionContinueGameAfterCrash") return root.AddComponent<MissionContinueGameAfterCrash>();
    if (kind == "MissionContinueGameAfterCrash_PartialSave") return root.AddComponent<MissionContinueGameAfterCrash_PartialSave>();
    return nullptr;
}

// The kinds counted outside a race: a whole goal and, for some, a setting of their own:
// the customisation screen (random, anything, plate, rim, spoiler, suspention, decal) or the
// game mode (random, career, endless, timeTrail, dailyBonus).
MissionBase* AddGarageKind(engine::GameObject& root, const std::string& kind, int goal, const std::string& s,
                           bool& settingTaken) {
    // An empty setting counts as taken from the start. A kind that reads no setting leaves this as
    // it is, so MissionSpendCoin with the setting "plate" still yields a mission but reports
    // false, and the caller logs it.
    settingTaken = s.empty();
    if (kind == "MissionUpgradeCar") {
        auto* m = root.AddComponent<MissionUpgradeCar>();
        m->neededValue = goal;
        return m;
    }
    if (kind == "MissionCustomizeCar") {
        auto* m = root.AddComponent<MissionCustomizeCar>();
        m->neededChange = goal;
        // The parser writes the type through its second argument and its result says whether the
        // word was known. It is skipped for an empty setting, which leaves customizeType at its
        // default and settingTaken true.
        if (!s.empty()) settingTaken = MissionCustomizeCar::ParseCustomizeType(s, m->customizeType);
        return m;
    }
    if (kind == "MissionSpendCoin") {
        auto* m = root.AddComponent<MissionSpendCoin>();
        m->neededCoin = goal;
        return m;
    }
    if (kind == "MissionSpendKey_PartialSave") {
        auto* m = root.AddComponent<MissionSpendKey_PartialSave>();
        m->neededKey = goal;
        return m;
    }
    if (kind == "MissionTotalPlayInMode_PartialSave") {
        auto* m = root.AddComponent<MissionTotalPlayInMode_PartialSave>();
        m->neededPlayNumber = goal;
        using M = StaticValues::GameMode;
        const std::pair<const char*, M> modes[] = {{"random", M::random}, {"career", M::career}, {"endless", M::endless},
                                                   {"timeTrail", M::timeTrail}, {"dailyBonus", M::dailyBonus}};
        // A name outside this list changes neither gameMode nor settingTaken, so the mission keeps
        // its default mode and the caller logs the setting.
        for (const auto& [name, mode] : modes)
            if (s == name) {
                m->gameMode = mode;
                settingTaken = true;
            }
        return m;
    }
    return nullptr;
}

// One accepted line of the pack table. The goal is kept as a float because race kinds may take
// fractions; garage kinds insist on a whole number later. The gold flag and the price describe
// what skipping the mission costs.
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
    // No setting is valid for every race kind and leaves the component's defaults alone. False
    // means the setting does not fit the kind; the mission stays in the pack either way.
    if (s.empty()) return true;
    // The casts match a class and whatever derives from it, so a derived kind takes the same
    // setting as its base without a branch of its own.
    if (auto* side = dynamic_cast<MissionSideNearMiss*>(&m)) {
        if (s != "left" && s != "right") return false;
        side->nearMissSide = s == "left" ? MissionSideNearMiss::SideName::left : MissionSideNearMiss::SideName::right;
        return true;
    }
    // The position in the list becomes the enum value, so the names must stay in the order of
    // SceneLoading::Map: "map3" is at index 3 and is stored as the value 3.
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
    if (s == "continuous") {
        // The assignment yields false and the negation turns it into true, so one expression
        // clears the flag and reports the setting as taken. The two lines below work the same way.
        if (auto* k = dynamic_cast<MissionHighSpeedTime*>(&m)) return !(k->canReduceSpeed = false);
        if (auto* k = dynamic_cast<MissionOppositeLineDistance*>(&m)) return !(k->canChangeLine = false);
        if (auto* k = dynamic_cast<MissionDriveInFixLine*>(&m)) return !(k->canChangeLine = false);
        return false;
    }
    // The length test comes first, so s[4] is read only from a five-letter word. "lane3" gives '3'
    // - '1' = 2, the third value of LineName; "lane5" and "lane12" are refused.
    if (s.size() == 5 && s.rfind("lane", 0) == 0 && s[4] >= '1' && s[4] <= '4') {
        const int lane = s[4] - '1';
        if (auto* k = dynamic_cast<MissionDriveInFixLine*>(&m))
            return (k->considerLine = static_cast<MissionDriveInFixLine::LineName>(lane)), true;
    }
    // Also reached by a well-formed lane given to a kind that has no lane to hold.
    return false;
}

}  // namespace

// Fills in callbacks that the window service and the mission menu call through their ports, so
// neither has to know the career windows directly.
void CareerScenes::ConnectLayers() {
    CareerLinks::Connect();
    WindowManager::port().setMissionWindowData = [](engine::GameObject* w, const std::string& d,
                                                    const std::string& h) {
        // A null window, or one without a MissionCompleteWindow component, is passed over
        // silently.
        if (auto* notice = w ? w->GetComponent<MissionCompleteWindow>() : nullptr) notice->SetWindowData(d, h);
    };
    // The prefab is looked up at the time of the call, so it may be registered after this
    // connection is made. Until it is, a call does nothing.
    MissionMenu::port().openNoCoinWindow = [] {
        if (engine::Prefabs::Has("NoCoinsWindow")) engine::Prefabs::Instantiate("NoCoinsWindow");
    };
}

// Reads tab-separated lines of the form: the word mission, pack name, kind, goal, silver or gold,
// skip price and an optional setting. A malformed line is logged and dropped while the rest still
// load. A kind's name is not checked here but when the pack's prefab is built.
void CareerScenes::LoadMissionPacks(MissionManager& manager, const std::string& text) {
    // Holds the packs in the order they first appear, since the map sorts by name. Lines of one
    // pack need not be adjacent; they join it where it was first seen.
    std::vector<std::string> order;
    std::map<std::string, std::vector<PackLine>> packs;
    for (std::string l : engine::SplitText(text, '\n')) {
        // Takes off the carriage return of a Windows line ending, which would otherwise stick to
        // the last field and spoil the price or the setting.
        if (!l.empty() && l.back() == '\r') l.pop_back();
        if (l.empty() || l[0] == '#') continue;
        const auto f = engine::SplitText(l, '\t');
        // Six fields without a setting, seven with one. The two parses below depend on this flag
        // to avoid indexing past the end of a short line.
        const bool sized = f.size() == 6 || f.size() == 7;
        const auto goal = sized ? ValueText::ParseFloat(f[3]) : std::nullopt;
        const auto price = sized ? ValueText::ParseInt(f[5]) : std::nullopt;
        // The order of the tests matters: the field count is checked before any field is read, and
        // each optional before its value. The goal must be above zero, while a price of zero is
        // accepted.
        if (!sized || f[0] != "mission" || f[1].empty() || !goal || *goal <= 0 || !price ||
            *price < 0 || (f[4] != "silver" && f[4] != "gold")) {
            engine::Debug::LogError("missions: a line of the pack table is refused: " + l);
            continue;
        }
        if (!packs.count(f[1])) order.push_back(f[1]);
        // For example, the fields mission, A, MissionDistanceInMap, 2.5, gold, 3, map2 become a
        // line of pack A with goal 2.5, a skip price of 3 gold coins and the setting map2.
        packs[f[1]].push_back({f[2], *goal, f[4] == "gold", *price, f.size() == 7 ? f[6] : ""});
    }
    // The list is rebuilt rather than extended, so loading a second table replaces the packs of
    // the first.
    manager.missionList.clear();
    for (const std::string& name : order) {
        const std::vector<PackLine> lines = packs[name];
        // The builder captures its own copy of the lines, because it runs after this function's
        // local map is gone.
        engine::Prefabs::Register(name, [lines](engine::GameObject& root) {
            root.tag = "Mission";
            for (const PackLine& p : lines) {
                // Race kinds are tried first. They share RaceCounterMission with its goal and
                // remain, whereas the garage kinds each keep the goal in a field of their own and
                // need the separate path below.
                RaceCounterMission* m = AddKind(root, p.kind);
                if (!m) {
                    const int whole = static_cast<int>(p.goal);
                    bool settingTaken = false;
                    // A goal that loses something when cut to an int is refused here: 2.5 becomes
                    // 2, which differs from 2.5, so no component is added and the error below is
                    // logged. A goal of 3 passes.
                    MissionBase* g = whole == p.goal ? AddGarageKind(root, p.kind, whole, p.setting, settingTaken) : nullptr;
                    if (!g) {
                        engine::Debug::LogError("missions: a pack names an unknown kind or a goal it cannot take: " + p.kind);
                        continue;
                    }
                    g->skipType = p.gold ? MissionBase::SkipType::goldCoin : MissionBase::SkipType::silverCoin;
                    g->skipPrice = p.price;
                    // A setting that does not fit is reported, but the mission has already been
                    // added and stays with its defaults.
                    if (!settingTaken) engine::Debug::LogError("missions: " + p.kind + " takes no setting " + p.setting);
                    continue;
                }
                m->goal = p.goal;
                // The remaining amount starts equal to the goal, so both must be set together.
                m->remain = p.goal;
                m->skipType = p.gold ? MissionBase::SkipType::goldCoin : MissionBase::SkipType::silverCoin;
                m->skipPrice = p.price;
                if (!ApplySetting(*m, p.setting))
                    engine::Debug::LogError("missions: " + p.kind + " takes no setting " + p.setting);
            }
        });
        // The list holds names, not objects; the same name is the key the prefab was registered
        // under just above.
        manager.missionList.push_back(name);
    }
}

// The prefab has to be registered before the window service is given it further down, as the
// lookup goes by name.
void CareerScenes::AddServices(engine::GameObject* manager) {
    // The notice of a completed mission or pack, queued by the window service.
    engine::Prefabs::Register("MissionCompleteWindow", [](engine::GameObject& root) {
        using namespace racemenu;
        MakeMenuCanvas(&root, 90);
        engine::GameObject* panel = MenuPanel("Panel", &root, {640, 130}, {0, 250});
        auto* notice = root.AddComponent<MissionCompleteWindow>();
        notice->txtHeader = HudPersian("txtHeader", panel, "مأموریت انجام شد", 28, {600, 44}, {0, 30});
        notice->txtDescription = HudPersian("txtDescription", panel, "", 22, {600, 44}, {0, -25});
        notice->windowAnim = root.AddComponent<engine::Animator>();
    });
    // A notice window the service already has is kept.
    if (auto* windows = manager->GetComponentInChildren<WindowManager>(true))
        if (!windows->missionCompletedWindow) windows->missionCompletedWindow = engine::Prefabs::Get("MissionCompleteWindow");
    // The manager object becomes the parent, so the mission service lives under it.
    auto* missions = engine::GameObject::Create("MissionManager", manager)->AddComponent<MissionManager>();
    auto asset = engine::Resources::LoadText("Career/MissionPacks");
    if (!asset) engine::Debug::LogError("missions: the packaged pack table is missing");
    // The load still runs when the asset is missing: it clears the pack list, so the game goes on
    // without packs after the error is logged.
    LoadMissionPacks(*missions, asset ? asset->text : "");
}

void CareerScenes::AddRaceObjects() {
    engine::GameObject::Create("CareerManager")->AddComponent<CareerManager>();
}

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// The four map regions of the career map, one tile each, in the order of the maps.
const Color kTileColours[] = {{0.30f, 0.55f, 0.25f, 1}, {0.45f, 0.46f, 0.50f, 1}, {0.55f, 0.45f, 0.36f, 1},
                              {0.86f, 0.74f, 0.45f, 1}};
// Tiles are laid every kTileSize + 4 = 40 units along z, leaving gaps of 4. PinPlace and
// BuildCareerMenu both work out that step, so they must change together or the pins drift off
// their tiles.
constexpr float kTileSize = 36;
// The map stands far below the showroom, so the garage's floor, stage and car never share its
// ground (they stay loaded under it while the map is open).
const Vector3 kMapOrigin{0, -500, 0};

// Where stage `n` stands: five stages to a tile, winding across it.
Vector3 PinPlace(int n) {
    // Stages count from 1. Stage 7 gives tile = 6 / 5 = 1 and at = 6 % 5 = 1, so x = -12 + 6 = -6
    // and z = 40 + 5 = 45. The four tiles hold stages 1 to 20; a higher number lands beyond the
    // last tile.
    const int tile = (n - 1) / 5, at = (n - 1) % 5;
    const float x = -12.0f + at * 6.0f;
    const float z = tile * (kTileSize + 4) + ((at % 2) ? 5.0f : -5.0f);
    return {x, 0.5f, z};
}

// Works on a copy of the lit material, so the colour does not spread to the other meshes drawn
// with the original.
std::shared_ptr<engine::Material> Tinted(const Color& c) {
    auto m = std::make_shared<engine::Material>(*ArtMaterials::Lit());
    m->setColor(c);
    return m;
}

// Hangs a PinRoot under the stage. The pin carries the collider, mesh and CareerPin, with the lock
// and key marks as its children; the shine and the detail follower sit beside the pin under
// PinRoot, so switching the pin off does not switch them off.
void AddPin(CareerBase* stage) {
    GameObject* holder = GameObject::Create("PinRoot", stage->gameObject());
    GameObject* pin = GameObject::Create("Pin", holder);
    pin->tag = "CareerPin";
    pin->AddComponent<engine::SphereCollider>()->radius = 1.6f;
    engine::MeshBuilder shape;
    shape.AddCone({0, 0, 0}, 0.5f, 1.6f, 10, Color::white());
    shape.AddSphere({0, 2.0f, 0}, 0.9f, 8, 12, Color::white());
    pin->AddComponent<engine::MeshFilter>()->sharedMesh = shape.Build("career pin");
    auto* renderer = pin->AddComponent<engine::MeshRenderer>();
    renderer->setSharedMaterial(ArtMaterials::Lit());
    auto* look = pin->AddComponent<CareerPin>();
    // The pin points back to its stage here, since the stage sits two levels up in the hierarchy
    // and not on the same object.
    look->careerController = stage;
    look->pinMeshRenderer = renderer;
    engine::MeshBuilder lock, key, shine;
    lock.AddBox({0, 2.0f, -1.0f}, {0.8f, 0.7f, 0.2f}, {0.2f, 0.2f, 0.22f, 1});
    key.AddBox({0, 3.2f, 0}, {0.5f, 0.5f, 0.5f}, {1, 0.82f, 0.2f, 1});
    // A flat square 3.2 units wide, 0.05 above the pin's base.
    shine.AddGround(-1.6f, -1.6f, 1.6f, 1.6f, 0.05f, Color::white());
    look->lockPin = ArtObjects::MeshObject("LockPin", pin, lock.Build("pin lock"), ArtMaterials::Lit());
    look->keyPin = ArtObjects::MeshObject("KeyPin", pin, key.Build("pin key"), ArtMaterials::Glow());
    // The marks start hidden, and CareerPin holds a reference to each so that it can show them.
    look->lockPin->SetActive(false);
    look->keyPin->SetActive(false);
    look->sunShineObject = ArtObjects::MeshObject("SunShine", holder, shine.Build("pin shine"), ArtMaterials::Glow());
    look->sunShineObject->SetActive(false);
    auto* follower = GameObject::Create("DetailFollower", holder)->AddComponent<CareerDetailPosCorrection>();
    follower->careerPinController = look;
    // Starts disabled, already knowing which pin it belongs to.
    follower->setEnabled(false);
}

void BuildCareerMenu(engine::Scene&) {
    using namespace racemenu;
    // Taken from Careers() so that the stages, which belong to no map object, are reused when they
    // already exist. The menu gets the same object further down.
    GameObject* careers = CareerScenes::Careers();

    // The map: tiles, a light and its own camera looking down at the pins.
    GameObject* map = GameObject::Create("CareerMap");
    // The same origin as the careers object. Tiles and pins hang under different parents, and
    // their local positions agree only because both parents stand at this point.
    map->transform().localPosition = kMapOrigin;
    auto* looks = map->AddComponent<CareerPinManager>();
    looks->powerUntilHardCareer = 40;
    looks->passedMissionMat = Tinted({0.35f, 0.55f, 1, 1});
    looks->easyMissionMat = Tinted({0.3f, 0.85f, 0.35f, 1});
    looks->hardMissionMat = Tinted({1, 0.6f, 0.1f, 1});
    looks->superHardMissionMat = Tinted({0.9f, 0.15f, 0.15f, 1});
    // The count must match kTileColours, which is indexed by t.
    for (int t = 0; t < 4; ++t) {
        engine::MeshBuilder ground;
        const float h = kTileSize / 2;
        ground.AddBox({0, -0.5f, 0}, {kTileSize, 1, kTileSize}, kTileColours[t]);
        // The box is one unit high and centred at -0.5, so its top lies at 0. The road lies 0.01
        // above that, which keeps the two surfaces from flickering through each other.
        ground.AddGround(-1.5f, -h, 1.5f, h, 0.01f, {0.16f, 0.16f, 0.18f, 1});  // the road across
        GameObject* tile = ArtObjects::MeshObject("Tile" + std::to_string(t + 1), map,
                                                  ground.Build("career tile"), ArtMaterials::Lit());
        // For t = 2 the place is z = 2 * 40 = 80, so that tile starts at {8, 6, 80} and has {0, 0,
        // 80} as its final place.
        const Vector3 place{0, 0, t * (kTileSize + 4)};
        auto* snap = tile->AddComponent<TileSnapper>();
        // Five stages to a tile again, as in PinPlace: the four tiles get levels 0, 5, 10 and 15.
        snap->tileSnapAtLevel = t * 5;
        snap->finalTilePos = place;
        // A tile not yet reached waits raised and to the side of its place.
        tile->transform().localPosition = t == 0 ? place : Vector3{place.x + 8, 6, place.z};
    }
    GameObject* sun = GameObject::Create("Sun", map);
    sun->AddComponent<engine::Light>()->intensity = 1.1f;
    sun->transform().Rotate({50, -30, 0});
    GameObject* eye = GameObject::Create("CareerCamera", map);
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->depth = 5;  // over the garage's own camera
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = {0.55f, 0.75f, 0.95f, 1};
    // From a height of 26 and tilted down by 60 degrees, the view meets the ground 26 / tan 60,
    // about 15 units, ahead: at z = -18 + 15 = -3, near the middle of the first tile.
    eye->transform().localPosition = {0, 26, -18};
    eye->transform().Rotate({60, 0, 0});

    // The screen: the stage's details on the left, the start and back buttons.
    GameObject* root = MenuRoot("CareerMenu", 20);
    auto* menu = root->AddComponent<CareerMenu>();
    menu->careerCamera = camera;
    menu->careers = careers;
    // Below the balances bar, clear of its coins.
    GameObject* left = MenuPanel("LeftPanel", root, {360, 560}, {-450, -28});
    menu->leftPanel = left;
    // A cursor shared by row and captioned, each of which moves it down by 42, so the order of the
    // calls below is the order on screen. The twelve rows run from 240 to 240 - 11 * 42 = -222.
    float y = 240;
    auto row = [&](const char* name, int size = 24) {
        PersianText* t = HudPersian(name, left, "", size, {330, 40}, {0, y});
        y -= 42;
        return t;
    };
    // A value with its caption: the caption on the right, as the line reads, the value on the
    // left.
    auto captioned = [&](const char* name, const char* caption) {
        const std::string captionName = std::string(name) + "Caption";
        PersianText* c = HudPersian(captionName, left, caption, 20, {170, 40}, {78, y});
        c->alignment = engine::TextAnchor::MiddleRight;
        c->color = {0.72f, 0.76f, 0.86f, 1};
        PersianText* t = HudPersian(name, left, "", 24, {150, 40}, {-85, y});
        t->alignment = engine::TextAnchor::MiddleLeft;
        y -= 42;
        return t;
    };
    menu->txtLevel = row("txtLevel", 34);
    menu->txtCareerDesc = row("txtCareerDesc", 20);
    menu->txtBonusText = row("txtBonusText", 18);
    menu->txtCoinPrize = captioned("txtCoinPrize", "جایزه سکه نقره");
    menu->txtKeyPrize = captioned("txtKeyPrize", "جایزه سکه طلا");
    menu->txtHighScore = captioned("txtHighScore", "رکورد");
    menu->txtRecomendedPower = captioned("txtRecomendedPower", "قدرت پیشنهادی");
    menu->txtCarPower = captioned("txtCarPower", "قدرت ماشین");
    // The car: the maker's badge beside its name.
    menu->carLogo = Ui("CarLogo", left, {0.5f, 0.5f}, {36, 36}, {-145, y});
    menu->carLogo->AddComponent<engine::Image>()->raycastTarget = false;
    // The badge was placed at the current y without moving the cursor, so the name lands on the
    // same line. Eight rows come before it, which puts both at 240 - 8 * 42 = -96.
    menu->carName = row("carName", 20);
    menu->txtGameModeDirection = captioned("txtGameModeDirection", "جاده");
    menu->txtMapName = captioned("txtMapName", "نقشه");
    menu->txtLightName = captioned("txtLightName", "زمان");
    // Its fixed height of 156 is that of the bonus text, the third row: 240 - 2 * 42. It does not
    // follow the cursor, so adding or removing a row above means changing it by hand.
    menu->bonusDeactive = Ui("BonusDeactive", left, {0.5f, 0.5f}, {330, 4}, {0, 156});
    menu->bonusDeactive->SetActive(false);
    // The three start buttons share one place, so just one should be active at a time. The easy
    // one is left on and the other two are switched off below.
    menu->playButton_EasyMode = MenuButton("btnPlay_EasyMode", root, "شروع", {220, 70}, {480, -290}, On(menu, &CareerMenu::btnStart_Click));
    menu->playButton_HardMode = MenuButton("btnPlay_HardMode", root, "شروع (سخت)", {220, 70}, {480, -290}, On(menu, &CareerMenu::btnStart_Click));
    // A click on the locked button is accepted and does nothing.
    menu->playButton_LockMode = MenuButton("btnPlay_LockMode", root, "قفل", {220, 70}, {480, -290}, [] {});
    // Both fields name the same object as the playButton fields, so hiding a button through one
    // hides it through the other.
    menu->btnPlay_EasyMode = menu->playButton_EasyMode;
    menu->btnPlay_HardMode = menu->playButton_HardMode;
    menu->playButton_HardMode->SetActive(false);
    menu->playButton_LockMode->SetActive(false);
    MenuButton("btnBack", root, "بازگشت", {180, 60}, {220, -290}, On(menu, &CareerMenu::btnBack_Click));
    MenuButton("btnUpgradeCar", root, "ارتقا", {180, 60}, {20, -290}, On(menu, &CareerMenu::btnUpgradeCar_Click));
    GameObject* detail = Ui("CareerDetailPanel", root, {0, 0}, {10, 10});
    menu->careerDetailPanel = &detail->transform();
    // Comes last, when the fields assigned above are already filled in.
    root->SetActive(true);
}

// The mission menu: three boxes, a header with the pack and a footer with the multiplier.
void BuildMissionMenu(engine::Scene&) {
    using namespace racemenu;
    GameObject* root = MenuRoot("MissionMenu", 30);
    auto* menu = root->AddComponent<MissionMenu>();
    menu->canvas = root->GetComponent<engine::Canvas>();
    GameObject* panel = MenuPanel("Panel", root, {900, 600});
    menu->txtHeader = HudPersian("txtHeader", panel, "", 32, {800, 50}, {0, 250});
    menu->txtFooter = HudPersian("txtFooter", panel, "", 24, {800, 40}, {0, -255});
    // One colour per mission type for the icons.
    for (int t = 0; t < 18; ++t)
        menu->missionIcons.push_back({0.3f + 0.04f * (t % 6), 0.4f + 0.1f * (t % 3), 0.9f - 0.05f * t, 1});
    // The boxes stand at y = 140, -10 and -160; at 130 high, that leaves 20 between them. The row
    // number i also picks the entry in menu->items and is what the skip button reports.
    for (int i = 0; i < 3; ++i) {
        const float y = 140 - i * 150.0f;
        GameObject* box = Ui("Box" + std::to_string(i + 1), panel, {0.5f, 0.5f}, {840, 130}, {0, y});
        box->AddComponent<engine::Image>()->color = kButtonColor;
        MissionMenu::MissionBoxItem& item = menu->items[static_cast<std::size_t>(i)];
        item.txtMissionNumber = HudPersian("txtMissionNumber", box, "", 30, {60, 60}, {380, 20});
        GameObject* icon = Ui("MissionIcon", box, {0.5f, 0.5f}, {56, 56}, {310, 20});
        item.missionIcon = icon->AddComponent<engine::Image>();
        item.txtDescription = HudPersian("txtDescription", box, "", 22, {560, 44}, {20, 30});
        item.txtRemainDescription = HudPersian("txtRemainDescription", box, "", 20, {200, 36}, {-250, -35});
        // Created with zero size, so no progress shows until the fill is given a width and height.
        GameObject* bar = Ui("imgProgressValue", box, {0, 0.5f}, {0, 0}, {150, -35});
        auto* fill = bar->AddComponent<engine::Image>();
        fill->color = {0.3f, 0.85f, 0.35f, 1};
        item.imgProgressValue = fill;
        // The running and completed states occupy the same place, and the completed one starts
        // hidden. The skip button is a child of the running state and disappears along with it.
        item.missionRun = Ui("MissionRun", box, {0.5f, 0.5f}, {200, 60}, {-310, 25});
        item.missionCompleted = Ui("MissionCompleted", box, {0.5f, 0.5f}, {200, 60}, {-310, 25});
        HudPersian("txtDone", item.missionCompleted.get(), "انجام شد", 24, {200, 60});
        item.missionCompleted->SetActive(false);
        const int index = i;
        // The click comes long after this loop has ended, so the handler keeps its own row number
        // and a Ref to the menu, which it tests before the call.
        engine::Ref<MissionMenu> ref = menu;
        GameObject* skip = MenuButton("btnSkip", item.missionRun.get(), "", {200, 60}, {0, 0}, [ref, index] {
            if (ref) ref->btnSkipMission_Click(index);
        });
        // The amount is written on the button's own label, found here because MenuButton returns
        // the button and not its text.
        item.txtSkipAmount = skip->GetComponentInChildren<PersianText>(true);
        // The gold and silver icons lie on the same spot, and the menu holds each separately so
        // that one can be hidden.
        item.goldCoinImgSkipIcon = Ui("GoldIcon", skip, {0, 0.5f}, {30, 30}, {10, 0});
        item.goldCoinImgSkipIcon->AddComponent<engine::Image>()->color = {1, 0.8f, 0.2f, 1};
        item.silverCoinImgSkipIcon = Ui("SilverIcon", skip, {0, 0.5f}, {30, 30}, {10, 0});
        item.silverCoinImgSkipIcon->AddComponent<engine::Image>()->color = {0.8f, 0.82f, 0.86f, 1};
    }
    MenuButton("btnBack", panel, "بازگشت", {180, 56}, {-340, 250}, On(menu, &MissionMenu::btnBack_Click));
    root->SetActive(true);
}

// The career stage's progress bar over the race display, in career and daily races.
void AddProgressBar() {
    using GM = StaticValues::GameMode;
    // The mode is read when the race display is built, so it must be set before that scene loads.
    // In the other modes no object is created at all.
    if (StaticValues::gameMode != GM::career && StaticValues::gameMode != GM::dailyBonus) return;
    using namespace racemenu;
    GameObject* root = GameObject::Create("CareerProgressBar");
    // Kept inactive while it is put together, so that CareerFlagCreator does not start before its
    // flag, car and texts are assigned.
    root->SetActive(false);
    MakeMenuCanvas(root, 5);
    // Under the display's top row of boxes and buttons, its captions beneath it, clear of them.
    GameObject* bar = Ui("Bar", root, {0.5f, 1}, {400, 10}, {-200, -152});
    engine::RectTransform::Of(bar)->anchorMin = engine::RectTransform::Of(bar)->anchorMax = {0.5f, 1};
    // With the pivot on the left edge, x = -200 and a width of 400 span -200 to 200 around the
    // middle of the screen. The flag and the car are anchored to that same left edge.
    engine::RectTransform::Of(bar)->pivot = {0, 0.5f};
    bar->AddComponent<engine::Image>()->color = {1, 1, 1, 0.35f};
    auto* flags = bar->AddComponent<CareerFlagCreator>();
    // Must equal the width the bar was created with.
    flags->maxBarSize = 400;
    GameObject* flag = Ui("Flag", bar, {0, 0.5f}, {8, 22});
    flag->AddComponent<engine::Image>()->color = {1, 0.82f, 0.2f, 1};
    // Hidden itself; CareerFlagCreator receives it through flagObject.
    flag->SetActive(false);
    flags->flagObject = flag;
    GameObject* car = Ui("Car", bar, {0, 0.5f}, {16, 16});
    car->AddComponent<engine::Image>()->color = {0.3f, 0.7f, 1, 1};
    flags->carRect = engine::RectTransform::Of(car);
    // Stored as objects rather than texts, so the heading and the speed label can be switched on
    // and off whole.
    flags->txtNormalHeader = HudPersian("txtNormalHeader", bar, "پیشرفت مرحله", 20, {300, 30}, {0, -26})->gameObject();
    flags->txtAverageSpeedLabel = HudPersian("txtAverageSpeedLabel", bar, "میانگین سرعت", 20, {200, 30}, {40, -26})->gameObject();
    flags->txtAverageSpeed = HudLabel("txtAverageSpeed", bar, "", 22, {100, 30}, {-100, -26});
    root->SetActive(true);
}

}  // namespace

// Returns the stages' parent, building it when Find gives nothing. A later call that finds the
// object gets the existing stages back with whatever state they hold.
engine::GameObject* CareerScenes::Careers() {
    if (GameObject* existing = GameObject::Find("careers")) return existing;
    GameObject* careers = GameObject::Create("careers");
    careers->transform().localPosition = kMapOrigin;
    // Switched off before the stages are added, so that they do not become active in the scene
    // while they are being built.
    careers->SetActive(false);
    for (CareerBase* stage : CareerStageData::BuildPackaged(careers)) {
        stage->SetCareerName();  // its number places it on the map
        // A number below 1 is treated as stage 1. Without the clamp, 0 would give at = -1 and x =
        // -18, right on the tile's edge.
        stage->transform().localPosition = PinPlace(std::max(1, stage->careerNumber));
        AddPin(stage);
    }
    return careers;
}

// Run this once, after the race displays are registered. A display without a builder is skipped
// and gets no progress bar, and a second run would wrap the builders again and add a second bar.
void CareerScenes::Register() {
    engine::SceneCatalog::Register("CareerMenu", BuildCareerMenu);
    engine::SceneCatalog::Register("MissionMenu", BuildMissionMenu);
    for (const char* display : {"InGameMenu-day", "InGameMenu-night"})
        if (const engine::SceneCatalog::Builder* base = engine::SceneCatalog::BuilderOf(display); base && *base) {
            // Copied before the entry is replaced, since the wrapper needs the earlier builder and
            // base points at what the catalog holds.
            engine::SceneCatalog::Builder previous = *base;
            engine::SceneCatalog::Register(display, [previous](engine::Scene& scene) {
                // The display's own objects come first, then the bar is added to the same scene.
                previous(scene);
                AddProgressBar();
            });
        }
}
