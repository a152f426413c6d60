#include "game/scenes/RaceScenes.h"

#include "game/scenes/CareerScenes.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneCatalog.h"
#include "game/world/AirPlaneController.h"
#include "game/world/AirPlaneDeactiver.h"
#include "engine/render/LensFlare.h"
#include "game/world/AirPlaneLightController.h"
#include "game/world/BillboardTextManager.h"
#include "game/world/BlendModeManager.h"
#include "game/world/CarCurveDrive.h"
#include "game/world/ClothManager.h"
#include "game/world/CreateLight.h"
#include "game/world/EndBridgeTrigger.h"
#include "game/world/EnvironmentLightManager.h"
#include "game/world/EnvironmentLightSource.h"
#include "game/world/FlagWind.h"
#include "game/world/LightCarCollection.h"
#include "game/world/LightCarDriveTrain.h"
#include "game/world/LightCarManager.h"
#include "game/world/M4_LightCars.h"
#include "game/world/MipmapManager.h"
#include "game/world/SnowManager.h"
#include "game/world/TeleCabinAnimController.h"
#include "game/world/TrainController.h"
#include "game/core/AssetLoader.h"
#include "game/scenes/art/CarModelBuilder.h"
#include "game/scenes/art/RoadPartBuilder.h"
#include "game/scenes/art/SceneryBuilder.h"
#include "game/scenes/art/SharedMeshes.h"
#include "game/scenes/art/TrafficCarBuilder.h"
#include "game/race/LevelController.h"
#include "game/race/PlayerScore.h"
#include "game/race/PlayerStrikeDetection.h"
#include "game/race/SceneLoader.h"
#include "game/race/VehicleCameraController.h"
#include "game/world/AIController.h"
#include "game/world/BasePowerUp.h"
#include "game/world/CarAssembly.h"
#include "game/world/CarDynamic.h"
#include "game/world/PlayerHornController.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Texture2D.h"
#include "game/world/AsphaltTiler.h"
#include "game/world/CarAcceleration.h"
#include "game/world/CrashedCarController.h"
#include "game/world/InputManager.h"
#include "game/world/Key_PowerUp.h"
#include "game/world/MapOptimezer.h"
#include "game/world/MapPositionSetter.h"
#include "game/world/MapTiler.h"
#include "game/world/MasevaDriveTrain.h"
#include "game/world/Nitro_PowerUp.h"
#include "game/world/OpponentCreator.h"
#include "game/world/OpponentLightController.h"
#include "game/world/OpponentShadowController.h"
#include "game/world/PowerUpCreator.h"
#include "game/world/PowerUpTrigger.h"
#include "game/world/RaceHooks.h"
#include "game/world/Score_PowerUp.h"
#include "game/world/StartMapTrigger.h"
#include "game/world/WorldPositionChanger.h"

using engine::GameObject;
using engine::LayerMask;
using engine::Vector3;

namespace {

GameObject* Child(const std::string& name, GameObject* parent, Vector3 local = {}) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().localPosition = local;
    return go;
}

engine::BoxCollider* Box(GameObject* go, Vector3 size, Vector3 center, bool trigger = false) {
    auto* b = go->AddComponent<engine::BoxCollider>();
    b->size = size;
    b->center = center;
    b->isTrigger = trigger;
    return b;
}

// A plain look for an object until the art's builders dress it: one mesh, one material.
engine::MeshRenderer* Look(GameObject* go, const std::shared_ptr<engine::Mesh>& mesh, engine::Color color,
                           const char* shader = "Standard") {
    go->AddComponent<engine::MeshFilter>()->sharedMesh = mesh;
    auto* r = go->AddComponent<engine::MeshRenderer>();
    auto m = std::make_shared<engine::Material>(shader);
    m->SetColor("_Color", color);
    r->sharedMaterials = {m};
    return r;
}

