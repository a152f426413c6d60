/*
 * Builds the garage's scenes out of plain code and connects the garage to the layers before it.
 * Each Build function creates a root object, puts the scene's controller component on it, makes
 * the widgets under it and stores those the controller needs in its fields; presses go back to the
 * controller's own click methods. GarageScenes::Register hands these builders to the scene catalog
 * by name. GarageScenes::ConnectLayers fills the other layers' ports with callbacks that find the
 * menus and cameras through SharedMenuData::state() and GameManager::state() when they are called,
 * so a menu that isn't there at that moment is passed over.
 */
#include "game/scenes/GarageScenes.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/anim/AnimatorController.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/render/Camera.h"
#include "game/career/CareerBase.h"
#include "game/career/CareerMenu.h"
#include "game/career/MissionMenu.h"
#include "game/ui/BackgroundMenu.h"
#include "engine/ui/Slider.h"
#include "game/core/GameManager.h"
#include "game/core/Setting.h"
#include "game/core/SharedMenuData.h"
#include "game/core/SplashScreen.h"
#include "game/economy/CoinManager.h"
#include "game/economy/GameModeLockController.h"
#include "game/economy/LockManager.h"
#include "game/economy/MapLockController.h"
#include "game/economy/MenuServices.h"
#include "game/garage/CameraManager.h"
#include "game/garage/CameraRotate.h"
#include "game/garage/CarGarageMenu.h"
#include "game/garage/GarageOptimizer.h"
#include "game/garage/GarageSceneLoading.h"
#include "game/garage/GraffitiMenu.h"
#include "game/garage/MainMenu.h"
#include "game/garage/SelectGameMode.h"
#include "game/garage/SelectGameModeEnum.h"
#include "game/garage/SelectMap.h"
#include "game/garage/SelectMapEnum.h"
#include "game/garage/TopMenu.h"
#include "game/garage/TopMenu_Buttons.h"
#include "game/race/FinishGameBoard.h"
#include "game/race/FinishGameMenu.h"
#include "game/scenes/RaceMenuLook.h"
#include "game/ui/ScreenShot.h"
#include "game/scenes/UpgradeScenes.h"
#include "game/garage/UpgradeCompleteManager.h"
#include "game/ui/SettingMenu.h"

using engine::GameObject;
using engine::Vector2;
using namespace racemenu;

