// A race-like frame at 1280x720 under the (virtual) display: one road part, 22 traffic cars,
// the player's car, the scenery of the forest by day and a canvas of 30 labels. Measures the
// CPU time of building the frame's draw list (target under 1 ms) and the wall time of the whole
// frame with Mesa's software renderer drawing it, with the game thread's CPU and the whole
// process's CPU apart. Without a display both are skipped.
// KORVAND_BENCH_SHOT=FILE writes the frame as a picture.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <time.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/app/Engine.h"
#include "engine/app/Window.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/FlareBatch.h"
#include "engine/render/GLBackend.h"
#include "engine/render/Graphics.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/scenes/art/CarModelBuilder.h"
#include "game/scenes/art/RoadPartBuilder.h"
#include "game/scenes/art/SceneryBuilder.h"
#include "game/scenes/art/TrafficCarBuilder.h"
#include "game/ui/PersianFix.h"

#include "bench/AllocationCount.h"

namespace {

struct RaceFrame {
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    std::unique_ptr<engine::Window> window;
    engine::Camera* camera = nullptr;

    bool Open() {
        if (!engine::Window::DisplayAvailable()) return false;
        engine::Debug::setLogEnabled(false);
        engine::Window::Options o;
        o.vsync = false;
        window = engine::Window::Open("korvand bench", o);
        if (!window) return false;
        engine::Graphics::SetScreenSize(o.width, o.height);
        engine::Engine::Boot(clock);
        Build();
        // Warm up: uploads, glyphs and the draw list's storage.
        for (int i = 0; i < 3; ++i) Step();
        return true;
    }

    void Build() {
        using engine::GameObject;
        // The forest by day unless a picture of another map is asked for (map 1-4, light 1-2).
        const char* m = std::getenv("KORVAND_BENCH_MAP");
        const char* l = std::getenv("KORVAND_BENCH_LIGHT");
        const auto map = static_cast<SceneLoading::Map>(m ? std::atoi(m) : 1);
        const auto light = static_cast<SceneLoading::Light>(l ? std::atoi(l) : 1);
        SceneryBuilder::ApplyLighting(map, light);
        RoadPartBuilder::Build(map, m && std::atoi(m) % 2 == 0);
        SceneryBuilder::Build(map, light);
        for (int i = 0; i < 22; ++i) {
            auto parts = TrafficCarBuilder::BuildVaried(i);
            parts.root->transform().localPosition = {2.3f + 3.0f * (i % 4), 0, 20.0f + 14.0f * i};
        }
        auto* player = CarModelBuilder::BuildBody("Sahand", "131 SE", "D2");
        player->transform().localPosition = {8.3f, 0, 8};
        // As the race build does: the showroom's light goes.
        engine::Object::DestroyImmediate(engine::GameObject::FindWithTag("GarageCheragh"));
        auto shape = CarModelBuilder::ShapeFor("Sahand", "131 SE", "D2");
        for (const char* w : {"LF", "RF", "LR", "RR"}) {
            auto* anchor = player->transform().Find(std::string("Wheels/") + w);
            auto* rim = CarModelBuilder::BuildRim("Sahand 131 SE Tire1", shape, anchor->gameObject());
            if (w[0] == 'R') rim->transform().localRotation = engine::Quaternion::Euler(0, 180, 0);
        }
        auto* camGo = GameObject::Create("Main Camera");
        camGo->tag = "MainCamera";
        camGo->transform().localPosition = {8.3f, 2.6f, 1.5f};
        camGo->transform().localRotation = engine::Quaternion::Euler(10, 0, 0);
        camera = camGo->AddComponent<engine::Camera>();
        camera->farClipPlane = 600;
        // The race's lens-flare rig: a flare camera on the game camera drawing the flare
        // layer over it, and the batch (KORVAND_BENCH_FLARES=0 leaves it out).
        const char* flares = std::getenv("KORVAND_BENCH_FLARES");
        if (!flares || std::atoi(flares) != 0) {
            const int layer = engine::LayerMask::NameToLayer("Flares");
            camera->cullingMask &= ~(1 << layer);
            auto* flareGo = GameObject::Create("Flare Camera", camGo);
            auto* flareCam = flareGo->AddComponent<engine::Camera>();
            flareCam->cullingMask = 1 << layer;
            flareCam->clearFlags = engine::CameraClearFlags::Depth;
            flareCam->depth = 1;
            auto* batchGo = GameObject::Create("Flare Batch", camGo);
            batchGo->transform().localPosition = {0, 0, 1};
            batchGo->layer = layer;
            auto* batch = batchGo->AddComponent<engine::FlareBatch>();
            batch->gameCamera = camera;
            batch->flareCamera = flareCam;
        }

        auto* canvas = GameObject::Create("HUD");
        canvas->AddComponent<engine::Canvas>();
        engine::RectTransform::Of(canvas);
        const std::string persian = PersianFix::Fix("امتیاز", 100);
        for (int i = 0; i < 30; ++i) {
            auto* go = GameObject::Create("label", canvas);
            auto* rt = engine::RectTransform::Of(go);
            rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
            rt->anchoredPosition = {20.0f + 210.0f * (i % 6), 40.0f + 120.0f * (i / 6)};
            rt->sizeDelta = {200, 40};
            auto* t = go->AddComponent<engine::Text>();
            t->fontSize = 24;
            t->color = {1, 1, 1, 1};
            t->alignment = engine::TextAnchor::MiddleRight;
            t->setText(persian + " " + std::to_string(1000 * i + 37));
        }
    }