std::shared_ptr<engine::Mesh> BoxMesh(const char* name, Vector3 center, Vector3 size) {
    engine::MeshBuilder b;
    b.AddBox(center, size, engine::Color::white());
    return b.Build(name);
}

// The power-up templates: the power-up object with its kind, and the trigger sphere under it.
template <class Kind>
void PowerUpTemplate(GameObject& root, BasePowerUp::PowerUpType type, float seconds) {
    auto* p = root.AddComponent<Kind>();
    p->powerUpType = type;
    p->powerUpTime = seconds;
    GameObject* sphere = Child("Trigger", &root);
    sphere->layer = LayerMask::NameToLayer("PowerUp");
    auto* c = sphere->AddComponent<engine::SphereCollider>();
    c->radius = 1.5f;
    c->isTrigger = true;
    auto* t = sphere->AddComponent<PowerUpTrigger>();
    t->powerUpController = p;
    t->collider = c;
}

void RegisterPowerUps() {
    using T = BasePowerUp::PowerUpType;
    engine::Prefabs::Register("PowerUp-score", [](GameObject& r) {
        PowerUpTemplate<Score_PowerUp>(r, T::score, 10);
    });
    engine::Prefabs::Register("PowerUp-shield", [](GameObject& r) {
        PowerUpTemplate<Nitro_PowerUp>(r, T::nitro, 20);
    });
    engine::Prefabs::Register("PowerUp-key", [](GameObject& r) {
        PowerUpTemplate<Key_PowerUp>(r, T::key, 1);
        auto* k = r.GetComponent<Key_PowerUp>();
        k->powerUpHeader = "کلید";
        k->powerUpDescription = "+1";
    });
}

// The traffic's horn, loaded once for a scene's pool.
std::shared_ptr<engine::AudioClip> TrafficHorn() {
    return AssetLoader{"Sounds/horn", "horn"}.GetAsset<engine::AudioClip>();
}

}  // namespace

