/*
 * Builds the store, the daily race menu and the pop-up windows for coins, prizes, level-ups,
 * unlocks, reviews and referral codes, and ties them to the rest of the game. Scene builders
 * create their own root and give buttons lambdas with checked references, while window templates
 * fill a given root and bind handlers that receive the window as an argument. Register ties names
 * to builders; AddServices creates the managers and fetches two of those templates by name, so it
 * relies on Register having run. ConnectLayers sets the hooks through which the race code reaches
 * the economy.
 */
#include "game/scenes/EconomyScenes.h"

#include <functional>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/ResourceManager.h"
#include "game/economy/AppReviewWindow.h"
#include "game/economy/ButtonAction.h"
#include "game/economy/CoinStore.h"
#include "game/economy/CostManager.h"
#include "game/economy/DailyBonusManager.h"
#include "game/economy/DailyBonusMenu.h"
#include "game/economy/DailyBonusTimeManager.h"
#include "game/economy/EconomyData.h"
#include "game/economy/GiftWindow.h"
#include "game/economy/InAppStore.h"
#include "game/economy/ItemUnlockedWindow.h"
#include "game/economy/LevelUp.h"
#include "game/economy/LevelUp_SkipAnim.h"
#include "game/economy/LockManager.h"
#include "game/economy/MenuServices.h"
#include "game/economy/NoCoins.h"
#include "game/economy/PrizeWindow.h"
#include "game/economy/PurchaseManager.h"
#include "game/economy/ReagentPanel.h"
#include "game/economy/StorePacks.h"
#include "game/net/InternetTaskExecuter.h"
#include "game/race/ContinueGameAfterCrash.h"
#include "game/race/FinishGameBoard.h"
#include "game/race/SceneLoader.h"
#include "game/scenes/SceneKit.h"
#include "game/ui/PersianText.h"
#include "game/ui/WindowLayer.h"
#include "game/ui/WindowManager.h"

