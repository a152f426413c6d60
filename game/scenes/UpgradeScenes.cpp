/*
 * Builds the upgrade screen, its two windows and the main menu's statistics panel out of plain
 * objects, then hands them to their components. The builders share a pattern: create an object
 * through a helper, add the component that drives it, and store pointers to the labels, bars and
 * buttons in that component's fields. The scene's menu owns four items, each pairing an Upgrade
 * with the UpgradeItem that shows it. Register must have run before the scene or a window is asked
 * for by name; ConnectLayers installs the callbacks through which missions reach the open menu.
 */
#include "game/scenes/UpgradeScenes.h"

#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/ui/Image.h"
#include "game/career/MissionUpgradeCar.h"
#include "game/economy/ButtonAction.h"
#include "game/garage/DelayUpgradeWindow.h"
#include "game/garage/MainMenu.h"
#include "game/garage/TimeToUpgradeCalculate.h"
#include "game/garage/Upgrade.h"
#include "game/garage/UpgradeCompletedWindow.h"
#include "game/garage/UpgradeItem.h"
#include "game/garage/UpgradeMenu.h"
#include "game/garage/UpgradeMenuPanel.h"
#include "game/scenes/RaceMenuLook.h"
#include "game/scenes/SceneKit.h"
#include "game/ui/WindowLayer.h"

using engine::GameObject;
using engine::Vector2;
using namespace racemenu;