GameObject* RaceScenes::BuildTrafficCar(int number, GameObject* parent,
                                        std::shared_ptr<engine::AudioClip> hornClip) {
    GameObject* car = GameObject::Create("TrafficCar" + std::to_string(number), parent);
    car->SetActive(false);  // free until the spawner takes it
    car->tag = "Opponent";
    car->layer = LayerMask::NameToLayer("Opponent");
    auto* rb = car->AddComponent<engine::Rigidbody>();
    rb->useGravity = false;
    rb->mass = 1100;
    auto* drive = car->AddComponent<MasevaDriveTrain>();
    drive->rigidBody = rb;
    // A traffic car holds its drawn speed (up to 110 km/h) against the free-road drag of 0.1
    // and the drag of 0.22 that it meets 100 m ahead of the player, where it is spawned; only
    // further ahead does the distance drag make it wait for the player. It changes lane in
    // about two seconds.
    drive->speedForce = 8;
    drive->brakeForce = 0.5f;
    drive->steerForce = 1.5f;
    GameObject* body = Child("Body", car);
    body->tag = "Opponent";
    body->layer = car->layer;
    auto* box = Box(body, {1.9f, 1.2f, 4.5f}, {0, 0.8f, 0});
    // The art's car, varied by the pool number, with its lamps and shadows.
    TrafficCarBuilder::Parts art = TrafficCarBuilder::BuildVaried(number, car);
    GameObject* lights = Child("Lights", car);
    auto* lc = lights->AddComponent<OpponentLightController>();
    lc->headLight = art.headLight;
    lc->brakeLight = art.brakeLight;
    lc->leftSignalLight = art.leftSignal;
    lc->rightSignalLight = art.rightSignal;
    lc->frontLights = art.frontLights;
    lc->rearLights = art.rearLights;
    for (GameObject* l : {art.headLight, art.brakeLight, art.leftSignal, art.rightSignal})
        if (l) l->SetActive(false);
    GameObject* shadows = Child("Shadows", car);
    auto* sc = shadows->AddComponent<OpponentShadowController>();
    sc->dayShadow = art.dayShadow;
    sc->dayShadowReverse = art.dayShadowReverse;
    sc->nightShadow = art.nightShadow;
    auto* crash = car->AddComponent<CrashedCarController>();
    crash->objectToBeCrashedCar = {car, body};
    auto* ai = car->AddComponent<AIController>();
    ai->driveTrain = drive;
    // The horn of a car hit on its side, and the body's jolt at a crash, back to its rest
    // when the car is spawned again.
    if (!hornClip) hornClip = TrafficHorn();
    if (hornClip) {
        auto* horn = car->AddComponent<engine::AudioSource>();
        horn->clip = hornClip;
        horn->playOnAwake = false;
        horn->spatialBlend = 1;
        ai->horn = horn;
    }
    if (art.model) {
        const Vector3 rest = art.model->transform().localPosition;
        auto c = engine::AnimatorController::Create("TrafficCrash");
        c->State("BackToNormalStateAfterCrash").Position(0, rest)
            .State("Crash", 0.6f).Position(0, rest).Position(0.1f, rest + Vector3{0, 0.12f, 0})
            .Position(0.3f, rest + Vector3{0, -0.03f, 0}).Position(0.6f, rest)
            .Transition("", "Crash").OnTrigger("crash");
        auto* anim = art.model->AddComponent<engine::Animator>();
        anim->controller = c;
        anim->setEnabled(false);  // runs only from a crash until the car is spawned again
        ai->crashAnim = anim;
    }
    ai->lightController = lc;
    ai->boxCollider = box;
    if (art.model)
        for (auto* r : art.model->GetComponentsInChildren<engine::MeshRenderer>(true)) ai->meshRenderers.push_back(r);
    ai->crashController = crash;
    ai->raycastlayerMask = LayerMask::GetMask({"car", "Opponent", "CrashedCar"});
    ai->sideColliderSize = 4.5f;
    // Sensors just outside the body: three rays from the front, two side boxes a lane wide.
    ai->centerFrontSensor = &Child("CenterFrontSensor", car, {0, 0.8f, 2.45f})->transform();
    ai->leftFrontSensor = &Child("LeftFrontSensor", car, {-0.8f, 0.8f, 2.45f})->transform();
    ai->rightFrontSensor = &Child("RightFrontSensor", car, {0.8f, 0.8f, 2.45f})->transform();
    ai->leftSideSensor = &Child("LeftSideSensor", car, {-2.5f, 0.8f, 0})->transform();
    ai->rightSideSensor = &Child("RightSideSensor", car, {2.5f, 0.8f, 0})->transform();
    return car;
}

