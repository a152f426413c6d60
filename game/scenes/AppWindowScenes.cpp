/*
 * Builds the app's shared windows in code: the notice, the exit question, the credits, the
 * settings panel and the look of the splash screen's message boxes. Small helpers create
 * rectangles, labels and buttons, and each builder wires them into the fields of its window
 * component, which then runs the behaviour. Register hands the builders to the prefab and scene
 * catalogs under their names, so a window is made only when its builder is run, and it also wraps
 * the first scene's builder to extend that scene. ConnectLayers fills the hooks through which the
 * start-up code reaches the analytics and the notice window.
 */
#include "game/scenes/AppWindowScenes.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "game/core/CloudSave.h"
#include "game/core/GameManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/Setting.h"
#include "game/core/SplashScreen.h"
#include "game/net/InternetTaskExecuter.h"
#include "game/scenes/PopUpAnimation.h"
#include "game/scenes/SceneKit.h"
#include "game/ui/Credit.h"
#include "game/ui/ExitGame.h"
#include "game/ui/GraphicLevelNotifWindow.h"
#include "game/ui/MenuSounds.h"
#include "game/ui/NotificationWindow.h"
#include "game/ui/PersianText.h"
#include "game/ui/ScreenShot.h"
#include "game/ui/SettingMenu.h"
#include "game/ui/WindowManager.h"
#include "platform/Analytics.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// The look of the core's windows: dark rounded panels (drawn as plain rectangles until the
// renderer rounds them), light text and one accent for the buttons.
constexpr Color kShade{0, 0, 0, 0.55f};
constexpr Color kPanel{0.13f, 0.15f, 0.19f, 1};
constexpr Color kButton{0.95f, 0.62f, 0.12f, 1};
constexpr Color kText{0.95f, 0.95f, 0.95f, 1};
constexpr Color kFrame{0.95f, 0.62f, 0.12f, 0.6f};

// Puts an object into its parent by anchors. Equal anchors pin it to a point and make `size` its
// real size; anchors that span the parent make `size` an addition to the span, so {0, 0} to {1, 1}
// with size zero fills the parent. The pivot is left alone, and callers that need another one set
// it afterwards.
RectTransform* Place(GameObject* go, Vector2 anchorMin, Vector2 anchorMax, Vector2 size = {0, 0},
                     Vector2 position = {0, 0}) {
    auto* rt = RectTransform::Of(go);
    // An object that already has a rectangle is only moved, so Place can be used on window roots
    // and on boxes made elsewhere.
    if (!rt) rt = go->AddComponent<RectTransform>();
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->sizeDelta = size;
    rt->anchoredPosition = position;
    return rt;
}

GameObject* Box(GameObject* parent, const std::string& name, Color color, Vector2 anchorMin,
                Vector2 anchorMax, Vector2 size = {0, 0}, Vector2 position = {0, 0}) {
    GameObject* go = GameObject::Create(name, parent);
    Place(go, anchorMin, anchorMax, size, position);
    go->AddComponent<engine::Image>()->color = color;
    return go;
}

// Creates a centred text that fills its parent unless other anchors are given. `lineLength` goes
// to the text's pLength, and narrower texts pass a smaller value.
PersianText* Label(GameObject* parent, const std::string& name, const std::string& text, int size,
                   Vector2 anchorMin = {0, 0}, Vector2 anchorMax = {1, 1}, int lineLength = 40) {
    GameObject* go = GameObject::Create(name, parent);
    Place(go, anchorMin, anchorMax);
    auto* label = go->AddComponent<PersianText>();
    label->color = kText;
    label->fontSize = size;
    label->alignment = engine::TextAnchor::MiddleCenter;
    // The text lies on top of its button's image and would otherwise catch the press.
    label->raycastTarget = false;
    label->pLength = lineLength;
    label->persianText = text;
    // Comes after all the fields are set, so that the text is worked out from their final values.
    label->OnValidate();
    return label;
}