namespace {

using engine::GameObject;
using engine::Vector2;

// An interface element: an object with its rectangle.
GameObject* Ui(const std::string& name, GameObject* parent, Vector2 size = {200, 60},
               Vector2 position = {0, 0}) {
    // Adds default size and position to the shared helper, so that most calls below need to state
    // just what differs.
    return SceneKit::Ui(name, parent, size, position);
}

// Centred on its parent and nearly opaque, which is why labels placed on it are light.
GameObject* Panel(const std::string& name, GameObject* parent, Vector2 size = {900, 600}) {
    return SceneKit::Box(name, parent, size, {0, 0}, engine::Color{0.08f, 0.1f, 0.16f, 0.94f});
}

// Labels are light on the dark panels and dark on the bright buttons.
const engine::Color kPanelLabelColor{0.95f, 0.96f, 0.98f, 1};
const engine::Color kButtonLabelColor{0.1f, 0.08f, 0.05f, 1};

// Looks at the parent alone, not further up, and at the moment the label is made. A button must
// therefore have its Button component before its caption is created; the helpers below keep that
// order.
engine::Color LabelColorOn(GameObject* parent) {
    return parent->GetComponent<engine::Button>() ? kButtonLabelColor : kPanelLabelColor;
}

PersianText* Persian(const std::string& name, GameObject* parent, const std::string& text,
                     Vector2 size = {400, 60}, Vector2 position = {0, 0}) {
    return SceneKit::Persian(name, parent, text, size, position, 24, LabelColorOn(parent));
}

// For numbers and other plain text; wording in Persian goes through the helper above, which
// returns the PersianText component instead.
engine::Text* Label(const std::string& name, GameObject* parent, const std::string& text = "",
                    Vector2 position = {0, 0}) {
    engine::Text* label = SceneKit::Label(name, parent, {200, 40}, position, 24, LabelColorOn(parent));
    label->setText(text);
    return label;
}

// A button with its picture; `onClick` runs on a click (scenes built per load).
engine::Button* Button(const std::string& name, GameObject* parent, std::function<void()> onClick,
                       Vector2 position = {0, 0}, Vector2 size = {220, 70}) {
    GameObject* go = Ui(name, parent, size, position);
    auto* image = go->AddComponent<engine::Image>();
    image->color = engine::Color{0.95f, 0.65f, 0.15f, 1};
    auto* button = go->AddComponent<engine::Button>();
    // The button's own image is the graphic it tints, so a button made here needs no further setup
    // to react to the pointer.
    button->targetGraphic = image;
    // An empty handler adds no listener. Template buttons rely on this: they pass null here and
    // are bound through ButtonAction instead.
    if (onClick) button->onClick.AddListener(std::move(onClick));
    return button;
}

// A button of a window template, bound to a handler of the window's component.
template <class T>
engine::Button* WindowButton(const std::string& name, GameObject* parent, T* window,
                             void (*handler)(T&), Vector2 position = {0, 0}) {
    // The handler is a plain function pointer, so a lambda passed here cannot capture anything. It
    // works on the window it is handed and not on one remembered from building time.
    engine::Button* b = Button(name, parent, nullptr, position);
    ButtonAction::Bind<T>(b->gameObject(), window, handler);
    return b;
}

// A window button with its caption.
template <class T>
engine::Button* CaptionedButton(const std::string& name, GameObject* parent, T* window,
                                void (*handler)(T&), Vector2 position, const std::string& caption,
                                Vector2 captionSize = {200, 60}) {
    // The caption is added after the button exists, so it gets the dark label colour.
    engine::Button* b = WindowButton<T>(name, parent, window, handler, position);
    Persian("Text", b->gameObject(), caption, captionSize);
    return b;
}

// A store tab's look: normal, pressed (selected) and disabled (another tab selected).
std::shared_ptr<engine::AnimatorController> TabController() { return SceneKit::TabController("StoreTab", 1.08f); }

// The whole-screen root of a menu scene.
GameObject* MenuRoot(const std::string& name) { return SceneKit::MenuRoot(name, 10, false); }

// A window template's shell: its canvas, its panel of `size` opening like the usual pop-up
// window, and the window's component `W` on the root.
template <class W>
W* WindowShell(GameObject& root, Vector2 size, GameObject*& panel) {
    // The component goes on the root while the opening animation runs on the panel, so the window
    // type must have a panelAnim field. The panel comes back through the reference parameter
    // because the builder still has to fill it.
    SceneKit::WindowCanvas(root, 50, false);
    panel = Panel("Panel", &root, size);
    auto* w = root.AddComponent<W>();
    w->panelAnim = SceneKit::Animate(panel, engine::AnimatorController::Window());
    return w;
}

// ---- the coin store -------------------------------------------------------------------------

void BuildStoreMenu(engine::Scene&) {
    GameObject* root = MenuRoot("StoreMenu");
    GameObject* panel = Panel("Panel", root, {1100, 680});
    auto* store = root->AddComponent<CoinStore>();
    auto menuController = engine::AnimatorController::Window(0.2f);
    // The extra trigger lets the store play its opening again through "open".
    menuController->Transition("", "Open").OnTrigger("open");
    store->menuAnim = SceneKit::Animate(panel, menuController);
    // The click handlers below capture this checked reference rather than the raw pointer, so a
    // click after the store is gone does nothing.
    engine::Ref<CoinStore> s(store);

    // The balances.
    store->txtCoinAmount = Label("SilverAmount", panel, "", {-380, 300});
    // In the store's field names Key stands for gold coins and PrimaryKey for keys, as the object
    // names here show. The same naming returns in the purchase-done window and the prize window,
    // so check which balance a field takes before wiring it.
    store->txtKeyAmount = Label("GoldAmount", panel, "", {-180, 300});
    store->txtPrimaryKeyAmount = Label("KeyAmount", panel, "", {20, 300});

    // Tabs and their panels.
    struct Tab {
        // One row per tab, with pointers to the store's members. The loop can then fill the
        // button, animator and panel fields of different tabs with the same code.
        const char* name;
        const char* title;
        void (CoinStore::*click)();
        engine::Ref<engine::Button> CoinStore::*button;
        engine::Ref<engine::Animator> CoinStore::*anim;
        engine::Ref<GameObject> CoinStore::*panel;
    };
    const Tab tabs[] = {
        {"SilverCoinStore", "سکه نقره", &CoinStore::btnSilverCoinStore_Clicked,
         &CoinStore::btnSilverCoinStore, &CoinStore::silverCoinStoreAnim,
         &CoinStore::silverCoinStorePanel},
        {"CoinStore", "سکه طلا", &CoinStore::btnCoinStore_Clicked, &CoinStore::btnCoinStore,
         &CoinStore::coinStoreAnim, &CoinStore::CoinStorePanel},
        {"KeyStore", "کلید", &CoinStore::btnKeyStore_Clicked, &CoinStore::btnKeyStore,
         &CoinStore::keyStoreAnim, &CoinStore::KeyStorePanel},
        {"FreePrize", "جایزه رایگان", &CoinStore::btnFreePrize_Clicked, &CoinStore::btnFreePrize,
         &CoinStore::freePrizeAnim, &CoinStore::freePrizePanel},
    };
    // Four tabs 240 wide with a step of 260 stand at -390, -130, 130 and 390, which leaves gaps of
    // 20 and centres the row on the panel.
    float x = -390;
    for (const Tab& t : tabs) {
        // Copied into the lambda because the tab table is local and gone by the time a click
        // arrives.
        auto click = t.click;
        engine::Button* b = Button(std::string("btn") + t.name, panel,
                                   [s, click] {
                                       if (s) (s.get()->*click)();
                                   },
                                   {x, 220}, {240, 64});
        Persian("Title", b->gameObject(), t.title, {230, 60});
        store->*t.button = b;
        store->*t.anim = SceneKit::Animate(b->gameObject(), TabController());
        GameObject* tabPanel = Ui(std::string(t.name) + "Panel", panel, {1040, 420}, {0, -40});
        // The tab panels lie on the same place and all start hidden; the store component chooses
        // which one to show.
        tabPanel->SetActive(false);
        store->*t.panel = tabPanel;
        x += 260;
    }

    // The packs, each on its tab's panel.
    std::map<std::string, int> placed;
    // The tab loop has to come first, since each pack is placed on a panel it created.
    for (const StorePack& p : StorePacks::All()) {
        // Packs whose tab is neither "CoinStore" nor "KeyStore" go to the silver panel, including
        // those with a tab name not known here.
        GameObject* tabPanel = p.tab == "CoinStore"  ? store->CoinStorePanel.get()
                               : p.tab == "KeyStore" ? store->KeyStorePanel.get()
                                                     : store->silverCoinStorePanel.get();
        // A separate counter for each tab, starting at 0 on first use, gives the pack its column:
        // -390, -130, 130, 390. A fifth pack would be centred at 650, beyond the edge at 520 of
        // the 1040-wide panel, so a tab has room for four.
        const int n = placed[p.tab]++;
        GameObject* packObject =
            Ui(p.id, tabPanel, {240, 360}, {-390.0f + 260.0f * static_cast<float>(n), 0});
        packObject->AddComponent<engine::Image>()->color = engine::Color{0.16f, 0.2f, 0.3f, 1};
        auto* item = packObject->AddComponent<StoreItem>();
        item->id = p.id;
        item->Take(p);
        item->txtPrize = Label("Prize", packObject, "", {0, 120});
        // Each part of a discount has its own parent object with its label inside, so prize, star
        // and price can be shown or hidden separately with their text.
        item->offerPrize = Ui("OfferPrize", packObject);
        item->txtPrizeAfterOff = Label("PrizeAfterOff", item->offerPrize.get(), "", {0, 80});
        item->offerStar = Ui("OfferStar", packObject);
        item->txtFreePrizeAmount = Label("FreeAmount", item->offerStar.get(), "", {80, 150});
        item->offerPrice = Ui("OfferPrice", packObject);
        item->txtPriceAfterOff = Label("PriceAfterOff", item->offerPrice.get(), "", {0, -100});
        engine::Ref<StoreItem> it(item);
        // The click needs both the store and the pack, so it checks both references before buying.
        engine::Button* buy = Button("BuyButton", packObject,
                                     [s, it] {
                                         if (s && it) s->BuyBtn_Clicked(it.get());
                                     },
                                     {0, -140});
        item->txtPrice = Label("Price", buy->gameObject());
        // Comes last because it needs the pack data from Take and the labels assigned above,
        // including the price label, which exists only after the buy button.
        item->SetPackage();
        store->StoreItems.push_back(item);
    }

    // The free tab.
    GameObject* free = store->freePrizePanel.get();
    // Here the button field holds the whole object and not the Button component, so the store can
    // hide it and leave the text for a prize already taken in its place.
    struct Free {
        const char* name;
        const char* text;
        void (CoinStore::*click)();
        engine::Ref<GameObject> CoinStore::*button;
        engine::Ref<GameObject> CoinStore::*gotten;
    };
    const Free frees[] = {
        {"JoinTelegram", "عضویت در کانال تلگرام", &CoinStore::RegisterTelegram,
         &CoinStore::joinTelegramBtn, &CoinStore::joinTelegramPrizeGotten},
        {"JoinInsta", "دنبال کردن صفحه اینستاگرام", &CoinStore::RegisterInsta,
         &CoinStore::joinInstaBtn, &CoinStore::joinInstaPrizeGotten},
        {"DownloadKorvand", "نصب بازی کرواند", &CoinStore::InstallKorvand,
         &CoinStore::downloadKorvandBtn, &CoinStore::downloadKorvandPrizeGotton},
    };
    // The three offers stand at 120, 0 and -120, each with its text on the left and its button on
    // the right.
    float y = 120;
    for (const Free& f : frees) {
        Persian(std::string(f.name) + "Text", free, f.text, {500, 60}, {-200, y});
        auto click = f.click;
        engine::Button* b = Button(std::string(f.name) + "Btn", free,
                                   [s, click] {
                                       if (s) (s.get()->*click)();
                                   },
                                   {300, y});
        // The prize of two gold coins is fixed caption text, not read from data, so a change of
        // the amount has to be made here too.
        Persian("Prize", b->gameObject(), "۲ سکه طلا", {200, 60});
        store->*f.button = b->gameObject();
        GameObject* gotten = Ui(std::string(f.name) + "PrizeGotten", free, {200, 60}, {300, y});
        Persian("Text", gotten, "دریافت شد", {200, 60});
        // This text lies exactly where the button is, and neither is hidden here; which of them
        // shows is up to the store.
        store->*f.gotten = gotten;
        y -= 120;
    }

    // The discount countdown.
    GameObject* offer = Ui("OfferTimePanel", panel, {700, 50}, {0, -300});
    store->OfferTimePanel = offer;
    store->txtOfferTime = Persian("OfferTime", offer, "", {700, 50});
    // The countdown stays hidden until the store has a discount to count down.
    offer->SetActive(false);

    // The purchase-done window.
    GameObject* ok = Panel("PurchaseOKWindow", root, {600, 400});
    // The window hangs from the root next to the main panel, not inside it, so it is drawn above
    // the panel and does not scale with the panel's animation.
    Persian("Title", ok, "خرید با موفقیت انجام شد", {560, 60}, {0, 140});
    store->txtCurrentCoinNumber = Label("Silver", ok, "", {-180, 40});
    store->txtCurrentKeyNumber = Label("Gold", ok, "", {0, 40});
    store->txtCurrentPrimaryKeyNumber = Label("Keys", ok, "", {180, 40});
    // The inner call runs first and returns a finished button, which then serves as the parent of
    // its caption. The same pattern is used for the other buttons of this scene that need no
    // stored reference.
    Persian("Text",
            Button("btnOK", ok,
                   [s] {
                       if (s) s->btnOK_PurchaseComplete();
                   },
                   {0, -130})
                ->gameObject(),
            "باشه", {200, 60});
    ok->SetActive(false);
    store->purchaseOkMenu = ok;

    // Left visible, unlike the two windows around it, so the waiting text is there as soon as the
    // scene appears.
    GameObject* wait = Ui("Wait", panel, {400, 80});
    Persian("Text", wait, "در حال دریافت اطلاعات فروشگاه...", {400, 80});
    store->wait = wait;

    GameObject* cannot = Panel("CanNotConnectWindow", root, {600, 300});
    Persian("Text", cannot, "اتصال به سرور برقرار نشد. لطفا دوباره تلاش کنید.", {560, 120},
            {0, 50});
    // The retry click has to hide this window itself, so it needs its own checked reference next
    // to the store's.
    engine::Ref<GameObject> cannotRef(cannot);
    Persian("Text",
            Button("btnRetry", cannot,
                   [s, cannotRef] {
                       // Hidden before the new attempt starts. If Init fails at once and shows the
                       // window again, the order ensures that this line does not hide it
                       // afterwards.
                       if (cannotRef) cannotRef->SetActive(false);
                       if (s) s->Init();
                   },
                   {-120, -90})
                ->gameObject(),
            "تلاش دوباره", {200, 60});
    Persian("Text",
            Button("btnClose", cannot,
                   [s] {
                       if (s) s->CloseWindow();
                   },
                   {120, -90})
                ->gameObject(),
            "بستن", {200, 60});
    // Turned off at the end of its wiring; the store keeps the reference and shows it when needed.
    cannot->SetActive(false);
    store->canNotConnectWindow = cannot;

    Persian("Text",
            Button("btnBack", panel,
                   [s] {
                       if (s) s->CloseMenu();
                   },
                   {470, 300}, {90, 70})
                ->gameObject(),
            "×", {80, 60});
}

// ---- the daily race menu ----------------------------------------------------------------------

void BuildDailyBonusMenu(engine::Scene&) {
    GameObject* root = MenuRoot("DailyBonusMenu");
    GameObject* panel = Panel("Panel", root, {1180, 680});
    auto* menu = root->AddComponent<DailyBonusMenu>();
    auto panelController = engine::AnimatorController::Window(0.25f);
    // The menu leaves through its own trigger, "closeMenu", which plays the window's Close state.
    panelController->Transition("", "Close").OnTrigger("closeMenu");
    menu->panelAnim = SceneKit::Animate(panel, panelController);
    engine::Ref<DailyBonusMenu> m(menu);

    // The day strip.
    for (int slot = 0; slot < 5; ++slot) {
        // Five day cards, 180 wide with a step of 180, stand edge to edge at -440, -260, -80, 100
        // and 280. The list they are added to keeps this order, so its index 0 is the object
        // "Day1".
        GameObject* s = Ui("Day" + std::to_string(slot + 1), panel, {180, 240},
                           {-440.0f + 180.0f * static_cast<float>(slot), 170});
        s->AddComponent<engine::Image>()->color = engine::Color{0.16f, 0.2f, 0.3f, 1};
        auto* item = s->AddComponent<DailyBonusItem>();
        item->txtHeader = Persian("Header", s, "", {170, 40}, {0, 95});
        GameObject* picture = Ui("Picture", s, {120, 120}, {0, 10});
        // The rectangle and the image belong to the same object. The menu keeps both because the
        // pictures come with sizes of their own.
        item->itemImageSize = engine::RectTransform::Of(picture);
        item->itemImage = picture->AddComponent<engine::Image>();
        // The coin and key prizes share one place on the card, so showing one means hiding the
        // other.
        item->coinPrizeObject = Ui("CoinPrize", s, {170, 40}, {0, -90});
        item->txtCoinPrize = Label("Amount", item->coinPrizeObject.get());
        item->keyPrizeObject = Ui("KeyPrize", s, {170, 40}, {0, -90});
        item->txtKeyPrize = Label("Amount", item->keyPrizeObject.get());
        menu->dailyBonusItems.push_back(item);
    }
    for (const EconomyData::DayPicture& d : EconomyData::LoadDayPictures()) {
        DailyBonusMenu::DailyBonusItemProperty p;
        p.iconSize = {d.width, d.height};
        // The loader returns a list of sprites, of which the first is used as the day's icon.
        auto sprites = engine::Sprite::LoadAll("DailyBonus/" + d.picture);
        // A picture that yields no sprite leaves the icon unset, but its entry is still added.
        // Skipping it would shift the entries after it, and they would no longer match the order
        // of the data.
        if (!sprites.empty()) p.icon = sprites.front();
        menu->itemsProperty.push_back(p);
    }

    // Today's race.
    GameObject* right = Ui("Today", panel, {1100, 300}, {0, -170});
    menu->txtMissionDetail = Persian("MissionDetail", right, "", {700, 60}, {-150, 110});
    menu->carLogo = Ui("CarLogo", right, {80, 80}, {420, 40})->AddComponent<engine::Image>();
    menu->carName = Label("CarName", right, "", {420, -20});
    menu->txtCarPower = Label("CarPower", right, "", {420, -70});
    GameObject* direction = Ui("GameModeDirection", right, {300, 60}, {-400, 20});
    menu->gameModeDirectionObject = direction;
    // Alternatives in this block share a position: one-way and two-way here, and likewise the four
    // map icons, day and night, and the silver and gold prize. None is hidden here, so the menu
    // has to pick one from each group.
    menu->imgOneWayDirection = Ui("OneWay", direction, {60, 60}, {-110, 0});
    menu->imgTwoWayDirection = Ui("TwoWay", direction, {60, 60}, {-110, 0});
    menu->txtGameModeDirection = Persian("Text", direction, "", {200, 60}, {40, 0});
    GameObject* mapLight = Ui("MapLight", right, {500, 60}, {-50, 20});
    menu->map_light_parent = mapLight;
    menu->map1Icon = Ui("Map1", mapLight, {60, 60}, {-200, 0});
    menu->map2Icon = Ui("Map2", mapLight, {60, 60}, {-200, 0});
    menu->map3Icon = Ui("Map3", mapLight, {60, 60}, {-200, 0});
    menu->map4Icon = Ui("Map4", mapLight, {60, 60}, {-200, 0});
    menu->txtMapName = Persian("MapName", mapLight, "", {160, 60}, {-90, 0});
    menu->dayIcon = Ui("Day", mapLight, {60, 60}, {60, 0});
    menu->nightIcon = Ui("Night", mapLight, {60, 60}, {60, 0});
    menu->txtLightName = Persian("LightName", mapLight, "", {120, 60}, {160, 0});
    menu->silverCoinPrizeObject = Ui("SilverPrize", right, {200, 60}, {-150, -60});
    menu->txtDailyBonusPrize_silver = Label("Amount", menu->silverCoinPrizeObject.get());
    menu->goldCoinPrizeObject = Ui("GoldPrize", right, {200, 60}, {-150, -60});
    menu->txtDailyBonusPrize_gold = Label("Amount", menu->goldCoinPrizeObject.get());
    // The countdown stands on the same spot as the start button, made next, so they take turns:
    // either the race can be started or the remaining time is shown.
    menu->txtLeftTimer = Label("LeftTimer", right, "", {150, -120});

    engine::Button* start = Button("btnStartRace", right,
                                   [m] {
                                       if (m) m->btnStart_Click();
                                   },
                                   {150, -120});
    Persian("Text", start->gameObject(), "شروع مسابقه", {200, 60});
    menu->btnStartRace = start->gameObject();
    // The glow is larger than the 220 by 70 button at the same centre, so it reaches 20 past each
    // side and 10 above and below.
    menu->dailyBonusGlow = Ui("Glow", right, {260, 90}, {150, -120});
    // Looks like a greyed-out button but has only an image and no Button component, so pressing it
    // starts nothing.
    GameObject* cannot = Ui("btnCannotStart", right, {220, 70}, {150, -60});
    cannot->AddComponent<engine::Image>()->color = engine::Color{0.4f, 0.4f, 0.4f, 1};
    menu->btnCannotStart = cannot;

    Persian("Text",
            Button("btnBack", panel,
                   [m] {
                       if (m) m->btnBack_Click();
                   },
                   {520, 300}, {90, 70})
                ->gameObject(),
            "×", {80, 60});
}

// ---- window templates -------------------------------------------------------------------------

void BuildNoCoinsWindow(GameObject& root) {
    GameObject* panel = nullptr;
    auto* w = WindowShell<NoCoins>(root, {640, 400}, panel);
    // The Latin X in these texts marks the place of the currency's name, since one window serves
    // for more than one kind. The description holds it twice, so both places have to be filled.
    w->txtHeader = Persian("Header", panel, "X کافی نداری", {560, 60}, {0, 140});
    w->description =
        Persian("Description", panel, "برای این خرید X بیشتری لازم داری. از فروشگاه X بخر.",
                {560, 120}, {0, 30});
    // The button's caption is stored too, because it names the currency as well.
    engine::Button* buy = WindowButton<NoCoins>(
        "btnBuy", panel, w, [](NoCoins& n) { n.BuyCoin_Clicked(); }, {-130, -130});
    w->txtBtnText = Persian("Text", buy->gameObject(), "خرید X", {200, 60});
    CaptionedButton<NoCoins>(
        "btnClose", panel, w, [](NoCoins& n) { n.CloseMenu(); }, {130, -130}, "بستن");
}

void BuildPrizeWindow(GameObject& root) {
    GameObject* panel = nullptr;
    auto* w = WindowShell<PrizeWindow>(root, {640, 420}, panel);
    w->txtDescription = Persian("Description", panel, "", {560, 80}, {0, 130});
    // As in the store, the field called keyPrize shows the gold coins and primaryKeyPrize the
    // keys. The labels stand side by side, so a prize can combine all three.
    w->coinPrize = Label("SilverPrize", panel, "", {-180, 20});
    w->keyPrize = Label("GoldPrize", panel, "", {0, 20});
    w->primaryKeyPrize = Label("KeyPrize", panel, "", {180, 20});
    // The button reads "receive", but its handler only calls CloseWindow; there is no separate
    // step for taking the prize.
    CaptionedButton<PrizeWindow>(
        "btnOK", panel, w, [](PrizeWindow& p) { p.CloseWindow(); }, {0, -140}, "دریافت");
}

void BuildGiftWindow(GameObject& root) {
    GameObject* panel = nullptr;
    auto* w = WindowShell<GiftWindow>(root, {600, 380}, panel);
    // X is the place of the amount; the wording can change as long as it stays in the text.
    w->txtDesc = Persian("Description", panel, "تبریک! X جایزه گرفتی", {540, 80}, {0, 100});
    // The three icons lie on top of each other, and the window's prize type decides which of them
    // belongs to the gift.
    w->silverCoinIcon = Ui("SilverIcon", panel, {90, 90}, {0, -10});
    w->goldCoinIcon = Ui("GoldIcon", panel, {90, 90}, {0, -10});
    w->keyIcon = Ui("KeyIcon", panel, {90, 90}, {0, -10});
    CaptionedButton<GiftWindow>(
        "btnOK", panel, w, [](GiftWindow& g) { g.btnOK_Click(); }, {0, -130}, "باشه");
}

void BuildLevelUpWindow(GameObject& root) {
    GameObject* panel = nullptr;
    auto* w = WindowShell<LevelUp>(root, {640, 440}, panel);
    // The window keeps its whole root here, not just the panel, so closing can act on everything
    // it consists of.
    w->mainWindow = &root;
    // The level count: the bar fills, then the message shows the prize.
    auto levelBar = engine::AnimatorController::Create("LevelUpBar");
    // The bar's state lasts 1.2 seconds and raises its event at the very end. Events go by name,
    // so the string must match the one the window's component handles.
    levelBar->State("Fill", 1.2f).Event(1.2f, "LevelBarCompleted");
    Ui("LevelBar", panel, {400, 40}, {0, 60});
    // Both animators run on the window's root, where the window takes their events.
    w->levelUPAnimator = SceneKit::Animate(&root, levelBar);
    auto message = engine::AnimatorController::Create("LevelUpMessage");
    // The message plays for 2 seconds and then raises two events at the same moment. It moves on
    // to Prize only while the integer animationSequence equals 1, so the prize waits until that
    // value has been set.
    message->State("Show", 2.0f)
        .Event(2.0f, "AnimationCompleted")
        .Event(2.0f, "DisableSkipAnimButton")
        .State("Prize", 0.3f)
        .Transition("Show", "Prize")
        .WhenInt("animationSequence", engine::AnimatorCondition::Mode::Equals, 1);
    w->messageAnimator = SceneKit::Animate(&root, message);
    w->levelText = Label("Level", panel, "", {0, 140});
    // The place of the level is a lower-case x here, unlike the capital X in the coin and gift
    // windows. Code that fills it in has to look for the right one.
    w->labelText = Persian("Label", panel, "به سطح x رسیدی!", {560, 60}, {0, -10});
    w->prizeValue = Label("Prize", panel, "", {0, -70});
    // The skip component works on the same two animators as the window, so it can only be set up
    // after both have been created.
    auto* skip = root.AddComponent<LevelUp_SkipAnim>();
    skip->messageAnimator = w->messageAnimator;
    skip->levelUPAnimator = w->levelUPAnimator;
    // Bound to the skip component and not to the window. Both still keep the button's object, so
    // either of them can hide it once there is nothing left to skip.
    engine::Button* skipButton = WindowButton<LevelUp_SkipAnim>(
        "btnSkipAnim", panel, skip, [](LevelUp_SkipAnim& k) { k.btnSkipAnim_Click(); }, {250, 170});
    skip->skipAnim = skipButton->gameObject();
    w->skipAnim = skipButton->gameObject();
    CaptionedButton<LevelUp>("btnGetPrize", panel, w, [](LevelUp& l) { l.GetPrize(); }, {0, -160},
                             "دریافت جایزه", {220, 60});
}

void BuildItemUnlockedWindow(GameObject& root) {
    GameObject* panel = nullptr;
    auto* w = WindowShell<ItemUnlockedWindow>(root, {640, 380}, panel);
    // The car group and the item group take the same area, and the window shows the one that fits
    // what was unlocked. Only the car group has a fixed title; the item's text is filled in whole.
    GameObject* car = Ui("CarUnlocked", panel, {600, 200}, {0, 40});
    Persian("Title", car, "ماشین جدید آزاد شد", {560, 60}, {0, 60});
    w->txtCarName = Persian("CarName", car, "", {560, 60}, {0, -20});
    w->carUnlocked = car;
    GameObject* item = Ui("ItemUnlocked", panel, {600, 200}, {0, 40});
    w->txtItemDescription = Persian("Description", item, "", {560, 100});
    w->itemUnlocked = item;
    CaptionedButton<ItemUnlockedWindow>(
        "btnOK", panel, w, [](ItemUnlockedWindow& i) { i.CloseWindow(); }, {0, -130}, "باشه");
}

void BuildAppReviewWindow(GameObject& root) {
    GameObject* panel = nullptr;
    auto* w = WindowShell<AppReviewWindow>(root, {640, 400}, panel);
    Persian("Text", panel, "از بازی لذت می بری؟ به ما امتیاز بده!", {560, 100}, {0, 100});
    // The three answers have separate handlers, so postponing and refusing stay distinct choices.
    CaptionedButton<AppReviewWindow>(
        "btnOk", panel, w, [](AppReviewWindow& a) { a.Ok(); }, {-200, -120}, "امتیاز می دهم");
    CaptionedButton<AppReviewWindow>(
        "btnLater", panel, w, [](AppReviewWindow& a) { a.Later(); }, {0, -120}, "بعدا");
    CaptionedButton<AppReviewWindow>(
        "btnNever", panel, w, [](AppReviewWindow& a) { a.Never(); }, {200, -120}, "هرگز");
}

void BuildReagentPanel(GameObject& root) {
    GameObject* panel = nullptr;
    auto* w = WindowShell<ReagentPanel>(root, {700, 460}, panel);
    Persian("Title", panel, "کد معرف", {560, 60}, {0, 170});
    GameObject* field = Ui("InputUserId", panel, {400, 70}, {0, 60});
    field->AddComponent<engine::Image>()->color = engine::Color::white();
    auto* input = field->AddComponent<engine::InputField>();
    // The input field writes into this label. Its colour is changed afterwards because the field
    // is not a button, so the label was created in the light colour meant for dark panels.
    input->textComponent = Label("Text", field);
    input->textComponent->color = kButtonLabelColor;  // dark on the white field
    input->characterLimit = 12;
    w->inputUserId = input;
    engine::Button* check = WindowButton<ReagentPanel>(
        "btnCheckReagent", panel, w, [](ReagentPanel& r) { r.btnCheckReagent_Click(); }, {0, -60});
    Persian("Text", check->gameObject(), "بررسی کد", {200, 60});
    // The Button component itself is kept, so the window can still reach the check button after
    // building, for instance while a request runs.
    w->btnCheckReagent = check;
    CaptionedButton<ReagentPanel>(
        "btnClose", panel, w, [](ReagentPanel& r) { r.CloseWindow(); }, {0, -170}, "بستن");
    // The answer to a check is a second panel on the root with its own animator, so it opens over
    // the entry panel without disturbing it.
    GameObject* understand = Panel("UnderstandPanel", &root, {600, 340});
    w->understandPanelAnim = SceneKit::Animate(understand, engine::AnimatorController::Window());
    // The texts set here are those for a rejected code. Title and description are both kept in
    // fields, so another result can replace them.
    w->txtUnderstandTitle = Persian("Title", understand, "کد نامعتبر", {540, 60}, {0, 110});
    w->txtUnderstandDescription = Persian(
        "Description", understand, "این کد ثبت نشده یا قابل استفاده نیست.", {540, 120}, {0, 20});
    CaptionedButton<ReagentPanel>(
        "btnUnderstand", understand, w, [](ReagentPanel& r) { r.btnUnderstand_Click(); }, {0, -120},
        "متوجه شدم");
    // Hidden once its animator, texts and button are in place; it appears only after a code has
    // been checked.
    understand->SetActive(false);
    w->understandPanel = understand;
    // The waiting text hangs from the root as well, so it does not depend on either panel being
    // open.
    GameObject* wait = Ui("Wait", &root, {400, 100});
    Persian("Text", wait, "در حال بررسی...", {400, 100});
    wait->SetActive(false);
    w->waitPanel = wait;
}

// Prefers the template already set on the resource manager and falls back to the registered one of
// that name. The result can still be null, so the caller checks it.
engine::GameObject* Template(engine::Ref<GameObject> set, const char* prefab) {
    return set ? set.get() : engine::Prefabs::Get(prefab);
}

}  // namespace

