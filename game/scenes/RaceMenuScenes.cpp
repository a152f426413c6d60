#include "game/scenes/RaceMenuScenes.h"

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/FlareBatch.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/AssetLoader.h"
#include "game/core/GameManager.h"
#include "game/core/SceneLoading.h"
#include "game/core/SceneManagerPro.h"
#include "game/core/SharedMenuData.h"
#include "game/net/InternetTaskExecuter.h"
#include "game/race/AutoThrottle.h"
#include "game/race/CameraMoveStrike.h"
#include "game/race/DisplayKeys.h"
#include "game/race/ContinueGameAfterCrash.h"
#include "game/race/FinishGameBoard.h"
#include "game/race/FinishGameMenu.h"
#include "game/race/FirstPersonPosition.h"
#include "game/race/IngameMenu.h"
#include "game/race/InGameMenuLoader.h"
#include "game/race/LevelController.h"
#include "game/race/PauseGameMenuAnim.h"
#include "game/race/PerlinShake.h"
#include "game/race/PlayerNearMissController.h"
#include "game/race/PlayerScore.h"
#include "game/race/PlayerStrikeDetection.h"
#include "game/race/RaceLinks.h"
#include "game/race/ResumeCountdown.h"
#include "game/race/SceneLoader.h"
#include "game/race/VehicleCameraController.h"
#include "game/ui/BlockClickManager.h"
#include "game/ui/GameSoundController.h"
#include "game/ui/OnScreenControl.h"
#include "game/ui/PersianText.h"
#include "game/scenes/RaceMenuLook.h"
#include "game/scenes/RaceWindowScenes.h"
#include "game/world/HornController.h"
#include "game/world/OpponentCreator.h"

using engine::GameObject;
using engine::Vector3;

namespace {

using namespace racemenu;

GameObject* Child(const std::string& name, GameObject* parent, Vector3 local = {}) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().localPosition = local;
    return go;
}

// Scenes are opened through the scene service when it runs, else through the engine; a scene
// the build does not hold is not asked for.
void LoadAdditive(const std::string& name) {
    if (!engine::SceneCatalog::Has(name)) return;
    if (GameManager::state().resourceManager)
        SceneManagerPro::LoadSceneAsync(name, engine::LoadSceneMode::Additive);
    else engine::SceneManager::LoadSceneAsync(name, engine::LoadSceneMode::Additive);
}

// A scene that replaces the race: one the build does not hold is refused by the engine's
// loader, with an error in the log, and the caller hears that nothing is on its way.
bool LoadSingle(const std::string& name) {
    if (!engine::SceneCatalog::Has(name) || !GameManager::state().resourceManager)
        return engine::SceneManager::LoadSceneAsync(name, engine::LoadSceneMode::Single) != nullptr;
    SceneManagerPro::LoadSceneAsync(name, engine::LoadSceneMode::Single);
    return true;
}

void Unload(const std::string& name) {
    if (GameManager::state().resourceManager)
        SceneManagerPro::UnloadScene(name);
    else engine::SceneManager::UnloadSceneAsync(name);
}

void BlockClicks(float seconds) {
    if (GameManager::state().blockClickManager)
        GameManager::state().blockClickManager->StartBlockClick_WithTime(seconds);
}

// ---- what a race scene holds for the race ------------------------------------------------

