#include "game/race/RaceLinks.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/app/Debug.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/AssetLoader.h"
#include "game/core/SceneLoading.h"
#include "game/race/CarScoreController.h"
#include "game/race/CarScorePositionCorrection.h"
#include "game/race/CarViewController.h"
#include "game/race/ContinueGameAfterCrash.h"
#include "game/race/ContinueGameAfterTimeUp.h"
#include "game/race/FinishGameBoard.h"
#include "game/race/FinishGameMenu.h"
#include "game/race/IngameMenu.h"
#include "game/race/LevelController.h"
#include "game/race/MotionBlurController.h"
#include "game/race/PauseGameMenuAnim.h"
#include "game/race/PlayerScore.h"
#include "game/race/PlayerStrikeDetection.h"
#include "game/race/RaceAnimator.h"
#include "game/race/SceneLoader.h"
#include "game/race/VehicleCameraController.h"
#include "game/world/BasePowerUp.h"
#include "game/world/CarAssembly.h"
#include "game/world/CarDashboard.h"
#include "game/world/CarDriveTrainView.h"
#include "game/world/CarSensorController.h"
#include "game/world/CarSound.h"
#include "game/world/DashboardHandController.h"
#include "game/world/PlayerHornController.h"
#include "game/world/PlayerLightController.h"
#include "game/world/RaceHooks.h"
#include "game/world/TireTrail.h"
#include "game/world/WheelPositionCurrction.h"