GameObject* RaceScenes::BuildMapPart(int map, int number, bool night, GameObject* parent, SharedMeshes* shared) {
    GameObject* part = GameObject::Create("map" + std::to_string(map) + "-part" + std::to_string(number), parent);
    GameObject* ground = Child("Ground", part);
    ground->layer = LayerMask::NameToLayer("Ground");
    Box(ground, {40, 1, 600}, {7, -0.5f, 300});
    // The art of the part: the road with its lane markings, walls and verge, and the map's
    // roadside (the colliders above stay the game's).
    bool twoWay = StaticValues::gameModeDirection == StaticValues::GameModeDirection::twoWay;
    RoadPartBuilder::Build(static_cast<SceneLoading::Map>(map), twoWay, part, shared);
    SceneryBuilder::Levels levels;
    GameObject* scenery = SceneryBuilder::Build(static_cast<SceneLoading::Map>(map),
                                                night ? SceneLoading::Light::night : SceneLoading::Light::day,
                                                part, RoadPartBuilder::kLength, &levels, shared);
    // Barriers along both sides of the four lanes (x 0.8 .. 13.2).
    for (auto [name, x] : {std::pair{"WallLeft", 0.3f}, std::pair{"WallRight", 13.7f}}) {
        GameObject* wall = Child(name, part, {x, 0, 0});
        wall->tag = "Wall";
        wall->layer = LayerMask::NameToLayer("Wall");
        Box(wall, {1, 3, 600}, {0, 1.5f, 300});
    }
    GameObject* start = Child("StartMapTrigger", part);
    Box(start, {14, 6, 2}, {7, 3, 1}, true);
    start->AddComponent<StartMapTrigger>();
    // The roadside thins with the graphic level.
    auto* opt = scenery->AddComponent<MapOptimezer>();
    for (auto [from, to] : {std::pair{&levels.low, &opt->low}, std::pair{&levels.medium, &opt->medium},
                            std::pair{&levels.high, &opt->high}})
        for (GameObject* group : *from) to->push_back(group);
    // A billboard of tips at the part's start, lamps along the road by night.
    GameObject* board = Child("Billboard", part, {-3, 0, 40});
    board->SetActive(false);
    auto* tips = board->AddComponent<BillboardTextManager>();
    tips->tips = {"با سرعت بالا از کنار ماشین ها رد شوید تا امتیاز بگیرید", "در جاده دوطرفه از خط مخالف امتیاز بیشتری بگیرید",
                  "سپر محافظ شما را از یک تصادف نجات می دهد"};
    GameObject* panel = Child("Panel", board, {0, 4, 0});
    tips->billboard = panel;
    tips->txtBillboardText = panel->AddComponent<PersianText>();
    board->SetActive(true);
    if (night) {
        GameObject* lamp = Child("Lamp", part, {0.5f, 6, 10});
        lamp->SetActive(false);  // the template of the row
        auto* row = Child("LampRow", part)->AddComponent<CreateLight>();
        row->l = lamp;
        row->numberOfLights = 12;
    }
    switch (map) {
    case 1: {  // forest: flags by the road
        GameObject* flag = Child("Flag", part, {-2, 3, 300});
        flag->AddComponent<ClothManager>();
        flag->AddComponent<FlagWind>();
        break;
    }
    case 3: {  // mountain: snow over the pass, a cabin overhead, a train below
        GameObject* snowOn = Child("SnowStart", part);
        Box(snowOn, {40, 10, 2}, {7, 5, 150}, true);
        GameObject* emitter = Child("Snow", part, {7, 15, 200});
        emitter->SetActive(false);
        snowOn->AddComponent<SnowManager>()->snowEmitter = emitter;
        GameObject* snowOff = Child("SnowEnd", part);
        Box(snowOff, {40, 10, 2}, {7, 5, 450}, true);
        auto* off = snowOff->AddComponent<SnowManager>();
        off->isSnowy = false;
        off->snowEmitter = emitter;
        GameObject* pylon = Child("TeleCabin", part, {40, 30, 300});
        GameObject* cabin = Child("Cabin", pylon);
        cabin->SetActive(false);
        auto* tele = pylon->AddComponent<TeleCabinAnimController>();
        tele->teleCabin = cabin;
        tele->stopPos = &Child("CabinEnd", part, {0, 0, 420})->transform();
        break;
    }
    case 4: {  // desert: an airfield beside the road
        GameObject* plane = Child("AirPlane", part, {-60, 0, 200});
        auto* lights = plane->AddComponent<AirPlaneLightController>();
        lights->airPlaneLights = {Child("WingLight", plane, {-8, 2, 0}), Child("TailLight", plane, {0, 4, -10})};
        for (auto& l : lights->airPlaneLights) {
            l->layer = LayerMask::NameToLayer("Career");  // dark until the blink puts it on "Flares"
            auto* flare = l->AddComponent<engine::LensFlare>();
            flare->color = {1, 0.25f, 0.2f, 1};
            flare->brightness = 0.8f;
        }
        plane->SetActive(false);
        GameObject* start = Child("TakeOffVolume", part);
        Box(start, {14, 6, 2}, {7, 3, 120}, true);
        auto* take = start->AddComponent<AirPlaneController>();
        take->airPlaneAnim = lights;
        GameObject* end = Child("TakeOffEnd", part);
        Box(end, {14, 6, 2}, {7, 3, 520}, true);
        end->AddComponent<AirPlaneDeactiver>()->airPlaneController = take;
        break;
    }
    default: break;
    }
    return part;
}

