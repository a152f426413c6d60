// One physics step of a full two-way road: the player car, 22 traffic cars (each with a
// near-miss volume like the race's, three forward rays and its side boxes), the road's ground,
// walls and start volumes, and every behaviour's FixedUpdate. Each iteration is one frame that
// runs exactly one physics step. Counters: step_us, the physics step itself (every FixedUpdate
// and the world's step; target under 40 microseconds); physics_us, the world's step alone;
// bullet_us, the time inside Bullet (contacts and queries, on the monotonic clock); rays and
// queries per step. step_us and physics_us are the thread's processor time, so that a busy
// machine does not inflate them.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <memory>

#include "engine/app/Debug.h"
#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneManager.h"
#include "game/core/SharedMenuData.h"
#include "game/core/StaticValues.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/GameState.h"
#include "game/world/AIController.h"
#include "game/world/CarAssembly.h"
#include "game/world/CarDriveTrain.h"
#include "game/world/MasevaDriveTrain.h"
#include "game/world/OpponentCreator.h"
#include "game/world/RaceHooks.h"

namespace {

// Notes when the physics step begins: its FixedUpdate runs before every other behaviour's.
double ThreadSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

class StepClock : public engine::Behaviour {
    ENGINE_COMPONENT(StepClock)
    static inline double begun = 0;
    void FixedUpdate() override { begun = ThreadSeconds(); }
};

struct Road {
    engine::GameObject* car = nullptr;
    OpponentCreator* spawner = nullptr;
};

// Puts the 22 cars back where a full road has them: 12 ahead on the right lanes, 10 oncoming.
void Layout(Road& r) {
    float pz = r.car->transform().position().z;
    int i = 0;
    for (auto* list :
         {&OpponentCreator::state().rightOpponents, &OpponentCreator::state().leftOpponents})
        for (const Opponent& o : *list) {
            bool oncoming = list == &OpponentCreator::state().leftOpponents;
            float z = pz + 15 + (i % 12) * 15;
            engine::Vector3 p = o.transform->position();
            o.transform->setPosition({p.x, 0, z});
            auto* ai = o.gameobject->GetComponent<AIController>();
            ai->driveTrain->SetInitialSpeeds(oncoming ? 19.4f : 22, oncoming ? 19.4f : 25);
            ++i;
        }
}

Road Build() {
    engine::Debug::setLogEnabled(false);
    StaticValues::gameMode = StaticValues::GameMode::endless;
    StaticValues::gameModeDirection = StaticValues::GameModeDirection::twoWay;
    engine::SceneManager::LoadScene("map1-day-normal");
    engine::Engine::Step();
    Road r;
    engine::GameObject* marker = engine::GameObject::FindWithTag("PlayerPosition");
    Car record;
    record.company = "Bench";
    record.name = "Car";
    record.maxSpeed = 40;
    record.accelerationTime = 8;
    record.brakeDistance = 38;
    record.steering = 250;
    SharedMenuData::state().ingameCar = record;
    r.car = CarAssembly::InstanciateRaceCar(SharedMenuData::state().ingameCar, &marker->transform(),
                                            {8.72f, 0.7f, 0}, engine::Quaternion::identity());
    r.car->tag = "PlayerCar";
    marker->transform().localPosition = {0, 0, 0};
    engine::Ref<engine::GameObject> carRef = r.car;
    RaceHooks::port().player = [carRef] { return carRef.get(); };
    r.spawner = OpponentCreator::instace().get();
    engine::Engine::Step();
    // A full two-way road: 12 cars on the right lanes, 10 oncoming.
    r.spawner->maxRightOpponentNo = 12;
    r.spawner->maxLeftOpponentNo = 10;
    for (int i = 0; i < 22; ++i) {
        bool oncoming = i >= 12;
        int lane = oncoming ? i % 2 : 2 + i % 2;
        auto free = r.spawner->FreeCars();
        r.spawner->distanceFromLastCar = 0;
        r.spawner->CreateOpponent(free.front(), lane, 20.0f + i * 8, oncoming ? 180 : 0);
    }
    // The race's near-miss volume on every traffic car.
    for (auto& o : r.spawner->opponentsList) {
        auto* v = engine::GameObject::Create("NearMiss", o.gameobject.get());
        auto* box = v->AddComponent<engine::BoxCollider>();
        box->size = {4.5f, 1.2f, 5};
        box->center = {0, 0.8f, 0};
        box->isTrigger = true;
        v->layer = o.gameobject->layer;
    }
    r.spawner->maxRightOpponentNo = r.spawner->maxLeftOpponentNo = 0;  // no spawning or refill
    auto* drive = r.car->GetComponent<CarDriveTrain>();
    drive->powerFactor = 0;
    Layout(r);
    return r;
}

void BM_PhysicsStepFullTwoWayRoad(benchmark::State& state) {
    GameState::Install();
    GameScenes::RegisterAll();
    auto clock = std::make_shared<engine::ManualClock>();
    engine::Engine::Boot(clock);
    auto* first = engine::GameObject::Create("StepClock");
    engine::Object::DontDestroyOnLoad(first);
    first->AddComponent<StepClock>();
    Road road = Build();
    double physicsSeconds = 0, stepSeconds = 0;
    engine::Engine::SetPhysicsStep([&](double dt) {
        double t0 = ThreadSeconds();
        engine::PhysicsWorld::Get().Step(dt);
        double t1 = ThreadSeconds();
        physicsSeconds += t1 - t0;
        stepSeconds += t1 - StepClock::begun;
    });
    for (int i = 0; i < 50; ++i) {
        clock->Advance(0.02);
        engine::Engine::Step();
    }
    Layout(road);
    physicsSeconds = stepSeconds = 0;
    engine::PhysicsWorld::Get().MeasureBullet(true);
    double bullet0 = engine::PhysicsWorld::Get().bulletSeconds();
    long long rays0 = engine::PhysicsWorld::Get().rayCount(), q0 = engine::PhysicsWorld::Get().queryCount();
    long long steps = 0;
    double active = 0;
    for (auto _ : state) {
        clock->Advance(0.02);
        engine::Engine::Step();
        ++steps;
        if (steps % 100 == 0) {
            state.PauseTiming();
            active += road.spawner->GetActiveOpponenetNo();
            Layout(road);
            state.ResumeTiming();
        }
    }
    double bullet = engine::PhysicsWorld::Get().bulletSeconds() - bullet0;
    engine::PhysicsWorld::Get().MeasureBullet(false);
    // The physics step: every FixedUpdate, then the physics world's step.
    state.counters["step_us"] = benchmark::Counter(stepSeconds * 1e6 / static_cast<double>(steps));
    state.counters["physics_us"] = benchmark::Counter(physicsSeconds * 1e6 / static_cast<double>(steps));
    state.counters["bullet_us"] = benchmark::Counter(bullet * 1e6 / static_cast<double>(steps));
    state.counters["rays"] = double(engine::PhysicsWorld::Get().rayCount() - rays0) / double(steps);
    state.counters["queries"] = double(engine::PhysicsWorld::Get().queryCount() - q0) / double(steps);
    state.counters["colliders"] = engine::PhysicsWorld::Get().colliderCount();
    state.counters["traffic"] = steps >= 100 ? active / static_cast<double>(steps / 100) : 0;
    engine::Engine::SetPhysicsStep([](double dt) { engine::PhysicsWorld::Get().Step(dt); });
    engine::Engine::Shutdown();
}
BENCHMARK(BM_PhysicsStepFullTwoWayRoad)->Unit(benchmark::kMicrosecond);

}  // namespace