// Creates the economy's managers as children of the given object and loads their data. The cost
// and resource managers are expected to be there already; where one is missing, its step is
// skipped.
void EconomyScenes::AddServices(engine::GameObject* manager) {
    using engine::GameObject;
    // Passing true includes inactive children, so the prices are loaded even if that object is
    // switched off at this point.
    if (auto* costs = manager->GetComponentInChildren<CostManager>(true))
        EconomyData::LoadPrices(*costs);

    auto* locks = GameObject::Create("LockManager", manager)->AddComponent<LockManager>();
    EconomyData::LoadUnlocks(*locks);

    GameObject* daily = GameObject::Create("DailyBonusManager", manager);
    auto* dailyManager = daily->AddComponent<DailyBonusManager>();
    // Both components sit on the same object, and the link between them is set here because the
    // daily hooks in ConnectLayers reach the time manager through the daily manager.
    dailyManager->timeManager = daily->AddComponent<DailyBonusTimeManager>();
    dailyManager->dailyBonusMissions = EconomyData::LoadDailyStages();

    auto* billing = GameObject::Create("InAppStore", manager)->AddComponent<InAppStore>();
    // The products use the ids of the same pack list that the store screen shows, so what can be
    // tapped there and what billing knows agree. A new pack in that list reaches both.
    for (const StorePack& p : StorePacks::All()) billing->products.push_back({p.id, "inapp"});

    // The global window templates this part of the game makes.
    if (auto* rm = manager->GetComponentInChildren<ResourceManager>(true)) {
        // Only empty fields are filled, so a template that was set before is kept.
        if (!rm->prizeWindow) rm->prizeWindow = engine::Prefabs::Get("PrizeWindow");
        if (!rm->appReviewWindow) rm->appReviewWindow = engine::Prefabs::Get("AppReviewWindow");
    }
}