namespace {

const engine::Color kBarColor{0.05f, 0.06f, 0.1f, 0.85f};
const engine::Color kBorderColor{0.95f, 0.66f, 0.16f, 1};
// Not fully opaque: at 0.78 the button under a lock overlay still shows through, so the player can
// read what is locked.
const engine::Color kLockColor{0.02f, 0.02f, 0.04f, 0.78f};
const engine::Color kFillColor{0.3f, 0.75f, 0.35f, 1};

// A selection frame around a tile: four thin bars, shown only for the chosen one.
GameObject* Border(GameObject* tile) {
    // The size is read once, while the frame is built, so a tile has to have its final size before
    // Border is called; the bars don't follow a later change.
    const Vector2 size = engine::RectTransform::Of(tile)->sizeDelta;
    GameObject* frame = Ui("Border", tile, {0.5f, 0.5f}, size);
    // The horizontal bars are 8 units longer than the tile so that they reach over the side bars,
    // which are shifted 4 units outwards. For a 210 by 150 tile, top and bottom are 218 by 5 and
    // the sides 5 by 150, which closes the corners.
    Box("Top", frame, {0.5f, 1}, {size.x + 8, 5}, {0, 4}, kBorderColor);
    Box("Bottom", frame, {0.5f, 0}, {size.x + 8, 5}, {0, -4}, kBorderColor);
    Box("Left", frame, {0, 0.5f}, {5, size.y}, {-4, 0}, kBorderColor);
    Box("Right", frame, {1, 0.5f}, {5, size.y}, {4, 0}, kBorderColor);
    frame->SetActive(false);
    return frame;
}

// The order decides which canvas lies in front. This file uses 1 for the car banner, 2 for the
// menus and 3 for the two bars, so a menu covers the banner while balances and tabs stay visible
// above it.
GameObject* Root(const std::string& name, int order) { return MenuRoot(name, order); }

// The race set-up menus stand on a dark plate over the showroom and its banner, under the bar.
void Backdrop(GameObject* root) {
    // Call this straight after the root is made: children are drawn in the order they are added,
    // and a plate added later would cover the menu's own widgets. 1280 by 720 is the same full
    // size the main menu's panels have.
    GameObject* plate = Ui("Backdrop", root, {0.5f, 0.5f}, {1280, 720});
    plate->AddComponent<engine::Image>()->color = {0.07f, 0.08f, 0.11f, 0.97f};
}

// ---- the garage ------------------------------------------------------------------------

void BuildGarage(engine::Scene&) {
    GameObject* root = GameObject::Create("CarGarageMenu");
    // The component is added before the banner exists and gets its graffitiMenu only at the end of
    // this function. Code that runs while the component is being added can't count on that field.
    auto* garage = root->AddComponent<CarGarageMenu>();
    // The showroom's materials keep the shader the model builder gave them.
    root->AddComponent<GarageOptimizer>();
    // Finished timed upgrades are announced in the garage.
    root->AddComponent<UpgradeCompleteManager>();
    // The banner over the showroom: the car's maker and name.
    GameObject* canvas = Root("Graffiti", 1);
    auto* banner = canvas->AddComponent<GraffitiMenu>();
    GameObject* plate = Box("Banner", canvas, {0, 1}, {420, 64}, {20, -90}, kBarColor);
    banner->carCompanyLogo = Box("CompanyLogo", plate, {0, 0.5f}, {48, 48}, {8, 0}, kLabelColor)->GetComponent<engine::Image>();
    // Empty until a car's name is written into it. The label belongs to the banner component, and
    // nothing here picks a car.
    banner->carName = HudLabel("txtCarName", plate, "", 30, {350, 56}, {30, 0});
    canvas->SetActive(true);
    garage->graffitiMenu = banner;
}

// ---- the balances bar ---------------------------------------------------------------------

void BuildTopMenu(engine::Scene&) {
    GameObject* root = Root("TopMenu", 3);
    auto* top = root->AddComponent<TopMenu>();
    // Anchored to the top edge of the screen; the coins, balances, store button and level are
    // children of this bar, so moving it moves them together.
    GameObject* bar = Box("Bar", root, {0.5f, 1}, {1280, 70}, {0, 0}, kBarColor);
    // Silver and gold on the left.
    Coin(bar, {-590, 0}, kSilverColor);
    // The "0" is only the text before the first refresh. The balances reach the bar through
    // TopMenu::SetMenu, which the refresh callback in ConnectLayers calls.
    top->txtSilverCoinNumber = HudLabel("txtSilverCoinNumber", bar, "0", 28, {180, 50}, {-480, 0});
    Coin(bar, {-350, 0}, kGoldColor);
    top->txtGoldCoinNumber = HudLabel("txtGoldCoinNumber", bar, "0", 28, {150, 50}, {-255, 0});
    // The store.
    top->btnShopObject = MenuButton("btnStore", bar, "فروشگاه", {150, 52}, {-70, 0}, On(top, &TopMenu::btnStore_Click));
    // The level with its experience bar on the right.
    GameObject* levelBg = Box("LevelBarBG", bar, {0.5f, 0.5f}, {300, 22}, {340, 0}, {0.18f, 0.2f, 0.26f, 1});
    // The fill is a child of its track and hangs from the track's left edge. It starts 35 of 300
    // units wide, a bit under an eighth. TopMenu gets both rectangles, so the track's width is at
    // hand when the fill has to be sized.
    GameObject* fill = Box("LevelBar", levelBg, {0, 0.5f}, {35, 22}, {0, 0}, kFillColor);
    top->levelBarBG = engine::RectTransform::Of(levelBg);
    top->levelBar = engine::RectTransform::Of(fill);
    top->txtLevelNumber = HudLabel("txtLevelNumber", bar, "", 26, {120, 50}, {570, 0});
    // The root is switched on as the last step, after every field above is filled. Keep new wiring
    // before this line, so that whatever runs on activation finds the fields set.
    root->SetActive(true);
}

// ---- the tab bar --------------------------------------------------------------------------

void BuildTopMenuButtons(engine::Scene&) {
    GameObject* root = Root("TopMenu_Buttons", 3);
    auto* tabs = root->AddComponent<TopMenu_Buttons>();
    GameObject* column = Ui("Tabs", root, {1, 1}, {640, 60}, {-16, -80});
    struct Tab {
        const char* name;
        const char* caption;
        void (TopMenu_Buttons::*click)(bool);
        engine::Ref<engine::Animator> TopMenu_Buttons::*anim;
    };
    // One row for each tab: the pointers to members tell the loop which method the press calls and
    // which field receives the tab's animator. A new tab needs a row here and an animator field in
    // TopMenu_Buttons.
    const Tab list[] = {
        {"btnMission", "ماموریت ها", &TopMenu_Buttons::btnMission_Click, &TopMenu_Buttons::missionAnim},
        {"btnSetting", "تنظیمات", &TopMenu_Buttons::btnSetting_Click, &TopMenu_Buttons::settingAnim},
        {"btnProfile", "پروفایل", &TopMenu_Buttons::btnProfile_Click, &TopMenu_Buttons::profileAnim},
        {"btnLeaderBoard", "رتبه ها", &TopMenu_Buttons::btnLeaderBoard_Click, &TopMenu_Buttons::leaderBoardAnim},
    };
    // The handlers keep a Ref and test it at every press instead of holding the bare pointer, so a
    // press that finds no component does nothing.
    engine::Ref<TopMenu_Buttons> ref = tabs;
    float x = 240;
    // Placed from right to left, the reading order of the captions: x is 240, 80, -80, -240. With
    // buttons 150 wide and steps of 160 there are gaps of 10, and the four just fit the 640-unit
    // column.
    for (const Tab& t : list) {
        // Copied out of the row because the handler outlives this function, while the list and the
        // loop's reference into it don't.
        auto click = t.click;
        GameObject* button = MenuButton(t.name, column, t.caption, {150, 56}, {x, 0}, [ref, click] {
            // A player's press passes false. The setting tab can also be pressed through the port
            // set in ConnectLayers, which hands on the forceCheck value of its caller.
            if (TopMenu_Buttons* b = ref.get()) (b->*click)(false);
        });
        auto* animator = button->AddComponent<engine::Animator>();
        TopMenu_Buttons::UseTabController(*animator);
        tabs->*t.anim = animator;
        x -= 160;
    }
    root->SetActive(true);
}

// ---- the main menu ------------------------------------------------------------------------

// A group of the main menu that grows in on "active" and shrinks away on "deactive" (or
// "diactive"), from nothing.
std::shared_ptr<engine::AnimatorController> GrowShrinkController() {
    // State opens a state and the Scale keys after it belong to that state; in the same way
    // OnTrigger and ExitTime qualify the Transition just before them. "active" in Deactive starts
    // Grow, and after 0.25 s the exit time of 1, the end of the state, leads on to Active.
    // "deactive" is answered in both Grow and Active, so a group can be sent away while it is
    // still growing; "diactive" is answered in Active only. "active" during Shrink turns it back
    // to Grow.
    auto c = engine::AnimatorController::Create("MainMenuGroup");
    c->State("Deactive")
        .Scale(0, {0, 0, 1})
        .State("Grow", 0.25f)
        .Scale(0, {0, 0, 1})
        .Scale(0.25f, {1, 1, 1})
        .State("Active")
        .Scale(0, {1, 1, 1})
        .State("Shrink", 0.25f)
        .Scale(0, {1, 1, 1})
        .Scale(0.25f, {0, 0, 1})
        .Transition("Deactive", "Grow")
        .OnTrigger("active")
        .Transition("Shrink", "Grow")
        .OnTrigger("active")
        .Transition("Grow", "Active")
        .ExitTime(1)
        .Transition("Active", "Shrink")
        .OnTrigger("deactive")
        .Transition("Grow", "Shrink")
        .OnTrigger("deactive")
        .Transition("Active", "Shrink", "diactive")
        .OnTrigger("diactive")
        .Transition("Shrink", "Deactive")
        .ExitTime(1);
    return c;
}

// A browse arrow: shown, fading in on "FadeIn" and out on "FadeOut".
std::shared_ptr<engine::AnimatorController> ArrowFadeController() {
    // Fading in ends in the shown state by itself through the exit time. Fading out has no such
    // follow-up, so the arrow rests at alpha 0 after 0.2 s until the next "FadeIn".
    auto c = engine::AnimatorController::Create("BrowseArrow");
    c->State("btnChangeCarShown")
        .Alpha(0, 1)
        .State("btnChangeCarFadeIn", 0.2f)
        .Alpha(0, 0)
        .Alpha(0.2f, 1)
        .State("btnChangeCarFadeOut", 0.2f)
        .Alpha(0, 1)
        .Alpha(0.2f, 0)
        .Transition("btnChangeCarFadeIn", "btnChangeCarShown")
        .ExitTime(1)
        .Transition("", "btnChangeCarFadeIn")
        .OnTrigger("FadeIn")
        .Transition("", "btnChangeCarFadeOut")
        .OnTrigger("FadeOut");
    return c;
}

// The free camera's controls: out of sight until "FadeIn", fading out again on "FadeOut".
std::shared_ptr<engine::AnimatorController> FreeCameraFadeController() {
    // Two states that only alternate: "FadeIn" is answered in the faded-out state and "FadeOut" in
    // the faded-in one, so repeating the same trigger doesn't start the fade again.
    auto c = engine::AnimatorController::Create("FreeCamera");
    c->State("MainMenu_FreeCamera_FadeOut", 0.2f)
        .Alpha(0, 1)
        .Alpha(0.2f, 0)
        .State("MainMenu_FreeCamera_FadeIn", 0.2f)
        .Alpha(0, 0)
        .Alpha(0.2f, 1)
        .Transition("MainMenu_FreeCamera_FadeOut", "MainMenu_FreeCamera_FadeIn")
        .OnTrigger("FadeIn")
        .Transition("MainMenu_FreeCamera_FadeIn", "MainMenu_FreeCamera_FadeOut")
        .OnTrigger("FadeOut");
    return c;
}

// The root carries three separate branches: the browsing panels, the free camera's controls and
// the logo for shared pictures. They are siblings so that hiding the panels leaves the other two
// untouched; a widget that belongs to browsing has to go under the panels.
void BuildMainMenu(engine::Scene&) {
    GameObject* root = Root("MainMenu", 2);
    auto* m = root->AddComponent<MainMenu>();
    m->mainMenu = Ui("Panels", root, {0.5f, 0.5f}, {1280, 720});
    GameObject* panels = m->mainMenu.get();
    // Browsing: the arrows at the screen's sides.
    m->previousCarBtn = MenuButton("btnPreviousCar", panels, "<", {90, 120}, {-560, 0}, On(m, &MainMenu::PreviousBtn_Clicked));
    m->nextCarBtn = MenuButton("btnNextCar", panels, ">", {90, 120}, {560, 0}, On(m, &MainMenu::NextBtn_Clicked));
    // The price panels over the bottom.
    m->onlySilver = MenuPanel("OnlySilver", panels, {360, 110}, {0, -270});
    Coin(m->onlySilver.get(), {-140, 0}, kSilverColor);
    m->txtSilverBuyCost = HudLabel("txtSilverBuyCost", m->onlySilver.get(), "", 28, {140, 50}, {-50, 0});
    // The silver button here and the one in the double panel call the same method, and the two
    // gold buttons share theirs. The handlers aren't told which panel was pressed.
    MenuButton("btnSilverBuy", m->onlySilver.get(), "خرید", {120, 64}, {110, 0}, On(m, &MainMenu::btnSilverBuyCar_Click));
    m->onlyGold = MenuPanel("OnlyGold", panels, {360, 110}, {0, -270});
    Coin(m->onlyGold.get(), {-140, 0}, kGoldColor);
    m->txtGoldBuyCost = HudLabel("txtGoldBuyCost", m->onlyGold.get(), "", 28, {140, 50}, {-50, 0});
    MenuButton("btnGoldBuy", m->onlyGold.get(), "خرید", {120, 64}, {110, 0}, On(m, &MainMenu::btnGoldBuyCar_Click));
    m->silver_GoldPanel = MenuPanel("Silver_GoldPanel", panels, {720, 110}, {0, -270});
    GameObject* sg = m->silver_GoldPanel.get();
    Coin(sg, {-320, 0}, kSilverColor);
    m->txtSG_silverBuyCost = HudLabel("txtSG_silverBuyCost", sg, "", 28, {140, 50}, {-230, 0});
    MenuButton("btnSilverBuy", sg, "خرید", {120, 64}, {-90, 0}, On(m, &MainMenu::btnSilverBuyCar_Click));
    Coin(sg, {40, 0}, kGoldColor);
    m->txtSG_goldBuyCost = HudLabel("txtSG_goldBuyCost", sg, "", 28, {140, 50}, {130, 0});
    MenuButton("btnGoldBuy", sg, "خرید", {120, 64}, {270, 0}, On(m, &MainMenu::btnGoldBuyCar_Click));
    // The unlock panel of a locked car: the level it opens at, its key price, the key balance.
    m->unlockButton = MenuPanel("UnlockPanel", panels, {640, 170}, {0, -240});
    GameObject* unlock = m->unlockButton.get();
    // Wording in Persian is made with HudPersian, here and in the other menus, while numbers and
    // Latin text go through HudLabel. Keep to that when adding a label.
    m->unlockText = HudPersian("unlockText", unlock, "", 26, {600, 50}, {0, 48});
    Coin(unlock, {-250, -30}, kKeyColor);
    m->txtUnlockKeyNumber = HudLabel("txtUnlockKeyNumber", unlock, "", 28, {120, 50}, {-170, -30});
    m->txtCurrentKeyNumber = HudLabel("txtCurrentKeyNumber", unlock, "", 22, {120, 40}, {-20, -30});
    MenuButton("btnUnlockNow", unlock, "باز کردن", {180, 64}, {200, -30}, On(m, &MainMenu::btnUnlockNow_Click));
    // The bottom buttons of an owned car.
    m->downMenu = Ui("DownMenu", panels, {0.5f, 0}, {1280, 110}, {0, 14});
    GameObject* down = m->downMenu.get();
    MenuButton("btnClub", down, "باشگاه", {200, 76}, {-420, 0}, On(m, &MainMenu::btnClub_Click));
    MenuButton("btnCustomizeMenu", down, "سفارشی سازی", {220, 76}, {-190, 0}, On(m, &MainMenu::btnCustomizeMenu_Click));
    MenuButton("btnUpgradeMenu", down, "ارتقا", {200, 76}, {30, 0}, On(m, &MainMenu::btnUpgradeMenu_Click));
    GameObject* start = MenuButton("btnStart", down, "شروع", {260, 90}, {300, 0}, On(m, &MainMenu::btnStart_Click));
    // The start button gets its own orange to stand out from its neighbours; the map menu's start
    // button uses the same colour.
    start->GetComponent<engine::Image>()->color = {0.85f, 0.45f, 0.1f, 1};
    // The free camera: turn the car with the mouse or a finger, zoom with the wheel or two.
    m->changeCameraObject = MenuButton("btnFreeCamera", panels, "دوربین آزاد", {200, 60}, {-520, 120},
                                       [ref = engine::Ref<MainMenu>(m)] {
                                           // Written out by hand because ChangeMenuState takes an
                                           // argument, while the handlers bound with On take none.
                                           // The Ref is tested at the press, as in the tab bar.
                                           // The way back is the free camera menu's own button,
                                           // through ChangeMenuToShowMenu.
                                           if (MainMenu* menu = ref.get()) menu->ChangeMenuState(false);
                                       });
    m->freeCameraMenu = Ui("FreeCameraMenu", root, {0.5f, 0.5f}, {1280, 720});
    MenuButton("btnBack", m->freeCameraMenu.get(), "بازگشت", {200, 70}, {-520, -300}, On(m, &MainMenu::ChangeMenuToShowMenu));
    MenuButton("btnCaptureScreen", m->freeCameraMenu.get(), "اشتراک تصویر", {220, 70}, {510, -300},
               On(m, &MainMenu::btnCaptureScreen_Click));
    // The fade controllers animate alpha, and the group applies one alpha to everything below it,
    // so this component belongs on the object before its animator. The bottom buttons are animated
    // by scale and need no group.
    m->freeCameraMenu->AddComponent<engine::CanvasGroup>();
    m->freeCameraAnim = AnimateRealtime(m->freeCameraMenu.get(), FreeCameraFadeController());
    m->downMenuAnim = AnimateRealtime(down, GrowShrinkController());
    // Each pair holds an arrow and the address of the field that receives its animator, so the
    // assignment in the loop writes straight into MainMenu. Both arrows get a controller of their
    // own.
    for (auto [arrow, anim] : {std::pair{m->previousCarBtn.get(), &m->previousCarAnim}, std::pair{m->nextCarBtn.get(), &m->nextCarAnim}}) {
        arrow->AddComponent<engine::CanvasGroup>();
        *anim = AnimateRealtime(arrow, ArrowFadeController());
    }
    // Switched off only after its group and animator are attached; the object itself stays
    // inactive even when the root is activated below.
    m->freeCameraMenu->SetActive(false);
    // The game's name in the corner of a shared picture.
    m->freeCameraLogo = Ui("FreeCameraLogo", root, {1, 0}, {300, 90}, {-24, 24});
    m->freeCameraLogo->AddComponent<engine::Image>()->color = {0.06f, 0.07f, 0.12f, 0.8f};
    HudLabel("txtLogoName", m->freeCameraLogo.get(), "Korvand", 36, {280, 44}, {0, 16});
    HudPersian("txtLogoTraffic", m->freeCameraLogo.get(), "ترافیک", 26, {280, 36}, {0, -24})->color = {0.95f, 0.6f, 0.2f, 1};
    // Kept out of sight during normal use, since the logo is meant for the shared picture alone.
    m->freeCameraLogo->SetActive(false);
    m->screenShot = root->AddComponent<ScreenShot>();
    // Added under the panels and not under the root, so the statistics disappear together with the
    // browsing widgets when the free camera opens.
    UpgradeScenes::AddStatisticsPanel(panels, *m);
    // The list holds the addresses of the Ref fields, hence the double step to reach each object.
    for (auto* p : {&m->onlySilver, &m->onlyGold, &m->silver_GoldPanel, &m->unlockButton}) (*p)->SetActive(false);
    root->SetActive(true);
}

// ---- the game-mode menu -------------------------------------------------------------------

void BuildSelectGameMode(engine::Scene&) {
    GameObject* root = Root("SelectGameModeMenu", 2);
    auto* s = root->AddComponent<SelectGameMode>();
    engine::Ref<SelectGameMode> ref = s;
    Backdrop(root);
    HudPersian("txtTitle", root, "انتخاب نوع بازی", 36, {600, 60}, {0, 250});
    // The five tiles in a row.
    struct TileDef {
        const char* name;
        const char* caption;
        StaticValues::GameMode mode;
        // May be null: the pointer is tested before it is used, because writing through a null
        // pointer to member is undefined. The border has no such test, so each row has to name
        // one.
        engine::Ref<GameObject> SelectGameMode::*parent;
        engine::Ref<GameObject> SelectGameMode::*border;
    };
    // Career is the one row without a parent field. Its tile is built like the rest, but
    // SelectGameMode keeps no reference to it.
    const TileDef tiles[] = {
        {"Career", "مرحله ای", StaticValues::GameMode::career, nullptr, &SelectGameMode::careerBorder},
        {"Endless", "بی پایان", StaticValues::GameMode::endless, &SelectGameMode::endlessParent, &SelectGameMode::endlessBorder},
        {"TimeTrail", "زمان دار", StaticValues::GameMode::timeTrail, &SelectGameMode::timeTrailParent, &SelectGameMode::timeTrailBorder},
        {"FreeRide", "تفریحی", StaticValues::GameMode::freeRide, &SelectGameMode::freeRideParent, &SelectGameMode::freeRideBorder},
        {"DailyBonus", "روزانه", StaticValues::GameMode::dailyBonus, &SelectGameMode::dailyBonusParent, &SelectGameMode::dailyBonusBorder},
    };
    // Five tiles, 210 wide, in steps of 240: x runs -480, -240, 0, 240, 480, leaving gaps of 30.
    // The last one ends at 585, inside the half width of 640, so a sixth tile wouldn't fit in this
    // row.
    float x = -480;
    for (const TileDef& t : tiles) {
        GameObject* tile = Ui(std::string(t.name) + "Parent", root, {0.5f, 0.5f}, {210, 150}, {x, 130});
        // The tag carries the tile's choice. All tiles share one click method, which receives the
        // tag and reads the mode from it.
        auto* tag = tile->AddComponent<SelectGameModeEnum>();
        tag->gameMode = t.mode;
        engine::Ref<SelectGameModeEnum> tagRef = tag;
        MenuButton("btnGameMode", tile, t.caption, {210, 150}, {0, 0}, [ref, tagRef] {
            if (SelectGameMode* m = ref.get())
                if (tagRef) m->btnGameMode_Click(*tagRef);
        });
        // Made after the button, so the selection frame is drawn over the button's face and not
        // behind it.
        s->*t.border = Border(tile);
        if (t.parent) s->*t.parent = tile;
        x += 240;
    }
    // The parent used here is filled by the loop above, in the daily bonus row, so these two lines
    // have to stay below the loop.
    s->dailyBonusGlow = Box("DailyBonusGlow", s->dailyBonusParent.get(), {0.5f, 1}, {200, 8}, {0, -6}, kGoldColor);
    // HudPersian returns the text component, but the field keeps the object that owns it, so the
    // message can be shown and hidden as a whole.
    s->connectingToServer = HudPersian("txtConnecting", s->dailyBonusParent.get(), "در حال اتصال", 20, {200, 30}, {0, -60})->gameObject();
    // The summary box: the chosen mode, its direction and the best score.
    GameObject* summary = MenuPanel("GameModeImage", root, {560, 300}, {-300, -125});
    struct IconDef {
        engine::Ref<GameObject> SelectGameMode::*icon;
        engine::Color color;
    };
    // The five icons lie on exactly the same spot and differ in colour only, so the summary is
    // right only while a single one is visible. The field for endless is spelled endleesIcon, here
    // and in SelectMap.
    for (IconDef d : {IconDef{&SelectGameMode::careerIcon, {0.9f, 0.5f, 0.2f, 1}}, IconDef{&SelectGameMode::endleesIcon, {0.3f, 0.6f, 0.95f, 1}},
                      IconDef{&SelectGameMode::timeTrailIcon, {0.85f, 0.3f, 0.3f, 1}}, IconDef{&SelectGameMode::freeRideIcon, {0.35f, 0.8f, 0.4f, 1}},
                      IconDef{&SelectGameMode::dailyBonusIcon, kGoldColor}})
        s->*d.icon = Box("Icon", summary, {0.5f, 0.5f}, {70, 70}, {-220, 100}, d.color);
    s->txtGameMode = HudPersian("txtGameMode", summary, "", 34, {360, 60}, {40, 100});
    s->gameModeDirectionObject = Ui("GameModeDirection", summary, {0.5f, 0.5f}, {520, 90}, {0, 10});
    GameObject* dir = s->gameModeDirectionObject.get();
    s->txtGameModeDirection = HudPersian("txtGameModeDirection", dir, "", 26, {160, 40}, {-170, 0});
    // The one-way and two-way marks also share one place; showing one means hiding the other.
    s->imgOneWayDirection = Box("imgOneWay", dir, {0.5f, 0.5f}, {40, 40}, {-250, 0}, kLabelColor);
    s->imgTwoWayDirection = Box("imgTwoWay", dir, {0.5f, 0.5f}, {40, 40}, {-250, 0}, kKeyColor);
    s->leftGameModeDirectionObject = Ui("DirectionButtons", dir, {0.5f, 0.5f}, {320, 80}, {90, 0});
    GameObject* buttons = s->leftGameModeDirectionObject.get();
    struct DirDef {
        const char* name;
        const char* caption;
        StaticValues::GameModeDirection direction;
        float x;
        engine::Ref<GameObject> SelectGameMode::*border;
        engine::Ref<GameModeLockController> SelectGameMode::*lock;
    };
    for (DirDef d : {DirDef{"OneWay", "یک طرفه", StaticValues::GameModeDirection::oneWay, 75, &SelectGameMode::oneWayBorder, &SelectGameMode::oneWayLockController},
                     DirDef{"TwoWay", "دو طرفه", StaticValues::GameModeDirection::twoWay, -75, &SelectGameMode::twoWayBorder, &SelectGameMode::twoWayLockController}}) {
        GameObject* holder = Ui(d.name, buttons, {0.5f, 0.5f}, {140, 64}, {d.x, 0});
        auto* tag = holder->AddComponent<SelectGameModeEnum>();
        // Only the direction is set on this tag and the mode keeps its default, so the direction's
        // click method mustn't take a game mode from it. The mode tiles are the reverse case.
        tag->gameModeDirection = d.direction;
        engine::Ref<SelectGameModeEnum> tagRef = tag;
        GameObject* button = MenuButton("btnDirection", holder, d.caption, {140, 64}, {0, 0}, [ref, tagRef] {
            if (SelectGameMode* m = ref.get())
                if (tagRef) m->btnGameModeDirection_Click(*tagRef);
        });
        s->*d.border = Border(holder);
        // The last child of the holder, so it lies over both the button and its selection frame.
        // The overlay also carries the lock controller itself.
        GameObject* overlay = Box("Lock", holder, {0.5f, 0.5f}, {140, 64}, {0, 0}, kLockColor, true);
        auto* lock = overlay->AddComponent<GameModeLockController>();
        lock->direction = d.direction;
        // The controller gets the button as well as its own cover, because the button is a sibling
        // of the overlay and not below it.
        lock->button = button->GetComponent<engine::Button>();
        lock->txtLockDesc = HudPersian("txtLockDesc", overlay, "", 16, {136, 60});
        s->*d.lock = lock;
    }
    s->highScoreObject = Ui("HighScore", summary, {0.5f, 0.5f}, {520, 60}, {0, -90});
    HudPersian("txtHighScoreCaption", s->highScoreObject.get(), "بهترین امتیاز", 24, {200, 50}, {150, 0});
    s->txtHighScore = HudLabel("txtHighScore", s->highScoreObject.get(), "", 28, {240, 50}, {-100, 0});
    // These two holders have no picture and no child: they give the controller's fields a real
    // object to refer to while nothing of them is seen.
    s->dailyBonusPrizeObject = Ui("DailyBonusPrize", summary, {0.5f, 0.5f}, {10, 10});
    s->map_light_parent = Ui("MapLight", summary, {0.5f, 0.5f}, {10, 10});
    // The car box.
    GameObject* carBox = MenuPanel("CarBox", root, {420, 160}, {330, -60});
    s->carLogo = Box("CarLogo", carBox, {0.5f, 0.5f}, {56, 56}, {-160, 30}, kLabelColor)->GetComponent<engine::Image>();
    s->carName = HudLabel("carName", carBox, "", 26, {320, 44}, {30, 30});
    HudPersian("txtPowerCaption", carBox, "قدرت", 22, {120, 40}, {110, -35});
    s->txtCarPower = HudLabel("txtCarPower", carBox, "", 28, {120, 40}, {-20, -35});
    // Next step and back.
    s->btnNextStep = MenuButton("btnNextStep", root, "مرحله بعد", {240, 76}, {450, -290}, On(s, &SelectGameMode::btnNextStep_Click));
    // The same size and place as the real button, but a plain box without a handler. Swapping the
    // two makes the step look unavailable and leaves nothing to press. If one is moved, the other
    // has to move with it.
    s->btnNextStepDiactive = Box("btnNextStepDiactive", root, {0.5f, 0.5f}, {240, 76}, {450, -290}, {0.2f, 0.2f, 0.22f, 1});
    HudPersian("txtCaption", s->btnNextStepDiactive.get(), "مرحله بعد", 28, {240, 76})->color = {0.5f, 0.5f, 0.5f, 1};
    MenuButton("btnBack", root, "بازگشت", {200, 76}, {-500, -290}, On(s, &SelectGameMode::btnBack_Click));
    MenuButton("btnClub", root, "باشگاه", {200, 76}, {-270, -290}, On(s, &SelectGameMode::btnClub_Click));
    root->SetActive(true);
}

// ---- the map menu -------------------------------------------------------------------------

void BuildSelectMap(engine::Scene&) {
    GameObject* root = Root("SelectMapMenu", 2);
    auto* s = root->AddComponent<SelectMap>();
    engine::Ref<SelectMap> ref = s;
    Backdrop(root);
    HudPersian("txtTitle", root, "انتخاب مسیر", 36, {600, 60}, {0, 250});
    struct MapDef {
        const char* caption;
        SceneLoading::Map map;
        engine::Color color;
        engine::Ref<GameObject> SelectMap::*border;
        engine::Ref<GameObject> SelectMap::*icon;
    };
    // A row ties a map to its caption, its tile colour and the two fields of SelectMap that
    // receive the frame and the mark. Unlike the game modes, each map needs both fields, as
    // neither is tested for null.
    const MapDef maps[] = {
        {"جنگلی", SceneLoading::Map::map1, {0.25f, 0.55f, 0.3f, 1}, &SelectMap::map1_border, &SelectMap::map1Icon},
        {"شهری", SceneLoading::Map::map2, {0.45f, 0.5f, 0.6f, 1}, &SelectMap::map2_border, &SelectMap::map2Icon},
        {"کوهستانی", SceneLoading::Map::map3, {0.55f, 0.45f, 0.35f, 1}, &SelectMap::map3_border, &SelectMap::map3Icon},
        {"بیابانی", SceneLoading::Map::map4, {0.85f, 0.7f, 0.4f, 1}, &SelectMap::map4_border, &SelectMap::map4Icon},
    };
    // Four tiles, 260 wide, in steps of 300: x runs -450, -150, 150, 450, with gaps of 40 and the
    // row centred on the screen.
    float x = -450;
    for (const MapDef& d : maps) {
        GameObject* tile = Ui("Map", root, {0.5f, 0.5f}, {260, 150}, {x, 130});
        auto* tag = tile->AddComponent<SelectMapEnum>();
        tag->mapName = d.map;
        engine::Ref<SelectMapEnum> tagRef = tag;
        GameObject* button = MenuButton("btnMap", tile, d.caption, {260, 150}, {0, 0}, [ref, tagRef] {
            if (SelectMap* m = ref.get())
                if (tagRef) m->btMap_Click(*tagRef);
        });
        button->GetComponent<engine::Image>()->color = d.color;
        s->*d.border = Border(tile);
        // A thin mark at the tile's lower edge, a child of the tile and therefore hidden or moved
        // with it.
        s->*d.icon = Box("Icon", tile, {0.5f, 0}, {60, 10}, {0, 10}, kBorderColor);
        x += 300;
    }
    // The lights: day and night, each under its lock overlay.
    GameObject* lights = MenuPanel("Lights", root, {560, 150}, {-300, -50});
    s->txtLightName = HudPersian("txtLightName", lights, "", 28, {200, 40}, {0, 50});
    struct LightDef {
        const char* caption;
        SceneLoading::Light light;
        float x;
        engine::Ref<GameObject> SelectMap::*border;
        engine::Ref<GameObject> SelectMap::*icon;
        engine::Ref<MapLockController> SelectMap::*lock;
    };
    // Day stands on the right at 130 and night on the left at -130, again in reading order from
    // right to left. Inside a holder the order is button, frame, icon, lock overlay, so the
    // overlay dims all of the others.
    for (LightDef d : {LightDef{"روز", SceneLoading::Light::day, 130, &SelectMap::dayBorder, &SelectMap::dayIcon, &SelectMap::dayLockController},
                       LightDef{"شب", SceneLoading::Light::night, -130, &SelectMap::nightBorder, &SelectMap::nightIcon, &SelectMap::nightLockController}}) {
        GameObject* holder = Ui("Light", lights, {0.5f, 0.5f}, {200, 64}, {d.x, -20});
        auto* tag = holder->AddComponent<SelectMapEnum>();
        // Only the light is set; the map on this tag keeps its default and isn't meant to be read.
        // The map tiles above set the map and leave the light.
        tag->light = d.light;
        engine::Ref<SelectMapEnum> tagRef = tag;
        GameObject* button = MenuButton("btnLight", holder, d.caption, {200, 64}, {0, 0}, [ref, tagRef] {
            if (SelectMap* m = ref.get())
                if (tagRef) m->btnLight_Click(*tagRef);
        });
        s->*d.border = Border(holder);
        s->*d.icon = Box("Icon", holder, {0, 0.5f}, {20, 20}, {10, 0},
                         d.light == SceneLoading::Light::day ? engine::Color{1, 0.85f, 0.3f, 1} : engine::Color{0.6f, 0.7f, 1, 1});
        GameObject* overlay = Box("Lock", holder, {0.5f, 0.5f}, {200, 64}, {0, 0}, kLockColor, true);
        auto* lock = overlay->AddComponent<MapLockController>();
        lock->light = d.light;
        lock->button = button->GetComponent<engine::Button>();
        lock->txtLockDesc = HudPersian("txtLockDesc", overlay, "", 16, {196, 60});
        s->*d.lock = lock;
    }
    // The race summary: mode, direction, best score.
    GameObject* summary = MenuPanel("GameModeImage", root, {420, 150}, {330, -50});
    // Stacked on one spot like those of the mode menu, but here all five have the same colour, so
    // the text beside them has to tell the modes apart.
    for (auto icon : {&SelectMap::careerIcon, &SelectMap::endleesIcon, &SelectMap::timeTrailIcon, &SelectMap::freeRideIcon, &SelectMap::dailyBonusIcon})
        s->*icon = Box("Icon", summary, {0.5f, 0.5f}, {40, 40}, {170, 45}, kBorderColor);
    s->txtGameMode = HudPersian("txtGameMode", summary, "", 28, {200, 40}, {40, 45});
    s->txtMapName = HudPersian("txtMapName", summary, "", 24, {160, 40}, {-110, 45});
    s->gameModeDirectionObject = Ui("Direction", summary, {0.5f, 0.5f}, {400, 40}, {0, 0});
    s->txtGameModeDirection = HudPersian("txtGameModeDirection", s->gameModeDirectionObject.get(), "", 24, {200, 40}, {40, 0});
    s->imgOneWayDirection = Box("imgOneWay", s->gameModeDirectionObject.get(), {0.5f, 0.5f}, {30, 30}, {170, 0}, kLabelColor);
    s->imgTwoWayDirection = Box("imgTwoWay", s->gameModeDirectionObject.get(), {0.5f, 0.5f}, {30, 30}, {170, 0}, kKeyColor);
    s->highScoreObject = Ui("HighScore", summary, {0.5f, 0.5f}, {400, 40}, {0, -45});
    HudPersian("txtHighScoreCaption", s->highScoreObject.get(), "بهترین امتیاز", 22, {180, 40}, {100, 0});
    s->txtHighScore = HudLabel("txtHighScore", s->highScoreObject.get(), "", 24, {180, 40}, {-100, 0});
    // Free ride: the traffic's density and speed.
    s->densityObject = MenuPanel("Density", root, {560, 130}, {-300, -200});
    // Builds one slider row. The helper captures by reference, which is fine only because it is
    // called here and never stored.
    auto slider = [&](const char* name, const char* caption, float y, float min, float max, float start) {
        HudPersian(std::string("txt") + name, s->densityObject.get(), caption, 22, {140, 40}, {200, y});
        GameObject* track = Box(name, s->densityObject.get(), {0.5f, 0.5f}, {360, 24}, {-60, y}, {0.2f, 0.22f, 0.28f, 1}, true);
        auto* sl = track->AddComponent<engine::Slider>();
        GameObject* fill = Box("Fill", track, {0, 0.5f}, {180, 24}, {0, 0}, kFillColor);
        sl->fillRect = engine::RectTransform::Of(fill);
        // The limits and the fill bar are set before the value, so that the start value meets this
        // slider's real range and has a bar to show itself on. Setting the value first would work
        // with the component's defaults.
        sl->minValue = min;
        sl->maxValue = max;
        sl->setValue(start);
        return sl;
    };
    // Density runs from 0.5 to 2 and speed from 0.5 to 1.8. The start values come from the
    // defaults in SharedMenuData, so changing a default means checking that it still lies between
    // these limits.
    s->traphicDensity = slider("traphicDensity", "تراکم", 28, 0.5f, 2, SharedMenuData::defaultFreeRideTraphicDensity);
    s->traphicSpeed = slider("traphicSpeed", "سرعت", -28, 0.5f, 1.8f, SharedMenuData::defaultFreeRideTraphicSpeed);
    // The car box.
    GameObject* carBox = MenuPanel("CarBox", root, {420, 110}, {330, -200});
    s->carLogo = Box("CarLogo", carBox, {0.5f, 0.5f}, {48, 48}, {-170, 0}, kLabelColor)->GetComponent<engine::Image>();
    s->carName = HudLabel("carName", carBox, "", 24, {240, 40}, {0, 18});
    s->txtCarPower = HudLabel("txtCarPower", carBox, "", 24, {240, 40}, {0, -22});
    s->btnStart = MenuButton("btnStart", root, "شروع مسابقه", {260, 80}, {440, -300}, On(s, &SelectMap::btnStartRace_Click));
    s->btnStart->GetComponent<engine::Image>()->color = {0.85f, 0.45f, 0.1f, 1};
    s->btnCannotStart = Box("btnCannotStart", root, {0.5f, 0.5f}, {260, 80}, {440, -300}, {0.2f, 0.2f, 0.22f, 1});
    HudPersian("txtCaption", s->btnCannotStart.get(), "شروع مسابقه", 28, {260, 80})->color = {0.5f, 0.5f, 0.5f, 1};
    MenuButton("btnBack", root, "بازگشت", {200, 76}, {-500, -300}, On(s, &SelectMap::btnBack_Click));
    root->SetActive(true);
}

}  // namespace