void AddRaceObjects(bool night) {
    GameObject* levelObject = GameObject::FindWithTag("LevelController");
    if (!levelObject) levelObject = GameObject::Create("LevelController");
    levelObject->tag = "LevelController";
    GameObject* marker = GameObject::FindWithTag("PlayerPosition");
    if (!marker) {
        marker = GameObject::Create("PlayerPosition");
        marker->tag = "PlayerPosition";
        marker->transform().localPosition = {7, 0.7f, 10};
    }
    auto* crashCamera = marker->AddComponent<CameraMoveStrike>();
    crashCamera->setEnabled(false);

    // The camera rigs: behind the car, and in the driver's seat.
    GameObject* rig = GameObject::Find("CameraRig");
    if (!rig) rig = GameObject::Create("CameraRig");
    auto* follow = rig->AddComponent<VehicleCameraController>();
    follow->target = &marker->transform();
    GameObject* mainCamera = Child("MainCamera", rig);
    mainCamera->tag = "MainCamera";
    mainCamera->AddComponent<engine::Camera>();
    mainCamera->AddComponent<PerlinShake>();
    GameObject* rig1st = GameObject::Create("CameraRig1st");
    auto* seat = rig1st->AddComponent<VehicleCameraController>();
    seat->mode = VehicleCameraController::Mode::Fixed;
    seat->target = &marker->transform();
    GameObject* seatCamera = Child("SeatCamera", rig1st);
    // The cockpit is close to the eye: the wheel stands half a metre away.
    seatCamera->AddComponent<engine::Camera>()->nearClipPlane = 0.05f;
    seatCamera->AddComponent<FirstPersonPosition>();
    // Lens flares: each rig's flare camera stands at its game camera and draws the layer
    // "Flares" over it; the flare batch on that layer follows the active rig.
    const int flaresLayer = engine::LayerMask::NameToLayer("Flares");
    auto flareCamera = [flaresLayer](GameObject* gameCamera, const std::string& name) {
        auto* game = gameCamera->GetComponent<engine::Camera>();
        game->cullingMask &= ~(1 << flaresLayer);
        GameObject* go = Child(name, gameCamera);
        auto* cam = go->AddComponent<engine::Camera>();
        cam->cullingMask = 1 << flaresLayer;
        cam->clearFlags = engine::CameraClearFlags::Depth;
        cam->depth = game->depth + 1;
        cam->fieldOfView = game->fieldOfView;
        cam->nearClipPlane = game->nearClipPlane;
        cam->farClipPlane = game->farClipPlane;
        return go;
    };
    GameObject* flareCamera3rd = flareCamera(mainCamera, "FlareCamera");
    GameObject* flareCamera1st = flareCamera(seatCamera, "SeatFlareCamera");
    GameObject* flareBatch = Child("FlareBatch", mainCamera, {0, 0, 1});
    flareBatch->layer = flaresLayer;
    // The player's own car does not hide a lamp from the driver's seat.
    flareBatch->AddComponent<engine::FlareBatch>()->occlusionMask =
        engine::Physics::DefaultRaycastLayers & ~engine::LayerMask::GetMask({"car", "PlayerPosition", "Flares"});
    rig1st->SetActive(false);

    levelObject->SetActive(false);
    auto* level = levelObject->AddComponent<LevelController>();
    level->camera3rd = follow;
    level->camera1st = seat;
    level->gameCamera_3rd = mainCamera;
    level->gameCamera_1st = seatCamera;
    level->flareCamera_3rd = flareCamera3rd;
    level->flareCamera_1st = flareCamera1st;
    level->flareBatch = &flareBatch->transform();
    level->playerPos = &marker->transform();
    level->cameraMove = crashCamera;
    level->firstPersonCameraPosition = &GameObject::Create("FirstPersonCameraPosition")->transform();
    level->frontCameraTarget = &GameObject::Create("FrontCameraTarget")->transform();
    level->isDark = night;
    level->dayShadow = !night;
    GameObject* black = Child("BlackScreen", levelObject);
    black->SetActive(false);
    level->blackScreen = black;
    level->vibrateCar = Child("VibrateCar", levelObject);
    levelObject->AddComponent<PlayerScore>();
    levelObject->SetActive(true);

    GameObject* entry = GameObject::Create("SceneLoader");
    entry->AddComponent<SceneLoader>();
    entry->AddComponent<InGameMenuLoader>();

    // A near-miss volume on every traffic car: a lane beside it, as long as the car.
    if (auto* spawner = GameObject::FindObjectOfType<OpponentCreator>())
        for (auto& car : spawner->opponentCars) {
            if (!car) continue;
            GameObject* volume = Child("NearMiss", car.get());
            volume->layer = engine::LayerMask::NameToLayer("NearMiss");
            auto* box = volume->AddComponent<engine::BoxCollider>();
            box->size = {4.6f, 1.5f, 4.5f};
            box->center = {0, 0.8f, 0};
            box->isTrigger = true;
            volume->AddComponent<PlayerNearMissController>();
        }
}

// ---- the display ---------------------------------------------------------------------------

// The display is a screen canvas laid out for 1280 x 720 and scaled to the screen. Each
// animated panel is a dark plate holding its labels, so the animations move label and plate
// together. The labels are white (the score turns green during high speed) on dark plates.
const engine::Color kPlateColor{0.04f, 0.05f, 0.09f, 0.72f};

GameObject* Plate(const std::string& name, GameObject* parent, engine::Vector2 anchor, engine::Vector2 size,
                  engine::Vector2 position) {
    GameObject* go = Ui(name, parent, anchor, size, position);
    go->AddComponent<engine::Image>()->color = kPlateColor;
    return go;
}

// A display panel grows in on "active" ("TurnIn", held once grown), shrinks away on
// "deactive" ("TurnOut", then "Deactive"), and stands grown at once on "ForceActive"
// ("Active"). Panels start hidden; the display's show routine brings them in.
std::shared_ptr<engine::AnimatorController> PanelController() {
    static std::shared_ptr<engine::AnimatorController> c = [] {
        auto made = engine::AnimatorController::Create("HudPanel");
        made->State("Deactive")
            .Scale(0, {0, 0, 1})
            .State("TurnIn", 0.5f)
            .Scale(0, {0, 0, 1})
            .Scale(0.5f, {1, 1, 1})
            .State("TurnOut", 0.3f)
            .Scale(0, {1, 1, 1})
            .Scale(0.3f, {0, 0, 1})
            .Transition("Deactive", "TurnIn")
            .OnTrigger("active")
            .Transition("TurnOut", "TurnIn")
            .OnTrigger("active")
            .Transition("TurnIn", "TurnOut")
            .OnTrigger("deactive")
            .Transition("TurnOut", "Deactive")
            .ExitTime(1)
            .State("Active")
            .Scale(0, {1, 1, 1})
            .Transition("Active", "TurnOut")
            .OnTrigger("deactive")
            .Transition("", "Active")
            .OnTrigger("ForceActive");
        return made;
    }();
    return c;
}

// The clock's warning under 10 s: a red glow that pulses on "active" until "deactive".
std::shared_ptr<engine::AnimatorController> TimeUpController() {
    static std::shared_ptr<engine::AnimatorController> c = [] {
        auto made = engine::AnimatorController::Create("HudTimeUp");
        made->State("Deactive")
            .Alpha(0, 0)
            .State("TurnIn", 1, true)
            .Alpha(0, 0)
            .Alpha(0.5f, 0.45f)
            .Alpha(1, 0)
            .Transition("Deactive", "TurnIn")
            .OnTrigger("active")
            .Transition("TurnIn", "Deactive")
            .OnTrigger("deactive");
        return made;
    }();
    return c;
}

