/*
 * Makes the UI pieces that scene builders combine, with no state kept between calls. Ui is the
 * base of the element helpers, which add a graphic or a label to the object it makes. ScreenCanvas
 * is the base of the window roots: WindowCanvas adds the window layer to it, and MenuRoot adds a
 * new object under both. The list and strip helpers join a scroll view, its content and the
 * component that runs it.
 */
#include "game/scenes/SceneKit.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/ui/BaseBoard.h"
#include "game/ui/PersianText.h"
#include "game/ui/WindowLayer.h"

using engine::GameObject;
using engine::Vector2;

GameObject* SceneKit::Ui(const std::string& name, GameObject* parent, Vector2 size, Vector2 position) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rect = engine::RectTransform::Of(go);
    rect->sizeDelta = size;
    rect->anchoredPosition = position;
    return go;
}

GameObject* SceneKit::Box(const std::string& name, GameObject* parent, Vector2 size, Vector2 position,
                          engine::Color color) {
    GameObject* go = Ui(name, parent, size, position);
    go->AddComponent<engine::Image>()->color = color;
    return go;
}

PersianText* SceneKit::Persian(const std::string& name, GameObject* parent, const std::string& text, Vector2 size,
                              Vector2 position, int fontSize, engine::Color color) {
    auto* label = Ui(name, parent, size, position)->AddComponent<PersianText>();
    label->color = color;
    label->fontSize = fontSize;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->persianText = text;
    // Called last, so that it runs with the colour, size, alignment and text already in place.
    label->OnValidate();
    return label;
}

// Takes no text: the caller keeps the returned label and fills it in later.
engine::Text* SceneKit::Label(const std::string& name, GameObject* parent, Vector2 size, Vector2 position,
                              int fontSize, engine::Color color) {
    auto* label = Ui(name, parent, size, position)->AddComponent<engine::Text>();
    label->color = color;
    label->fontSize = fontSize;
    label->alignment = engine::TextAnchor::MiddleCenter;
    return label;
}

void SceneKit::ScreenCanvas(GameObject& root, int order, bool scaled) {
    engine::RectTransform::Of(&root)->Stretch();
    root.AddComponent<engine::Canvas>()->sortingOrder = order;
    // Without the scaler the canvas has no reference resolution, so sizes given in 1280 x 720
    // units suit only a `scaled` root.
    if (scaled) root.AddComponent<engine::CanvasScaler>()->referenceResolution = {1280, 720};
}

void SceneKit::WindowCanvas(GameObject& root, int order, bool scaled) {
    ScreenCanvas(root, order, scaled);
    root.AddComponent<WindowLayer>();
}

GameObject* SceneKit::MenuRoot(const std::string& name, int order, bool scaled) {
    GameObject* root = GameObject::Create(name);
    WindowCanvas(*root, order, scaled);
    return root;
}

GameObject* SceneKit::Shade(GameObject& root, float alpha) {
    // Twice 1280 x 720 each way, so on a scaled canvas the veil still reaches the edges of screens
    // wider or taller than 16:9. Make it before the panel, which has to stand in front of it.
    return Box("Shade", &root, {2560, 1440}, {0, 0}, engine::Color{0, 0, 0, alpha});
}

void SceneKit::ScrollList(BaseBoard& board, GameObject* view, const std::string& rowTemplate, float gap) {
    board.sliderScrollRect = view->AddComponent<engine::ScrollRect>();
    board.sliderScrollRect->horizontal = false;
    GameObject* content = GameObject::Create("Content", view);
    auto* crt = engine::RectTransform::Of(content);
    // Anchors and pivot share the top centre, so the list's top edge stays put when the content's
    // height changes. With both anchors equal, sizeDelta is the real size: the content starts at
    // zero height.
    crt->anchorMin = crt->anchorMax = {0.5f, 1};
    crt->pivot = {0.5f, 1};
    crt->sizeDelta = {0, 0};
    board.sliderScrollRect->content = crt;
    // The scroll view and the board must hold the same rectangle, or the rows would be laid out in
    // something that doesn't scroll.
    board.sliderBoardContent = crt;
    board.gapSpaceSize = gap;
    board.overrideFirstItemPos = gap;
    // With no template name the board keeps the boardItem it already has.
    if (!rowTemplate.empty()) board.boardItem = engine::Prefabs::Get(rowTemplate);
}

HorizontalScrollSnap* SceneKit::PagedStrip(GameObject* view, float contentHeight) {
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->vertical = false;
    // The width starts at zero; only the height is fixed here. The scroll view and the snap
    // component below are both given this one content.
    GameObject* content = Ui("Content", view, {0, contentHeight});
    scroll->content = engine::RectTransform::Of(content);
    auto* snap = view->AddComponent<HorizontalScrollSnap>();
    snap->ScreensContainer = engine::RectTransform::Of(content);
    return snap;
}

engine::Animator* SceneKit::Animate(GameObject* go, std::shared_ptr<engine::AnimatorController> controller) {
    if (!go) return nullptr;
    auto* a = go->AddComponent<engine::Animator>();
    a->controller = std::move(controller);
    a->updateMode = engine::Animator::UpdateMode::UnscaledTime;
    return a;
}

std::shared_ptr<engine::AnimatorController> SceneKit::TabController(const std::string& name, float pressedScale) {
    auto c = engine::AnimatorController::Create(name);
    // "Disabled" has a single key, so a tab that loses the choice is back at scale 1 at once,
    // while "Pressed" grows over 0.1 s: with a pressedScale of 1.1, from 1 to 1.1.
    c->State("Disabled", 0.1f)
        .Scale(0, {1, 1, 1})
        .State("Pressed", 0.1f)
        .Scale(0, {1, 1, 1})
        .Scale(0.1f, {pressedScale, pressedScale, 1})
        .Transition("", "Pressed")
        .OnTrigger("Pressed")
        .Transition("", "Disabled")
        .OnTrigger("Disabled");
    return c;
}