    void Step() {
        clock->Advance(1.0 / 60);
        engine::Engine::Step();
        window->Present();
        glFinish();
    }

    ~RaceFrame() {
        if (!window) return;
        engine::Engine::Shutdown();
        window.reset();
    }
};

RaceFrame* Frame() {
    static RaceFrame* f = [] {
        auto* r = new RaceFrame();
        if (!r->Open()) {
            delete r;
            return static_cast<RaceFrame*>(nullptr);
        }
        if (const char* shot = std::getenv("KORVAND_BENCH_SHOT")) {
            engine::ScreenCapture::CaptureScreenshot(shot);
            r->Step();
        }
        return r;
    }();
    return f;
}

void BM_RaceFrameDrawList(benchmark::State& state) {
    RaceFrame* f = Frame();
    if (!f) return state.SkipWithError("no display to draw on");
    engine::DrawList list;
    engine::Graphics::BuildDrawList(*f->camera, list);
    for (auto _ : state) {
        engine::Graphics::BuildDrawList(*f->camera, list);
        benchmark::DoNotOptimize(list.opaque.data());
    }
    state.counters["items"] = static_cast<double>(list.size());
    state.counters["lights"] = static_cast<double>(list.lights.size());
}
BENCHMARK(BM_RaceFrameDrawList)->Unit(benchmark::kMicrosecond);

double ThreadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// The whole frame drawn by the software renderer, whose worker threads draw beside the game's
// own. Time is the frame's wall time; the counters give it again in milliseconds (wall_ms),
// the game thread's own CPU per frame (main_cpu_ms) and the CPU of every thread of the
// process per frame (process_cpu_ms), and the heap allocations a frame of this steady scene makes
// through operator new (allocs_per_frame: the engine's passes, the canvas and the draw).
void BM_RaceFrameWhole(benchmark::State& state) {
    RaceFrame* f = Frame();
    if (!f) return state.SkipWithError("no display to draw on");
    double wall = 0, mainCpu = 0;
    const std::clock_t process0 = std::clock();
    const long long allocations0 = bench::Allocations();
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const double c0 = ThreadCpuSeconds();
        f->Step();
        mainCpu += ThreadCpuSeconds() - c0;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    const double processCpu = static_cast<double>(std::clock() - process0) / CLOCKS_PER_SEC;
    const long long allocations = bench::Allocations() - allocations0;
    const double frames = static_cast<double>(state.iterations());
    if (frames > 0) {
        state.counters["wall_ms"] = wall * 1e3 / frames;
        state.counters["main_cpu_ms"] = mainCpu * 1e3 / frames;
        state.counters["process_cpu_ms"] = processCpu * 1e3 / frames;
        state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
    }
    auto* gl = dynamic_cast<engine::GLBackend*>(&engine::Graphics::backend());
    if (gl) {
        state.counters["drawCalls"] = gl->drawCalls();
        state.counters["materialChanges"] = gl->materialChanges();
    }
}
BENCHMARK(BM_RaceFrameWhole)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

}  // namespace
