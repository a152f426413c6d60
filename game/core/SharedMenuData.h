#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/world/Car.h"

class CareerBase;

// The state the garage, the menus and the race scenes share while the app runs: the garage
// car list and the car on show, the menu names, the registered screens, the raced car, the
// active career stage and the free-ride traffic settings. Nothing of it is stored.
class SharedMenuData {
public:
    static inline std::vector<Car> cars;
    static inline int selectedCarIndex = 0;
    static inline std::string menuName;
    static inline std::string topMenuName = "";
    static inline std::string previousMenuName = "";
    static inline Car ingameCar;
    static inline CareerBase* activeCareer = nullptr;
    static inline float freeRideTraphicDensity = 0;
    static inline float freeRideTraphicSpeed = 0;
    static inline bool inited = false;

    // The active career stage's states, as the record to beat reads them (0 not completed,
    // 1 failed, 2 completed, 3 completed with bonus). Connected by the career stages; until
    // then no stage counts as active.
    struct CareerStageState {
        int careerState = 0;
        int lastCareerState = 0;
        float highScore = 0;
    };
    static inline std::function<std::optional<CareerStageState>()> activeCareerState;

    static void InitIndex() { selectedCarIndex = 0; }
    static void UpdateSelectedCarIndex(int No) { selectedCarIndex += No; }

    static void LoadCars();
    static void SetCarOrder();
    static void SetSelectedCar_ByIndex(int index);
    static void SetOwnedCar_ByIndex(int index);
    static void SetSelectedCar_ById(int carId);
    static void SetOwnedCar_ById(int carId);
};
