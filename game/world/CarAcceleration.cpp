/*
 * Times a car from 0 to 100 km/h and measures its braking from 100 to a stop. CreateNewCar loads a
 * record and BuildBenchCar puts the built car on the stand. StartTest then applies full power and
 * ForceStop full brake, while Update advances the phase marked by started or stoped and writes the
 * figures to the texts.
 */
#include "game/world/CarAcceleration.h"

#include <cstdio>

#include "engine/app/Debug.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "game/core/SharedMenuData.h"
#include "game/core/Car.h"
#include "game/world/CarAssembly.h"

void CarAcceleration::Show(engine::Ref<engine::Text>& t, float value, int decimals) {
    if (!t) return;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
    t->setText(buf);
}

void CarAcceleration::CreateNewCar() {
    if (carId < 0 || !playerPos) return;
    Car record(carId);
    record.isTestCar = true;
    // A failed load is logged and leaves the car already on the stand in place.
    try {
        record.LoadCar(true);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("acceleration bench: ") + e.what());
        return;
    }
    BuildBenchCar(record);
}

void CarAcceleration::BuildBenchCar(const Car& loaded) {
    if (!playerPos) return;
    if (car) {
        car->transform().SetParent(nullptr, true);
        engine::Object::Destroy(car.get());
        car = nullptr;
    }
    // The shared record is set first because the build, the plate and the drive train below all
    // read it.
    SharedMenuData::state().ingameCar = loaded;
    SharedMenuData::state().ingameCar.isTestCar = true;
    engine::Transform& at = playerPos->transform();
    engine::GameObject* built = CarAssembly::InstanciateRaceCar(
        SharedMenuData::state().ingameCar, nullptr, at.position(), at.rotation());
    built->transform().SetParent(&at, true);
    built->tag = "PlayerCar";
    CarAssembly::SetPlate(SharedMenuData::state().ingameCar, built, true);
    car = built;
    driveTrain = built->GetComponent<CarDriveTrain>();
    if (driveTrain) driveTrain->SetDriveTrainVariables(SharedMenuData::state().ingameCar);
}

void CarAcceleration::StartTest() {
    if (!driveTrain) return;
    driveTrain->powerFactor = 1;
    driveTrain->brakeFactor = 0;
    started = true;
    timer = 0;
    speedOver100 = false;
    zeroTo100Time = -1;
}

void CarAcceleration::ForceStop() {
    if (!driveTrain) return;
    driveTrain->brakeFactor = 1;
    driveTrain->powerFactor = 0;
    // A provisional origin: after a run that reached 100 km/h, Update moves it to where the speed
    // falls back to 100; after a slower run, the distance counts from here.
    brakeDistance = car ? car->transform().position().z : 0;
    distance = 0;
    brakeTimer = 0;
    started = false;
    stoped = true;
}

void CarAcceleration::btn_Garage_Click() { engine::SceneManager::LoadScene("GarageSceneLoading"); }

void CarAcceleration::Update() {
    if (!driveTrain) return;
    float dt = static_cast<float>(engine::Time::deltaTime());
    speed = driveTrain->m_speed * 3.6f;
    // The bench car is parented to the stand; its own position is what moves.
    float z = car ? car->transform().position().z : 0;
    if (started) {
        timer += dt;
        // txtSpeed and txtTimer freeze once 100 km/h is reached, keeping the result on screen
        // while txtSpeed2 runs on.
        if (!speedOver100) {
            Show(txtSpeed, speed, 1);
            Show(txtTimer, timer, 2);
        }
        Show(txtSpeed2, speed, 1);
        if (speed >= 100 && !speedOver100) {
            speedOver100 = true;
            zeroTo100Time = timer;
        }
    }
    if (stoped) {
        timer += dt;
        Show(txtSpeed2, speed, 1);
        if (speedOver100 && speed <= 100) {
            brakeDistance = z;
            speedOver100 = false;
        }
        // Follows the origin update, so the frame that crosses 100 shows distance 0; an origin at
        // z 250 and a car at 290 give 40.0.
        if (speed > 0 && speed <= 100) {
            brakeTimer += dt;
            distance = z - brakeDistance;
            Show(txtBrakeTime, brakeTimer, 2);
            Show(txtBrakeDistance, distance, 1);
        }
        if (speed <= 0.1f) {
            stoped = false;
            driveTrain->powerFactor = 0;
            driveTrain->brakeFactor = 0;
        }
    }
}