namespace {

const engine::Color kStarColor{0.25f, 0.27f, 0.33f, 1};
const engine::Color kBarBack{0.14f, 0.16f, 0.22f, 1};
const engine::Color kMaxBarColor{0.32f, 0.36f, 0.46f, 1};
const engine::Color kIncreaseColor{0.3f, 0.75f, 0.35f, 1};
const engine::Color kCurrentColor{0.35f, 0.62f, 0.95f, 1};

// The upgrade screens' coins are a little smaller than the garage's.
const Vector2 kCoinSize{26, 18};

// A bar anchored at its left end, so its width grows to the right.
engine::RectTransform* Bar(const std::string& name, GameObject* parent, float height,
                           engine::Color color) {
    // Both the anchor and the zero offset refer to the middle of the parent's left edge, so bars
    // made on one track start at the same point. The width of 30 is only what the bar is built
    // with.
    return engine::RectTransform::Of(Box(name, parent, {0, 0.5f}, {30, height}, {0, 0}, color));
}

// A button of a window template: a click runs `handler` on the copy's own component.
template <class T>
GameObject* WindowButton(const std::string& name, GameObject* parent, const std::string& caption,
                         Vector2 size, Vector2 position, T* window, void (*handler)(T&)) {
    // The button is made with an empty click, and Bind supplies the real one. Callers spell out T
    // because it can't be deduced from a lambda, and the lambda must capture nothing to convert to
    // a plain function pointer.
    GameObject* go = MenuButton(name, parent, caption, size, position, [] {});
    ButtonAction::Bind<T>(go, window, handler);
    return go;
}

// ---- one statistic's item ---------------------------------------------------------------

struct ItemKind {
    const char* name;
    const char* title;
    // The level's lines as a price panel shows them (comma-separated).
    const char* description;
    Upgrade::UpgradeType type;
    // Which field of UpgradeMenu receives the Upgrade built for this row, so one function can fill
    // four different fields.
    engine::Ref<Upgrade> UpgradeMenu::*slot;
};

// Builds one row centred at height `y` and ties three parties together: the menu gets the Upgrade,
// the item gets both the menu and the Upgrade, and the countdown gets the item. In the item's star
// list, index 0 is the rightmost star at x 150 and index 4 the leftmost at x 54.
void BuildItem(GameObject* parent, UpgradeMenu* menu, const ItemKind& kind, float y) {
    GameObject* panel = MenuPanel(kind.name, parent, {640, 128}, {300, y});
    auto* up = panel->AddComponent<Upgrade>();
    up->type = kind.type;
    up->description = kind.description;
    // Member access binds tighter than ->*, so this reads as menu->*(kind.slot).
    menu->*kind.slot = up;
    auto* item = panel->AddComponent<UpgradeItem>();
    item->upgradeMenuScript = menu;
    item->upgradeScript = up;
    HudPersian("txtTitle", panel, kind.title, 26, {140, 40}, {240, 36});
    // Stars, one per level, right to left like the title.
    for (int i = 0; i < 5; ++i)
        item->stars.push_back(Box("Star" + std::to_string(i), panel, {0.5f, 0.5f}, {18, 18},
                                  {150.0f - 24.0f * i, 36}, kStarColor)
                                  ->GetComponent<engine::Image>());
    // The bars, from the left: the whole track, what full upgrades make of it, the next level
    // and the figure now.
    GameObject* track = Box("Bars", panel, {0.5f, 0.5f}, {300, 38}, {-140, 10}, kBarBack);
    // Equal to the width of the track above; change the two together, or a full bar no longer
    // matches its track.
    item->maxBarWidth = 300;
    item->maxAmountBar = Bar("MaxAmountBar", track, 28, kMaxBarColor);
    engine::RectTransform::Of(item->maxAmountBar->gameObject())->anchoredPosition = {3, 0};
    // The next-level bar and the current bar share height and starting point, so creation order
    // matters: the current one comes later and lies on top, leaving visible only the part of the
    // next-level bar that reaches beyond it.
    item->increaseAmountBar = Bar("IncreaseAmountBar", track, 38, kIncreaseColor);
    item->currentAmountBar = Bar("CurrentAmountBar", track, 38, kCurrentColor);
    item->txtCurrentValue = HudLabel("txtCurrentValue", panel, "", 22, {150, 32}, {-215, -38});
    HudLabel("Arrow", panel, ">", 22, {30, 32}, {-130, -38});
    item->txtUpgradedValue = HudLabel("txtUpgradedValue", panel, "", 22, {180, 32}, {-35, -38});
    // The buy button with its silver price.
    GameObject* buy = MenuButton("btnUpgrade", panel, "", {200, 64}, {185, -22},
                                 On(item, &UpgradeItem::UpgradeWithSilverCoins));
    item->itemButton = buy->GetComponent<engine::Button>();
    GameObject* coin = Ui("imgCoinIcon", buy, {0.5f, 0.5f}, {30, 30}, {-70, 0});
    Coin(coin, {0, 0}, kSilverColor, kCoinSize);
    item->imgCoinIcon = coin;
    item->txtUpgradeCost = HudLabel("txtUpgradeCost", buy, "", 24, {190, 50}, {15, 0});
    // The waiting level, over the buy button: the countdown, then finish now for gold or a
    // video off the wait.
    GameObject* delay = Box("DelayPanel", panel, {0.5f, 0.5f}, {236, 84}, {185, -22}, kPanelColor);
    // The countdown lives on the panel it writes to. It knows its item and the item knows it
    // through timeToUpgradeCalc, so both links must be set.
    auto* countdown = delay->AddComponent<TimeToUpgradeCalculate>();
    countdown->upgradeItem = item;
    countdown->pt = HudPersian("txtTimeToUp", delay, "", 20, {230, 28}, {0, 24});
    GameObject* now = MenuButton("btnUpgradeNow", delay, "", {108, 44}, {-58, -18},
                                 On(item, &UpgradeItem::UpgradeNowBtn_Cliced));
    Coin(now, {-32, 0}, kGoldColor, kCoinSize);
    item->txtUpNowCost = HudLabel("txtUpNowCost", now, "", 22, {70, 40}, {14, 0});
    // The item and the countdown hold the same label, so a cost written by either one appears in
    // the same place.
    countdown->lblUpNowCost = item->txtUpNowCost;
    GameObject* video = MenuButton("btnShorterTime", delay, "ویدیو", {108, 44}, {58, -18},
                                   On(item, &UpgradeItem::ShorterTimeBtn_Clicked));
    // Relies on MenuButton naming its caption child "txtCaption" and giving it a PersianText;
    // renaming that child breaks this lookup.
    video->transform().Find("txtCaption")->gameObject()->GetComponent<PersianText>()->fontSize = 22;
    item->timeToUpgradeCalc = countdown;
    item->delayPanel = delay;
    // Hidden from the start, as are the full panel and the flash below, so a fresh row shows its
    // buy button. At 236 by 84 around the button's own centre, this panel overlaps the 200 by 64
    // button by 18 at each side and 10 above and below.
    delay->SetActive(false);
    // The full panel over the button.
    GameObject* full =
        Box("FullUpPanel", panel, {0.5f, 0.5f}, {200, 64}, {185, -22}, {0.18f, 0.42f, 0.22f, 1});
    HudPersian("txtFull", full, "کامل", 26, {190, 50});
    item->fullUpPanel = full;
    full->SetActive(false);
    GameObject* flash =
        Box("UpgradeAnimation", panel, {0.5f, 0.5f}, {640, 128}, {0, 0}, {1, 1, 1, 0.25f});
    // A quarter-opaque white sheet the size of the whole row, kept by the item to be switched on.
    item->upgradeAnimation = flash;
    flash->SetActive(false);
}

void BuildUpgradeMenu(engine::Scene&) {
    GameObject* root = MenuRoot("UpgradeMenu", 2);
    auto* menu = root->AddComponent<UpgradeMenu>();
    // The car: maker, name and power.
    GameObject* head = MenuPanel("CarPanel", root, {420, 120}, {-400, 220});
    menu->companyLogo = Box("CompanyLogo", head, {0.5f, 0.5f}, {56, 56}, {-160, 0}, kLabelColor)
                            ->GetComponent<engine::Image>();
    menu->txtCarName = HudLabel("txtCarName", head, "", 28, {320, 44}, {40, 22});
    HudPersian("txtPowerTitle", head, "قدرت", 22, {100, 36}, {120, -28});
    menu->txtPower = HudLabel("txtPower", head, "", 26, {120, 36}, {20, -28});
    // Table order is the order on screen, top to bottom. Commas in a description separate its
    // lines, so a line can't contain one itself.
    const ItemKind items[] = {
        {"SpeedItem", "سرعت", "سرعت نهایی بیشتر,برای جاده های باز", Upgrade::UpgradeType::maxSpeed,
         &UpgradeMenu::maxSpeedUpgrade},
        {"AccelarationItem", "شتاب", "شتاب بیشتر,زودتر به سرعت می رسی",
         Upgrade::UpgradeType::accelaration, &UpgradeMenu::accelarationUpgrade},
        {"SteeringItem", "فرمان", "فرمان پذیری بهتر,لایی کشیدن راحت تر",
         Upgrade::UpgradeType::steering, &UpgradeMenu::steeringUpgrade},
        {"BrakeItem", "ترمز", "ترمز قوی تر,فاصله ترمز کوتاه تر", Upgrade::UpgradeType::maxBrake,
         &UpgradeMenu::maxBrakeUpgrade},
    };
    // Rows are 128 high and 136 apart, which leaves gaps of 8: their centres fall at 190, 54, -82
    // and -218.
    float y = 190;
    for (const ItemKind& kind : items) {
        BuildItem(root, menu, kind, y);
        y -= 136;
    }
    MenuButton("btnBack", root, "بازگشت", {200, 70}, {-520, -300},
               On(menu, &UpgradeMenu::btnBack_Click));
    // Stays last, after the menu and its four items have their references, so that code run by
    // activation doesn't meet empty fields.
    root->SetActive(true);
}

// ---- the windows --------------------------------------------------------------------------

void WindowCanvas(GameObject& root) { SceneKit::WindowCanvas(root, 50, true); }

// Fills the root it is given instead of creating one. Its buttons go through WindowButton, not On
// as in the scene, because a handler tied to the template's component would act on the template
// and not on the copy.
void BuildDelayUpgradeWindow(GameObject& root) {
    WindowCanvas(root);
    GameObject* panel = MenuPanel("Panel", &root, {560, 300});
    auto* w = root.AddComponent<DelayUpgradeWindow>();
    w->panelAnim = AnimateRealtime(panel, engine::AnimatorController::Window());
    HudPersian("txtHeader", panel, "ارتقا در راه است", 28, {520, 44}, {0, 105});
    w->timeToUpTXT = HudPersian("timeToUpTXT", panel, "", 26, {520, 44}, {0, 50});
    GameObject* now =
        WindowButton<DelayUpgradeWindow>("btnUpgradeNow", panel, "", {200, 60}, {-120, -30}, w,
                                         [](DelayUpgradeWindow& d) { d.UpgradeNow(); });
    Coin(now, {-70, 0}, kGoldColor, kCoinSize);
    w->cost = HudLabel("txtCost", now, "", 24, {140, 44}, {15, 0});
    WindowButton<DelayUpgradeWindow>("btnShorterTime", panel, "ویدیو", {200, 60}, {120, -30}, w,
                                     [](DelayUpgradeWindow& d) { d.ShorterTime(); });
    WindowButton<DelayUpgradeWindow>("btnClose", panel, "باشه", {180, 56}, {0, -110}, w,
                                     [](DelayUpgradeWindow& d) { d.CloseWindow(); });
}

void BuildUpgradeCompletedWindow(GameObject& root) {
    WindowCanvas(root);
    // The tag says "Complete" while the prefab is registered with "Completed", so a search by tag
    // and a request by prefab name need different strings.
    root.tag = "UpgradeCompleteWindow";
    GameObject* panel = MenuPanel("Panel", &root, {560, 280});
    auto* w = root.AddComponent<UpgradeCompletedWindow>();
    w->panelAnim = AnimateRealtime(panel, engine::AnimatorController::Window());
    w->txtCarName = HudLabel("txtCarName", panel, "", 28, {520, 44}, {0, 80});
    auto* text =
        Ui("description", panel, {0.5f, 0.5f}, {520, 60}, {0, 10})->AddComponent<PersianText>();
    text->color = kLabelColor;
    text->raycastTarget = false;
    text->fontSize = 26;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->persianText = "ارتقا X تمام شد";
    // Called after persianText is set, so that it works on the final text.
    text->OnValidate();
    w->description = text;
    WindowButton<UpgradeCompletedWindow>("btnClose", panel, "باشه", {180, 56}, {0, -90}, w,
                                         [](UpgradeCompletedWindow& c) { c.CloseWindow(); });
}

}  // namespace

