#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/routine/Routine.h"
#include "game/core/Car.h"
#include "game/data/GameContext.h"

class CareerBase;
class ResourceManager;
class GameSoundController;
class CameraRotate;
class CameraManager;
class TopMenu;
class TopMenu_Buttons;
class GraffitiMenu;

// The state the garage, the menus and the race scenes share while the app runs: the garage
// car list and the car on show, the scene objects car models are built under and stand at,
// shortcuts to services, the menu names, the registered screens, the raced car, the active
// career stage and the free-ride traffic settings. Nothing of it is stored. Main thread only.
class SharedMenuData {
public:
    // Where the map menu's free-ride sliders stand until the player moves them: the traffic
    // of an endless race, as dense and as fast.
    static constexpr float defaultFreeRideTraphicDensity = 1;
    static constexpr float defaultFreeRideTraphicSpeed = 1;

    // ---- hooks the career stages and the garage camera fill in -----------------------------
    // The active career stage's states, as the record to beat reads them (0 not completed,
    // 1 failed, 2 completed, 3 completed with bonus), or nothing while `activeCareer` is
    // empty. Until the career stages connect it no stage counts as active.
    struct CareerStageState {
        int careerState = 0;
        int lastCareerState = 0;
        float highScore = 0;
    };

    // ---- operations ---------------------------------------------------------------------
    // The record of the model on show (by car name), or null; valid until the list changes.
    static Car* GetSelectedCar();
    static void InitVariable(engine::Transform* carCenterVal);
    static void InitEssentialVariable();
    static void InitIndex() { state().selectedCarIndex = 0; }
    static void UpdateSelectedCarIndex(int No) { state().selectedCarIndex += No; }
    // Fills the car list at start-up, one car per frame, and builds the selected car.
    static engine::Routine BackToMainMenu_Clicked();
    // Fills the car list at once.
    static void LoadCars();
    static void SetCarOrder();
    static void LoadDefaultCar();
    static void BuildCar(Car& c);
    static void SetSelectedCar(engine::GameObject* car) { state().selectedCar = car; }
    static void SetSelectedCar_ByIndex(int index);
    static void SetOwnedCar_ByIndex(int index);
    static void SetSelectedCar_ById(int carId);
    static void SetOwnedCar_ById(int carId);
    static void SetCamera(const engine::Vector3& position);

    // The record of the car on show takes its stored odometer: a race's saves leave the record
    // at the race's start value, and it follows once the race is over (the next race starts
    // from there). Raises DbException when the odometer cannot be read; nothing without a car.
    static void FollowSelectedCarODO();

    // Points the database's "car on show" at GetSelectedCar.
    static void ConnectSelectedCarHook();


private:
    static void SelectAndBuildFirstSelected();
    // The one car-loading step both loaders share: reads the car ids and empties the list,
    // then adds one car per LoadNext (a damaged row leaves out that car alone, logged);
    // LoadNext answers false once every car has been read.
    class CarListLoader {
    public:
        CarListLoader();
        bool LoadNext();

    private:
        std::vector<int> ids_;
        std::size_t at_ = 0;
    };

public:
    // What this class asks of the later layers; they install it in the game context.
    struct Port {
        std::function<std::optional<CareerStageState>()> activeCareerState;

        // CameraRotate.instance, the garage orbit camera; null until the garage connects it.
        std::function<engine::Ref<CameraRotate>()> cameraRotateInstance;

        // Writes the orbit camera's touch switch (off) and its x, y and distance; nothing until
        // the garage connects it.
        std::function<void(const engine::Ref<CameraRotate>&, const engine::Vector3&)>
            setCameraRotate;
    };
    static Port& port() { return GameContext::Current().Port<Port>(); }

    // What this class keeps for the running game; it lives in the game context, so a new
    // game starts from these values.
    struct State {
        // Every car whose row is available, ordered by Car.order (stable); the live records of
        // those cars for all menus.
        std::vector<Car> cars;
        engine::Ref<engine::GameObject> selectedCar;  // the model on show
        engine::Ref<engine::Transform> carCenter;
        engine::Ref<engine::GameObject> carsParent;
        engine::Ref<ResourceManager> rm;
        engine::Ref<GameSoundController> gameSoundController;
        engine::Ref<CameraRotate> camRotate;
        engine::Ref<CameraManager> cameraManager;
        int selectedCarIndex = 0;
        std::string menuName;
        std::string topMenuName = "";
        std::string previousMenuName = "";
        engine::Ref<TopMenu> topMenu;
        engine::Ref<TopMenu_Buttons> topMenu_Buttons;
        engine::Ref<GraffitiMenu> graffitiMenu;
        Car ingameCar;
        engine::Ref<CareerBase> activeCareer;
        float freeRideTraphicDensity = 0;
        float freeRideTraphicSpeed = 0;
        bool inited = false;
    };
    static State& state() { return GameContext::Current().State<State>(); }
};
