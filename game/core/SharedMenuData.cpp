#include "game/core/SharedMenuData.h"

#include <algorithm>

#include "engine/app/Debug.h"
#include "game/core/GameManager.h"
#include "game/data/DbException.h"
#include "game/data/ExecDbQuery.h"

Car* SharedMenuData::GetSelectedCar() {
    engine::GameObject* shown = selectedCar.get();
    if (shown == nullptr) return nullptr;
    for (Car& c : cars)
        if (c.GetCarName() == shown->name) return &c;
    return nullptr;
}

void SharedMenuData::InitVariable(engine::Transform* carCenterVal) {
    carsParent = engine::GameObject::Find("CarsParent");
    if (carCenterVal != nullptr) {
        carCenter = carCenterVal;
    } else {
        engine::GameObject* center = engine::GameObject::Find("CarCenter");
        carCenter = center != nullptr ? &center->transform() : nullptr;
    }
    camRotate = cameraRotateInstance ? cameraRotateInstance() : nullptr;
    if (!inited) InitEssentialVariable();
}

void SharedMenuData::InitEssentialVariable() {
    rm = GameManager::resourceManager;
    cameraManager = GameManager::cameraManager;
    gameSoundController = GameManager::soundManager;
}

SharedMenuData::CarListLoader::CarListLoader() : ids_(ExecDbQuery::GetCarListId()) {
    cars.clear();
}

bool SharedMenuData::CarListLoader::LoadNext() {
    if (at_ >= ids_.size()) return false;
    const int id = ids_[at_++];
    // A damaged row leaves out its own car, not every car after it.
    try {
        Car car(id);
        car.LoadCar(true);
        if (car.available) cars.push_back(std::move(car));
    } catch (const std::exception& e) {
        engine::Debug::LogError("car " + std::to_string(id) + " cannot be loaded: " + e.what());
    }
    return true;
}

engine::Routine SharedMenuData::BackToMainMenu_Clicked() {
    CarListLoader loader;
    while (loader.LoadNext()) co_await engine::NextFrame{};
    SetCarOrder();
    SelectAndBuildFirstSelected();
}

void SharedMenuData::SelectAndBuildFirstSelected() {
    for (std::size_t i = 0; i < cars.size(); ++i) {
        if (cars[i].selected && !selectedCar) {
            SetSelectedCar_ByIndex(static_cast<int>(i));
            selectedCarIndex = static_cast<int>(i);
            BuildCar(cars[i]);
        }
    }
}

void SharedMenuData::LoadCars() {
    CarListLoader loader;
    while (loader.LoadNext()) {
    }
    SetCarOrder();
}

void SharedMenuData::SetCarOrder() {
    std::stable_sort(cars.begin(), cars.end(),
                     [](const Car& a, const Car& b) { return a.order < b.order; });
}

void SharedMenuData::LoadDefaultCar() {
    if (inited) return;
    if (GetSelectedCar() == nullptr && !cars.empty()) BuildCar(cars.front());
    inited = true;
}

void SharedMenuData::BuildCar(Car& c) {
    engine::GameObject* parent = carsParent.get();
    if (parent != nullptr && !parent->transform().children().empty()) {
        for (engine::Transform* child : parent->transform().children()) {
            engine::GameObject* model = child->gameObject();
            if (model->name == c.GetCarName()) {
                selectedCar = model;
                model->SetActive(true);
                return;
            }
        }
        // No model of that name yet: build it beside the others.
    }
    c.BuildCar(carCenter.get(), parent, Car::CarQuality::high);
}

void SharedMenuData::SetSelectedCar_ByIndex(int index) {
    for (Car& c : cars) c.selected = false;
    if (index >= 0 && index < static_cast<int>(cars.size()))
        cars[static_cast<std::size_t>(index)].selected = true;
}

void SharedMenuData::SetOwnedCar_ByIndex(int index) {
    SetSelectedCar_ByIndex(index);
    if (index >= 0 && index < static_cast<int>(cars.size()))
        cars[static_cast<std::size_t>(index)].owned = true;
}

void SharedMenuData::SetSelectedCar_ById(int carId) {
    for (Car& c : cars) c.selected = c.id == carId;
}

void SharedMenuData::SetOwnedCar_ById(int carId) {
    for (Car& c : cars) {
        c.selected = c.id == carId;
        if (c.selected) c.owned = true;
    }
}

void SharedMenuData::SetCamera(const engine::Vector3& position) {
    if (setCameraRotate && camRotate) setCameraRotate(camRotate, position);
}

void SharedMenuData::FollowSelectedCarODO() {
    if (Car* car = GetSelectedCar()) car->odoMeter = ExecDbQuery::GetCarODO(car->id);
}

void SharedMenuData::ConnectSelectedCarHook() {
    ExecDbQuery::selectedCarIdHook = [] {
        Car* car = GetSelectedCar();
        if (car == nullptr) throw DbException("no car is on show in the garage");
        return car->GetId();
    };
    ExecDbQuery::selectedCarOdometerHook = [] {
        Car* car = GetSelectedCar();
        if (car == nullptr) throw DbException("no car is on show in the garage");
        return car->odoMeter;
    };
}

void SharedMenuData::ResetState() {
    cars.clear();
    selectedCar = nullptr;
    carCenter = nullptr;
    carsParent = nullptr;
    rm = nullptr;
    gameSoundController = nullptr;
    camRotate = nullptr;
    cameraManager = nullptr;
    selectedCarIndex = 0;
    menuName.clear();
    topMenuName.clear();
    previousMenuName.clear();
    topMenu = nullptr;
    topMenu_Buttons = nullptr;
    graffitiMenu = nullptr;
    ingameCar = Car();
    activeCareer = nullptr;
    freeRideTraphicDensity = 0;
    freeRideTraphicSpeed = 0;
    inited = false;
    activeCareerState = nullptr;
    cameraRotateInstance = nullptr;
    setCameraRotate = nullptr;
}
