/*
 * Keeps the garage's car records and ties them to the model on show. A loader empties the list and
 * reads it car by car; once sorted, a car can be selected by position or id and its model built or
 * shown again. The link between record and model is the name: state().selectedCar holds the model,
 * and GetSelectedCar finds the record by comparing names. Loading and sorting move the records, so
 * pointers and positions taken earlier no longer hold.
 */
#include "game/core/SharedMenuData.h"

#include <algorithm>

#include "engine/app/Debug.h"
#include "game/core/GameManager.h"
#include "game/data/DbException.h"
#include "game/data/ExecDbQuery.h"

Car* SharedMenuData::GetSelectedCar() {
    engine::GameObject* shown = state().selectedCar.get();
    if (shown == nullptr) return nullptr;
    for (Car& c : state().cars)
        if (c.GetCarName() == shown->name) return &c;
    return nullptr;
}

void SharedMenuData::InitVariable(engine::Transform* carCenterVal) {
    state().carsParent = engine::GameObject::Find("CarsParent");
    if (carCenterVal != nullptr) {
        state().carCenter = carCenterVal;
    } else {
        engine::GameObject* center = engine::GameObject::Find("CarCenter");
        state().carCenter = center != nullptr ? &center->transform() : nullptr;
    }
    state().camRotate = port().cameraRotateInstance ? port().cameraRotateInstance() : nullptr;
    // LoadDefaultCar sets inited, so until it has run each call here fetches the services again.
    if (!state().inited) InitEssentialVariable();
}

void SharedMenuData::InitEssentialVariable() {
    state().rm = GameManager::state().resourceManager;
    state().cameraManager = GameManager::state().cameraManager;
    state().gameSoundController = GameManager::state().soundManager;
}

// The ids are read before the list is emptied, so a query that throws leaves the old cars in
// place.
SharedMenuData::CarListLoader::CarListLoader() : ids_(ExecDbQuery::GetCarListId()) {
    state().cars.clear();
}

bool SharedMenuData::CarListLoader::LoadNext() {
    if (at_ >= ids_.size()) return false;
    // at_ moves on before the load, so a row that throws is not tried again: with ids 4, 7, 9 and
    // 7 damaged, three calls answer true, the fourth false.
    const int id = ids_[at_++];
    // A damaged row leaves out its own car, not every car after it.
    try {
        Car car(id);
        car.LoadCar(true);
        if (car.available) state().cars.push_back(std::move(car));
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

// Taking the first flagged car clears the other flags, so with positions 1 and 3 flagged the loop
// builds 1 and passes 3. If a model is already on show, nothing changes.
void SharedMenuData::SelectAndBuildFirstSelected() {
    for (std::size_t i = 0; i < state().cars.size(); ++i) {
        if (state().cars[i].selected && !state().selectedCar) {
            SetSelectedCar_ByIndex(static_cast<int>(i));
            state().selectedCarIndex = static_cast<int>(i);
            BuildCar(state().cars[i]);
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
    // Stable, so cars with equal order keep the sequence of the id list.
    std::stable_sort(state().cars.begin(), state().cars.end(),
                     [](const Car& a, const Car& b) { return a.order < b.order; });
}

void SharedMenuData::LoadDefaultCar() {
    if (state().inited) return;
    if (GetSelectedCar() == nullptr && !state().cars.empty()) BuildCar(state().cars.front());
    state().inited = true;
}

void SharedMenuData::BuildCar(Car& c) {
    engine::GameObject* parent = state().carsParent.get();
    if (parent != nullptr && !parent->transform().children().empty()) {
        for (engine::Transform* child : parent->transform().children()) {
            engine::GameObject* model = child->gameObject();
            if (model->name == c.GetCarName()) {
                state().selectedCar = model;
                model->SetActive(true);
                return;
            }
        }
        // No model of that name yet: build it beside the others.
    }
    c.BuildCar(state().carCenter.get(), parent, Car::CarQuality::high);
}

// An index out of range leaves no car selected.
void SharedMenuData::SetSelectedCar_ByIndex(int index) {
    for (Car& c : state().cars) c.selected = false;
    if (index >= 0 && index < static_cast<int>(state().cars.size()))
        state().cars[static_cast<std::size_t>(index)].selected = true;
}

void SharedMenuData::SetOwnedCar_ByIndex(int index) {
    SetSelectedCar_ByIndex(index);
    if (index >= 0 && index < static_cast<int>(state().cars.size()))
        state().cars[static_cast<std::size_t>(index)].owned = true;
}

void SharedMenuData::SetSelectedCar_ById(int carId) {
    for (Car& c : state().cars) c.selected = c.id == carId;
}

// An unknown id clears the selection; owned is set here but never taken away.
void SharedMenuData::SetOwnedCar_ById(int carId) {
    for (Car& c : state().cars) {
        c.selected = c.id == carId;
        if (c.selected) c.owned = true;
    }
}

void SharedMenuData::SetCamera(const engine::Vector3& position) {
    if (port().setCameraRotate && state().camRotate)
        port().setCameraRotate(state().camRotate, position);
}

void SharedMenuData::FollowSelectedCarODO() {
    if (Car* car = GetSelectedCar()) car->odoMeter = ExecDbQuery::GetCarODO(car->id);
}

// The hooks look the car up at each call, so they follow a change of car without being connected
// again. They throw when no record matches, rather than hand back a made-up value. The odometer
// comes from the record in memory, which FollowSelectedCarODO refreshes.
void SharedMenuData::ConnectSelectedCarHook() {
    ExecDbQuery::port().selectedCarIdHook = [] {
        Car* car = GetSelectedCar();
        if (car == nullptr) throw DbException("no car is on show in the garage");
        return car->GetId();
    };
    ExecDbQuery::port().selectedCarOdometerHook = [] {
        Car* car = GetSelectedCar();
        if (car == nullptr) throw DbException("no car is on show in the garage");
        return car->odoMeter;
    };
}
