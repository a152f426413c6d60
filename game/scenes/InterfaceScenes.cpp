/*
 * Creates the interface's services under the persistent manager object and connects the hooks
 * through which other classes reach them. Each service gets a child object of its own; the bind
 * hooks search under the object they are given and keep what they find in GameManager's state. The
 * other hooks that need a service read it back from that state at the moment they are called, so
 * they can be connected before the services exist and do nothing, or return a fallback, while one
 * is missing. The backdrop scene and the note about a kept share are built here as well.
 */
#include "game/scenes/InterfaceScenes.h"

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/core/AcpectRatioManager.h"
#include "game/core/AssetBundleManager.h"
#include "game/core/Car.h"
#include "game/core/CarStatic.h"
#include "game/core/GameManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/SceneManagerPro.h"
#include "game/core/SplashScreen.h"
#include "game/core/StaticValues.h"
#include "game/economy/LockManager.h"
#include "game/net/InternetTaskExecuter.h"
#include "game/race/IngameMenu.h"
#include "game/scenes/RaceMenuLook.h"
#include "game/scenes/art/CompanyLogoArt.h"
#include "game/net/URLManager.h"
#include "game/ui/BackgroundMenu.h"
#include "game/ui/BaseMenu.h"
#include "game/ui/BlockClickManager.h"
#include "game/ui/GameSoundController.h"
#include "game/ui/ScreenShot.h"
#include "game/ui/TypedLineLayout.h"
#include "game/ui/UISoundPlayer.h"
#include "game/ui/WindowManager.h"
#include "platform/TrustedClock.h"

namespace {
using engine::GameObject;

engine::RectTransform* Element(GameObject* go) { return engine::RectTransform::Of(go); }

// A null parent makes the canvas a root object. The order decides what covers what: the backdrop
// passes -10 to lie behind, the click blocker 32000 to lie in front.
GameObject* MakeCanvas(const std::string& name, GameObject* parent, int order) {
    GameObject* go = GameObject::Create(name, parent);
    Element(go);
    go->AddComponent<engine::Canvas>()->sortingOrder = order;
    auto* scaler = go->AddComponent<engine::CanvasScaler>();
    scaler->referenceResolution = {1280, 720};
    return go;
}

// The backdrop behind the race-setup screens: a full-screen picture that fades out.
void BuildBackgroundMenu(engine::Scene&) {
    GameObject* canvas = MakeCanvas("BackgroundMenu", nullptr, -10);
    auto* menu = canvas->AddComponent<BackgroundMenu>();
    GameObject* panel = GameObject::Create("Panel", canvas);
    Element(panel)->Stretch();
    // The group's alpha applies to everything below the panel, so fading the panel fades the
    // picture too.
    panel->AddComponent<engine::CanvasGroup>();
    auto fade = engine::AnimatorController::Create("Backdrop");
    // "Shown" has a single key and simply holds alpha 1. The transition with no source state
    // starts "FadeOut" from wherever the animator is, and alpha runs from 1 to 0 in 0.3 seconds.
    // No transition leads back, so a faded backdrop stays faded.
    fade->State("Shown").Alpha(0, 1).State("FadeOut", 0.3f).Alpha(0, 1).Alpha(0.3f, 0)
        .Transition("", "FadeOut").OnTrigger("FadeOut");
    auto* anim = panel->AddComponent<engine::Animator>();
    anim->controller = fade;
    GameObject* picture = GameObject::Create("BackgroundImage", panel);
    Element(picture)->Stretch();
    auto* image = picture->AddComponent<engine::Image>();
    image->color = {0.08f, 0.09f, 0.12f, 1};
    // The picture fills the screen, so it must not take pointer events.
    image->raycastTarget = false;
    menu->panelAnim = anim;
    menu->backgroundImage = image;
}

// Overwrites the reference with whatever the search returns, so a service that isn't found leaves
// it empty. The root is dereferenced unchecked and must not be null.
template <class T>
void BindTo(engine::Ref<T>& ref, GameObject* root) {
    ref = root->GetComponentInChildren<T>();
}

// Takes the field's address within ResourceManager rather than a window, so the template is looked
// up when the hook runs and may be filled in after the hooks are connected. If either service is
// missing, no window is queued.
void QueueTemplate(engine::Ref<GameObject> ResourceManager::*field) {
    WindowManager* windows = GameManager::state().windowManager.get();
    ResourceManager* rm = GameManager::state().resourceManager.get();
    if (windows == nullptr || rm == nullptr) return;
    windows->ShowWindow(((*rm).*field).get());
}

// How long the note on where a share went stays on screen, in seconds.
constexpr double kSharedNoteSeconds = 5;

// A note along the bottom of the screen: the share was kept in this folder. Long folder names
// show their end, where the share's own folder stands.
void ShowSharedInto(const std::string& folder) {
    using namespace racemenu;
    // A second share within the five seconds replaces the first note instead of covering it. The
    // search has to come before the new note is created, because both carry the same name.
    if (GameObject* old = GameObject::Find("SharedNote")) engine::Object::Destroy(old);
    GameObject* root = GameObject::Create("SharedNote");
    root->SetActive(false);
    MakeMenuCanvas(root, 90);
    GameObject* panel = MenuPanel("Panel", root, {1000, 100}, {0, -190});
    HudPersian("txtShared", panel, "تصویر در این پوشه ذخیره شد", 24, {960, 36}, {0, 22});
    constexpr std::size_t kShown = 72;
    std::string shown = folder;
    if (shown.size() > kShown) {
        // The limit counts bytes, not letters. For a folder of 100 bytes the cut starts at byte
        // 28; if that byte is a UTF-8 continuation byte (10xxxxxx), the loop moves on to the start
        // of the next character, so no letter is split. At most 72 bytes remain behind the dots,
        // which is about 36 Persian letters.
        std::size_t from = shown.size() - kShown;
        while (from < shown.size() && (static_cast<unsigned char>(shown[from]) & 0xC0) == 0x80) ++from;
        shown = "..." + shown.substr(from);
    }
    HudLabel("txtFolder", panel, shown, 20, {960, 32}, {0, -20})->color = {0.72f, 0.8f, 1, 1};
    root->SetActive(true);
    engine::Object::Destroy(root, kSharedNoteSeconds);
}
}  // namespace

