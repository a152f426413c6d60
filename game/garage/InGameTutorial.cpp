/*
 * Steps a chain of driving lessons once the car is found and a start delay is over. trainType is
 * the lesson asked for, selectedTrainType the one running and currentTrain its index in trains;
 * when the first two differ, Update changes over through ForcedSwitch. A lesson sets itself up on
 * its first update, checks its goal on later ones and, when done, starts a coroutine that closes
 * its panel and picks the next. Flags hold the lesson off while these coroutines wait. The last
 * stage clears the road, stops the car and shows the closing panel.
 */
#include "game/garage/InGameTutorial.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Debug.h"
#include "engine/core/Time.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/core/SceneManagerPro.h"
#include "game/core/StaticValues.h"
#include "game/race/LevelController.h"
#include "game/race/PlayerNearMissController.h"
#include "game/race/PlayerScore.h"
#include "game/race/RaceNames.h"
#include "game/race/SceneLoader.h"
#include "game/race/VehicleCameraController.h"
#include "game/ui/GameSoundController.h"
#include "game/world/CarDriveTrain.h"
#include "game/world/OpponentCreator.h"
#include "game/world/TouchUserController.h"

using Type = InGameTutorial::TrainingType;
using CarView = CarViewController::CarView;

namespace {

// Speed() times this is compared with km/h limits, so 27.8 counts as just over 100. The gas and
// brake lessons compare Speed() directly.
constexpr float kKmh = 3.6f;

void Trigger(const engine::Ref<engine::Animator>& a, const std::string& name) {
    if (engine::Animator* animator = a.get()) animator->SetTrigger(name);
}

void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

void Click(bool second) {
    if (GameSoundController* s = GameManager::state().soundManager.get()) second ? s->PlayClick2() : s->PlayClick1();
}

}  // namespace

void InGameTutorial::Awake() {
    // The race's own level controller (the tagged object may carry the scenery's lighting
    // one too), its score and its traffic.
    levelController = LevelController::instance();
    if (engine::GameObject* level = engine::GameObject::FindWithTag("LevelController")) {
        if (!levelController) levelController = level->GetComponent<LevelController>();
        playerScore = level->GetComponent<PlayerScore>();
        opponentCreator = level->GetComponent<OpponentCreator>();
    }
    if (!playerScore) playerScore = PlayerScore::instance();
    if (!opponentCreator) opponentCreator = OpponentCreator::instace();
    // The spawner names itself only at its start, after this.
    if (!opponentCreator) opponentCreator = engine::GameObject::FindObjectOfType<OpponentCreator>();
    // The lessons begin on an empty road.
    SetTrafficCap(0);
}

void InGameTutorial::SetTrafficCap(int cars) {
    if (OpponentCreator* traffic = opponentCreator.get()) traffic->maxOpponentNo = cars;
    HoldTrafficCap();
}

void InGameTutorial::HoldTrafficCap() {
    // The spawner caps each side of the road on its own; the lessons' total cap is shared
    // out between the sides (the oncoming side gets the smaller half).
    OpponentCreator* traffic = opponentCreator.get();
    if (traffic == nullptr) return;
    // A cap of 5 gives 2 on the left and 3 on the right; subtracting the half keeps the sum exact
    // for odd caps. A negative cap counts as 0.
    const int cap = std::max(0, traffic->maxOpponentNo);
    traffic->maxLeftOpponentNo = cap / 2;
    traffic->maxRightOpponentNo = cap - cap / 2;
}

void InGameTutorial::Start() { StartCoroutine(StartRoutine()); }

engine::Routine InGameTutorial::StartRoutine() {
    if (engine::GameObject* marker = engine::GameObject::FindWithTag("PlayerPosition")) playerPos = &marker->transform();
    ResolveCar();
    // Set equal to trainType so that the first update does not take the start for a switch.
    selectedTrainType = trainType;
    currentTrain = GetTrain(trainType);
    // Update runs no lesson until inited is set, and the second ResolveCar picks up a car built
    // during the wait.
    co_await engine::WaitForSeconds{2};
    ResolveCar();
    inited = true;
}