// Uses one anchor for both corners, so `size` is the button's real size. No click action is
// attached here: the caller adds a listener or stores the button in a field of its window.
// `labelOut` hands back the caption for windows that change it later.
engine::Button* MakeButton(GameObject* parent, const std::string& name, const std::string& text,
                           Vector2 size, Vector2 position, Vector2 anchor = {0.5f, 0.5f},
                           PersianText** labelOut = nullptr) {
    GameObject* go = Box(parent, name, kButton, anchor, anchor, size, position);
    auto* button = go->AddComponent<engine::Button>();
    PersianText* label = Label(go, "Text", text, 22);
    if (labelOut) *labelOut = label;
    return button;
}

// A full-screen canvas with a shade, and the window's panel on it.
GameObject* WindowRoot(GameObject& root, int sortingOrder, Vector2 panelSize) {
    // Dresses the root the prefab system passes in and returns the panel, so that content goes on
    // the panel while the window component goes on the root.
    Place(&root, {0, 0}, {1, 1});
    root.AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    // Created before the panel, so it is drawn behind it; it covers the whole screen and dims what
    // lies below.
    Box(&root, "Shade", kShade, {0, 0}, {1, 1});
    GameObject* panel = Box(&root, "Panel", kPanel, {0.5f, 0.5f}, {0.5f, 0.5f}, panelSize);
    // The group lets the panel and everything on it fade as one.
    panel->AddComponent<engine::CanvasGroup>();
    return panel;
}

// Opens by growing into view; the triggers "deactive" and "close" play the closing, which
// lasts 0.25 s, within what the windows wait before they go.
engine::Animator* WindowAnimator(GameObject* panel, bool unscaled) {
    // Two trigger names lead to the same closing, so a window may use either of them, and "open"
    // brings a closed panel back.
    auto c = PopUpAnimation("Window")
                 .Opening(0.2f, 0.85f)
                 .Closing(0.25f, 0.85f)
                 .Fading()
                 .ClosesOn("deactive")
                 .ClosesOn("close")
                 .OpensOn("open", "Close")
                 .Controller();
    // The unscaled kind keeps moving while the game's time is slowed or stopped; the plain
    // animator below follows the time scale. Only one branch runs, so the controller is moved
    // once.
    if (unscaled) return SceneKit::Animate(panel, std::move(c));
    auto* anim = panel->AddComponent<engine::Animator>();
    anim->controller = std::move(c);
    return anim;
}

// ---- the server notice ---------------------------------------------------------------------

void BuildNotificationWindow(GameObject& root) {
    // The sorting orders stack the windows: settings at 40, the notice and the exit question at
    // 60, the credits at 70 and the message boxes at 80. The credits opened from the settings
    // therefore cover them.
    GameObject* panel = WindowRoot(root, 60, {720, 460});
    auto* window = root.AddComponent<NotificationWindow>();
    window->panelAnim = WindowAnimator(panel, true);
    struct Layout {
        const char* name;
        engine::Ref<GameObject>* field;
        engine::Ref<engine::Button>* button;
        engine::Ref<PersianText>* buttonLabel;
    };
    // Each row pairs a layout with the window fields it fills. The button and label pointers are
    // set together or left null together, and the loop relies on this by testing only the button.
    const Layout layouts[] = {
        {"NotificationWithoutUrl", &window->notificationWithoutUrl, nullptr, nullptr},
        {"NotificationWithUrl", &window->notificationWithUrl, &window->btnInfo,
         &window->infoButtonTXT},
        {"NotificationWithUrlForce", &window->notificationWithUrlForce, &window->btnForceInfo,
         &window->forceInfoButtonTXT},
    };
    // One label shows the text in every layout; each layout holds its own button.
    window->notificationTXT =
        Label(panel, "NotificationText", "", 24, {0.06f, 0.28f}, {0.94f, 0.9f}, 36);
    for (const Layout& l : layouts) {
        GameObject* layout = GameObject::Create(l.name, panel);
        Place(layout, {0, 0}, {1, 1});
        if (l.button) {
            // MakeButton writes a plain pointer while the field is a Ref, so the label passes
            // through a local.
            PersianText* label = nullptr;
            *l.button =
                MakeButton(layout, "InfoButton", "مشاهده", {240, 70}, {0, 60}, {0.5f, 0}, &label);
            *l.buttonLabel = label;
        }
        // All three layouts start hidden, and the window component turns on the one that fits its
        // notice.
        layout->SetActive(false);
        *l.field = layout;
    }
    // The close button sits outside the three layouts.
    GameObject* close = Box(panel, "CloseButton", kButton, {1, 1}, {1, 1}, {56, 56}, {-20, -20});
    // No listener is added here; the window gets the whole object, which lets it hide the button
    // as well as use it.
    close->AddComponent<engine::Button>();
    Label(close, "X", "×", 30);
    window->closeButton = close;
}