// A bar that empties over 5 units of time; the display sets its speed so it spans the combo
// window, and restarts it by showing its object again.
std::shared_ptr<engine::AnimatorController> TimerBarController() {
    static std::shared_ptr<engine::AnimatorController> c = [] {
        auto made = engine::AnimatorController::Create("HudTimerBar");
        made->State("Run", 5).Scale(0, {1, 1, 1}).Scale(5, {0, 1, 1});
        return made;
    }();
    return c;
}

void Animate(engine::Ref<engine::GameObject>& go, std::shared_ptr<engine::AnimatorController> controller) {
    if (go) go->AddComponent<engine::Animator>()->controller = std::move(controller);
}

// The clock's bar: its length follows the display's float "Time" (remaining over total time),
// full at 1 and empty at 0, shrinking toward its left end.
std::shared_ptr<engine::AnimatorController> TimeBarController() {
    static std::shared_ptr<engine::AnimatorController> c = [] {
        auto made = engine::AnimatorController::Create("HudTimeBar");
        made->State("Time", 1).TimeParameter("Time").Scale(0, {0, 1, 1}).Scale(1, {1, 1, 1});
        made->Parameter("Time", engine::AnimatorParameter::Type::Float, 1);
        return made;
    }();
    return c;
}

const engine::Color kIconColor{0.93f, 0.94f, 0.97f, 1};
const engine::Color kDisplayButtonColor{0.16f, 0.19f, 0.3f, 0.9f};
const engine::Color kBrakeAccent{0.86f, 0.2f, 0.18f, 1};
const engine::Color kGasAccent{0.25f, 0.78f, 0.33f, 1};
// Where the pedals stand: from the lower right corner, the gas outermost.
const engine::Vector2 kGasSpot{-280, 20}, kGasSize{130, 200};
const engine::Vector2 kBrakeSpot{-430, 20}, kBrakeSize{130, 150};

GameObject* Fill(const std::string& name, GameObject* parent, engine::Vector2 anchor, engine::Vector2 size,
                 engine::Vector2 position, engine::Color color) {
    GameObject* go = Ui(name, parent, anchor, size, position);
    go->AddComponent<engine::Image>()->color = color;
    return go;
}

// A picture that only decorates: it takes no pointer events, so a press on it reaches the
// button or pad under it.
GameObject* Picture(const std::string& name, GameObject* parent, engine::Vector2 anchor, engine::Vector2 size,
                    engine::Vector2 position, engine::Color color) {
    GameObject* go = Fill(name, parent, anchor, size, position, color);
    go->GetComponent<engine::Image>()->raycastTarget = false;
    return go;
}

// A display button over its plate: a lighter inset that clicks.
GameObject* DisplayButton(const std::string& name, GameObject* plate, std::function<void()> click) {
    const engine::Vector2 size = engine::RectTransform::Of(plate)->sizeDelta;
    GameObject* go = Fill(name, plate, {0.5f, 0.5f}, {size.x - 12, size.y - 12}, {0, 0}, kDisplayButtonColor);
    auto* button = go->AddComponent<engine::Button>();
    button->targetGraphic = go->GetComponent<engine::Image>();
    button->onClick.AddListener(std::move(click));
    return go;
}

// Two upright bars.
void PauseIcon(GameObject* plate) {
    for (float x : {-13.0f, 13.0f}) Picture("PauseBar", plate, {0.5f, 0.5f}, {14, 46}, {x, 0}, kIconColor);
}

// A camera body with its lens and viewfinder.
void CameraIcon(GameObject* plate) {
    Picture("CameraBody", plate, {0.5f, 0.5f}, {52, 32}, {0, 14}, kIconColor);
    Picture("CameraTop", plate, {0.5f, 0.5f}, {18, 8}, {-10, 34}, kIconColor);
    Picture("CameraLens", plate, {0.5f, 0.5f}, {16, 16}, {0, 14}, kDisplayButtonColor);
}

// A triangle of stepped bars pointing left (`direction` -1) or right (+1).
void ArrowIcon(GameObject* parent, engine::Vector2 box, int direction) {
    constexpr int kSteps = 8;
    const float w = box.x / kSteps;
    for (int i = 0; i < kSteps; ++i) {
        const float h = box.y * (kSteps - i) / kSteps;
        const float x = direction * (-box.x / 2 + w * (i + 0.5f));
        Picture("ArrowStep", parent, {0.5f, 0.5f}, {w + 0.5f, h}, {x, 0}, kIconColor);
    }
}

// A pad that holds an input axis while a finger rests on it, on its own dark plate.
OnScreenControl* Pad(GameObject* go, const std::string& axis, float value) {
    auto* plate = go->AddComponent<engine::Image>();
    plate->color = kPlateColor;
    auto* pad = go->AddComponent<OnScreenControl>();
    pad->axis = axis;
    pad->value = value;
    pad->plate = plate;
    pad->idleColor = kPlateColor;
    return pad;
}

// A pedal from the lower right corner: its name on top, ribs in its colour below.
GameObject* Pedal(const std::string& name, GameObject* panel, engine::Vector2 spot, engine::Vector2 size,
                  const std::string& caption, engine::Color accent, const std::string& axis) {
    GameObject* go = Ui(name, panel, {1, 0}, size, spot);
    Pad(go, axis, 1);
    HudPersian("txtCaption", go, caption, 26, {size.x, 40}, {0, size.y / 2 - 26});
    const int ribs = size.y > 170 ? 4 : 3;
    for (int i = 0; i < ribs; ++i)
        Picture("Rib", go, {0.5f, 0.5f}, {size.x - 36, 12}, {0, size.y / 2 - 66 - i * 28.0f}, accent);
    return go;
}