bool InGameTutorial::ResolveCar() {
    // A drive train once found is kept; until then Update tries again each frame after the start
    // delay.
    if (driveTrain) return true;
    if (playerPos) driveTrain = playerPos->root()->GetComponent<CarDriveTrain>();
    // The race car is built beside the start marker, which follows it from its own object.
    if (!driveTrain)
        if (SceneLoader* loader = SceneLoader::instance().get())
            if (engine::GameObject* car = loader->player.get()) driveTrain = car->GetComponent<CarDriveTrain>();
    return static_cast<bool>(driveTrain);
}

float InGameTutorial::Speed() const { return driveTrain ? driveTrain->GetSpeed() : 0.0f; }

float InGameTutorial::Lane() const { return playerScore ? playerScore->CalculateOrginalLineNumber() : 0.0f; }

void InGameTutorial::SetTouchControls(bool on) {
    if (!driveTrain) return;
    if (auto* touch = driveTrain->transform().root()->GetComponent<TouchUserController>()) touch->setEnabled(on);
}

int InGameTutorial::GetTrain(Type type) const {
    for (std::size_t i = 0; i < trains.size(); ++i)
        if (trains[i].trainType == type) return static_cast<int>(i);
    // Stands for a lesson that is not in the list; Update then runs nothing for it.
    return -1;
}

std::string InGameTutorial::GetAnimatorTriggerName(Type type) {
    if (type == Type::Steering) return "Steering";
    if (type == Type::NearMiss) return "NearMiss";
    return "Default";
}

std::string InGameTutorial::SteeringText(bool toTheRight) {
    const std::string side = toTheRight ? "راست" : "چپ";
    return "گوشی را به " + side + " بچرخان و به سمت " + side + " جاده برو";
}

bool InGameTutorial::closingPanelShown() const {
    const int closing = GetTrain(Type::TrainingFinished);
    if (closing < 0) return false;
    const auto& root = trains[static_cast<std::size_t>(closing)].gameObject;
    return root && root->activeSelf();
}

// ---- the lesson driver --------------------------------------------------------------------

void InGameTutorial::Update() {
    // Repeated each frame, even before the lessons start, so a change to maxOpponentNo or to one
    // side's cap is evened out by the next update.
    HoldTrafficCap();
    if (!inited || !ResolveCar()) return;
    // A switch is still closing the old lesson; without this test every frame would start another
    // ForcedSwitch.
    if (trainChangeDetected) return;
    if (trainType != selectedTrainType) {
        trainChangeDetected = true;
        StartCoroutine(ForcedSwitch());
        return;
    }
    if (currentTrain < 0) return;
    switch (trainType) {
        case Type::Gas: ExecuteGasTask(); break;
        case Type::Brake: ExecuteBrakeTask(); break;
        case Type::Steering: ExecuteSteeringTask(); break;
        case Type::ChangeView: ExecuteChangeCamera(); break;
        case Type::HighSpeed: ExecuteHighSpeedTask(); break;
        case Type::NearMiss: ExecuteNearMissTask(); break;
        case Type::TrainingFinished: ExecuteTrainingFinished(); break;
    }
}

engine::Routine InGameTutorial::ForcedSwitch() {
    if (selectedTrainType != Type::TrainingFinished) {
        // The lesson set up last is the one to close; before any set-up the index is looked up
        // from the type.
        const int running = selectedTrain >= 0 ? selectedTrain : GetTrain(selectedTrainType);
        co_await DeactiveTraining(running);
    }
    isTrainInitialized = isTrainCompleted = false;
    // trainType is read after the wait, so a further change made meanwhile is taken over too.
    selectedTrainType = trainType;
    currentTrain = GetTrain(trainType);
    trainChangeDetected = false;
}

