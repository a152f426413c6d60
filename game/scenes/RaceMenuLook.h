#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/scenes/SceneKit.h"
#include "game/ui/PersianText.h"

// The look the race's screens share: elements placed on a 1280 x 720 screen canvas, white
// labels, and the menus' dark panels with a lighter rim and their buttons.
namespace racemenu {

inline const engine::Color kLabelColor = engine::Color::white();
inline const engine::Color kPanelColor{0.06f, 0.07f, 0.12f, 0.94f};
inline const engine::Color kPanelEdgeColor{0.35f, 0.38f, 0.48f, 0.9f};
inline const engine::Color kButtonColor{0.16f, 0.19f, 0.3f, 1};
// The currencies' colours on the garage's menus.
inline const engine::Color kSilverColor{0.8f, 0.82f, 0.86f, 1};
inline const engine::Color kGoldColor{0.97f, 0.78f, 0.2f, 1};
inline const engine::Color kKeyColor{0.45f, 0.8f, 0.95f, 1};

// An element anchored (and pivoted) at `anchor` of its parent.
inline engine::GameObject* Ui(const std::string& name, engine::GameObject* parent,
                              engine::Vector2 anchor, engine::Vector2 size,
                              engine::Vector2 position = {0, 0}) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    auto* rect = engine::RectTransform::Of(go);
    rect->anchorMin = rect->anchorMax = anchor;
    rect->pivot = anchor;
    rect->sizeDelta = size;
    rect->anchoredPosition = position;
    return go;
}

// A plate of `color` anchored at `anchor`; it takes pointer events only when `catchesClicks`.
inline engine::GameObject* Box(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor,
                               engine::Vector2 size, engine::Vector2 position, engine::Color color,
                               bool catchesClicks = false) {
    engine::GameObject* go = Ui(name, parent, anchor, size, position);
    auto* image = go->AddComponent<engine::Image>();
    image->color = color;
    image->raycastTarget = catchesClicks;
    return go;
}

// A coin: a round-looking disc of two crossed plates in the currency's colour, each `size`
// (the other one turned a quarter).
inline void Coin(engine::GameObject* parent, engine::Vector2 position, engine::Color color,
                 engine::Vector2 size = {30, 22}) {
    Box("CoinH", parent, {0.5f, 0.5f}, size, position, color);
    Box("CoinV", parent, {0.5f, 0.5f}, {size.y, size.x}, position, color);
}

// Labels only show: they take no pointer events, so a press on a caption reaches the button
// or pad under it.
inline engine::Text* HudLabel(const std::string& name, engine::GameObject* parent,
                              const std::string& text, int size, engine::Vector2 box,
                              engine::Vector2 position = {0, 0},
                              engine::TextAnchor align = engine::TextAnchor::MiddleCenter) {
    auto* t = Ui(name, parent, {0.5f, 0.5f}, box, position)->AddComponent<engine::Text>();
    t->color = kLabelColor;
    t->raycastTarget = false;
    t->fontSize = size;
    t->alignment = align;
    t->setText(text);
    return t;
}

inline PersianText* HudPersian(const std::string& name, engine::GameObject* parent,
                               const std::string& text, int size, engine::Vector2 box,
                               engine::Vector2 position = {0, 0}) {
    auto* t = Ui(name, parent, {0.5f, 0.5f}, box, position)->AddComponent<PersianText>();
    t->color = kLabelColor;
    t->raycastTarget = false;
    t->fontSize = size;
    t->alignment = engine::TextAnchor::MiddleCenter;
    if (!text.empty()) t->SetPersianText(text);
    return t;
}

// Gives an existing label the race's look in a box of its parent.
inline void StyleLabel(engine::Text* t, int size, engine::Vector2 box, engine::Vector2 position,
                       engine::Color color = kLabelColor) {
    if (!t) return;
    auto* rect = engine::RectTransform::Of(t->gameObject());
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 0.5f};
    rect->sizeDelta = box;
    rect->anchoredPosition = position;
    t->color = color;
    t->fontSize = size;
    t->alignment = engine::TextAnchor::MiddleCenter;
}

// The menus run while the game's clock stands, so their animations run on real time.
inline engine::Animator* AnimateRealtime(engine::GameObject* go,
                                         std::shared_ptr<engine::AnimatorController> controller) {
    return SceneKit::Animate(go, std::move(controller));
}

// Makes `root` a screen canvas over the race, laid out for 1280 x 720 like the display,
// drawn above it at `order`.
inline void MakeMenuCanvas(engine::GameObject* root, int order) { SceneKit::ScreenCanvas(*root, order, true); }

inline engine::GameObject* MenuRoot(const std::string& name, int order) {
    engine::GameObject* root = engine::GameObject::Create(name);
    root->SetActive(false);
    MakeMenuCanvas(root, order);
    return root;
}

// Gives `panel` the menus' panel of `size`: a dark fill with a lighter rim, two plates a
// little larger than the fill, one wider and one taller, so the corners stand cut and the
// panel reads as rounded. Rim and fill go behind whatever the panel already holds, and move
// and scale with it.
inline void PanelLook(engine::GameObject* panel, engine::Vector2 size) {
    using V = engine::Vector2;
    auto* rect = engine::RectTransform::Of(panel);
    rect->sizeDelta = size;
    int at = 0;
    auto plate = [&](const char* tag, V box, engine::Color color) {
        engine::GameObject* go = Ui(tag, panel, {0.5f, 0.5f}, box);
        go->AddComponent<engine::Image>()->color = color;
        go->transform().SetSiblingIndex(at++);
    };
    plate("RimH", {size.x + 6, size.y - 12}, kPanelEdgeColor);
    plate("RimV", {size.x - 12, size.y + 6}, kPanelEdgeColor);
    plate("FillH", {size.x, size.y - 12}, kPanelColor);
    plate("FillV", {size.x - 12, size.y}, kPanelColor);
}

inline engine::GameObject* MenuPanel(const std::string& name, engine::GameObject* parent,
                                     engine::Vector2 size, engine::Vector2 position = {0, 0}) {
    engine::GameObject* panel = Ui(name, parent, {0.5f, 0.5f}, size, position);
    PanelLook(panel, size);
    return panel;
}

// A button on a panel: a lighter plate with a Persian label, calling `click` when pressed.
inline engine::GameObject* MenuButton(const std::string& name, engine::GameObject* parent,
                                      const std::string& caption, engine::Vector2 size,
                                      engine::Vector2 position, std::function<void()> click) {
    engine::GameObject* go = Ui(name, parent, {0.5f, 0.5f}, size, position);
    auto* plate = go->AddComponent<engine::Image>();
    plate->color = kButtonColor;
    auto* button = go->AddComponent<engine::Button>();
    button->targetGraphic = plate;
    button->onClick.AddListener(std::move(click));
    HudPersian("txtCaption", go, caption, 28, size);
    return go;
}

// Calls a handler of a menu component while it lives.
template <class Menu>
std::function<void()> On(Menu* menu, void (Menu::*handler)()) {
    engine::Ref<Menu> ref = menu;
    return [ref, handler] {
        if (Menu* m = ref.get()) (m->*handler)();
    };
}

}  // namespace racemenu