// ---- the exit confirmation -----------------------------------------------------------------

void BuildExitGame(GameObject& root) {
    GameObject* panel = WindowRoot(root, 60, {620, 320});
    auto* window = root.AddComponent<ExitGame>();
    // This window follows the game's time scale, unlike the notice.
    window->panelAnim = WindowAnimator(panel, false);
    Label(panel, "Question", "می خواهید از بازی خارج شوید؟", 26,
          {0.05f, 0.45f}, {0.95f, 0.95f});
    // Both buttons hang from the middle of the bottom edge. Centres 240 apart with a width of 200
    // leave a gap of 40.
    window->btnYes = MakeButton(panel, "Yes", "بله", {200, 70}, {-120, 60}, {0.5f, 0});
    window->btnNo = MakeButton(panel, "No", "خیر", {200, 70}, {120, 60}, {0.5f, 0});
}

// ---- the credits ---------------------------------------------------------------------------

void BuildCredit(GameObject& root) {
    GameObject* panel = WindowRoot(root, 70, {760, 620});
    auto* window = root.AddComponent<Credit>();
    window->scrollSpeed = 0.05f;
    window->endScroll = 0.05f;
    GameObject* view = Box(panel, "Viewport", Color{0, 0, 0, 0.2f}, {0.05f, 0.05f}, {0.95f, 0.85f});
    GameObject* content = GameObject::Create("Content", view);
    // Anchored along the viewport's top edge: the width follows the viewport, and the height is a
    // fixed 2400. With the pivot at the top, the content hangs down from there.
    auto* contentRect = Place(content, {0, 1}, {1, 1}, {0, 2400});
    contentRect->pivot = {0.5f, 1};
    const std::vector<std::string> lines = {
        "Korvand : ترافیک",
        "",
        "طراحی بازی",
        "تیم Korvand",
        "",
        "برنامه نویسی",
        "تیم Korvand",
        "",
        "گرافیک",
        "تیم Korvand",
        "",
        "صدا",
        "تیم Korvand",
        "",
        "با سپاس از بازیکنان",
        "",
    };
    // Shares the content's height among the lines, empty ones included: 16 lines get 150 each, and
    // the line with index 4 starts at -600. Adding lines without raising 2400 squeezes them all.
    const float lineHeight = 2400.0f / static_cast<float>(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        PersianText* line =
            Label(content, "Line" + std::to_string(i), lines[i], 26, {0, 1}, {1, 1});
        // The label was placed with both anchors on the top edge and so has no height yet; its
        // height and its place in the column are set here.
        auto* rt = RectTransform::Of(line->gameObject());
        rt->pivot = {0.5f, 1};
        rt->sizeDelta = {0, lineHeight};
        rt->anchoredPosition = {0, -lineHeight * static_cast<float>(i)};
    }
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->content = contentRect;
    scroll->horizontal = false;
    // The content may move past its ends without being pulled back, and with inertia off it
    // doesn't drift on after a scroll, so the credits window can set its position freely.
    scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
    scroll->inertia = false;
    window->scrollRect = scroll;
    Label(panel, "Title", "سازندگان", 30, {0, 0.87f}, {1, 1});
    window->btnClose = MakeButton(panel, "CloseButton", "×", {56, 56}, {-20, -20}, {1, 1});
}

// ---- the settings panel --------------------------------------------------------------------