// Fills the hooks of the race and start-up code. The handlers fetch the managers from the game
// state when they are called, so they can be installed before the managers exist and do not hold
// on to old ones.
void EconomyScenes::ConnectLayers() {
    LockManager::ConnectBinder();
    PurchaseManager::ConnectCarHook();
    // The start-up prize task queues the prize window, which pays the pending prizes.
    InternetTaskExecuter::port().showPrizeWindow = [] {
        // Without a window manager there is nothing to queue the window in, so the request is
        // dropped.
        WindowManager* windows = GameManager::state().windowManager.get();
        if (windows == nullptr) return;
        ResourceManager* rm = GameManager::state().resourceManager.get();
        // A missing resource manager is turned into an empty reference, which makes Template fall
        // back to the registered window.
        engine::GameObject* templ =
            Template(rm != nullptr ? rm->prizeWindow : engine::Ref<GameObject>(), "PrizeWindow");
        if (templ != nullptr) windows->ShowWindow(templ);
    };

    // The race: the daily race's lent car and taken gift, its prize on the finish board, the
    // unlocks, level-up and doubled-coins windows after the race, and the paid continue.
    SceneLoader::port().dailyBonusCar = []() -> Car* {
        // The hook returns a pointer into the active mission, so the car still belongs to the
        // daily manager and must not be deleted. Null means there is no daily race car to lend.
        DailyBonusManager* daily = GameManager::state().dailyBonusManager.get();
        DailyBonusMission* mission =
            daily != nullptr ? daily->GetActiveDailyBonusMission() : nullptr;
        return mission != nullptr ? &mission->car : nullptr;
    };
    SceneLoader::port().applyDailyBonusGift = [] {
        DailyBonusManager* daily = GameManager::state().dailyBonusManager.get();
        // The time manager is checked separately, since the daily manager can exist before its
        // link is set.
        if (daily != nullptr && daily->timeManager) daily->timeManager->ApplyGift();
    };
    FinishGameBoard::port().dailyBonusPrize = []() -> std::optional<FinishGameBoard::DailyPrize> {
        DailyBonusManager* daily = GameManager::state().dailyBonusManager.get();
        // An empty optional tells the board that there is no daily prize at all, which differs
        // from a prize of 0.
        if (daily == nullptr) return std::nullopt;
        const DailyBonusPrize p = daily->GetDailyBonusPrize(0);
        // Translates the economy's prize into the board's own small type: the flag is true for a
        // key prize and false for other kinds, followed by the amount.
        return FinishGameBoard::DailyPrize{p.prizeType == DailyBonusPrize::PrizeType::Key, p.prize};
    };
    FinishGameBoard::port().showUnlockedItems = [] {
        if (LockManager* locks = GameManager::state().lockManager.get()) locks->ShowUnlockedItems();
    };
    // Returns the new window, so the finish board has an object it can follow or wait for.
    FinishGameBoard::port().openLevelUpWindow = [] {
        return engine::Prefabs::Instantiate("LevelUpWindow");
    };
    FinishGameBoard::port().giftWindow = [](int prize) {
        engine::GameObject* w = engine::Prefabs::Instantiate("GiftWindow");
        // The window might not have been created or might lack the component; in both cases the
        // gift step is skipped.
        if (auto* gift = w != nullptr ? w->GetComponent<GiftWindow>() : nullptr) {
            // The type is set before SetGiftMenu, so it is already in place when the menu is
            // filled with the amount.
            gift->prizeType = GiftWindow::PrizeType::SilverCoin;  // the doubled race coins
            gift->SetGiftMenu(prize);
        }
    };
    // This hook takes the purchase function directly, without a lambda, so its signature has to
    // match the hook's.
    ContinueGameWindow::port().applyContinueGameAfterCrash =
        &PurchaseManager::ApplyContinueGameAfterCrash;
    ContinueGameWindow::port().openNoCoinWindow = [] {
        engine::Prefabs::Instantiate("NoCoinsWindow");
    };
}

// The names are a contract with the string lookups above: the prize, review, level-up, gift and
// no-coins windows are fetched by exactly these words. A renamed entry here would no longer be
// found there.
void EconomyScenes::Register() {
    engine::SceneCatalog::Register("StoreMenu", BuildStoreMenu);
    engine::SceneCatalog::Register("DailyBonusMenu", BuildDailyBonusMenu);
    engine::Prefabs::Register("NoCoinsWindow", BuildNoCoinsWindow);
    engine::Prefabs::Register("PrizeWindow", BuildPrizeWindow);
    engine::Prefabs::Register("GiftWindow", BuildGiftWindow);
    engine::Prefabs::Register("LevelUpWindow", BuildLevelUpWindow);
    engine::Prefabs::Register("ItemUnlockedWindow", BuildItemUnlockedWindow);
    engine::Prefabs::Register("AppReviewWindow", BuildAppReviewWindow);
    engine::Prefabs::Register("ReagentPanel", BuildReagentPanel);
}