// A steering button: its arrow on its own plate, steering fully to its side while held.
GameObject* SteerButton(const std::string& name, GameObject* parent, engine::Vector2 anchor, engine::Vector2 position,
                        int direction) {
    GameObject* go = Ui(name, parent, anchor, {150, 150}, position);
    Pad(go, "Horizontal", static_cast<float>(direction));
    ArrowIcon(go, {70, 80}, direction);
    return go;
}

// The "auto" control types hold the throttle while their brake is not pressed.
void AddAutoThrottle(GameObject* panel, GameObject* brake) {
    panel->AddComponent<AutoThrottle>()->brake = brake->GetComponent<OnScreenControl>();
}

// The horn: sounds, lights the dashboard lamp and moves the traffic ahead over from the press
// to the release of its pad.
void BuildHorn(GameObject* go) {
    auto* pad = Pad(go, "", 0);
    HudPersian("txtHorn", go, "بوق", 30, {200, 60});
    auto* horn = go->AddComponent<HornController>();
    if (auto clip = AssetLoader{"Sounds/horn", "horn"}.GetAsset<engine::AudioClip>()) {
        auto* source = go->AddComponent<engine::AudioSource>();
        source->clip = clip;
        source->loop = true;
        source->playOnAwake = false;
        horn->horn = source;
    }
    engine::Ref<HornController> ref = horn;
    pad->onPress.AddListener([ref] {
        if (HornController* h = ref.get()) h->OnHornDown();
    });
    pad->onRelease.AddListener([ref] {
        if (HornController* h = ref.get()) h->OnHornUp();
    });
}

// The clock's tick-tock over the last seconds of a timed race: a looping source on the
// display that the display starts (when not already playing), turns up as the time runs out
// and stops.
engine::Ref<engine::AudioSource> tickTockSound;

void BuildTickTock(GameObject* root) {
    auto* source = GameObject::Create("TickTock", root)->AddComponent<engine::AudioSource>();
    source->clip = AssetLoader{"Sounds/tick_tock", "tick_tock"}.GetAsset<engine::AudioClip>();
    source->loop = true;
    source->playOnAwake = false;
    tickTockSound = source;
}

void SetTickTock(bool playing, float volume) {
    engine::AudioSource* source = tickTockSound.get();
    if (!source) return;
    if (playing) {
        source->volume = volume;
        if (!source->isPlaying()) source->Play();
    } else if (source->isPlaying()) {
        source->Stop();
    }
}

// The countdown before the race runs again: the seconds left in large figures on a dark
// plate, then "go".
void BuildCountdown(GameObject* counter) {
    Plate("Plate", counter, {0.5f, 0.5f}, {230, 230}, {0, 0});
    auto* countdown = counter->AddComponent<ResumeCountdown>();
    countdown->txtSeconds = HudLabel("txtSeconds", counter, "3", 150, {230, 210});
    countdown->goLabel = HudPersian("txtGo", counter, "برو", 90, {230, 150})->gameObject();
    countdown->goLabel->SetActive(false);
}