void InGameTutorial::InitializeTrainTask(int train) {
    if (train < 0) return;
    TrainParam& t = trains[static_cast<std::size_t>(train)];
    // Remembered because the closing coroutines work on selectedTrain, not on currentTrain.
    selectedTrain = train;
    selectedTrainType = t.trainType;
    Show(t.gameObject, true);
    Show(t.uiObject, true);
    Trigger(t.descriptionAnim, "ShowDescription");
    Trigger(t.uiAnim, GetAnimatorTriggerName(t.trainType));
    Trigger(t.uiAnim, "Training");
}

void InGameTutorial::Done() {
    // Set before the coroutine so the lesson cannot finish a second time while its panel closes.
    isTrainCompleted = true;
    StartCoroutine(CompletedTrainTaskHandler());
}

engine::Routine InGameTutorial::CompletedTrainTaskHandler() {
    isTrainCompleted = true;
    co_await DeactiveTraining(selectedTrain);
    // Without autoTraining one finished lesson leads straight to the final stage.
    const Type next = autoTraining && selectedTrain >= 0 ? trains[static_cast<std::size_t>(selectedTrain)].nextTrainType
                                                         : Type::TrainingFinished;
    // Both are set together, so Update starts the next lesson without a ForcedSwitch. Clearing
    // isTrainInitialized below makes that lesson set itself up on its next update.
    trainType = selectedTrainType = next;
    currentTrain = GetTrain(next);
    isTrainInitialized = isTrainCompleted = false;
}

engine::Routine InGameTutorial::DeactiveTraining(int train) {
    if (train < 0) co_return;
    Click(false);
    // The reference is held across both waits, so trains must not be resized while a lesson
    // closes.
    TrainParam& t = trains[static_cast<std::size_t>(train)];
    Show(t.uiObject, false);
    Show(t.tick, true);
    // Half the wait shows the tick beside the description, the other half follows the hide
    // trigger: with 2 seconds, each takes 1.
    co_await engine::WaitForSeconds{t.waitBeforeNextTraining * 0.5};
    Trigger(t.descriptionAnim, "HideDescription");
    co_await engine::WaitForSeconds{t.waitBeforeNextTraining * 0.5};
    Show(t.tick, false);
    Show(t.gameObject, false);
}

// ---- the lessons --------------------------------------------------------------------------

namespace {
engine::Image* HintImage(const engine::Ref<engine::GameObject>& hint, const std::string& path) {
    if (!hint) return nullptr;
    engine::Transform* at = hint->transform().Find(path);
    return at ? at->gameObject()->GetComponent<engine::Image>() : nullptr;
}
void Pressed(engine::Image* down, engine::Image* up, bool pressed) {
    // Only the down image follows the input; the up image stays active throughout.
    if (down) down->gameObject()->SetActive(pressed);
    if (up) up->gameObject()->SetActive(true);
}
}  // namespace

void InGameTutorial::ExecuteGasTask() {
    TrainParam& t = trains[static_cast<std::size_t>(currentTrain)];
    if (!isTrainInitialized) {
        // The first update only sets up, and measuring begins with a later one. The lessons below
        // follow the same pattern.
        isTrainInitialized = true;
        gasUp = HintImage(t.uiObject, "background");
        gasDown = HintImage(t.uiObject, "background/Image");
        gasTime = 0;
        InitializeTrainTask(currentTrain);
        return;
    }
    if (isTrainCompleted) return;
    const bool pressed = driveTrain->powerFactor > 0;
    Pressed(gasDown.get(), gasUp.get(), pressed);
    if (pressed) gasTime += static_cast<float>(engine::Time::deltaTime());
    // gasTime adds up over separate presses and is not reset on release, so two presses of 1.1
    // seconds are enough once the speed is above 17.
    if (gasTime > 2 && Speed() > 17) Done();
}

