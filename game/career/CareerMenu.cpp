/*
 * Runs the career map: picks a stage, shows its details, moves the map camera to it and starts its
 * race. The first pick in Awake and later taps both go through SetSelectedCareer to
 * SelectionRoutine, which fills the panel, waits a frame and hands over to MoveCamera. Update
 * turns short touches and clicks into TapAt, which looks for a stage under the point. The button
 * handlers share lockClick, so once one of them has begun a scene change further presses do
 * nothing.
 */
#include "game/career/CareerMenu.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "game/career/CareerBase.h"
#include "game/career/CareerDetailPosCorrection.h"
#include "game/career/CareerPin.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/core/Car.h"
#include "game/core/GameManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/SceneManagerPro.h"
#include "game/core/SharedMenuData.h"
#include "game/core/StaticValues.h"
#include "game/race/RaceText.h"
#include "game/ui/BlockClickManager.h"
#include "game/ui/GameSoundController.h"

namespace {
// A reference that is not set is skipped, so a missing icon or panel does not stop the rest from
// being filled.
void Show(engine::Ref<engine::GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}
void Say(engine::Ref<PersianText>& t, const std::string& text) {
    if (t) t->SetPersianText(text);
}
GameSoundController* Sound() { return SharedMenuData::state().gameSoundController.get(); }
}  // namespace

void CareerMenu::Awake() {
    // Each port function may still be empty, and calling an empty std::function throws, hence the
    // tests.
    if (port().setOrbitCameraEnabled) port().setOrbitCameraEnabled(false);
    if (port().setBackgroundImage) port().setBackgroundImage(false);
    if (port().setGarageBanner) port().setGarageBanner(false);
    instance() = this;
    if (Car* car = SharedMenuData::GetSelectedCar()) Say(txtCarPower, RaceText::Fixed(CareerBase::CarPower(*car), 0));
    if (careers) {
        careers->SetActive(true);
        // The stage to play picks itself once its data are loaded.
        const int toPlay = CareerBase::StageToPlay();
        for (CareerBase* c : careers->GetComponentsInChildren<CareerBase>())
            if (c->careerNumber == toPlay) SetSelectedCareer(c);
    }
}

void CareerMenu::Start() {
    SetMenuName("CareerMenu", false);
    // The car's name is the maker's, in Latin letters: shown as it is written.
    if (Car* car = SharedMenuData::GetSelectedCar()) {
        if (carName) carName->setText(car->GetCarName());
        // The maker's badge: the first of the resource manager's logos under the maker's name.
        if (engine::Image* logo = carLogo ? carLogo->GetComponent<engine::Image>() : nullptr) {
            ResourceManager* rm = GameManager::state().resourceManager.get();
            const AssetLoader* found = rm ? ResourceManager::Find(rm->companyLogos, car->GetCompanyName()) : nullptr;
            logo->sprite = found ? found->GetAsset<engine::Sprite>() : nullptr;
            logo->setEnabled(logo->sprite != nullptr);
        }
    }
}

void CareerMenu::OnDestroy() {
    if (port().setGarageBanner) port().setGarageBanner(true);
    // Cleared only while it still points here: another menu may have registered itself in its own
    // Awake and must stay registered.
    if (instance().get() == this) instance() = nullptr;
}