void BuildSettingMenu(engine::Scene&) {
    // A scene builder gets no root object, so it creates its own and repeats the steps of
    // WindowRoot, keeping the canvas at hand for the Setting component.
    GameObject* root = GameObject::Create("SettingMenu");
    Place(root, {0, 0}, {1, 1});
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = 40;
    Box(root, "Shade", kShade, {0, 0}, {1, 1});
    GameObject* panel = Box(root, "Panel", kPanel, {0.5f, 0.5f}, {0.5f, 0.5f}, {900, 640});
    panel->AddComponent<engine::CanvasGroup>();
    auto* menu = root->AddComponent<SettingMenu>();
    // The pause menu runs at a time scale of 1e-6: the panel animates in real time.
    menu->menuAnim = WindowAnimator(panel, true);

    // The panel component is set up inactive, so that its creation step finds its controls.
    GameObject* holder = GameObject::Create("Setting", panel);
    Place(holder, {0, 0}, {1, 1});
    holder->SetActive(false);
    auto* setting = holder->AddComponent<Setting>();
    setting->canvas = canvas;

    struct Row {
        const char* name;
        const char* caption;
        engine::Ref<engine::Button>* button;
        engine::Ref<PersianText>* value;
    };
    // The rows point straight at the fields of `setting`, so the loop below can create the
    // controls and store them in one pass. A new option needs its own button and value fields
    // there.
    const Row rows[] = {
        {"Graphic", "کیفیت گرافیک", &setting->btnGraphicLevel, &setting->txtGraphicValue},
        {"Music", "موسیقی", &setting->btnMusic, &setting->txtMusicValue},
        {"CarSound", "صدای ماشین", &setting->btnCarSound, &setting->txtCarSoundValue},
        {"EnviromentSound", "صدای محیط", &setting->btnEnviromentSound,
         &setting->txtEnviromentSoundValue},
        {"NoficationSystem", "اعلان ها", &setting->btnNoficationSystem,
         &setting->txtNoficationSystemValue},
    };
    // The rows start under the back button in the panel's top corner.
    float y = -110;
    for (const Row& r : rows) {
        // Captions take the right part of the row and buttons the left, which suits text read from
        // right to left.
        auto* caption = RectTransform::Of(
            Label(holder, std::string(r.name) + "Caption", r.caption, 24, {0.55f, 1}, {0.95f, 1})
                ->gameObject());
        caption->sizeDelta = {0, 60};
        caption->anchoredPosition = {0, y};
        // The button starts with an empty caption; its label becomes the value field, where the
        // Setting component can show the current state.
        PersianText* value = nullptr;
        *r.button = MakeButton(holder, std::string("btn") + r.name, "", {220, 56}, {200, y}, {0, 1},
                               &value);
        *r.value = value;
        // Five rows run from -110 down to -374 in steps of 66, which leaves 10 between buttons 56
        // high.
        y -= 66;
    }

    // Steering input: four buttons with their selection frames.
    const std::pair<Setting::ControlType, const char*> controls[] = {
        {Setting::ControlType::tilt, "شیب"},
        {Setting::ControlType::auto_tilt, "شیب خودکار"},
        {Setting::ControlType::touch, "لمسی"},
        {Setting::ControlType::auto_touch, "لمسی خودکار"},
    };
    // Must keep the order of `controls`: the same index picks a button and the frame that marks it
    // as selected.
    engine::Ref<GameObject>* frames[] = {&setting->tiltBorder, &setting->auto_tiltBorder,
                                         &setting->touchBorder, &setting->auto_touchBorder};
    for (int i = 0; i < 4; ++i) {
        // Places the four columns at x = -300, -100, 100 and 300.
        const Vector2 at{-300.0f + 200.0f * static_cast<float>(i), 170};
        // Created before its button and at the same point, so it lies behind it. 196 by 76 against
        // 180 by 60 leaves a rim of 8 on each side.
        GameObject* frame = Box(holder, std::string("Frame") + std::to_string(i), kFrame, {0.5f, 0},
                                {0.5f, 0}, {196, 76}, at);
        // The rim is only a marker and must not take presses.
        frame->GetComponent<engine::Image>()->raycastTarget = false;
        *frames[i] = frame;
        auto* b = MakeButton(holder, std::string("Control") + std::to_string(i), controls[i].second,
                             {180, 60}, at, {0.5f, 0});
        // `controls` is gone by the time of a press, so the listener keeps its own copy of the
        // type.
        const Setting::ControlType type = controls[i].first;
        b->onClick.AddListener([setting, type] { setting->btnControlType_Click(type); });
    }

    GameObject* sensitivity = GameObject::Create("SensivityPanel", holder);
    Place(sensitivity, {0.5f, 0}, {0.5f, 0}, {700, 60}, {0, 95});
    Label(sensitivity, "Caption", "حساسیت", 22, {0.78f, 0}, {1, 1});
    GameObject* sliderObject =
        Box(sensitivity, "Slider", Color{0.3f, 0.3f, 0.35f, 1}, {0, 0.3f}, {0.75f, 0.7f});
    auto* slider = sliderObject->AddComponent<engine::Slider>();
    GameObject* fill = Box(sliderObject, "Fill", kButton, {0, 0}, {0.5f, 1});
    // The slider moves this rectangle to show its value; the half width given to the fill is only
    // its starting shape.
    slider->fillRect = RectTransform::Of(fill);
    // The lower end stays above zero, so the slider can't turn steering sensitivity off
    // altogether.
    slider->minValue = 0.1f;
    slider->maxValue = 1.5f;
    setting->sensivityPanel = sensitivity;
    setting->sliderSensivity = slider;

    // Info buttons.
    struct Info {
        const char* name;
        const char* caption;
        void (Setting::*click)();
    };
    // Pointers to methods let one loop wire all the buttons, each to its own handler of Setting.
    const Info infos[] = {
        {"About", "درباره ما", &Setting::About_Clicked},
        {"Email", "انتقاد و پیشنهاد", &Setting::Email_Clicked},
        {"Instagram", "اینستاگرام", &Setting::Instagram_Clicked},
        {"Telegram", "تلگرام", &Setting::Telegram_Clicked},
        {"Facebook", "فیسبوک", &Setting::Facebook_Clicked},
    };
    // The bound has to match the length of `infos`. Steps of 170 from -340 to 340 leave 10 between
    // buttons 160 wide.
    for (int i = 0; i < 5; ++i) {
        auto* b = MakeButton(holder, infos[i].name, infos[i].caption, {160, 54},
                             {-340.0f + 170.0f * static_cast<float>(i), 35}, {0.5f, 0});
        auto click = infos[i].click;
        b->onClick.AddListener([setting, click] { (setting->*click)(); });
    }
    // Fetched by the name under which Register files the credits, so the two strings must stay the
    // same.
    setting->credit = engine::Prefabs::Get("Credit");

    // The graphic-level notice: hidden until a press it refuses.
    GameObject* notice =
        Box(panel, "GraphicLevelNotif", kPanel, {0.5f, 0.5f}, {0.5f, 0.5f}, {640, 300});
    notice->AddComponent<engine::CanvasGroup>();
    auto* noticeWindow = notice->AddComponent<GraphicLevelNotifWindow>();
    // Uses real time like the menu itself, since it can appear while the game is paused.
    noticeWindow->panelAnim = WindowAnimator(notice, true);
    Label(notice, "Text", "حافظه این دستگاه برای کیفیت گرافیک بالاتر کافی نیست.", 24, {0.05f, 0.4f},
          {0.95f, 0.95f}, 30);
    // The button belongs to the notice, so the captured pointer refers to a component of the same
    // window.
    MakeButton(notice, "OK", "باشه", {200, 64}, {0, 55}, {0.5f, 0})
        ->onClick.AddListener([noticeWindow] { noticeWindow->btnOK_Click(); });
    notice->SetActive(false);
    setting->graphicLevelNotif = notice;

    // Sits on the panel and not on the holder, and reports to SettingMenu, which owns the panel's
    // animator, rather than to Setting.
    MakeButton(panel, "Back", "بازگشت", {180, 60}, {110, -45}, {0, 1})->onClick.AddListener([menu] {
        menu->btnBack_Click();
    });
    // Has to stay the last step: activation runs the creation step of Setting, and a field filled
    // after it would still be empty there.
    holder->SetActive(true);
}

}  // namespace