namespace {
// The city's side road: simple cars over a bridge, and curve cars on the slip roads.
void BuildSideTraffic(GameObject* marker, GameObject* part) {
    GameObject* collection = GameObject::Create("LightCarCollection");
    auto* lc = collection->AddComponent<LightCarCollection>();
    static const auto carMesh = BoxMesh("side car", {0, 0.7f, 0}, {1.8f, 1.2f, 4.2f});
    for (int i = 0; i < 3; ++i) {
        GameObject* t = GameObject::Create("SideCar" + std::to_string(i), collection);
        t->SetActive(false);  // templates
        t->layer = LayerMask::NameToLayer("Scenery");
        auto* rb = t->AddComponent<engine::Rigidbody>();
        rb->isKinematic = true;
        rb->useGravity = false;
        Box(t, {1.8f, 1.2f, 4.2f}, {0, 0.7f, 0});
        t->AddComponent<LightCarDriveTrain>()->speed = 14.0f + i * 3;
        Look(t, carMesh, {0.5f + 0.2f * i, 0.5f, 0.6f, 1});
        lc->lightCars.push_back(t);
    }
    // On a map part, so that the side road moves with the ring and the floating origin.
    GameObject* road = Child("SideRoad", part, {-35, 4, 100});
    auto* m = road->AddComponent<LightCarManager>();
    m->playerPos = &marker->transform();
    m->maxCarNumber = 7;
    m->timeInterval = 1.5f;
    for (float x : {-1.6f, 1.6f})
        m->startLocations.push_back(&Child("Start", road, {x, 0, 0})->transform());
    GameObject* end = Child("BridgeEnd", road, {0, 0, 900});
    end->layer = LayerMask::NameToLayer("Scenery");
    Box(end, {8, 6, 2}, {0, 1, 0}, true);
    end->AddComponent<EndBridgeTrigger>()->carManager = m;
    m->endLocation = &end->transform();
    m->stopCreationPos = &Child("StopCreation", road, {0, 0, 700})->transform();

    auto* pool = GameObject::Create("CurveCars")->AddComponent<M4_LightCars>();
    for (int i = 0; i < 6; ++i) {
        GameObject* c = GameObject::Create("CurveCar" + std::to_string(i));
        Look(c, carMesh, {0.8f, 0.8f, 0.3f, 1});
        c->SetActive(false);
        pool->cars.push_back(c);
    }
    GameObject* slip = Child("SlipRoad", part, {40, 0, 300});
    auto* curve = slip->AddComponent<CarCurveDrive>();
    curve->playerPos = &marker->transform();
    curve->maxCarNumber = 4;
    curve->distanceBeforeStart = 400;
    curve->stopCreationPos = &Child("SlipEnd", slip, {0, 0, 200})->transform();
}
}  // namespace