// Taps are recognised on release: a press is remembered, dropped if it lasts 0.1 seconds or moves
// more than 50 pixels, and passed to TapAt once no finger or button is down. TapAt gets the point
// where the press began, not where it ended.
void CareerMenu::Update() {
    BaseMenu::Update();
    using engine::Input;
    // A mouse click reads as one short touch.
    const bool mouse = Input::touchCount() == 0;
    if (!mouse && Input::touchCount() == 1) {
        const engine::Touch t = Input::GetTouch(0);
        if (t.phase == engine::TouchPhase::Began) {
            beganTime = static_cast<float>(engine::Time::time());
            beganTouchPos = t.position;
            beganFingerId = t.fingerId;
            touchBegan = true;
        } else if (touchBegan) {
            const float dx = t.position.x - beganTouchPos.x, dy = t.position.y - beganTouchPos.y;
            // The limit is a squared distance, 50 * 50: a move of 30 by 40 gives exactly 2500 and
            // is still a tap, 31 by 40 gives 2561 and is not. A different finger also ends the
            // attempt.
            if (t.fingerId != beganFingerId || engine::Time::time() - beganTime >= 0.1 || dx * dx + dy * dy > 2500)
                touchBegan = false;
        }
        // With one finger down nothing more happens; the tap fires in a later frame, when the
        // touch count is back to zero and touchBegan still holds.
        return;
    }
    if (mouse && Input::GetMouseButtonDown(0)) {
        const engine::Vector3 p = Input::mousePosition();
        beganTime = static_cast<float>(engine::Time::time());
        beganTouchPos = {p.x, p.y};
        touchBegan = true;
        return;
    }
    if (mouse && Input::GetMouseButton(0) && touchBegan) {
        const engine::Vector3 p = Input::mousePosition();
        const float dx = p.x - beganTouchPos.x, dy = p.y - beganTouchPos.y;
        if (engine::Time::time() - beganTime >= 0.1 || dx * dx + dy * dy > 2500) touchBegan = false;
        return;
    }
    if (Input::touchCount() == 0 && !Input::GetMouseButton(0) && touchBegan) {
        touchBegan = false;
        TapAt(beganTouchPos);
    }
}

void CareerMenu::TapAt(const engine::Vector2& screen) {
    // A tap on the interface (a button, the details panel, the bars) is not a tap on the map.
    // The event system's raycast meets interface elements only, whatever their layer.
    if (!engine::EventSystem::RaycastAll(screen).empty()) return;
    if (!careerCamera) return;
    const engine::Ray ray = careerCamera->ScreenPointToRay({screen.x, screen.y, 0});
    engine::RaycastHit hit;
    // The ray is practically unlimited in length and also meets trigger colliders, so a pin's
    // collider may be a trigger.
    if (!engine::Physics::Raycast(ray.origin, ray.direction, hit, 1e30f, layerMask,
                                  engine::QueryTriggerInteraction::Collide))
        return;
    engine::GameObject* pin = hit.transform ? hit.transform->gameObject() : nullptr;
    if (!pin || !pin->CompareTag("CareerPin")) return;
    // The stage component sits two levels above the tagged object, so the pin's parent must itself
    // be a child of the stage. At another depth the tap finds no stage and is ignored.
    engine::Transform* holder = pin->transform().parent() ? pin->transform().parent()->parent() : nullptr;
    CareerBase* stage = holder ? holder->gameObject()->GetComponent<CareerBase>() : nullptr;
    if (!stage) return;
    if (stage != selectedCareer.get()) {
        if (auto* s = Sound()) s->PlayClick1();
        SetSelectedCareer(stage);
    } else {
        // The selected stage was tapped again: only the camera returns to it, and a move still
        // running is stopped so that two do not steer it at once.
        StopAllCoroutines();
        StartCoroutine(MoveCamera(stage));
    }
}

void CareerMenu::SetSelectedCareer(CareerBase* career) {
    if (career) StartCoroutine(SelectionRoutine(career));
}

