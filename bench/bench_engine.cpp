// The engine's frame cost: one frame of 10,000 behaviours, each with Update and a waiting
// routine (target under 2 ms), and 1,000 copies of a template made and destroyed (under 5 ms).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/app/Debug.h"
#include "engine/app/Engine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace {
// Update only counts, and the routine started in Start loops for ever, so a started Ticker costs a
// frame one cheap call plus one pending wait.
class Ticker : public engine::Behaviour {
    ENGINE_COMPONENT(Ticker)
    int ticks = 0;
    engine::Ref<engine::GameObject> target;
    void Start() override { StartCoroutine(Wait()); }
    void Update() override { ++ticks; }
    engine::Routine Wait() {
        for (;;) co_await engine::WaitForSeconds{0.5};
    }
};

void BM_FrameWith10000Behaviours(benchmark::State& state) {
    auto clock = std::make_shared<engine::ManualClock>();
    // The library may call this function several times while it settles the iteration count, so
    // each call boots its own engine and shuts it down at the end.
    engine::Engine::Boot(clock);
    for (int i = 0; i < 10000; ++i) engine::GameObject::Create("t")->AddComponent<Ticker>();
    clock->Advance(0.016);
    engine::Engine::Step();  // Start for all
    for (auto _ : state) {
        // At 0.016 s a frame, a 0.5 s wait spans about 32 frames, so most timed frames resume no
        // routine.
        clock->Advance(0.016);
        engine::Engine::Step();
    }
    engine::Engine::Shutdown();
}
BENCHMARK(BM_FrameWith10000Behaviours)->Unit(benchmark::kMillisecond);

void BM_CloneAndDestroy1000(benchmark::State& state) {
    auto clock = std::make_shared<engine::ManualClock>();
    engine::Engine::Boot(clock);
    auto* tmpl = engine::GameObject::Create("Car");
    tmpl->SetActive(false);
    auto* body = engine::GameObject::Create("Body", tmpl);
    engine::GameObject::Create("Wheel", body);
    tmpl->AddComponent<Ticker>()->target = body;
    std::vector<engine::GameObject*> made;
    // Room for the whole batch is taken here, and clear() keeps it, so the timed loop never
    // regrows the vector.
    made.reserve(1000);
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            engine::GameObject* c = engine::Instantiate(tmpl);
            c->SetActive(true);
            made.push_back(c);
        }
        for (auto* c : made) engine::Object::Destroy(c);
        made.clear();
        clock->Advance(0.016);
        // The step is inside the timed loop, so any work Destroy leaves to the frame is counted
        // too.
        engine::Engine::Step();
    }
    engine::Engine::Shutdown();
}
BENCHMARK(BM_CloneAndDestroy1000)->Unit(benchmark::kMillisecond);

}  // namespace