void BuildDisplay(engine::Scene&) {
    GameObject* root = GameObject::Create("InGameMenu");
    root->SetActive(false);
    MakeMenuCanvas(root, 5);
    auto* m = root->AddComponent<IngameMenu>();

    // Top row: distance on the left, score in the middle, the clock of timed modes on the right.
    m->distanceAnim = Plate("Distance", root, {0, 1}, {260, 110}, {20, -20});
    HudPersian("txtDistanceCaption", m->distanceAnim.get(), "مسافت", 26, {240, 40}, {0, 30});
    m->txtDistance = HudLabel("txtDistance", m->distanceAnim.get(), "0.00", 44, {240, 60}, {0, -18});
    m->scoreAnim = Plate("Score", root, {0.5f, 1}, {320, 110}, {0, -20});
    HudPersian("txtScoreCaption", m->scoreAnim.get(), "امتیاز", 26, {300, 40}, {0, 30});
    m->txtScore = HudLabel("txtScore", m->scoreAnim.get(), "0", 44, {300, 60}, {0, -18});
    m->imgScoreCup = Ui("ScoreCup", m->scoreAnim.get(), {0, 0.5f}, {40, 40}, {10, 0});
    m->imgScoreCash = Ui("ScoreCash", m->scoreAnim.get(), {0, 0.5f}, {40, 40}, {10, 0});
    m->imgHighSpeedScoreUp = Ui("HighSpeedScoreUp", m->scoreAnim.get(), {1, 0.5f}, {30, 30}, {-10, 10});
    m->imgOppositeLineScoreUp = Ui("OppositeLineScoreUp", m->scoreAnim.get(), {1, 0.5f}, {30, 30}, {-10, -20});
    m->remainTimeAnim = Plate("RemainTime", root, {1, 1}, {260, 110}, {-20, -20});
    HudPersian("txtRemainTimeCaption", m->remainTimeAnim.get(), "زمان", 26, {240, 40}, {0, 30});
    m->txtRemainTime = HudLabel("txtRemainTime", m->remainTimeAnim.get(), "", 44, {240, 60}, {0, -18});
    m->timeTimerAnim = Ui("TimeTimer", m->remainTimeAnim.get(), {0, 0}, {240, 8}, {10, 6});
    m->timeTimerAnimObject = m->timeTimerAnim;
    m->timerTimeUpAnim = Ui("TimerTimeUp", m->remainTimeAnim.get(), {0.5f, 0.5f}, {260, 110});
    m->addedTimeObject = Ui("AddedTime", root, {1, 1}, {260, 50}, {-20, -140});
    m->txtAddedTime = HudLabel("txtAddedTime", m->addedTimeObject.get(), "", 34, {260, 50});

    // Bottom right: the speed in km/h.
    m->speedAnim = Plate("Speed", root, {1, 0}, {240, 120}, {-20, 20});
    m->txtSpeed = HudLabel("txtSpeed", m->speedAnim.get(), "0", 56, {220, 70}, {0, 14});
    HudLabel("txtSpeedUnit", m->speedAnim.get(), "km/h", 24, {220, 34}, {0, -38});

    // Near-miss chains and the bonus counters, under the score.
    m->comboAnim = Plate("Combo", root, {0.5f, 1}, {200, 70}, {0, -140});
    m->txtComboNo = HudLabel("txtComboNo", m->comboAnim.get(), "", 36, {90, 60}, {-45, 0});
    m->txtComboFactor = HudLabel("txtComboFactor", m->comboAnim.get(), "", 30, {90, 60}, {45, 0});
    m->comboTimerAnim = Ui("ComboTimer", m->comboAnim.get(), {0.5f, 0}, {180, 6}, {0, 4});
    m->comboTimerAnimObject = m->comboTimerAnim;
    m->highSpeedAnim = Plate("HighSpeed", root, {0, 1}, {200, 60}, {20, -150});
    m->txtHighSpeedTime = HudLabel("txtHighSpeedTime", m->highSpeedAnim.get(), "", 32, {180, 56});
    m->oppositeLineAnim = Plate("OppositeLine", root, {0, 1}, {200, 60}, {20, -220});
    m->txtOppositeLineTime = HudLabel("txtOppositeLineTime", m->oppositeLineAnim.get(), "", 32, {180, 56});

    // The goal of a career stage or event, under the top row.
    m->careerDescriptionAnim = Ui("CareerDescription", root, {0.5f, 1}, {700, 90}, {0, -230});
    m->descriptionBorder = Ui("DescriptionBorder", m->careerDescriptionAnim.get(), {0.5f, 0.5f}, {700, 90});
    m->txtCareerHeader = HudPersian("txtCareerHeader", m->careerDescriptionAnim.get(), "", 28, {680, 40}, {0, 22});
    m->txtCareerValue = HudPersian("txtCareerValue", m->careerDescriptionAnim.get(), "", 30, {680, 44}, {0, -20});
    m->txtCareerValue_En = HudLabel("txtCareerValue_En", m->careerDescriptionAnim.get(), "", 30, {680, 44}, {0, -20});
    m->careerProgressBarAnim = Ui("CareerProgressBar", root, {0.5f, 1}, {500, 20}, {0, -330});

    // The buttons: pause beside the distance, the camera beside the clock, the horn over the
    // speed; and the start countdown.
    m->stopAnim = Plate("Stop", root, {0, 1}, {100, 100}, {300, -20});
    DisplayButton("btnPause", m->stopAnim.get(), On(m, &IngameMenu::btnPause_Clicked));
    PauseIcon(m->stopAnim.get());
    // The pause button's state line is for diagnosis: it is kept, switched off, so the player
    // never reads it under the button.
    m->pauseState = HudLabel("pauseState", m->stopAnim.get(), "", 14, {100, 20}, {0, -60});
    m->pauseState->gameObject()->SetActive(false);
    m->cameraAnim = Plate("Camera", root, {1, 1}, {100, 100}, {-300, -20});
    DisplayButton("btnCamera", m->cameraAnim.get(), On(m, &IngameMenu::btnCamera_Click));
    CameraIcon(m->cameraAnim.get());
    HudPersian("txtCamera", m->cameraAnim.get(), "دوربین", 20, {96, 30}, {0, -30});
    m->hornAnim = Ui("Horn", root, {1, 0}, {240, 80}, {-20, 160});
    BuildHorn(m->hornAnim.get());
    BuildTickTock(root);
    // The buttons' keys on a keyboard.
    auto* keys = root->AddComponent<DisplayKeys>();
    keys->display = m;
    keys->horn = m->hornAnim->GetComponent<HornController>();
    m->counterObject = Ui("Counter", root, {0.5f, 0.5f}, {300, 300});
    BuildCountdown(m->counterObject.get());

    // The control panels, one per control type: the gas pedal at the right, the brake beside
    // it, the steering buttons at the left. The "auto" types hold the throttle themselves and
    // show no gas pedal; their brake takes the gas pedal's place.
    for (auto [field, name] : {std::pair{&m->tiltControl, "TiltControl"}, {&m->autoTiltControl, "AutoTiltControl"},
                               {&m->touchControl, "TouchControl"}, {&m->autoTouchControl, "AutoTouchControl"}}) {
        *field = Ui(name, root, {0.5f, 0.5f}, {0, 0});
        engine::RectTransform::Of(field->get())->Stretch();
    }
    m->tiltBrakeAnim = Pedal("TiltBrake", m->tiltControl.get(), kBrakeSpot, kBrakeSize, "ترمز", kBrakeAccent, "Jump");
    m->tiltSpeedAnim = Pedal("TiltSpeed", m->tiltControl.get(), kGasSpot, kGasSize, "گاز", kGasAccent, "Vertical");
    m->autoTiltBrakeAnim =
        Pedal("AutoTiltBrake", m->autoTiltControl.get(), kGasSpot, kBrakeSize, "ترمز", kBrakeAccent, "Jump");
    AddAutoThrottle(m->autoTiltControl.get(), m->autoTiltBrakeAnim.get());
    m->touchBrakeAnim = Pedal("TouchBrake", m->touchControl.get(), kBrakeSpot, kBrakeSize, "ترمز", kBrakeAccent, "Jump");
    m->touchSpeedAnim = Pedal("TouchSpeed", m->touchControl.get(), kGasSpot, kGasSize, "گاز", kGasAccent, "Vertical");
    m->touchSteerAnim = Ui("TouchSteer", m->touchControl.get(), {0, 0}, {340, 150}, {20, 20});
    SteerButton("SteerLeft", m->touchSteerAnim.get(), {0, 0}, {0, 0}, -1);
    SteerButton("SteerRight", m->touchSteerAnim.get(), {1, 0}, {0, 0}, 1);
    m->autoTouchBrakeAnim =
        Pedal("AutoTouchBrake", m->autoTouchControl.get(), kGasSpot, kBrakeSize, "ترمز", kBrakeAccent, "Jump");
    AddAutoThrottle(m->autoTouchControl.get(), m->autoTouchBrakeAnim.get());
    m->autoTouchLeftSteerAnim = SteerButton("AutoTouchLeftSteer", m->autoTouchControl.get(), {0, 0}, {20, 20}, -1);
    m->autoTouchRightSteerAnim = SteerButton("AutoTouchRightSteer", m->autoTouchControl.get(), {0, 0}, {190, 20}, 1);
    for (auto* panel : {&m->stopAnim, &m->speedAnim, &m->scoreAnim, &m->distanceAnim, &m->hornAnim, &m->cameraAnim,
                        &m->comboAnim, &m->highSpeedAnim, &m->oppositeLineAnim, &m->remainTimeAnim,
                        &m->careerDescriptionAnim, &m->careerProgressBarAnim, &m->tiltBrakeAnim, &m->tiltSpeedAnim,
                        &m->autoTiltBrakeAnim, &m->touchBrakeAnim, &m->touchSpeedAnim, &m->touchSteerAnim,
                        &m->autoTouchBrakeAnim, &m->autoTouchLeftSteerAnim, &m->autoTouchRightSteerAnim})
        Animate(*panel, PanelController());
    m->timerTimeUpAnim->AddComponent<engine::Image>()->color = {0.9f, 0.1f, 0.1f, 0};
    Animate(m->timerTimeUpAnim, TimeUpController());
    m->comboTimerAnim->AddComponent<engine::Image>()->color = {1, 0.8f, 0.1f, 1};
    Animate(m->comboTimerAnim, TimerBarController());
    m->timeTimerAnim->AddComponent<engine::Image>()->color = {1, 0.8f, 0.1f, 1};
    Animate(m->timeTimerAnim, TimeBarController());
    for (auto* hidden :
         {&m->counterObject, &m->addedTimeObject, &m->descriptionBorder, &m->imgScoreCup, &m->imgScoreCash,
          &m->imgHighSpeedScoreUp, &m->imgOppositeLineScoreUp, &m->tiltControl, &m->autoTiltControl,
          &m->touchControl, &m->autoTouchControl})
        (*hidden)->SetActive(false);
    root->SetActive(true);
}