void GarageScenes::Register() {
    using engine::SceneCatalog;
    // The names are the keys under which the scenes are looked up, so they have to match the ones
    // used to load them. "CarGarage" differs from its root object, which is called CarGarageMenu.
    SceneCatalog::Register("CarGarage", BuildGarage);
    SceneCatalog::Register("TopMenu", BuildTopMenu);
    SceneCatalog::Register("TopMenu_Buttons", BuildTopMenuButtons);
    SceneCatalog::Register("MainMenu", BuildMainMenu);
    SceneCatalog::Register("SelectGameModeMenu", BuildSelectGameMode);
    SceneCatalog::Register("SelectMapMenu", BuildSelectMap);
    // This scene has no widgets of its own: a single object with the loading component is all it
    // needs.
    SceneCatalog::Register("GarageSceneLoading", [](engine::Scene&) {
        GameObject::Create("GarageSceneLoading")->AddComponent<GarageSceneLoading>();
    });
}

void GarageScenes::AddServices(GameObject* manager) {
    // Created as a child of the manager on purpose: bindCameraManager below searches the manager's
    // children, and a camera manager placed elsewhere wouldn't be found.
    auto* cameras = GameObject::Create("CameraManager", manager)->AddComponent<CameraManager>();
    cameras->cameraViews = CameraManager::DefaultViews();
}