// Each row names three fields of the panel by member pointer, and the loop fills them. The 200 and
// 18 given to the panel are repeated in the track and the amount bar below, so they change
// together.
void UpgradeScenes::AddStatisticsPanel(GameObject* panels, MainMenu& menu) {
    GameObject* box = MenuPanel("UpgradeMenuPanel", panels, {380, 230}, {300, 90});
    auto* p = box->AddComponent<UpgradeMenuPanel>();
    p->maxBarWidth = 200;
    p->minBarWidth = 20;
    p->barHeight = 18;
    struct Row {
        const char* title;
        engine::Ref<engine::Text> UpgradeMenuPanel::*amount;
        engine::Ref<engine::RectTransform> UpgradeMenuPanel::*bar;
        engine::Ref<engine::RectTransform> UpgradeMenuPanel::*max;
    };
    const Row rows[] = {
        {"سرعت", &UpgradeMenuPanel::speedAmount, &UpgradeMenuPanel::speedAmountBar,
         &UpgradeMenuPanel::maxSpeedBar},
        {"شتاب", &UpgradeMenuPanel::accelarationAmount, &UpgradeMenuPanel::accelarationAmountBar,
         &UpgradeMenuPanel::maxAccelerationBar},
        {"فرمان", &UpgradeMenuPanel::steeringAmount, &UpgradeMenuPanel::steeringAmountBar,
         &UpgradeMenuPanel::maxSteeringBar},
        {"ترمز", &UpgradeMenuPanel::brakeAmount, &UpgradeMenuPanel::brakeAmountBar,
         &UpgradeMenuPanel::maxBrakeBar},
    };
    // Rows sit at 75, 25, -25 and -75, each figure 20 below its bar. The last figure reaches down
    // to -110, just inside the panel's half height of 115.
    float y = 75;
    for (const Row& r : rows) {
        HudPersian(std::string("Title") + r.title, box, r.title, 20, {70, 30}, {150, y});
        GameObject* track = Box("Track", box, {0.5f, 0.5f}, {200, 18}, {-20, y}, kBarBack);
        p->*r.max = Bar("MaxBar", track, 28, kMaxBarColor);
        p->*r.bar = Bar("AmountBar", track, 18, kCurrentColor);
        p->*r.amount = HudLabel("Amount", box, "", 18, {110, 30}, {-60, y - 20});
        y -= 50;
    }
    menu.upgradeMenuPanel = p;
}

void UpgradeScenes::Register() {
    engine::SceneCatalog::Register("UpgradeMenu", BuildUpgradeMenu);
    engine::Prefabs::Register("DelayUpgradeWindow", BuildDelayUpgradeWindow);
    engine::Prefabs::Register("UpgradeCompletedWindow", BuildUpgradeCompletedWindow);
}

void UpgradeScenes::ConnectLayers() {
    Upgrade::ConnectResourceManager();
    // The menu is looked up on each call instead of being captured, since it may not exist when
    // this is installed or may be gone later. Without a menu the answer is nullopt, which callers
    // must tell apart from a time of zero.
    MissionUpgradeCar::port().fullUpgradeTime = []() -> std::optional<float> {
        if (UpgradeMenu* menu = UpgradeMenu::instance().get()) return menu->fullUpgradeTime;
        return std::nullopt;
    };
    // Without a menu the new time is dropped silently; nothing keeps it for a menu opened later.
    MissionUpgradeCar::port().setFullUpgradeTime = [](float t) {
        if (UpgradeMenu* menu = UpgradeMenu::instance().get()) menu->fullUpgradeTime = t;
    };
}