void InGameTutorial::ExecuteBrakeTask() {
    TrainParam& t = trains[static_cast<std::size_t>(currentTrain)];
    if (!isTrainInitialized) {
        isTrainInitialized = true;
        brakeUp = HintImage(t.uiObject, "background");
        brakeDown = HintImage(t.uiObject, "background/Image");
        brakeTime = 0;
        InitializeTrainTask(currentTrain);
        return;
    }
    if (isTrainCompleted) return;
    const bool pressed = driveTrain->brakeFactor > 0;
    Pressed(brakeDown.get(), brakeUp.get(), pressed);
    if (pressed) brakeTime += static_cast<float>(engine::Time::deltaTime());
    // More than half a second of braking in total and a speed below 10 are both needed, so a car
    // that is already slow still has to brake.
    if (brakeTime > 0.5f && Speed() < 10) Done();
}

void InGameTutorial::ExecuteSteeringTask() {
    TrainParam& t = trains[static_cast<std::size_t>(currentTrain)];
    if (!isTrainInitialized) {
        isTrainInitialized = true;
        // The side is chosen from where the car stands: lane 1.0 asks for the right, with the goal
        // at 1.86. From there the second round asks for the left.
        isRightDirection = Lane() < 1.26f;
        if (t.description) t.description->SetPersianText(SteeringText(isRightDirection));
        driveTrain->steerDisable = CarDriveTrain::SteerDisable::none;
        InitializeTrainTask(currentTrain);
        return;
    }
    if (isTrainCompleted) return;
    const float lane = Lane();
    if (isRightDirection) {
        if (lane >= 1.86f) {
            // Stays set while the lesson closes, until the next round's set-up puts it back to
            // none.
            driveTrain->steerDisable = CarDriveTrain::SteerDisable::left;
            ExecuteSteeringTaskFinished(++steerNo);
        }
    } else if (PlayerScore::CalculateLineNumber(lane) <= 1) {
        driveTrain->steerDisable = CarDriveTrain::SteerDisable::right;
        ExecuteSteeringTaskFinished(++steerNo);
    }
}

void InGameTutorial::ExecuteSteeringTaskFinished(int no) {
    // The first round closes the lesson and repeats it for the other side; the second ends it
    // through Done.
    if (no == 1) {
        isTrainCompleted = true;
        StartCoroutine(SteeringAgain());
        return;
    }
    if (no == 2) {
        Done();
        driveTrain->steerDisable = CarDriveTrain::SteerDisable::none;
    }
}

engine::Routine InGameTutorial::SteeringAgain() {
    co_await DeactiveTraining(selectedTrain);
    // Now toward the other side: the lesson starts again from where the car stands.
    trainType = selectedTrainType = Type::Steering;
    currentTrain = GetTrain(Type::Steering);
    isTrainInitialized = isTrainCompleted = false;
}

void InGameTutorial::ExecuteChangeCamera() {
    TrainParam& t = trains[static_cast<std::size_t>(currentTrain)];
    if (!levelController) return;
    if (!isTrainInitialized) {
        isTrainInitialized = true;
        carView = levelController->carView;
        // Counts set-ups of this lesson: 1 is the change to the other view, 2 and up the way back.
        ++changeViewNo;
        if (changeViewNo == 1 && carView == CarView::firstPerson) {
            // Already in the driver's seat: the first half is skipped. When the chain asks
            // for the same lesson again, it runs at once as its second half.
            trainType = t.nextTrainType;
            // With the same lesson next, Update sees no switch, so clearing the flag lets the
            // set-up run again with changeViewNo at 2. A different next lesson goes through
            // ForcedSwitch.
            if (trainType == selectedTrainType) isTrainInitialized = false;
            return;
        }
        // Already back outside, so there is nothing to ask; Update sees the changed trainType and
        // switches.
        if (changeViewNo >= 2 && carView == CarView::thirdPerson) {
            Show(blockChangeView, true);
            trainType = Type::HighSpeed;
            return;
        }
        if (changeViewNo >= 2 && t.description) t.description->SetPersianText(kBackToOutsideViewText);
        InitializeTrainTask(currentTrain);
        return;
    }
    if (isTrainCompleted || levelController->carView == carView) return;
    if (changeViewNo == 1) {
        Done();
        return;
    }
    isTrainCompleted = true;
    Show(blockChangeView, true);
    StartCoroutine(ViewDoneTwice());
}