void GarageScenes::ConnectLayers() {
    GameManager::port().bindCameraManager = [](GameObject* manager) {
        // A null manager clears the stored camera manager, so the users of that state have to
        // expect null, as setOrbitCameraEnabled does.
        GameManager::state().cameraManager = manager != nullptr ? manager->GetComponentInChildren<CameraManager>() : nullptr;
    };
    SharedMenuData::port().cameraRotateInstance = [] { return CameraRotate::instance(); };
    // The vector isn't a point in space but three settings packed together: (30, 15, 6) gives x
    // 30, y 15 and distance 6. Touch is turned off first and isn't turned on again here, so
    // whoever wants the player to steer afterwards has to enable it.
    SharedMenuData::port().setCameraRotate = [](const engine::Ref<CameraRotate>& orbit, const engine::Vector3& p) {
        if (CameraRotate* o = orbit.get()) {
            o->touchEnabled = false;
            o->x = p.x;
            o->y = p.y;
            o->distance = p.z;
        }
    };
    // Every change of a balance refreshes the registered balances bar.
    auto refresh = [] {
        // The bar is looked up at each call and never kept in the callback, so the same callback
        // serves three ports, whether or not a bar is registered at that moment.
        if (TopMenu* top = SharedMenuData::state().topMenu.get()) top->SetMenu();
    };
    MenuServices::port().refreshTopMenu = refresh;
    MenuServices::port().isPlayerFromIran = [] { return TopMenu::isPlayerFromIran(); };
    FinishGameBoard::port().setTopMenu = refresh;
    // The finish menu brings the bars in over the stopped race.
    FinishGameMenu::port().showTopMenus = [] {
        // The balances are refreshed before the bar is shown, so it doesn't come in with old
        // numbers. The bar and the tabs are tested separately, and either can appear without the
        // other.
        if (TopMenu* top = SharedMenuData::state().topMenu.get()) {
            top->SetMenu();
            top->ShowMenu();
        }
        if (TopMenu_Buttons* tabs = SharedMenuData::state().topMenu_Buttons.get()) tabs->ShowMenu();
    };
    SettingMenu::port().pressSettingTab = [](bool forceCheck) {
        if (TopMenu_Buttons* tabs = SharedMenuData::state().topMenu_Buttons.get()) tabs->btnSetting_Click(forceCheck);
    };
    Setting::port().topMenuButtonsRegistered = [] { return SharedMenuData::state().topMenu_Buttons.get() != nullptr; };
    // The career map stands in the garage: the showroom's orbit camera and the menus' backdrop
    // give way to the map's own camera while it is open.
    CareerMenu::port().setOrbitCameraEnabled = [](bool on) {
        // Walks from the camera manager to its orbit and on to that object's Camera, giving up
        // quietly at the first missing link. Only the Camera component is switched; the object and
        // its CameraRotate stay active and keep their settings.
        CameraManager* cameras = GameManager::state().cameraManager.get();
        CameraRotate* orbit = cameras != nullptr ? cameras->cameraRotate.get() : nullptr;
        if (orbit == nullptr) return;
        if (auto* camera = orbit->gameObject()->GetComponent<engine::Camera>()) camera->setEnabled(on);
    };
    CareerMenu::port().setBackgroundImage = [](bool on) {
        BackgroundMenu* backdrop = BackgroundMenu::instance().get();
        // A missing backdrop and a backdrop without an image both end in null here. What is
        // switched is the image's object, not the BackgroundMenu itself.
        if (engine::Image* image = backdrop != nullptr ? backdrop->backgroundImage.get() : nullptr) {
            image->gameObject()->SetActive(on);
        }
    };
    CareerMenu::port().setGarageBanner = [](bool on) {
        // This reads the banner registered in the shared state and not the graffitiMenu field that
        // BuildGarage fills. The banner component sits on the canvas, so the whole banner goes
        // with it.
        if (GraffitiMenu* banner = SharedMenuData::state().graffitiMenu.get()) banner->gameObject()->SetActive(on);
    };
    // The missions' menu is one of the tab bar's menus.
    MissionMenu::port().tabBarPresent = [] { return SharedMenuData::state().topMenu_Buttons.get() != nullptr; };
    MissionMenu::port().toggleMissionTab = [] {
        // The same call as a player's press on the mission tab, so opening and closing from the
        // missions' menu follows the tab bar's own rules.
        if (TopMenu_Buttons* tabs = SharedMenuData::state().topMenu_Buttons.get()) tabs->btnMission_Click(false);
    };
    MissionMenu::port().refreshBalances = refresh;
    TopMenu_Buttons::port().closeMissionMenus = [] {
        // Searches the scene by type, as no reference to the missions' menu is kept here; when
        // there is none, nothing happens.
        if (MissionMenu* menu = engine::GameObject::FindObjectOfType<MissionMenu>()) menu->CloseWindow(false);
    };
    // Back from a career stage, the stage it raced is put away.
    GarageSceneLoading::port().deactiveCareer = [] {
        // The stage is put away first and the reference cleared after, since clearing it first
        // would lose the stage. It is cleared even if the stage is already gone, so a second call
        // has nothing left to do.
        if (CareerBase* stage = SharedMenuData::state().activeCareer.get()) stage->DeactiveCareer();
        SharedMenuData::state().activeCareer = nullptr;
    };
    // The wallet's start-up wiring also binds the bar's balances.
    auto handOut = SplashScreen::port().handOutWallet;
    SplashScreen::port().handOutWallet = [handOut] {
        // The earlier callback may be empty, and calling an empty one would throw, hence the test.
        // It runs first, so the wallet is handed out before the bar's getters are bound.
        if (handOut) handOut();
        // The functions themselves are bound, not their present results, so each call through the
        // port asks CoinManager anew.
        TopMenu::port().getSilverCoin = &CoinManager::GetSilverCoin;
        TopMenu::port().getGoldCoin = &CoinManager::GetGoldCoin;
    };
}
