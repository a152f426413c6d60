#include "game/core/SharedMenuData.h"

#include <algorithm>

#include "game/data/ExecDbQuery.h"

void SharedMenuData::LoadCars() {
    std::vector<int> ids = ExecDbQuery::GetCarListId();
    cars.clear();
    for (int id : ids) {
        Car car(id);
        car.LoadCar(true);
        if (car.available) cars.push_back(std::move(car));
    }
    SetCarOrder();
}

void SharedMenuData::SetCarOrder() {
    std::stable_sort(cars.begin(), cars.end(),
                     [](const Car& a, const Car& b) { return a.order < b.order; });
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