void RaceScenes::BuildRaceScene(int map, bool night) {
    // The career stage's check points and clock hold-off (a race without a stage leaves it idle).
    CareerScenes::AddRaceObjects();
    // The level's lighting flags, read by the cars' lights and shadows.
    GameObject* level = GameObject::Create("LevelController");
    level->tag = "LevelController";
    auto* levelController = level->AddComponent<LevelController>();
    levelController->isDark = night;
    levelController->dayShadow = !night;

    GameObject* marker = GameObject::Create("PlayerPosition");
    marker->tag = "PlayerPosition";
    marker->layer = LayerMask::NameToLayer("PlayerPosition");
    marker->transform().localPosition = {7, 0.7f, 10};
    auto* follow = marker->AddComponent<engine::SphereCollider>();
    follow->radius = 0.5f;
    follow->isTrigger = true;
    GameObject::Create("CarPos");
    GameObject* camera = GameObject::Create("CameraRig");
    camera->transform().localPosition = {7, 3, 0};

    SceneryBuilder::ApplyLighting(static_cast<SceneLoading::Map>(map),
                                  night ? SceneLoading::Light::night : SceneLoading::Light::day);
    // The scene's lighting for paints and scenery, and the level-dependent effects.
    GameObject* light = GameObject::Create("LightSource");
    light->tag = "LightSource";
    light->AddComponent<EnvironmentLightSource>();
    GameObject::Create("ImageEffects")->AddComponent<BlendModeManager>();

    GameObject* input = GameObject::Create("InputManager");
    input->AddComponent<InputManager>();

    GameObject* road = GameObject::Create("Road");
    auto* tiler = road->AddComponent<MapTiler>();
    SharedMeshes shared;  // the parts' road and roadside are the same: one copy of their meshes
    for (int i = 0; i < kMapParts; ++i)
        tiler->mapParts.push_back(&BuildMapPart(map, i, night, road, &shared)->transform());
    if (map == 2) BuildSideTraffic(marker, tiler->mapParts[1]->gameObject());
    road->AddComponent<AsphaltTiler>();
    GameObject* end = GameObject::Create("MapEnd");
    road->AddComponent<MapPositionSetter>()->g = end;

    GameObject* traffic = GameObject::Create("Traffic");
    auto* spawner = traffic->AddComponent<OpponentCreator>();
    const auto horn = TrafficHorn();
    for (int i = 0; i < kTrafficPool; ++i)
        spawner->opponentCars.push_back(BuildTrafficCar(i, traffic, horn));

    GameObject* powerUps = GameObject::Create("PowerUps");
    auto* creator = powerUps->AddComponent<PowerUpCreator>();
    for (const char* name : {"PowerUp-score", "PowerUp-shield", "PowerUp-key"}) {
        PowerUpCreator::PowerUp record;
        record.gameObject = engine::Prefabs::Get(name);
        creator->powerUps.push_back(record);
    }

    GameObject* origin = GameObject::Create("WorldPositionChanger");
    auto* changer = origin->AddComponent<WorldPositionChanger>();
    changer->mapTiler = tiler;
    changer->opponentCreator = spawner;
    changer->cameraPos = &camera->transform();
}

namespace {
// "<company> <name> ..." split at the first space.
std::pair<std::string, std::string> CompanyAndName(const std::string& carName) {
    auto sp = carName.find(' ');
    if (sp == std::string::npos) return {carName, ""};
    return {carName.substr(0, sp), carName.substr(sp + 1)};
}

// A body asset as the scene editor would have set it up: the art's body with the game's
// parts on it (the body collider, the drive model with its wheels, the body animation).
void DressBody(GameObject& root, const std::string& bodyName) {
    std::string carName = bodyName.size() > 5 ? bodyName.substr(0, bodyName.size() - 5) : bodyName;
    auto [company, name] = CompanyAndName(carName);
    CarBodyShape shape = CarModelBuilder::ShapeFor(company, name, "");
    CarModelBuilder::BuildBody(bodyName, shape, &root);
    root.layer = LayerMask::NameToLayer("car");
    Box(&root, {shape.width, 1.2f, shape.length}, {0, 0.1f, 0});
    auto* drive = root.AddComponent<CarDriveTrain>();
    std::vector<engine::Transform*> stack{&root.transform()};
    while (!stack.empty()) {
        engine::Transform* t = stack.back();
        stack.pop_back();
        const std::string& tag = t->gameObject()->tag;
        if (tag == "LF" || tag == "RF" || tag == "LR" || tag == "RR") {
            auto* wc = t->gameObject()->AddComponent<engine::WheelCollider>();
            // The collider's own model, which the steering turns and the visual wheel follows.
            engine::Transform* model = &GameObject::Create("temp_model", t->gameObject())->transform();
            drive->wheels.push_back({wc, model, tag[1] == 'F'});
        }
        if (tag == "CarModel" && !root.GetComponent<CarDynamic>())
            root.AddComponent<CarDynamic>()->modelTransform = t;
        for (auto* c : t->children()) stack.push_back(c);
    }
}

GameObject* ArtAsset(const std::string& name, std::function<void(GameObject&)> build) {
    if (!engine::Prefabs::Has(name)) engine::Prefabs::Register(name, std::move(build));
    return engine::Prefabs::Get(name);
}
}  // namespace

