#pragma once
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "game/race/CarViewController.h"
#include "game/ui/PersianText.h"

class CarDriveTrain;
class LevelController;
class OpponentCreator;
class PlayerNearMissController;
class PlayerScore;

// The first-run driving lessons, in the race of game mode tutorial: accelerate, brake, steer
// to each side, change the camera view and back, reach high speed and pass close to traffic,
// each with its panel and a tick when done; then the traffic drains, the car is brought to a
// stop in the middle lanes, a closing panel shows and the profile editor takes over.
class InGameTutorial : public engine::Behaviour {
    ENGINE_COMPONENT(InGameTutorial)
public:
    enum class TrainingType { Gas = 0, Brake = 1, Steering = 2, ChangeView = 3, HighSpeed = 4, NearMiss = 5, TrainingFinished = 6 };

    // One lesson as the scene sets it up.
    struct TrainParam {
        TrainingType trainType = TrainingType::Gas;
        engine::Ref<engine::GameObject> gameObject;  // the lesson's root
        engine::Ref<engine::GameObject> uiObject;    // its control hint
        engine::Ref<engine::Animator> uiAnim;
        engine::Ref<engine::Animator> descriptionAnim;
        engine::Ref<PersianText> description;  // the label below the description's animator
        engine::Ref<engine::GameObject> tick;
        float waitBeforeNextTraining = 1;
        TrainingType nextTrainType = TrainingType::TrainingFinished;
    };

    engine::Ref<engine::Transform> playerPos;
    engine::Ref<CarDriveTrain> driveTrain;
    engine::Ref<LevelController> levelController;
    engine::Ref<PlayerScore> playerScore;
    engine::Ref<OpponentCreator> opponentCreator;
    // The profile editor's template (prefab name), in its first-run form.
    std::string editProfile = "EditProfileWindow";
    engine::Ref<engine::GameObject> blockChangeView;
    TrainingType trainType = TrainingType::Gas;
    bool autoTraining = true;
    std::vector<TrainParam> trains;
    bool isTrainInitialized = false;
    bool isTrainCompleted = false;
    bool trainChangeDetected = false;
    bool inited = false;
    // Indices into `trains` (-1 for none).
    int currentTrain = -1;
    int selectedTrain = -1;
    TrainingType selectedTrainType = TrainingType::Gas;
    bool speedSetted = false;
    float gasTime = 0;
    engine::Ref<engine::Image> gasDown, gasUp;
    float brakeTime = 0;
    engine::Ref<engine::Image> brakeDown, brakeUp;
    int steerNo = 0;
    bool isRightDirection = false;
    CarViewController::CarView carView = CarViewController::CarView::thirdPerson;
    int changeViewNo = 0;
    int nearMissCount = 0;

    void Awake() override;
    void Start() override;
    void Update() override;

    // The first lesson of that type, or -1.
    int GetTrain(TrainingType type) const;
    void btnOK_Click();
    static std::string GetAnimatorTriggerName(TrainingType type);

    // The texts the steering lesson shows.
    static std::string SteeringText(bool toTheRight);
    static constexpr const char* kBackToOutsideViewText = "برای برگشتن به نمای بیرونی روی دوربین کلیک کن";

    // The closing: the display taken away, the car brought to a stop, the closing panel.
    bool closingPanelShown() const;
    // Passes close to traffic counted by the lesson (the race's own count stays still in this
    // mode).
    int lessonNearMisses() const { return lessonNearMisses_; }

private:
    engine::Routine StartRoutine();
    engine::Routine ForcedSwitch();
    engine::Routine CompletedTrainTaskHandler();
    engine::Routine DeactiveTraining(int train);
    engine::Routine SteeringAgain();
    engine::Routine ViewDoneTwice();
    engine::Routine SpeedDownCar();
    engine::Routine ExecuteAfterFinishTrainingTask();
    engine::Routine CloseRoutine();

    void InitializeTrainTask(int train);
    void ExecuteGasTask();
    void ExecuteBrakeTask();
    void ExecuteSteeringTask();
    void ExecuteSteeringTaskFinished(int no);
    void ExecuteChangeCamera();
    void ExecuteHighSpeedTask();
    void ExecuteNearMissTask();
    void ExecuteTrainingFinished();
    void Done();

    // The traffic's total cap, which the spawner is held to each frame.
    void SetTrafficCap(int cars);
    void HoldTrafficCap();
    bool ResolveCar();
    float Speed() const;
    float Lane() const;
    void SetTouchControls(bool on);
    int NewPassesCloseToTraffic();

    std::vector<engine::Ref<PlayerNearMissController>> passed_;
    int lessonNearMisses_ = 0;
    bool closing_ = false;
};
