// The interface's frame cost for a long board: a scroll view of N rows (a picture and a label
// each) scrolled a little every frame, then drawn and looked up by the pointer once. Rows out
// of view should cost next to nothing, so 500 rows should cost about what 50 do.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace {

// Builds canvas, viewport, content and rows as nested objects and returns the content's rectangle,
// which the caller moves to scroll the board.
engine::RectTransform* Board(int rows) {
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::RectTransform::Of(canvas);
    auto* view = engine::GameObject::Create("Viewport", canvas);
    auto* vrt = engine::RectTransform::Of(view);
    vrt->sizeDelta = {600, 500};
    view->AddComponent<engine::Image>();
    view->AddComponent<engine::Mask>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    auto* content = engine::GameObject::Create("Content", view);
    auto* crt = engine::RectTransform::Of(content);
    // The content hangs from the viewport's top edge and takes its width; its height is 50 per
    // row, so 500 rows make 25,000.
    crt->anchorMin = {0, 1};
    crt->anchorMax = {1, 1};
    crt->pivot = {0.5f, 1};
    crt->sizeDelta = {0, 50.0f * rows};
    scroll->content = crt;
    for (int i = 0; i < rows; ++i) {
        auto* row = engine::GameObject::Create("Row", content);
        auto* rt = engine::RectTransform::Of(row);
        rt->anchorMin = {0, 1};
        rt->anchorMax = {1, 1};
        rt->pivot = {0.5f, 1};
        // Rows go downwards from the top, so row 3 sits at -150.
        rt->anchoredPosition = {0, -50.0f * i};
        rt->sizeDelta = {0, 50};
        row->AddComponent<engine::Image>();
        auto* label = engine::GameObject::Create("Label", row);
        engine::RectTransform::Of(label)->Stretch();
        // Every row has a text of its own; row 2 reads 99986 after its name.
        label->AddComponent<engine::Text>()->setText("player " + std::to_string(i) + "   " +
                                                     std::to_string(100000 - i * 7));
    }
    return crt;
}

void BM_BoardFrame(benchmark::State& state) {
    auto clock = std::make_shared<engine::ManualClock>();
    engine::Engine::Boot(clock);
    engine::Screen::width = 1280;
    engine::Screen::height = 720;
    auto* events = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::RectTransform* content = Board(static_cast<int>(state.range(0)));
    engine::UiDrawList list;
    float y = 0;
    for (auto _ : state) {
        y += 3;
        // Scrolling starts over once the last 500 units have been shown. With 50 rows the limit is
        // 2,000, passed on the 667th frame at 2,001.
        if (y > 50.0f * state.range(0) - 500) y = 0;
        content->anchoredPosition = {0, y};
        list.Clear();
        engine::CanvasDrawer::Draw(list);
        events->ProcessPointer({640, 360}, false);
        // The x is 640 for an even y and 641 for an odd one, so as y grows by 3 the pointer moves
        // slightly on every other frame.
        events->ProcessPointer({640 + (static_cast<int>(y) % 2), 360}, false);
        benchmark::DoNotOptimize(list.vertices.data());
    }
    // Each run must leave no board behind, as the next one boots the engine and builds its own.
    engine::Engine::Shutdown();
}
BENCHMARK(BM_BoardFrame)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
