#include "game/scenes/ClubViewScenes.h"

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/CloudSave.h"
#include "game/core/GameManager.h"
#include "game/core/ResourceManager.h"
#include "game/net/InternetTaskExecuter.h"
#include "game/social/BlockWindow.h"
#include "game/social/DeleteAccountFailedWindow.h"
#include "game/social/DeleteProfileWindow.h"
#include "game/ui/PersianText.h"
#include "game/ui/WindowLayer.h"

namespace {

using engine::GameObject;
using engine::Vector2;

const engine::Color kPanel{0.08f, 0.1f, 0.16f, 0.96f};
const engine::Color kRow{0.14f, 0.17f, 0.26f, 1};
const engine::Color kAccent{0.95f, 0.65f, 0.15f, 1};
const engine::Color kDanger{0.85f, 0.3f, 0.3f, 1};
const engine::Color kQuiet{0.6f, 0.6f, 0.65f, 1};
const engine::Color kLight{0.95f, 0.96f, 0.98f, 1};
const engine::Color kDark{0.1f, 0.08f, 0.05f, 1};

GameObject* Ui(const std::string& name, GameObject* parent, Vector2 size, Vector2 position = {0, 0}) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rect = engine::RectTransform::Of(go);
    rect->sizeDelta = size;
    rect->anchoredPosition = position;
    return go;
}

GameObject* Box(const std::string& name, GameObject* parent, Vector2 size, Vector2 position, engine::Color c) {
    GameObject* go = Ui(name, parent, size, position);
    go->AddComponent<engine::Image>()->color = c;
    return go;
}

PersianText* Persian(const std::string& name, GameObject* parent, const std::string& text, Vector2 size,
                     Vector2 position, int fontSize = 24, engine::Color color = kLight) {
    auto* label = Ui(name, parent, size, position)->AddComponent<PersianText>();
    label->color = color;
    label->fontSize = fontSize;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    label->persianText = text;
    label->OnValidate();
    return label;
}

engine::Text* Label(const std::string& name, GameObject* parent, Vector2 size, Vector2 position,
                    int fontSize = 24, engine::Color color = kLight) {
    auto* label = Ui(name, parent, size, position)->AddComponent<engine::Text>();
    label->color = color;
    label->fontSize = fontSize;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    return label;
}

engine::Button* Button(const std::string& name, GameObject* parent, const std::string& caption, Vector2 size,
                       Vector2 position, std::function<void()> onClick, engine::Color c = kAccent) {
    GameObject* go = Box(name, parent, size, position, c);
    auto* button = go->AddComponent<engine::Button>();
    button->targetGraphic = go->GetComponent<engine::Image>();
    if (onClick) button->onClick.AddListener(std::move(onClick));
    if (!caption.empty()) Persian("Text", go, caption, size, {0, 0}, 22, kDark);
    return button;
}

// A window's panel: opens with a small growth, and "deactive" shrinks it away.
std::shared_ptr<engine::AnimatorController> WindowController() {
    auto c = engine::AnimatorController::Create("ClubWindow");
    c->State("Open", 0.2f)
        .Scale(0, {0.9f, 0.9f, 1})
        .Scale(0.2f, {1, 1, 1})
        .State("Idle")
        .State("Close", 0.2f)
        .Scale(0, {1, 1, 1})
        .Scale(0.2f, {0.85f, 0.85f, 1})
        .Transition("Open", "Idle")
        .ExitTime(1)
        .Transition("", "Close", "deactive")
        .OnTrigger("deactive");
    return c;
}

engine::Animator* Animated(GameObject* go, std::shared_ptr<engine::AnimatorController> c) {
    auto* a = go->AddComponent<engine::Animator>();
    a->controller = std::move(c);
    a->updateMode = engine::Animator::UpdateMode::UnscaledTime;
    return a;
}

// A pop-up window over everything: a shade over the screen and the panel in the middle.
GameObject* WindowPanel(GameObject& root, Vector2 size, int sortingOrder = 60) {
    engine::RectTransform::Of(&root)->Stretch();
    root.AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    root.AddComponent<engine::CanvasScaler>()->referenceResolution = {1280, 720};
    root.AddComponent<WindowLayer>();
    Box("Shade", &root, {2560, 1440}, {0, 0}, engine::Color{0, 0, 0, 0.55f});
    return Box("Panel", &root, size, {0, 0}, kPanel);
}

template <class T>
std::function<void()> On(T* target, void (T::*f)()) {
    engine::Ref<T> t(target);
    return [t, f] {
        if (t) (t.get()->*f)();
    };
}

// ---- the account windows ----------------------------------------------------------------------