void CareerMenu::ShowDetails(CareerBase& c) {
    Say(txtCoinPrize, RaceText::N0(c.GetCoinPrize()));
    Say(txtKeyPrize, RaceText::N0(c.GetKeyPrize()));
    Say(txtCareerDesc, c.careerDescription);
    Show(bonusDeactive, c.isBonusGotten());
    Say(txtBonusText, c.bonusDescription());
    Say(txtHighScore, c.highScore > 0 ? RaceText::N0(static_cast<long long>(c.highScore)) : "-");
    const bool twoWay = c.direction == StaticValues::GameModeDirection::twoWay;
    Show(imgTwoWayDirection, twoWay);
    Show(imgOneWayDirection, !twoWay);
    Say(txtGameModeDirection, twoWay ? "دو طرفه" : "یک طرفه");
    const int map = static_cast<int>(c.map);
    engine::Ref<engine::GameObject>* icons[] = {&map1Icon, &map2Icon, &map3Icon, &map4Icon};
    const char* names[] = {"جنگلی", "شهری", "کوهستانی", "بیابانی"};
    // Icon i belongs to map value i + 1; the random map is 0 and leaves all four hidden.
    for (int i = 0; i < 4; ++i) Show(*icons[i], map == i + 1);
    // The range is tested because a random map would read names[-1].
    if (map >= 1 && map <= 4) Say(txtMapName, names[map - 1]);
    const bool day = c.light == SceneLoading::Light::day;
    Show(dayIcon, day);
    Show(nightIcon, c.light == SceneLoading::Light::night);
    if (c.light != SceneLoading::Light::random) Say(txtLightName, day ? "روز" : "شب");
}

// Fills the panel at once, then waits a frame before the sunshine and the camera move.
// selectedCareer is set before that wait, so a start press in between already uses the new stage.
engine::Routine CareerMenu::SelectionRoutine(engine::Ref<CareerBase> career) {
    if (!career) co_return;
    Say(txtLevel, "مرحله " + std::to_string(career->careerNumber));
    Say(txtRecomendedPower, std::to_string(career->powerRequired));
    selectedCareer = career;
    Car* car = SharedMenuData::GetSelectedCar();
    const auto difficulty = car ? career->GetMissionDifficulty(*car) : CareerBase::CareerDifficulty::easy;
    // The stage after the last passed one is the highest open: with careerNumber 4, stage 5 can be
    // played and stage 6 is locked.
    const bool locked = StaticValues::careerNumber + 1 < career->careerNumber;
    Show(playButton_LockMode, locked);
    Show(playButton_EasyMode, !locked && difficulty == CareerBase::CareerDifficulty::easy);
    // One of the three buttons shows at a time; hard and super_hard share this one.
    Show(playButton_HardMode, !locked && difficulty != CareerBase::CareerDifficulty::easy);
    ShowDetails(*career);
    if (lastPosCorrector) {
        // The previous stage's corrector is put out before the reference moves on to the new one,
        // which would lose it.
        lastPosCorrector->SetSunShineActive(false);
        lastPosCorrector->setEnabled(false);
    }
    lastPosCorrector = career->gameObject()->GetComponentInChildren<CareerDetailPosCorrection>(true);
    if (lastPosCorrector) lastPosCorrector->setEnabled(true);
    co_await engine::NextFrame{};
    if (!career) co_return;
    // Looking at a locked stage does not change the remembered choice.
    if (career->careerNumber <= StaticValues::careerNumber + 1)
        engine::PlayerPrefs::SetInt("CareerToPlay", career->careerNumber);
    if (lastPosCorrector) lastPosCorrector->SetSunShineActive(true);
    // An earlier camera move is ended first, or two loops would pull the camera toward different
    // stages.
    StopAllCoroutines();
    StartCoroutine(MoveCamera(career));
}

// Each frame covers the share cameraMoveSpeed of the distance left, so the camera slows as it
// nears: at 0.05, 10 units become 9.5, then 9.025. It ends within 0.1 units of the goal or after
// more than one second, wherever the camera then is.
engine::Routine CareerMenu::MoveCamera(engine::Ref<CareerBase> career) {
    const double began = engine::Time::time();
    while (careerCamera && career) {
        engine::Transform& cam = careerCamera->transform();
        const engine::Vector3 target = career->transform().position();
        engine::Vector3 p = cam.position();
        // The camera keeps its height and looks down on the pin from behind.
        const engine::Vector3 goal{target.x, p.y, target.z - 18};
        p = p + (goal - p) * cameraMoveSpeed;
        cam.setPosition(p);
        const engine::Vector3 d = goal - p;
        if (d.x * d.x + d.y * d.y + d.z * d.z <= 0.01f || engine::Time::time() - began > 1) break;
        co_await engine::NextFrame{};
    }
}

