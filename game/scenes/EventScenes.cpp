#include "game/scenes/EventScenes.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/ButtonAction.h"
#include "game/social/EventAverageSpeed.h"
#include "game/social/EventLinks.h"
#include "game/social/EventManager.h"
#include "game/social/EventNearMiss.h"
#include "game/social/EventOppositeLine.h"
#include "game/social/EventPrizeManager.h"
#include "game/social/EventPrizeWindow.h"
#include "game/social/EventScore.h"
#include "game/ui/PersianText.h"
#include "game/ui/WindowLayer.h"

namespace {

using engine::GameObject;
using engine::Vector2;

const engine::Color kPanelColor{0.08f, 0.1f, 0.16f, 0.94f};
const engine::Color kLabelColor{0.95f, 0.96f, 0.98f, 1};
const engine::Color kButtonColor{0.95f, 0.65f, 0.15f, 1};
const engine::Color kButtonLabelColor{0.1f, 0.08f, 0.05f, 1};
const engine::Color kSilverColor{0.78f, 0.8f, 0.84f, 1};
const engine::Color kGoldColor{0.98f, 0.78f, 0.2f, 1};
const engine::Color kKeyColor{0.45f, 0.8f, 0.95f, 1};

GameObject* Ui(const std::string& name, GameObject* parent, Vector2 size, Vector2 position = {0, 0}) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rect = engine::RectTransform::Of(go);
    rect->sizeDelta = size;
    rect->anchoredPosition = position;
    return go;
}

GameObject* Box(const std::string& name, GameObject* parent, Vector2 size, Vector2 position,
                engine::Color color) {
    GameObject* go = Ui(name, parent, size, position);
    go->AddComponent<engine::Image>()->color = color;
    return go;
}

PersianText* Persian(const std::string& name, GameObject* parent, const std::string& text, Vector2 size,
                     Vector2 position = {0, 0}, int fontSize = 24) {
    auto* label = Ui(name, parent, size, position)->AddComponent<PersianText>();
    label->color = parent->GetComponent<engine::Button>() ? kButtonLabelColor : kLabelColor;
    label->fontSize = fontSize;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->persianText = text;
    label->OnValidate();
    return label;
}

engine::Text* Label(const std::string& name, GameObject* parent, Vector2 position, engine::Color color) {
    auto* label = Ui(name, parent, {150, 40}, position)->AddComponent<engine::Text>();
    label->color = color;
    label->fontSize = 26;
    label->alignment = engine::TextAnchor::MiddleCenter;
    return label;
}

template <class T>
engine::Button* WindowButton(const std::string& name, GameObject* parent, T* window, void (*handler)(T&),
                             const std::string& caption, Vector2 position, Vector2 size = {220, 64}) {
    GameObject* go = Ui(name, parent, size, position);
    auto* image = go->AddComponent<engine::Image>();
    image->color = kButtonColor;
    auto* button = go->AddComponent<engine::Button>();
    button->targetGraphic = image;
    ButtonAction::Bind<T>(go, window, handler);
    Persian("Text", go, caption, size);
    return button;
}

// ---- run templates --------------------------------------------------------------------------

template <class Kind>
void BuildRun(GameObject& root) {
    root.AddComponent<Kind>();
}

// ---- the prize window -----------------------------------------------------------------------

void BuildEventPrizeWindow(GameObject& root) {
    engine::RectTransform::Of(&root)->Stretch();
    root.AddComponent<engine::Canvas>()->sortingOrder = 50;
    root.AddComponent<WindowLayer>();
    GameObject* panel = Box("Panel", &root, {680, 460}, {0, 0}, kPanelColor);
    auto* w = root.AddComponent<EventPrizeWindow>();
    w->panelAnim = panel->AddComponent<engine::Animator>();
    w->panelAnim->controller = engine::AnimatorController::Window();
    w->panelAnim->updateMode = engine::Animator::UpdateMode::UnscaledTime;
    w->txtTitle = Persian("Title", panel, "", {600, 56}, {0, 180}, 30);
    w->txtMessage = Persian("Message", panel, "", {600, 110}, {0, 90});
    const std::pair<const char*, engine::Color> coins[] = {
        {"Silver", kSilverColor}, {"Gold", kGoldColor}, {"Key", kKeyColor}};
    for (int i = 0; i < 3; ++i) {
        const float x = -200.0f + 200.0f * i;
        Box(std::string(coins[i].first) + "Icon", panel, {44, 44}, {x - 60, -20}, coins[i].second);
        engine::Text* t = Label(std::string("txt") + coins[i].first, panel, {x + 20, -20}, coins[i].second);
        if (i == 0) w->txtSilverCoin = t;
        if (i == 1) w->txtGlodCoin = t;
        if (i == 2) w->txtKey = t;
    }
    // "Receive"
    WindowButton<EventPrizeWindow>("btnGetPrize", panel, w, [](EventPrizeWindow& p) { p.btnGetPrize_Click(); },
                                   "دریافت جایزه", {0, -160});
    GameObject* wait = Box("WaitPanel", panel, {680, 460}, {0, 0}, {0, 0, 0, 0.6f});
    Persian("Text", wait, "لطفا صبر کنید...", {500, 60});
    wait->SetActive(false);
    w->waitPanel = wait;
    GameObject* cannot = Box("CannotConnectPanel", panel, {620, 300}, {0, 0}, kPanelColor);
    Persian("Text", cannot, "ارتباط با سرور برقرار نشد", {560, 80}, {0, 50});
    WindowButton<EventPrizeWindow>("btnOK", cannot, w,
                                   [](EventPrizeWindow& p) { p.btnOK_CannotConnectPanel(); }, "باشه",
                                   {0, -80}, {180, 56});
    cannot->SetActive(false);
    w->cannotConnectPanel = cannot;
}

}  // namespace

void EventScenes::Register() {
    engine::Prefabs::Register("EventNearMiss", BuildRun<EventNearMiss>);
    engine::Prefabs::Register("EventScore", BuildRun<EventScore>);
    engine::Prefabs::Register("EventOppositeLine", BuildRun<EventOppositeLine>);
    engine::Prefabs::Register("EventAverageSpeed", BuildRun<EventAverageSpeed>);
    engine::Prefabs::Register("EventPrizeWindow", BuildEventPrizeWindow);
}

void EventScenes::AddServices(engine::GameObject* manager) {
    auto* events = GameObject::Create("EventManager", manager)->AddComponent<EventManager>();
    using T = EventBase::EventType;
    events->events = {{"NearMiss", T::NearMiss, "EventNearMiss"},
                      {"Score", T::Score, "EventScore"},
                      {"OppositeLine", T::OppositeLine, "EventOppositeLine"},
                      {"AverageSpeed", T::AverageSpeed, "EventAverageSpeed"}};
    GameObject::Create("EventPrizeManager", manager)->AddComponent<EventPrizeManager>();
}

void EventScenes::ConnectLayers() { EventLinks::Connect(); }