void BuildDeleteProfileWindow(GameObject& root) {
    GameObject* panel = WindowPanel(root, {820, 480});
    auto* window = root.AddComponent<DeleteProfileWindow>();
    window->panelAnim = Animated(panel, WindowController());
    // The blocked-account template comes from the resource manager when the window starts: the
    // two templates name each other.
    window->deleteAccountFailedWindow = engine::Prefabs::Get("DeleteAccountFailedWindow");

    GameObject* main = Ui("DefaultPanel", panel, {820, 480});
    window->defaultPanel = main;
    Persian("Title", main, "حذف حساب", {700, 50}, {0, 190}, 30, kAccent);
    Persian("Warning", main,
            "با حذف حساب، اطلاعات بازی در این دستگاه و نسخه ذخیره شده آن در فضای ابری پاک می شود و "
            "قابل بازگشت نیست. برای تایید کلمه CONFIRM را بنویس.",
            {740, 130}, {0, 95}, 22);
    GameObject* field = Box("ConfirmField", main, {420, 64}, {0, -10}, kLight);
    auto* input = field->AddComponent<engine::InputField>();
    input->textComponent = Label("Text", field, {400, 60}, {0, 0}, 28, kDark);
    input->characterLimit = 16;
    window->txtConfirmField = input;
    input->onValueChanged.AddListener([w = engine::Ref<DeleteProfileWindow>(window)](const std::string&) {
        if (w) w->InputConfirm_TextChanged();
    });
    window->btnConfirm = Button("btnConfirm", main, "حذف حساب", {220, 60}, {120, -150},
                                On(window, &DeleteProfileWindow::btnConfirm_Click), kDanger);
    window->btnConfirm->setInteractable(false);
    Button("btnClose", main, "انصراف", {200, 60}, {-120, -150}, On(window, &DeleteProfileWindow::CloseWindow), kQuiet);

    GameObject* wait = Box("WaitPanel", panel, {480, 140}, {0, 0}, kRow);
    Persian("Text", wait, "لطفا صبر کنید...", {460, 120}, {0, 0}, 26);
    wait->SetActive(false);
    window->waitPanel = wait;

    // What was deleted, as it is: this device's data and its cloud copy.
    GameObject* exit = Box("ExitGamePanel", panel, {760, 300}, {0, 0}, kRow);
    Persian("Text", exit,
            "اطلاعات بازی در این دستگاه و نسخه ذخیره شده آن در فضای ابری پاک شد. برای ادامه بازی را "
            "ببند و دوباره باز کن.",
            {720, 150}, {0, 50}, 24);
    Button("btnQuitGame", exit, "خروج از بازی", {240, 60}, {0, -90}, On(window, &DeleteProfileWindow::btnQuitGame_Click),
           kDanger);
    exit->SetActive(false);
    window->exitGamePanel = exit;
}

void BuildDeleteAccountFailedWindow(GameObject& root) {
    GameObject* panel = WindowPanel(root, {700, 300}, 70);
    auto* window = root.AddComponent<DeleteAccountFailedWindow>();
    window->panelAnim = Animated(panel, WindowController());
    Persian("Text", panel, "حذف حساب انجام نشد. اطلاعات بازی دست نخورده باقی ماند.", {640, 120}, {0, 50}, 24);
    Button("btnOK", panel, "باشه", {200, 60}, {0, -90}, On(window, &DeleteAccountFailedWindow::btnOK_Click));
}

void BuildBlockWindow(GameObject& root) {
    GameObject* panel = WindowPanel(root, {900, 520}, 80);
    root.tag = BlockWindow::kTag;
    auto* window = root.AddComponent<BlockWindow>();
    window->panelAnim = Animated(panel, WindowController());
    window->deleteAccountWindow = engine::Prefabs::Get("DeleteProfileWindow");
    Persian("Title", panel, "حساب شما مسدود شده است", {760, 50}, {0, 210}, 30, kDanger);
    Persian("Text", panel, "برای رفع مسدودی با پشتیبانی بازی در تماس باش.", {760, 60}, {0, 150}, 22);
    Persian("UserNameCaption", panel, "نام", {200, 44}, {250, 80}, 22);
    window->txtUserName = Label("UserName", panel, {420, 44}, {-60, 80}, 24, kAccent);
    Persian("UserIdCaption", panel, "کد بازیکن", {200, 44}, {250, 30}, 22);
    window->txtUserId = Label("UserId", panel, {420, 44}, {-60, 30}, 24, kAccent);
    Button("btnTelegram", panel, "پشتیبانی در تلگرام", {260, 60}, {150, -60}, On(window, &BlockWindow::ChatInTelegram),
           engine::Color{0.35f, 0.7f, 0.95f, 1});
    Button("btnMail", panel, "ایمیل به پشتیبانی", {260, 60}, {-150, -60}, On(window, &BlockWindow::ChatInMail),
           engine::Color{0.35f, 0.7f, 0.95f, 1});
    Button("btnDeleteAccount", panel, "حذف حساب", {240, 60}, {150, -170}, On(window, &BlockWindow::btnDeleteAccount_Click),
           kDanger);
    Button("btnExitGame", panel, "خروج از بازی", {240, 60}, {-150, -170}, On(window, &BlockWindow::ExitGame), kQuiet);
}

}  // namespace

void ClubViewScenes::Register() {
    engine::Prefabs::Register("DeleteProfileWindow", BuildDeleteProfileWindow);
    engine::Prefabs::Register("DeleteAccountFailedWindow", BuildDeleteAccountFailedWindow);
    engine::Prefabs::Register("BlockWindow", BuildBlockWindow);
}

void ClubViewScenes::AddServices(GameObject* manager) {
    if (manager == nullptr) return;
    if (auto* rm = manager->GetComponentInChildren<ResourceManager>(true))
        if (!rm->blockWindow) rm->blockWindow = engine::Prefabs::Get("BlockWindow");
}

void ClubViewScenes::ConnectLayers() {
    // The cloud save tells the open deletion window how the deletion ended.
    CloudSave::port().onAccountDeleted = [] {
        if (DeleteProfileWindow* w = DeleteProfileWindow::instance().get()) w->OnAccountDeleted();
    };
    CloudSave::port().onDeleteFailed = [] {
        if (DeleteProfileWindow* w = DeleteProfileWindow::instance().get()) w->OnDeleteFailed();
    };
    // The server client lifts the blocked-account notice.
    InternetTaskExecuter::port().closeBlockWindow = [](GameObject* window) {
        if (window == nullptr) return;
        if (auto* notice = window->GetComponent<BlockWindow>()) notice->CloseWindow();
    };
}