// ---- the pause and finish menus --------------------------------------------------------------

// The pause panel grows in as it opens and shrinks away on "HideMenu" (the menu unloads 0.2 s
// later).
std::shared_ptr<engine::AnimatorController> PausePanelController() {
    auto c = engine::AnimatorController::Create("PausePanel");
    c->State("Open", 0.2f)
        .Scale(0, {0.8f, 0.8f, 1})
        .Scale(0.2f, {1, 1, 1})
        .State("Hide", 0.2f)
        .Scale(0, {1, 1, 1})
        .Scale(0.2f, {0, 0, 1})
        .Transition("", "Hide")
        .OnTrigger("HideMenu");
    return c;
}

// A finish-menu part that slides in on "active": hidden until then, and shown at once on a
// skip ("skipAnim").
std::shared_ptr<engine::AnimatorController> FinishPartController() {
    auto c = engine::AnimatorController::Create("FinishPart");
    c->State("Deactive")
        .Scale(0, {0, 0, 1})
        .State("TurnIn", 0.3f)
        .Scale(0, {0, 0, 1})
        .Scale(0.3f, {1, 1, 1})
        .State("Shown")
        .Scale(0, {1, 1, 1})
        .Transition("Deactive", "TurnIn")
        .OnTrigger("active")
        .Transition("", "Shown")
        .OnTrigger("skipAnim");
    return c;
}

void BuildPause(engine::Scene&) {
    GameObject* root = MenuRoot("PauseGameMenu", 20);
    auto* p = root->AddComponent<PauseGameMenuAnim>();
    // A veil dims the frozen race behind the panel.
    Ui("Veil", root, {0.5f, 0.5f}, {1280, 720})->AddComponent<engine::Image>()->color = {0, 0, 0, 0.45f};
    GameObject* panel = MenuPanel("Panel", root, {520, 470});
    p->panelAnim = panel;
    HudPersian("txtTitle", panel, "توقف", 40, {480, 60}, {0, 185});
    MenuButton("btnContinue", panel, "ادامه", {400, 64}, {0, 105}, On(p, &PauseGameMenuAnim::btnCountinueGame));
    p->btnReplay =
        MenuButton("btnReplay", panel, "شروع دوباره", {400, 64}, {0, 30}, On(p, &PauseGameMenuAnim::btnReply_Clicked));
    p->replayBlocker = Ui("ReplayBlocker", panel, {0.5f, 0.5f}, {400, 64}, {0, 30});
    p->replayBlocker->AddComponent<engine::Image>()->color = {0.03f, 0.03f, 0.05f, 0.7f};
    p->replayBlocker->SetActive(false);
    MenuButton("btnGarage", panel, "گاراژ", {400, 64}, {0, -45}, On(p, &PauseGameMenuAnim::btnGarage_Clicked));
    MenuButton("btnMissions", panel, "ماموریت ها", {195, 64}, {-102.5f, -120},
               On(p, &PauseGameMenuAnim::btnMissions_Click));
    MenuButton("btnSetting", panel, "تنظیمات", {195, 64}, {102.5f, -120},
               On(p, &PauseGameMenuAnim::btnSetting_Click));
    AnimateRealtime(panel, PausePanelController());
    root->SetActive(true);
}