void RaceScenes::ConnectLayers() {
    // The car model assembly's assets come from the art.
    CarAssembly::port().findBodyAsset = [](const std::string& bodyName) {
        return ArtAsset(bodyName, [bodyName](GameObject& root) { DressBody(root, bodyName); });
    };
    CarAssembly::port().findRimAsset = [](const std::string& rimName) {
        return ArtAsset(rimName, [rimName](GameObject& root) {
            auto [company, rest] = CompanyAndName(rimName);
            auto sp = rest.rfind(' ');
            std::string name = sp == std::string::npos ? rest : rest.substr(0, sp);
            CarModelBuilder::BuildRim(rimName, CarModelBuilder::ShapeFor(company, name, ""), &root);
        });
    };
    CarAssembly::port().findSpoilerAsset = [](const std::string& spoilerName) {
        return ArtAsset(spoilerName, [spoilerName](GameObject& root) {
            auto [company, rest] = CompanyAndName(spoilerName);
            auto sp = rest.rfind(' ');
            std::string name = sp == std::string::npos ? rest : rest.substr(0, sp);
            CarModelBuilder::BuildSpoiler(spoilerName, CarModelBuilder::ShapeFor(company, name, ""), &root);
        });
    };
    CarAssembly::port().findDecalTexture =
        [](const std::string& decalName) -> std::shared_ptr<engine::Texture> {
        return CarModelBuilder::BuildDecal(decalName);
    };
    // The race build's own components on the race car (the crash rules and the horn), unless
    // the race's screens already add their full set (which holds these two).
    if (!RaceHooks::port().addRaceComponents)
        RaceHooks::port().addRaceComponents = [](GameObject* car) {
            car->AddComponent<PlayerStrikeDetection>();
            car->AddComponent<PlayerHornController>();
        };
    // The race's own hooks (the race car, the crash rules' state, power-ups, the world shift's
    // camera reset) are the race's, connected with its screens.
    RaceHooks::port().levelIsDark = []() -> std::optional<bool> {
        if (!LevelController::instance()) return std::nullopt;
        return LevelController::instance()->isDark;
    };
    RaceHooks::port().levelDayShadow = []() -> std::optional<bool> {
        if (!LevelController::instance()) return std::nullopt;
        return LevelController::instance()->dayShadow;
    };
}

void RaceScenes::Register() {
    RegisterPowerUps();
    for (int map = 1; map <= 4; ++map)
        for (bool night : {false, true}) {
            std::string name = "map" + std::to_string(map) + (night ? "-night" : "-day") + "-normal";
            engine::SceneCatalog::Register(name, [map, night](engine::Scene&) { BuildRaceScene(map, night); });
        }
    engine::SceneCatalog::Register("AccelerationScene", [](engine::Scene&) {
        GameObject* bench = GameObject::Create("AccelerationBench");
        auto* acc = bench->AddComponent<CarAcceleration>();
        GameObject* stand = GameObject::Create("CarStand");
        stand->transform().localPosition = {7, 0.7f, 0};
        acc->playerPos = stand;
        GameObject* floor = GameObject::Create("Ground");
        floor->layer = LayerMask::NameToLayer("Ground");
        Box(floor, {40, 1, 2000}, {7, -0.5f, 1000});
    });
}