engine::Routine InGameTutorial::ViewDoneTwice() {
    co_await DeactiveTraining(selectedTrain);
    // The second half names its successor itself, because nextTrainType may point back to this
    // lesson.
    trainType = autoTraining ? Type::HighSpeed : Type::TrainingFinished;
    selectedTrainType = trainType;
    currentTrain = GetTrain(trainType);
    isTrainInitialized = isTrainCompleted = false;
}

void InGameTutorial::ExecuteHighSpeedTask() {
    if (!isTrainInitialized) {
        isTrainInitialized = true;
        speedSetted = false;
        // Above 80 km/h the set-up is left to SpeedDownCar, and speedSetted keeps the goal from
        // being tested until the car is down to 70. Otherwise a car already at 110 would finish
        // the lesson at once.
        if (Speed() * kKmh > 80) {
            StartCoroutine(SpeedDownCar());
        } else {
            InitializeTrainTask(currentTrain);
            speedSetted = true;
        }
        return;
    }
    if (isTrainCompleted || !speedSetted) return;
    if (Speed() * kKmh > 100) Done();
}

engine::Routine InGameTutorial::SpeedDownCar() {
    // The lesson starts from a moderate speed: the car is slowed without the player.
    SetTouchControls(false);
    while (driveTrain && Speed() * kKmh > 70) {
        driveTrain->powerFactor = 0;
        driveTrain->brakeFactor = 0.5f;
        co_await engine::NextFrame{};
    }
    if (driveTrain) driveTrain->brakeFactor = 0;
    SetTouchControls(true);
    InitializeTrainTask(currentTrain);
    speedSetted = true;
}

int InGameTutorial::NewPassesCloseToTraffic() {
    // A traffic car's near-miss volume that the player's car has entered since it was last
    // seen untouched is one pass; the volume forgets it when its car comes back on the road.
    int passes = 0;
    std::vector<engine::Ref<PlayerNearMissController>> now;
    if (OpponentCreator* traffic = opponentCreator.get())
        for (auto& car : traffic->opponentCars) {
            if (!car || !car->activeInHierarchy()) continue;
            for (PlayerNearMissController* volume : car->GetComponentsInChildren<PlayerNearMissController>()) {
                if (!volume->trigged) continue;
                now.emplace_back(volume);
                const bool seen = std::any_of(passed_.begin(), passed_.end(),
                                              [volume](const auto& r) { return r.get() == volume; });
                if (!seen) ++passes;
            }
        }
    // Keeping just the volumes trigged now gives this count over four calls: A alone is 1, A and B
    // is 1 more, B alone is 0, and A coming back is 1 again.
    passed_ = std::move(now);
    return passes;
}

void InGameTutorial::ExecuteNearMissTask() {
    if (!isTrainInitialized) {
        isTrainInitialized = true;
        SetTrafficCap(5);
        nearMissCount = playerScore ? playerScore->nearMissCount : 0;
        NewPassesCloseToTraffic();  // what was passed before the lesson does not count
        InitializeTrainTask(currentTrain);
        return;
    }
    if (isTrainCompleted) return;
    // The race counts no near miss in this mode, so the lesson counts the passes at the
    // race's near-miss speed itself.
    const int passes = NewPassesCloseToTraffic();
    // NewPassesCloseToTraffic has already noted a pass made below 100 km/h, so speeding up
    // afterwards does not make it count.
    if (passes > 0 && Speed() * kKmh >= 100) lessonNearMisses_ += passes;
    // Either the race's own count rising above its value at set-up or a single counted pass is
    // enough.
    if ((playerScore && playerScore->nearMissCount > nearMissCount) || lessonNearMisses_ > 0) Done();
}