void InterfaceScenes::SetSoundAssets(GameSoundController& s) {
    // One file name serves twice: at("click1") gives a loader with the path "Sounds/click1" and
    // the name "click1".
    auto at = [](const char* file) { return AssetLoader{std::string("Sounds/") + file, file}; };
    s.menuMusic = at("menu_music");
    s.inGameMusic = at("ingame_music");
    s.click1 = at("click1");
    s.click2 = at("click2");
    s.upgrade = at("upgrade");
    s.carBrowsingSound = at("car_browsing");
    s.carPurchaseSound = at("car_purchase");
    s.afterCrashSound = at("after_crash");
    s.afterCrashResume = at("after_crash_resume");
    s.changeCameraSound = at("change_camera");
    s.threeTwoOne = at("three_two_one");
    s.finishInfo = at("finish_info");
    s.startRace = at("start_race");
    s.nitro = at("nitro");
    s.HUDSlide = at("hud_slide");
    s.personalizeSound = at("counter_tick");
    s.pauseSound = at("pause");
    s.missionPurchaseSound = at("mission_purchase");
    s.customizeIntriorSound = at("customize_interior");
    s.customizeColorSound = at("customize_color");
    s.customizeDecalSound = at("customize_decal");
    s.customizeRimSound = at("customize_rim");
    s.checkPointSound = at("check_point");
    s.nearMissSound = at("near_miss");
    s.knockOutSound = at("knockout");
    s.collisionSound = at("collision");
    s.perfectShiftSound = at("perfect_shift");
}

// Existing services are not looked for, so a second call on the same manager would add a second
// set. A null manager is ignored.
void InterfaceScenes::AddServices(GameObject* manager) {
    if (manager == nullptr) return;
    GameObject::Create("ResourceManager", manager)->AddComponent<ResourceManager>()->companyLogos = CompanyLogos();
    GameObject::Create("WindowManager", manager)->AddComponent<WindowManager>();

    // The click blocker: a clear full-screen cover in front of every screen.
    auto* blockObject = GameObject::Create("BlockClickManager", manager);
    auto* blocker = blockObject->AddComponent<BlockClickManager>();
    GameObject* canvas = MakeCanvas("BlockerCanvas", blockObject, 32000);
    GameObject* cover = GameObject::Create("ClickBlocker", canvas);
    Element(cover)->Stretch();
    // The clear colour draws nothing, but the image is still there to receive the presses.
    cover->AddComponent<engine::Image>()->color = engine::Color::clear();
    // Starts switched off; an active cover would take the presses meant for the screens behind it.
    cover->SetActive(false);
    blocker->clickBlocker = cover;

    auto* soundObject = GameObject::Create("GameSoundController", manager);
    auto* sound = soundObject->AddComponent<GameSoundController>();
    SetSoundAssets(*sound);
    soundObject->AddComponent<engine::AudioListener>();
    auto* music = soundObject->AddComponent<engine::AudioSource>();
    // The source starts stopped and at volume 0, so nothing is heard until the service that holds
    // it starts a track and raises the volume.
    music->playOnAwake = false;
    music->loop = false;  // a track that ends is started again by the service
    music->volume = 0;
    sound->menuAudioSource = music;

    GameObject::Create("EventSystem", manager)->AddComponent<engine::EventSystem>();
    auto* ratios = GameObject::Create("AspectRatioManager", manager)->AddComponent<AcpectRatioManager>();
    // Width divided by height, sorted from narrow to wide (1.33 up to about 2.17). The float
    // literals matter: 4 / 3 in integers would give 1.
    ratios->aspectRatio = {{"4-3", 4.0f / 3}, {"3-2", 1.5f}, {"16-10", 1.6f}, {"16-9", 16.0f / 9},
                           {"18-9", 2.0f}, {"18.5-9", 18.5f / 9}, {"19.5-9", 19.5f / 9}};
    GameObject::Create("AssetBundleManager", manager)->AddComponent<AssetBundleManager>();
}