void BuildFinish(engine::Scene&) {
    GameObject* root = MenuRoot("FinishGameMenu", 20);
    auto* f = root->AddComponent<FinishGameMenu>();
    // The whole menu fades in over the stopped race, and stands shown once the board paid.
    root->AddComponent<engine::CanvasGroup>();
    AnimateRealtime(root, RaceWindowScenes::FinishMenuController());
    // The board: the run's score on top, the rows below it, the total under them. It stands
    // between the balances bar and tab bar above and the button bar below.
    GameObject* boardObject = MenuPanel("FinishGameBoard", root, {720, 456}, {0, -16});
    auto* board = boardObject->AddComponent<FinishGameBoard>();
    HudPersian("txtScoreCaption", boardObject, "امتیاز", 28, {300, 36}, {0, 200});
    f->txtScore = HudLabel("txtScore", boardObject, "", 44, {400, 48}, {0, 160});
    // The board's rows stack down from the top of this, one for each kind of earning (five
    // at most), each 52 high with 5 between them.
    board->content = Ui("Content", boardObject, {0.5f, 0.5f}, {680, 280}, {0, -4});
    board->rowHeight = 52;
    board->rowSpacing = 5;
    board->newRecordAnim = Ui("NewRecord", boardObject, {0.5f, 0.5f}, {200, 48}, {250, 160});
    HudPersian("txtNewRecord", board->newRecordAnim.get(), "رکورد جدید", 26, {200, 48});
    board->missionFailedAnim = Ui("MissionFailed", boardObject, {0.5f, 0.5f}, {200, 48}, {-250, 160});
    HudPersian("txtMissionFailed", board->missionFailedAnim.get(), "شکست", 26, {200, 48});
    board->finishGameMenuAnim = root;
    HudPersian("txtTotalCaption", boardObject, "مجموع", 28, {200, 44}, {220, -200});
    f->txtTotalCash = HudLabel("txtTotalCash", boardObject, "0", 36, {300, 44}, {-80, -200});
    board->extraObject = Ui("Extra", boardObject, {0.5f, 0.5f}, {300, 34}, {0, -162});
    board->extraObject->SetActive(false);
    board->txtKeyBonus = HudLabel("txtKeyBonus", board->extraObject.get(), "", 26, {300, 34});
    f->finishGameBoard = board;

    // The skip button beside the board while its rows come in.
    f->btnSkip = MenuButton("btnSkip", root, "رد کردن", {160, 50}, {460, 144}, On(f, &FinishGameMenu::SetSkipAnimation));
    // The button bar: replay, garage and the video gift; the garage variant leaves replay out.
    GameObject* bar = Ui("DownMenu", root, {0.5f, 0}, {1280, 120}, {0, 10});
    f->downMenuAnim = bar;
    f->continuePanel = Ui("ContinuePanel", bar, {0.5f, 0.5f}, {1280, 120});
    f->btnReplay = MenuButton("btnReplay", f->continuePanel.get(), "شروع دوباره", {260, 70}, {-150, 0},
                              On(f, &FinishGameMenu::btnReply_Clicked));
    f->replayPanelDeactive = Ui("ReplayPanelDeactive", f->continuePanel.get(), {0.5f, 0.5f}, {260, 70}, {-150, 0});
    f->replayPanelDeactive->AddComponent<engine::Image>()->color = {0.03f, 0.03f, 0.05f, 0.7f};
    MenuButton("btnGarage", f->continuePanel.get(), "گاراژ", {260, 70}, {150, 0}, On(f, &FinishGameMenu::btnGarage_Click));
    f->garagePanel = Ui("GaragePanel", bar, {0.5f, 0.5f}, {1280, 120});
    MenuButton("btnGarage", f->garagePanel.get(), "گاراژ", {260, 70}, {0, 0}, On(f, &FinishGameMenu::btnGarage_Click));
    f->doubleCashBtn = MenuButton("btnX2", bar, "دو برابر", {200, 70}, {450, 0}, On(f, &FinishGameMenu::btnX2_Click));

    // While a club result uploads, and when it could not be sent.
    f->waitPanel = MenuPanel("WaitPanel", root, {460, 160});
    HudPersian("txtWait", f->waitPanel.get(), "لطفا صبر کنید", 30, {420, 60});
    f->cannotConnectPanel = MenuPanel("CannotConnectPanel", root, {520, 240});
    HudPersian("txtCannotConnect", f->cannotConnectPanel.get(), "اتصال برقرار نشد", 30, {480, 60}, {0, 60});
    MenuButton("btnTryAgain", f->cannotConnectPanel.get(), "دوباره", {200, 64}, {-110, -50},
               On(f, &FinishGameMenu::btnTryAgainUpload_Click));
    MenuButton("btnNothanks", f->cannotConnectPanel.get(), "نه ممنون", {200, 64}, {110, -50},
               On(f, &FinishGameMenu::btnNothanks_Click));
    for (GameObject* part : {f->downMenuAnim.get(), board->newRecordAnim.get(), board->missionFailedAnim.get()})
        AnimateRealtime(part, FinishPartController());
    f->replayPanelDeactive->SetActive(false);
    f->waitPanel->SetActive(false);
    f->cannotConnectPanel->SetActive(false);
    root->SetActive(true);
}