// The shared way out to another menu. The orbit camera switched off in Awake is given back, and
// the next scene is requested before this one is unloaded. Callers set lockClick first, and it is
// not released here.
void CareerMenu::Leave(const std::string& next) {
    if (lastPosCorrector) lastPosCorrector->setEnabled(false);
    if (port().setOrbitCameraEnabled) port().setOrbitCameraEnabled(true);
    engine::SceneManager::LoadSceneAsync(next, engine::LoadSceneMode::Additive);
    engine::SceneManager::UnloadSceneAsync("CareerMenu");
}

void CareerMenu::btnBack_Click() {
    if (lockClick) return;
    lockClick = true;
    if (auto* s = Sound()) s->PlayClick1();
    Show(leftPanel, false);
    if (port().setBackgroundImage) port().setBackgroundImage(true);
    Show(careers, false);
    Leave("SelectGameModeMenu");
}

void CareerMenu::btnUpgradeCar_Click() {
    if (lockClick) return;
    lockClick = true;
    if (auto* s = Sound()) s->PlayClick1();
    SharedMenuData::state().previousMenuName = "CareerMenu";
    Leave("UpgradeMenu");
}

void CareerMenu::btnStart_Click() {
    if (lockClick || !selectedCareer) return;
    if (StaticValues::careerNumber + 1 < selectedCareer->careerNumber) return;  // still locked
    // Locked only after the tests above, so a press on a locked stage leaves the other buttons
    // working.
    lockClick = true;
    if (lastPosCorrector) lastPosCorrector->setEnabled(false);
    StaticValues::gameMode = StaticValues::GameMode::career;
    StaticValues::gameModeDirection = selectedCareer->direction;
    StaticValues::mapName = selectedCareer->map;
    StaticValues::light = selectedCareer->light;
    SharedMenuData::state().activeCareer = selectedCareer;
    // The stage goes on into the race; its pin stays on the map.
    for (CareerPin* pin : selectedCareer->gameObject()->GetComponentsInChildren<CareerPin>(true))
        pin->gameObject()->SetActive(false);
    selectedCareer->SetActiveCareer();
    if (auto* s = Sound()) s->PlayStartRace();
    StartCoroutine(StartRoutine());
}

void CareerMenu::btnNextStep_Click(bool forward) {
    if (lockClick) return;
    lockClick = true;
    if (BlockClickManager* b = GameManager::state().blockClickManager.get()) b->StartBlockClick_WithTime(0.3f);
    if (auto* s = Sound()) s->PlayStartRace();
    StartCoroutine(NextStepRoutine(forward));
}

engine::Routine CareerMenu::NextStepRoutine(bool forward) {
    co_await engine::NextFrame{};
    if (forward) {
        const bool career = StaticValues::gameMode == StaticValues::GameMode::career;
        SceneManagerPro::LoadSceneAsync(career ? "CareerMenu" : "SelectMapMenu", engine::LoadSceneMode::Additive);
    } else {
        SceneManagerPro::LoadSceneAsync("TopMenu_Buttons", engine::LoadSceneMode::Additive);
        SceneManagerPro::LoadSceneAsync("MainMenu", engine::LoadSceneMode::Additive);
    }
    SceneManagerPro::UnloadScene("SelectGameModeMenu");
}

engine::Routine CareerMenu::StartRoutine() {
    // The start sound gets 0.3 seconds before the in-game sound begins and the loading scene is
    // requested.
    co_await engine::WaitForSeconds{0.3};
    if (auto* s = Sound()) s->PlayInGame();
    engine::SceneManager::LoadScene("SceneLoading");
}