namespace {

template <class T>
T* Instance(const engine::Ref<T>& r) {
    return r.get();
}

// The near-miss labels: a screen canvas on the car whose labels follow anchors beside the
// car (left, right, above), one set for the outside views and one, further ahead, for the
// driver's seat. They stay hidden until a near miss shows one. Amber is their own colour.
void AddScoreLabels(engine::GameObject* root, CarScoreController* labels) {
    using engine::GameObject;
    GameObject* canvasObject = GameObject::Create("ScoreLabels", root);
    engine::RectTransform::Of(canvasObject)->Stretch();
    canvasObject->AddComponent<engine::Canvas>()->sortingOrder = 4;
    canvasObject->AddComponent<engine::CanvasScaler>()->referenceResolution = {1280, 720};
    auto label = [&](const std::string& name, engine::Vector3 anchorAt) {
        GameObject* anchor = GameObject::Create(name + "Anchor", root);
        anchor->transform().localPosition = anchorAt;
        GameObject* go = GameObject::Create(name, canvasObject);
        auto* rect = engine::RectTransform::Of(go);
        rect->sizeDelta = {220, 60};
        auto* text = go->AddComponent<engine::Text>();
        text->color = {1, 0.8f, 0.1f, 1};
        text->fontSize = 40;
        text->alignment = engine::TextAnchor::MiddleCenter;
        go->AddComponent<CarScorePositionCorrection>()->scoreWorldPos = &anchor->transform();
        go->SetActive(false);
        return text;
    };
    labels->txtTPLeftScore = label("txtTPLeftScore", {-1.8f, 1.4f, 0});
    labels->txtTPRightScore = label("txtTPRightScore", {1.8f, 1.4f, 0});
    labels->txtTPDualScore = label("txtTPDualScore", {0, 2.2f, 0});
    labels->txtFPLeftScore = label("txtFPLeftScore", {-1.2f, 1.2f, 5});
    labels->txtFPRightScore = label("txtFPRightScore", {1.2f, 1.2f, 5});
    labels->txtFPDualScore = label("txtFPDualScore", {0, 1.6f, 6});
    // The dual label pops as it appears (its animator restarts each time it is shown).
    auto pop = engine::AnimatorController::Create("DualScorePop");
    pop->State("Pop", 0.5f)
        .Scale(0, {0.5f, 0.5f, 1})
        .Scale(0.25f, {1.2f, 1.2f, 1})
        .Scale(0.5f, {1, 1, 1});
    labels->TPDualScoreAnim = labels->txtTPDualScore->gameObject();
    labels->FPDualScoreAnim = labels->txtFPDualScore->gameObject();
    for (engine::GameObject* go : {labels->TPDualScoreAnim.get(), labels->FPDualScoreAnim.get()})
        go->AddComponent<engine::Animator>()->controller = pop;
}

engine::GameObject* FirstTagged(engine::GameObject* root, const std::string& tag) {
    for (auto* t : root->GetComponentsInChildren<engine::Transform>(true))
        if (t->gameObject()->CompareTag(tag)) return t->gameObject();
    return nullptr;
}

engine::GameObject* ChildNamed(engine::GameObject* parent, const std::string& name) {
    for (auto* t : parent->transform().children())
        if (t->gameObject()->name == name) return t->gameObject();
    return nullptr;
}

// The car's look on the road: visual wheels that sit on the road and spin, tyre marks behind
// the rear wheels, the brake, night and horn lights, and the alarm for traffic beside the car.
void AddCarEffects(engine::GameObject* root) {
    if (engine::GameObject* visual = FirstTagged(root, "visualWheel"))
        for (auto* t : visual->transform().children())
            t->gameObject()->AddComponent<WheelPositionCurrction>();
    // A mark on each rear wheel; the left one shows in a hard right turn, the right one in a left.
    auto markPaint = std::make_shared<engine::Material>(std::string("Unlit/Transparent"));
    markPaint->name = "TireMark";
    markPaint->SetColor("_Color", {0.08f, 0.08f, 0.08f, 1});
    for (auto [tag, direction] : {std::pair{"LR", -1}, std::pair{"RR", 1}})
        if (engine::GameObject* wheel = FirstTagged(root, tag)) {
            if (!wheel->GetComponent<engine::WheelCollider>()) continue;
            engine::GameObject* mark =
                engine::GameObject::Create(std::string("TireTrail") + tag, root);
            auto* trail = mark->AddComponent<TireTrail>();
            trail->wheelTransform = &wheel->transform();
            trail->direction = direction;
            trail->trailMaterial = markPaint;
        }
    engine::GameObject* model = FirstTagged(root, "CarModel");
    if (engine::GameObject* lights = FirstTagged(root, "RaceCheragh")) {
        auto* pl = (model ? model : root)->AddComponent<PlayerLightController>();
        pl->carLights = lights;
        pl->brakeLight = ChildNamed(lights, "BrakeLight");
        pl->frontLights = ChildNamed(lights, "FrontLights");
        pl->rearLights = ChildNamed(lights, "RearLights");
        engine::GameObject* head = ChildNamed(lights, "HeadLight");
        if (!head) {
            head = engine::GameObject::Create("HeadLight", lights);
            head->SetActive(false);
        }
        pl->headLight = head;
    }
    // The alarm: a sensor on each side of the car, each with its warning lamp on the car's
    // screen canvas at that edge of the screen, hidden until traffic comes alongside. The
    // sensors stand in one group that the view controller switches on in the driver's seat.
    auto* box = root->GetComponentInChildren<engine::BoxCollider>(true);
    engine::GameObject* canvas = ChildNamed(root, "ScoreLabels");
    engine::GameObject* group = engine::GameObject::Create("SideSensor", model ? model : root);
    for (auto [name, side] : {std::pair{"Left", -1.f}, std::pair{"Right", 1.f}}) {
        engine::GameObject* sensor = engine::GameObject::Create(std::string("CarSensor") + name, group);
        auto* cs = sensor->AddComponent<CarSensorController>();
        cs->carCollider = box;
        cs->layermask = engine::LayerMask::GetMask({"Opponent"});
        const float halfWidth = box ? box->size.x * 0.5f : 0.95f;
        sensor->transform().localPosition = {side * (halfWidth + cs->width * 0.5f), 0, 0};
        if (canvas) {
            engine::GameObject* img =
                engine::GameObject::Create(std::string("imgAlarm") + name, canvas);
            auto* rect = engine::RectTransform::Of(img);
            const engine::Vector2 edge{side < 0 ? 0.0f : 1.0f, 0.42f};
            rect->anchorMin = rect->anchorMax = rect->pivot = edge;
            rect->sizeDelta = {46, 120};
            rect->anchoredPosition = {-side * 24, 0};
            // Amber, the colour of the car's own warnings.
            img->AddComponent<engine::Image>()->color = {1, 0.55f, 0.05f, 0.9f};
            img->SetActive(false);
            cs->imgAlarm = img;
        }
    }
}

// The car's sound: a looping source under the car for the engine, the turbo and transmission
// whines, the tyres, the off-road rumble, the two scrapes and the wind, and the one-shot clips
// of bumps, impacts and scratches (played from an object of their own where they happen).
// The sources start silent and stopped: the car's sound starts them, and its sound switch
// (the car-sound setting, pause, crash) turns the engine, turbo, transmission and tyre
// sources on from the first frame it allows them.
void AddCarSound(engine::GameObject* root, CarSound* sound) {
    auto clip = [](const std::string& name) {
        auto c = AssetLoader{"Sounds/" + name, name}.GetAsset<engine::AudioClip>();
        if (!c) engine::Debug::LogWarning("car sound: no sound Sounds/" + name + ", left out");
        return c;
    };
    auto loop = [&](const std::string& objectName, const std::string& clipName, bool switched) {
        engine::Ref<engine::AudioSource> ref;
        auto c = clip(clipName);
        if (!c) return ref;
        auto* source =
            engine::GameObject::Create(objectName, root)->AddComponent<engine::AudioSource>();
        source->clip = c;
        source->loop = true;
        source->playOnAwake = false;
        source->volume = 0;
        if (switched) source->setEnabled(false);
        ref = source;
        return ref;
    };
    sound->engine.audioSource = loop("EngineSound", "car_engine", true);
    sound->engineExtras.turboAudioSource = loop("TurboSound", "car_turbo", true);
    sound->engineExtras.transmissionAudioSource =
        loop("TransmissionSound", "car_transmission", true);
    sound->wheels.skidAudioSource = loop("SkidSound", "car_skid", true);
    sound->wheels.offroadAudioSource = loop("OffroadSound", "car_offroad", false);
    sound->drags.hardDragAudioSource = loop("HardDragSound", "car_drag_hard", false);
    sound->drags.softDragAudioSource = loop("SoftDragSound", "car_drag_soft", false);
    sound->wind.windAudioSource = loop("WindSound", "car_wind", false);
    sound->wheels.bumpAudioClip = clip("car_bump");
    sound->impacts.hardImpactAudioClip = clip("car_impact_hard");
    sound->impacts.softImpactAudioClip = clip("car_impact_soft");
    sound->drags.scratchAudioClip = clip("car_scratch");
}

// The race car's own components, added to the car template before it is copied.
void AddRaceComponents(engine::GameObject* root) {
    if (!root) return;
    root->AddComponent<PlayerStrikeDetection>();
    root->AddComponent<PlayerHornController>();
    root->AddComponent<DashboardHandController>();
    AddCarSound(root, root->AddComponent<CarSound>());
    auto* view = root->AddComponent<CarViewController>();
    auto* labels = root->AddComponent<CarScoreController>();
    view->carScoreController = labels;
    AddScoreLabels(root, labels);
    AddCarEffects(root);
    // The driver's seat: the cockpit, the eye the seat camera sits at, and the side alarm.
    view->dashboardParams = FirstTagged(root, "Cockpit");
    if (engine::GameObject* eye = FirstTagged(root, "FirstPersonCameraPosition"))
        view->firstPersonCameraPosition = &eye->transform();
    view->sideSensor = FirstTagged(root, "CarModel") ? ChildNamed(FirstTagged(root, "CarModel"), "SideSensor")
                                                     : ChildNamed(root, "SideSensor");
    // The dashboard turns the cockpit's wheel and needles (in the driver's seat only).
    if (engine::GameObject* cockpit = view->dashboardParams.get()) {
        auto* dash = root->AddComponent<CarDashboard>();
        dash->rotationType = CarDashboard::RotationType::Z_Rotate;
        engine::Transform& c = cockpit->transform();
        dash->steeringWheel = c.Find("SteeringColumn/SteeringWheel");
        dash->speedHand = c.Find("SpeedNeedle");
        dash->RPMHand = c.Find("RPMNeedle");
        if (engine::Transform* lamp = c.Find("HornLamp")) dash->lightUp = lamp->gameObject();
        dash->setEnabled(false);
        view->carDashboardController = dash;
    }
    // The outside view's collision box is the body's; the wheels are the tagged wheel set.
    if (auto* box = root->GetComponentInChildren<engine::BoxCollider>(true))
        view->collider3rd = box;
    for (engine::GameObject* go : {root})
        for (auto* t : go->GetComponentsInChildren<engine::Transform>(true))
            if (t->gameObject()->CompareTag("Wheels")) {
                view->wheels = t->gameObject();
                break;
            }
}

}  // namespace