// The sound service, when it runs.
template <class Fn>
void Sound(Fn fn) {
    if (GameSoundController* s = GameManager::state().soundManager.get()) fn(*s);
}

void ConnectSounds() {
    PlayerScore::port().playNearMiss = [](const Vector3& p) {
        Sound([&](GameSoundController& s) { s.PlayNearMiss(p); });
    };
    PlayerStrikeDetection::port().playCollision = [](const Vector3& p) {
        Sound([&](GameSoundController& s) { s.PlayCollision(p); });
    };
    PlayerStrikeDetection::port().playKnockOut = [](const Vector3& p) {
        Sound([&](GameSoundController& s) { s.PlayKnockOut(p); });
    };
    PlayerStrikeDetection::port().playAfterCrash = [] {
        Sound([](GameSoundController& s) { s.PlayAfterCrash(); });
    };
    PlayerStrikeDetection::port().playAfterCrashResume = [] {
        Sound([](GameSoundController& s) { s.PlayAfterCrashResume(); });
    };
    auto click1 = [] { Sound([](GameSoundController& s) { s.PlayClick1(); }); };
    auto click2 = [] { Sound([](GameSoundController& s) { s.PlayClick2(); }); };
    auto music = [](float v) { Sound([v](GameSoundController& s) { s.SetMusicVolume(v); }); };
    ContinueGameWindow::port().playClick1 = click1;
    ContinueGameWindow::port().playClick2 = click2;
    PauseGameMenuAnim::port().playClick1 = click1;
    FinishGameMenu::port().playClick1 = click1;
    FinishGameMenu::port().playClick2 = click2;
    IngameMenu::port().playClick1 = click1;
    IngameMenu::port().playPause = [] { Sound([](GameSoundController& s) { s.PlayPause(); }); };
    IngameMenu::port().setMusicVolume = music;
    IngameMenu::port().setTickTock = &SetTickTock;
    FinishGameMenu::port().setMusicVolume = music;
    FinishGameBoard::port().playSlide = [] {
        Sound([](GameSoundController& s) { s.PlaySlide(); });
    };
    LevelController::port().playChangeCamera = [] {
        Sound([](GameSoundController& s) { s.PlayChangeCamera(); });
    };
}

void ConnectServices() {
    RaceLinks::Connect();
    ConnectSounds();
    // The paid continue and the no-coins window are connected by the economy.
    ContinueGameWindow::port().blockClicks = &BlockClicks;
    PauseGameMenuAnim::port().blockClicks = &BlockClicks;
    FinishGameMenu::port().blockClicks = &BlockClicks;
    PlayerStrikeDetection::port().loadSceneAdditive = &LoadAdditive;
    PlayerStrikeDetection::port().unloadScene = &Unload;
    IngameMenu::port().loadSceneAdditive = &LoadAdditive;
    PauseGameMenuAnim::port().loadSceneAdditive = &LoadAdditive;
    PauseGameMenuAnim::port().unloadScene = &Unload;
    FinishGameMenu::port().loadSceneSingle = &LoadSingle;
    InGameMenuLoader::port().loadSceneAdditive = &LoadAdditive;
    IngameMenu::port().verticalInput = [] { return engine::Input::GetAxis("Vertical"); };
    FinishGameMenu::port().updateRecords = [] {
        if (InternetTaskExecuter* net = InternetTaskExecuter::instance().get())
            net->UpdateRecords();
    };
    FinishGameMenu::port().hasAd = [] {
        InternetTaskExecuter* net = InternetTaskExecuter::instance().get();
        return net && net->HasAd();
    };
    FinishGameMenu::port().showNewVideo = [](std::function<void(bool)> done) {
        InternetTaskExecuter* net = InternetTaskExecuter::instance().get();
        if (net)
            net->ShowNewVideo(std::move(done));
        else
            done(false);
    };
    SceneLoading::port().hideGarageCar = [] {
        if (SharedMenuData::state().selectedCar)
            SharedMenuData::state().selectedCar->SetActive(false);
    };
}

}  // namespace

void RaceMenuScenes::Register() {
    using engine::SceneCatalog;
    SceneCatalog::Register("InGameMenu-day", BuildDisplay);
    SceneCatalog::Register("InGameMenu-night", BuildDisplay);
    SceneCatalog::Register("PauseGameMenu", BuildPause);
    SceneCatalog::Register("FinishGameMenu", BuildFinish);
    // Every race scene also holds the race: its entry, score keeper, cameras and views.
    for (int map = 1; map <= 4; ++map)
        for (bool night : {false, true}) {
            const std::string name = "map" + std::to_string(map) + (night ? "-night" : "-day") + "-normal";
            const SceneCatalog::Builder* world = SceneCatalog::BuilderOf(name);
            SceneCatalog::Builder base = world ? *world : SceneCatalog::Builder{};
            SceneCatalog::Register(name, [base, night](engine::Scene& scene) {
                if (base) base(scene);
                AddRaceObjects(night);
            });
        }
}

void RaceMenuScenes::Connect() { ConnectServices(); }