// Gives a message box made by the splash scene its look and its button. `signedIn` selects only
// the text; both boxes report to the same MessageBoxOk. Without a box or a splash screen nothing
// is done.
void AppWindowScenes::DressMessageBox(GameObject* box, bool signedIn, SplashScreen* splash) {
    if (box == nullptr || splash == nullptr) return;
    Place(box, {0, 0}, {1, 1});
    box->AddComponent<engine::Canvas>()->sortingOrder = 80;
    GameObject* panel = Box(box, "Panel", kPanel, {0.5f, 0.5f}, {0.5f, 0.5f}, {620, 280});
    panel->AddComponent<engine::CanvasGroup>();
    WindowAnimator(box, true);
    Label(panel, "Text",
          signedIn ? "ورود به سرویس بازی انجام شد، بازی شما در فضای ابری نگه داشته "
                     "می شود."
                   : "ورود به سرویس بازی انجام نشد، ذخیره ابری در دسترس نیست.",
          24, {0.05f, 0.4f}, {0.95f, 0.95f}, 30);
    MakeButton(panel, "OK", "باشه", {200, 64}, {0, 55}, {0.5f, 0})->onClick.AddListener([splash] {
        splash->MessageBoxOk();
    });
}

// Has to run after the splash scene's own builder is registered: if none is found, the last part
// is skipped and that scene stays as it was.
void AppWindowScenes::Register() {
    engine::Prefabs::Register("NotificationWindow", BuildNotificationWindow);
    // The club button below level 5: the notice window with the game's own words.
    engine::Prefabs::Register("LevelIsLowWindow", [](GameObject& root) {
        // Builds the ordinary notice first and then fills in its text; the builder returns
        // nothing, so the component is fetched from the root.
        BuildNotificationWindow(root);
        if (auto* w = root.GetComponent<NotificationWindow>())
            w->presetNotice = "باشگاه ها از سطح 5 باز می شوند. مسابقه بده و سطحت را بالا ببر.,none";
    });
    engine::Prefabs::Register("ExitGame", BuildExitGame);
    engine::Prefabs::Register("Credit", BuildCredit);
    engine::SceneCatalog::Register("SettingMenu", BuildSettingMenu);
    // The first scene gets the cloud save among the persistent services, the notice template
    // and its message boxes' look.
    using engine::SceneCatalog;
    if (const SceneCatalog::Builder* first = SceneCatalog::BuilderOf("SplashScreen");
        first != nullptr && *first) {
        // Copied before the name is registered again, because `first` points at the catalog's own
        // entry. The new builder captures this copy and can still call the earlier one.
        SceneCatalog::Builder previous = *first;
        SceneCatalog::Register("SplashScreen", [previous](engine::Scene& scene) {
            // Runs first, since the lines below look up objects that it creates.
            previous(scene);
            AddServices(GameObject::FindWithTag("GameManager"));
            // Each lookup may come back empty, in which case the boxes are left as they are.
            if (GameObject* go = GameObject::Find("SplashScreen"))
                if (auto* splash = go->GetComponent<SplashScreen>()) {
                    DressMessageBox(splash->messageBoxAuthenticated.get(), true, splash);
                    DressMessageBox(splash->messageBoxNotAuthenticated.get(), false, splash);
                }
        });
    }
}

// Gives the resource manager its notice template. Inactive children are searched too, and a
// template that is already set is kept.
void AppWindowScenes::AddServices(GameObject* manager) {
    if (manager == nullptr) return;
    if (auto* rm = manager->GetComponentInChildren<ResourceManager>(true))
        if (!rm->notificationWindow)
            rm->notificationWindow = engine::Prefabs::Get("NotificationWindow");
}

void AppWindowScenes::ConnectLayers() {
    // Start-up step 2 initialises the analytics service.
    SplashScreen::port().initAnalytics = [] { platform::Analytics::Initialize(); };
    // The start-up notice task queues the notice window.
    InternetTaskExecuter::port().showNotificationWindow = [] {
        // Both managers are looked up when a notice arrives, not when the hook is installed, so
        // ConnectLayers can run before they exist. If either is still missing, the notice is
        // dropped.
        WindowManager* windows = GameManager::state().windowManager.get();
        ResourceManager* resources = GameManager::state().resourceManager.get();
        if (windows == nullptr || resources == nullptr) return;
        windows->ShowWindow(resources->notificationWindow.get());
    };
}