void InGameTutorial::ExecuteTrainingFinished() {
    if (!isTrainInitialized) {
        isTrainInitialized = true;
        SetTrafficCap(0);
        // Set by hand because InitializeTrainTask would show the closing panel now; this stage
        // shows it only after the car has stopped.
        selectedTrain = currentTrain;
        return;
    }
    if (isTrainCompleted) return;
    // Waits for the road to empty; without a spawner there is nothing to wait for.
    if (opponentCreator && opponentCreator->GetActiveOpponenetNo() != 0) return;
    isTrainCompleted = true;
    StartCoroutine(ExecuteAfterFinishTrainingTask());
}

engine::Routine InGameTutorial::ExecuteAfterFinishTrainingTask() {
    if (levelController && levelController->carView == CarView::firstPerson) levelController->ChangeView();
    // On a stretch of road away from a part's seams.
    for (;;) {
        if (!driveTrain) co_return;
        const float z = std::fmod(driveTrain->transform().position().z, 600.0f);
        // The position repeats every 600 units: 1250 gives 50 and waits, 1300 gives 100 and goes
        // on.
        if (z >= 100 && z <= 500) break;
        co_await engine::NextFrame{};
    }
    SetTouchControls(false);
    // The display the race opened (it follows the light).
    const std::string display = RaceNames::DisplaySceneName();
    if (GameManager::state().resourceManager) SceneManagerPro::UnloadScene(display);
    else engine::SceneManager::UnloadSceneAsync(display);
    // The lessons are over and the race with them: the race's 30 km/h floor no longer holds
    // the car, so the brake can bring it to rest.
    StaticValues::isGameRunning = false;
    // The cover stood over the display's camera button, which has gone with it.
    Show(blockChangeView, false);
    // Into the middle lanes, then braked to a stop.
    while (driveTrain && Speed() > 0.05f) {
        const float lane = Lane();
        // Outside 1.26 to 1.88 the car is steered back first. The brake goes on between them,
        // since a car brought to rest elsewhere would end the loop in the wrong lane.
        if (lane < 1.26f) {
            driveTrain->steerFactor = 0.5f;
        } else if (lane > 1.88f) {
            driveTrain->steerFactor = -0.5f;
        } else {
            driveTrain->brakeFactor = 1;
            driveTrain->powerFactor = 0;
            driveTrain->steerFactor = 0;
        }
        co_await engine::NextFrame{};
    }
    if (levelController)
        if (VehicleCameraController* camera = levelController->camera3rd.get())
            if (auto* anim = camera->gameObject()->GetComponentInChildren<engine::Animator>()) anim->SetTrigger("ShowAnim");
    // Leaves the camera animation time to play before the closing panel appears.
    co_await engine::WaitForSeconds{3.5};
    const int closing = GetTrain(Type::TrainingFinished);
    if (closing >= 0) Show(trains[static_cast<std::size_t>(closing)].gameObject, true);
}

void InGameTutorial::btnOK_Click() {
    // closingPanelShown also proves that the final stage is in trains, so CloseRoutine may index
    // it without a test of its own.
    if (closing_ || !closingPanelShown()) return;
    closing_ = true;
    StartCoroutine(CloseRoutine());
}

engine::Routine InGameTutorial::CloseRoutine() {
    Click(true);
    const int closing = GetTrain(Type::TrainingFinished);
    TrainParam& t = trains[static_cast<std::size_t>(closing)];
    Trigger(t.uiAnim, "deactive");
    // The closing animation gets a quarter of a second before its object is destroyed.
    co_await engine::WaitForSeconds{0.25};
    if (t.gameObject) engine::Object::Destroy(t.gameObject.get());
    if (engine::Prefabs::Has(editProfile)) engine::Prefabs::Instantiate(editProfile);
    else engine::Debug::LogWarning("driving lessons: the profile editor is not in this build");
}