void RaceLinks::Connect() {
    RaceHooks::port().player = [] {
        return SceneLoader::instance() ? SceneLoader::instance()->player.get() : nullptr;
    };
    RaceHooks::port().playerDriveTrain = []() -> CarDriveTrain* {
        SceneLoader* s = SceneLoader::instance().get();
        if (!s) return nullptr;
        auto* view = engine::ComponentType::Cast<CarDriveTrainView>(s->playerDriveTrain.get());
        return view ? view->Drive() : nullptr;
    };
    RaceHooks::port().isInCrashExecute = [] {
        PlayerStrikeDetection* p = PlayerStrikeDetection::instance().get();
        return p && p->isInCrashExecute;
    };
    RaceHooks::port().strikeNo = [] {
        return PlayerStrikeDetection::instance() ? PlayerStrikeDetection::instance()->strikeNo : 0;
    };
    RaceHooks::port().lifeNo = [] {
        return PlayerStrikeDetection::instance() ? PlayerStrikeDetection::instance()->lifeNo : 0;
    };
    RaceHooks::port().isShieldActive = [] {
        return PlayerStrikeDetection::instance() &&
               PlayerStrikeDetection::instance()->isShieldActive;
    };
    RaceHooks::port().setShieldActive = [](bool on) {
        if (PlayerStrikeDetection::instance())
            PlayerStrikeDetection::instance()->isShieldActive = on;
    };
    RaceHooks::port().applyPowerUp = [](BasePowerUp* p) {
        if (PlayerScore::instance() && p)
            PlayerScore::instance()->ApplyPowerUp(
                p, p->powerUpType == BasePowerUp::PowerUpType::score);
    };
    // The score keeper forgets a power-up only when it is the one it holds; an older one that
    // ends still takes its own effect (the doubled score) away.
    RaceHooks::port().deactivePowerUp = [](BasePowerUp* p) {
        PlayerScore* score = PlayerScore::instance().get();
        if (!score || !p) return;
        engine::Ref<engine::Component> held = score->powerUp;
        score->DeactivePowerUp(p, p->powerUpType == BasePowerUp::PowerUpType::score);
        if (held.get() != p) score->powerUp = held;
    };
    RaceHooks::port().executeRepositionTask = [](float d) {
        if (PlayerScore::instance()) PlayerScore::instance()->ExecuteRepositionTask(d);
    };
    // The world shift hands the follow camera its new position, so the shift does not read as
    // a jump in its velocity.
    RaceHooks::port().resetCameraLastPos = [](const engine::Vector3& p) {
        if (LevelController::instance() && LevelController::instance()->camera3rd)
            LevelController::instance()->camera3rd->ResetLastPos(p);
    };
    RaceHooks::port().addRaceComponents = &AddRaceComponents;
    RaceHooks::port().dashboardGearIndex = [] {
        engine::GameObject* car = RaceHooks::Player();
        auto* d = car ? car->GetComponent<DashboardHandController>() : nullptr;
        return d ? d->gearIndex : 0;
    };
    SceneLoader::port().instanciateRaceCar = [](Car& car, engine::GameObject* carPos,
                                                const engine::Vector3& p,
                                                const engine::Quaternion& r) {
        engine::GameObject* go =
            CarAssembly::InstanciateRaceCar(car, carPos ? &carPos->transform() : nullptr, p, r);
        if (go) CarAssembly::SetPlate(car, go, false);
        return go;
    };
    // The race screens' animations run on the engine's animators. A new trigger replaces the
    // ones still waiting on the same animator: the screens send "active" or "deactive" every
    // frame, and only the latest wish may fire.
    RaceAnimator::port().trigger = [](engine::GameObject& go, const std::string& name) {
        auto* a = go.GetComponent<engine::Animator>();
        if (!a) return;
        if (a->controller)
            for (const auto& p : a->controller->parameters)
                if (p.type == engine::AnimatorParameter::Type::Trigger && p.name != name)
                    a->ResetTrigger(p.name);
        a->SetTrigger(name);
    };
    RaceAnimator::port().setSpeed = [](engine::GameObject& go, float speed) {
        if (auto* a = go.GetComponent<engine::Animator>()) a->speed = speed;
    };
    RaceAnimator::port().setFloat = [](engine::GameObject& go, const std::string& name, float v) {
        if (auto* a = go.GetComponent<engine::Animator>()) a->SetFloat(name, v);
    };
    // An object without an animator stands in its hidden state, as without the animators.
    RaceAnimator::port().isInState = [](engine::GameObject& go, const std::string& state) {
        auto* a = go.GetComponent<engine::Animator>();
        return a ? a->IsCurrentState(state) : state == "Deactive";
    };
    LevelController::port().isInCrashExecute = RaceHooks::port().isInCrashExecute;
    CarDashboard::port().raceDistance = [] {
        return PlayerScore::instance() ? PlayerScore::instance()->totalDistance : 0.0f;
    };
}