std::vector<AssetLoader> InterfaceScenes::CompanyLogos() {
    std::vector<AssetLoader> list;
    // The drawn logo itself is handed to the loader along with its name, and the list keeps the
    // order of Logos().
    for (const auto& logo : CompanyLogoArt::Logos()) list.emplace_back("", logo->name, logo);
    return list;
}

void InterfaceScenes::Register() {
    engine::SceneCatalog::Register("BackgroundMenu", BuildBackgroundMenu);
}

void InterfaceScenes::ConnectLayers() {
    // The input fields: typed Persian shown shaped, right to left; the clipboard.
    TypedLineLayout::Install();
    // This binder and the three after it run the same search for different types. Each fills one
    // field of GameManager's state, which the hooks further down depend on.
    GameManager::port().bindResourceManager = [](GameObject* root) {
        BindTo(GameManager::state().resourceManager, root);
    };
    GameManager::port().bindWindowManager = [](GameObject* root) {
        BindTo(GameManager::state().windowManager, root);
    };
    GameManager::port().bindSoundManager = [](GameObject* root) {
        BindTo(GameManager::state().soundManager, root);
    };
    GameManager::port().bindBlockClickManager = [](GameObject* root) {
        BindTo(GameManager::state().blockClickManager, root);
    };

    // The server client's windows go through the window queue (the notice and prize windows
    // are connected by the parts that build them).
    InternetTaskExecuter::port().showOfferWindow = [] {
        QueueTemplate(&ResourceManager::offerWindow);
    };
    InternetTaskExecuter::port().createBlockWindow = [] {
        // Unlike the offer window, this one is instantiated at once and does not wait in the
        // window queue. Without a template nothing appears.
        ResourceManager* rm = GameManager::state().resourceManager.get();
        if (rm == nullptr || !rm->blockWindow) return;
        GameObject* window = engine::Instantiate(rm->blockWindow.get());
        // The tag is set on the new copy; the template keeps its own.
        window->tag = "BlockWindow";
    };

    // The start-up's clicks, click sound and message-box animations.
    SplashScreen::port().blockClicks = [](double seconds) {
        if (BlockClickManager* b = GameManager::state().blockClickManager.get())
            b->StartBlockClick_WithTime(static_cast<float>(seconds));
    };
    SplashScreen::port().playClick1 = [] {
        if (GameSoundController* s = GameManager::state().soundManager.get()) s->PlayClick1();
    };
    SplashScreen::port().animatorTrigger = [](GameObject* go, const std::string& trigger) {
        if (go == nullptr) return;
        // Passing true includes inactive children, so an animator on a hidden part of the message
        // box is found as well. If there is none, the trigger is dropped.
        if (auto* anim = go->GetComponentInChildren<engine::Animator>(true))
            anim->SetTrigger(trigger);
    };

    // The slides of the mode buttons ask the lock table.
    UISoundPlayer::port().getUnlockLevel = [](int type, const std::string& name) {
        LockManager* locks = GameManager::state().lockManager.get();
        // Without a lock table the answer is level 0.
        return locks != nullptr ? locks->GetUnlockLevel(type, name) : 0;
    };
    StaticValues::port().trustedClockNow = [] { return platform::TrustedClock::Now(); };
    ScreenShot::port().showSharedInto = &ShowSharedInto;
    AssetBundleManager::port().billboardUrl = [] { return URLManager::billboardAssetBundleUrl(); };
    // The billboard picture changes only while no race display is up.
    AssetBundleManager::port().raceDisplayUp = [] {
        return static_cast<bool>(IngameMenu::instance());
    };
    // A car's body data comes from its body model in the resource manager's list.
    Car::port().findCarBody = [](const std::string& bodyName) -> CarStatic* {
        // Returns null when the resource manager is missing, when no body has that name, when the
        // body has no template, or when the template itself lacks a CarStatic; its children are
        // not searched. The result belongs to the template, so the caller must not delete it, and
        // a change made through it would alter the shared model.
        ResourceManager* rm = GameManager::state().resourceManager.get();
        if (rm == nullptr) return nullptr;
        const AssetLoader* body = ResourceManager::Find(rm->carBodies, bodyName);
        GameObject* model = body ? body->GetTemplate() : nullptr;
        return model ? model->GetComponent<CarStatic>() : nullptr;
    };
}
