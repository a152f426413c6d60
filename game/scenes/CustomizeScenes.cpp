/*
 * Builds the car customisation screens in code and registers each builder under its scene name. A
 * builder makes a root object, adds the screen's component, creates the plates, labels and
 * buttons, stores them in the component's fields, and turns the root on as its last step, once the
 * wiring is complete. The rim, spoiler and decal screens share one template that joins a paged
 * carousel, a colour strip and a buy area around a part manager. Sizes, part names and limits come
 * from one data set loaded on first use. ConnectLayers fills hooks of the car, interior and
 * mission code, so those layers can ask for painting, or for the open screen's purchase count,
 * without knowing the screens.
 */
#include "game/scenes/CustomizeScenes.h"

#include <string>
#include <vector>

#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "game/career/MissionCustomizeCar.h"
#include "game/core/Car.h"
#include "game/economy/ButtonAction.h"
#include "game/garage/ChangePlate.h"
#include "game/garage/ColorButton.h"
#include "game/garage/CustomizeArrowPosCurrection.h"
#include "game/garage/CustomizeColorMenu.h"
#include "game/garage/CustomizeData.h"
#include "game/garage/CustomizeDecalMenu.h"
#include "game/garage/CustomizeIntriorMenu.h"
#include "game/garage/CustomizeMenu.h"
#include "game/garage/CustomizeMenuHandler.h"
#include "game/garage/CustomizePlateMenu.h"
#include "game/garage/CustomizeRimMenu.h"
#include "game/garage/CustomizeSpoilerMenu.h"
#include "game/garage/CustomizeSuspentionMenu.h"
#include "game/garage/CustomizeTopMenu.h"
#include "game/garage/CustomizeWindowMenu.h"
#include "game/garage/IntriorColorLockManager.h"
#include "game/garage/PlateFontSetter.h"
#include "game/garage/Rim.h"
#include "game/garage/Spoiler.h"
#include "game/garage/SuspentionBlock.h"
#include "game/scenes/RaceMenuLook.h"
#include "game/scenes/SceneKit.h"
#include "game/social/ClubMenu.h"
#include "game/ui/WindowLayer.h"
#include "game/world/IntriorColorManager.h"
#include "game/world/CarAssembly.h"

using engine::GameObject;
using engine::Vector2;
using namespace racemenu;

namespace {

// Behind the carousels; the alpha of 0.8 lets a little of the scene show through.
const engine::Color kStripColor{0.05f, 0.06f, 0.1f, 0.8f};
const engine::Color kItemColor{0.2f, 0.24f, 0.36f, 1};
const engine::Color kAccent{0.95f, 0.66f, 0.16f, 1};

// A plate at a place from its parent's centre.
GameObject* Box(const std::string& name, GameObject* parent, Vector2 size, Vector2 position,
                engine::Color color, bool catchesClicks = false) {
    return racemenu::Box(name, parent, {0.5f, 0.5f}, size, position, color, catchesClicks);
}

// The numbers in Persian digits, for the carousel captions.
std::string PersianDigits(int n) {
    // The digits are strings rather than chars because each Persian digit takes two bytes in
    // UTF-8.
    static const char* const kDigits[] = {"۰", "۱", "۲", "۳", "۴", "۵", "۶", "۷", "۸", "۹"};
    std::string out;
    // Maps each decimal character to its table entry, so 12 gives "۱۲". The number must not be
    // negative, because a minus sign would index outside the table; NumberIn starts reading at a
    // digit, so it hands over no sign.
    for (char c : std::to_string(n)) out += kDigits[c - '0'];
    return out;
}

// Reads the first run of digits in a name and stops at the next other character: "Tire12" gives
// 12. A name without digits gives 0, which a caption then shows as ۰.
int NumberIn(const std::string& name) {
    std::size_t at = name.find_first_of("0123456789");
    return at == std::string::npos ? 0 : std::atoi(name.c_str() + at);
}

// The customisation data, loaded on the first call and kept until the program ends. The builders
// can therefore pass its lists on by reference without copying them.
const CustomizeData& Data() {
    static const CustomizeData data = CustomizeData::Load();
    return data;
}

// How many swatch widths one page of a colour strip takes, looked up by the exact key, capitals
// included ("Rim", but "window"). A type missing from the data gets the caller's fallback.
float SwatchFactor(const std::string& type, float fallback) {
    auto it = Data().swatchFactors.find(type);
    return it == Data().swatchFactors.end() ? fallback : it->second;
}

// A page of a carousel is highlighted while it stands in the middle.
std::shared_ptr<engine::AnimatorController> CarouselController() {
    // Shared by the part tiles and the colour swatches. Disabled rests at normal size and
    // DragSelected grows to 1.2 times in 0.12 seconds. The triggers carry the same names as the
    // states they lead to, so both must be renamed together.
    auto c = engine::AnimatorController::Create("CarouselItem");
    c->State("Disabled", 0.12f)
        .Scale(0, {1, 1, 1})
        .State("DragSelected", 0.12f)
        .Scale(0, {1, 1, 1})
        .Scale(0.12f, {1.2f, 1.2f, 1});
    c->Transition("", "Disabled")
        .OnTrigger("Disabled")
        .Transition("", "DragSelected")
        .OnTrigger("DragSelected");
    return c;
}

// The pop-in and pop-out of a pointer over the car. Init holds it at zero scale, so it has no
// visible size in that state; "show" grows it to full size in 0.2 seconds and "hide" plays the
// reverse. Depth scale stays 1 throughout.
std::shared_ptr<engine::AnimatorController> ArrowController() {
    auto c = engine::AnimatorController::Create("CustomizeArrow");
    c->State("Init")
        .Scale(0, {0, 0, 1})
        .State("Show", 0.2f)
        .Scale(0, {0, 0, 1})
        .Scale(0.2f, {1, 1, 1});
    c->State("Hide", 0.2f).Scale(0, {1, 1, 1}).Scale(0.2f, {0, 0, 1});
    c->Transition("", "Show").OnTrigger("show").Transition("", "Hide").OnTrigger("hide");
    return c;
}

// The pieces of a new strip that builders still have to wire: the masked view, the content that
// moves inside it, and the pager. These are plain pointers for use while a builder runs; listeners
// that live longer hold an engine::Ref instead.
struct Carousel {
    GameObject* view = nullptr;
    engine::RectTransform* content = nullptr;
    HorizontalScrollSnap* snap = nullptr;
};

// A paged strip: dragging moves it, and on release it glides to the nearest page.
Carousel MakeCarousel(const std::string& name, GameObject* parent, Vector2 viewSize,
                      Vector2 position, float pageWidth, int pages) {
    // Builds the strip from the outside in: a masked plate that catches the drag, a content row as
    // wide as all its pages together, then the pager that moves the row. The caller places the
    // items in the returned content.
    Carousel c;
    c.view = Box(name, parent, viewSize, position, kStripColor, true);
    c.view->AddComponent<engine::Mask>()->showMaskGraphic = true;
    auto* scroll = c.view->AddComponent<engine::ScrollRect>();
    scroll->vertical = false;
    // The scroll rectangle itself sets no end to the movement. Where the strip comes to rest is
    // left to the pager, which is told when the drag ends.
    scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
    GameObject* content =
        Ui("Items", c.view, {0.5f, 0.5f}, {pageWidth * static_cast<float>(pages), viewSize.y});
    c.content = engine::RectTransform::Of(content);
    scroll->content = c.content;
    c.snap = c.view->AddComponent<HorizontalScrollSnap>();
    c.snap->ScreensContainer = c.content;
    // The pager is given at least one page even when the list is empty, while the content is then
    // zero wide.
    c.snap->Screens = pages > 0 ? pages : 1;
    c.snap->StartingScreen = 1;
    // The listeners hold a checked reference, so a drag event that comes after the pager is gone
    // does nothing.
    engine::Ref<HorizontalScrollSnap> snap = c.snap;
    auto* trigger = c.view->AddComponent<engine::EventTrigger>();
    trigger->drag.AddListener([snap](engine::PointerEventData&) {
        if (snap) snap->OnDrag();
    });
    trigger->endDrag.AddListener([snap](engine::PointerEventData&) {
        if (snap) snap->DragEnd();
    });
    // The middle page's frame.
    GameObject* frame = Ui("Middle", c.view, {0.5f, 0.5f}, {pageWidth, viewSize.y});
    // The frame hangs from the view and not from the content, so it stays put while the items
    // slide beneath it. The bars lie just inside the mask: in a strip 120 high the top one is
    // centred at 57 and covers 55 to 59, below the edge at 60.
    Box("Top", frame, {pageWidth - 8, 4}, {0, viewSize.y / 2 - 3}, kAccent);
    Box("Bottom", frame, {pageWidth - 8, 4}, {0, -viewSize.y / 2 + 3}, kAccent);
    return c;
}

// The buy area of a part or of the ride height: silver only, gold only, both, or owned.
struct BuyArea {
    GameObject* panel;
    // The panels are alternatives for the same spot. The owned one stays null when the area is
    // made without a fit handler, as for the ride height, so check it before use.
    GameObject *onlySilver, *onlyGold, *silverGold, *owned;
    // The first pair belongs to the single-coin panels and the sg pair to the panel that offers
    // both coins. Each price thus has two labels, one for each panel it can appear on.
    engine::Text *silver, *gold, *sgSilver, *sgGold;
};

// Builds the alternative panels over each other, all hidden; the screen's manager receives them
// and decides which to show. The silver and gold handlers each serve two buttons, one on their own
// panel and one on the combined panel.
BuyArea MakeBuyArea(GameObject* parent, Vector2 position, std::function<void()> silver,
                    std::function<void()> gold, std::function<void()> fit) {
    // The braces set the pointers to null, which is what marks the owned panel as absent if it is
    // not built below.
    BuyArea a{};
    a.panel = Ui("BuyPanel", parent, {0.5f, 0.5f}, {720, 100}, position);
    a.onlySilver = MenuPanel("OnlySilver", a.panel, {360, 96});
    Coin(a.onlySilver, {-140, 0}, kSilverColor);
    a.silver = HudLabel("txtSilverUpCost", a.onlySilver, "", 26, {140, 50}, {-50, 0});
    // The handler is copied here and not moved, because the combined panel's silver button needs
    // it again further down. The gold handler is used twice in the same way.
    MenuButton("btnSilverBuy", a.onlySilver, "خرید", {120, 62}, {110, 0}, silver);
    a.onlyGold = MenuPanel("OnlyGold", a.panel, {360, 96});
    Coin(a.onlyGold, {-140, 0}, kGoldColor);
    a.gold = HudLabel("txtGoldUpCost", a.onlyGold, "", 26, {140, 50}, {-50, 0});
    MenuButton("btnGoldBuy", a.onlyGold, "خرید", {120, 62}, {110, 0}, gold);
    a.silverGold = MenuPanel("Silver_GoldPanel", a.panel, {720, 96});
    Coin(a.silverGold, {-320, 0}, kSilverColor);
    a.sgSilver = HudLabel("txtSG_silverUpCost", a.silverGold, "", 26, {140, 50}, {-230, 0});
    MenuButton("btnSilverBuy", a.silverGold, "خرید", {120, 62}, {-90, 0}, silver);
    Coin(a.silverGold, {40, 0}, kGoldColor);
    a.sgGold = HudLabel("txtSG_goldUpCost", a.silverGold, "", 26, {140, 50}, {130, 0});
    MenuButton("btnGoldBuy", a.silverGold, "خرید", {120, 62}, {270, 0}, gold);
    // An empty handler means there is nothing to fit, so neither the owned label nor its button is
    // made.
    if (fit) {
        a.owned = MenuPanel("Owned", a.panel, {360, 96});
        HudPersian("txtOwned", a.owned, "خریداری شده", 24, {170, 50}, {80, 0});
        MenuButton("btnEquip", a.owned, "نصب", {130, 62}, {-95, 0}, fit);
        a.owned->SetActive(false);
    }
    // The owned panel is hidden in its own branch above because it may be null; adding it to this
    // list would break areas without a fit handler.
    for (GameObject* p : {a.onlySilver, a.onlyGold, a.silverGold}) p->SetActive(false);
    return a;
}

void Title(GameObject* root, const std::string& text) {
    HudPersian("txtTitle", root, text, 34, {500, 60}, {0, 270});
}

// The colour strip of a screen: its carousel and the swatch template the screen copies once
// per colour at its start.
void MakeColorStrip(ColorSwatchMenu& menu, GameObject* root, Vector2 position, float factor,
                    bool locks) {
    // The page pitch follows from the swatch width: with a factor of 1.9 a page is 44 * 1.9 = 83.6
    // wide, and the strip shows nine of them, 752.4 in all. A larger factor therefore widens the
    // gaps, not the swatches.
    const float swatchWidth = 44;
    const float page = swatchWidth * factor;
    GameObject* area = Ui("ColorPanel", root, {0.5f, 0.5f}, {page * 9, 96}, position);
    // One page is enough at this point, since no colour swatch exists yet. The menu receives the
    // content, the pager and the factor, which it needs to lay out its copies.
    Carousel c = MakeCarousel("ColorScroll", area, {page * 9, 90}, {0, 0}, page, 1);
    menu.colorPanel = area;
    menu.colorsPanel = c.content;
    menu.colorPanelSnapScroll = c.snap;
    menu.swatchFactor = factor;
    GameObject* swatch = Box("ColorButton", c.content->gameObject(), {swatchWidth, 56}, {0, 0},
                             engine::Color::white(), true);
    // Whatever a swatch needs, the button, the animation, the colour component and the lock, is
    // added to the template, so that the copies come with it.
    swatch->AddComponent<engine::Button>();
    AnimateRealtime(swatch, CarouselController());
    auto* button = swatch->AddComponent<ColorButton>();
    button->image = swatch->GetComponent<engine::Image>();
    if (locks) {
        // The padlock is drawn from two plates, a body and a smaller one above it. The lock
        // component keeps the body; the shackle is its child, so hiding the body hides both.
        GameObject* lock = Box("Lock", swatch, {24, 24}, {0, 0}, {0.05f, 0.05f, 0.07f, 0.9f});
        Box("Shackle", lock, {14, 8}, {0, 14}, {0.05f, 0.05f, 0.07f, 0.9f});
        swatch->AddComponent<IntriorColorLockManager>()->lockIcon = lock;
    }
    // The template itself lies in the strip's content, so it is turned off to keep it from showing
    // as a swatch of its own.
    swatch->SetActive(false);
    menu.colorButtonPrefab = swatch;
}

// ---- the back bar ----------------------------------------------------------------------

void BuildCustomizeTopMenu(engine::Scene&) {
    GameObject* root = MenuRoot("CustomizeTopMenu", 3);
    auto* top = root->AddComponent<CustomizeTopMenu>();
    GameObject* bar = Ui("Bar", root, {0, 0}, {260, 100}, {10, 10});
    top->menuAnim = AnimateRealtime(bar, engine::AnimatorController::Window(0.2f));
    // The click holds a checked reference to the menu, so a press that arrives after the menu is
    // gone does nothing.
    engine::Ref<CustomizeTopMenu> ref = top;
    MenuButton("btnBack", bar, "بازگشت", {220, 76}, {0, 0}, [ref] {
        if (CustomizeTopMenu* t = ref.get()) t->btnBack_Click("");
    });
    root->SetActive(true);
}

// ---- the category menu ------------------------------------------------------------------

void BuildCustomizeMenu(engine::Scene&) {
    GameObject* root = MenuRoot("CustomizeMenu", 2);
    auto* menu = root->AddComponent<CustomizeMenu>();
    root->AddComponent<CustomizeMenuHandler>();
    // The title, the pointers and the category bar all hang under this one object. They can be
    // hidden together while the root and its two components stay active.
    menu->menuParent = Ui("Panels", root, {0.5f, 0.5f}, {1280, 720});
    GameObject* panels = menu->menuParent.get();
    Title(panels, "سفارشی سازی");
    GameObject* arrows = Ui("Arrows", panels, {0.5f, 0.5f}, {1280, 720});
    GameObject* bar = Ui("Categories", panels, {0.5f, 0}, {1000, 90}, {130, 14});
    using Arrow = CustomizeArrowPosCurrection::ArrowType;
    using Handler = void (CustomizeMenu::*)(CustomizeArrowPosCurrection&);
    // One row describes a category completely, and the loop below makes both its pointer and its
    // button from it. The handler is a member pointer taking the pointer component, so it can tell
    // which category was pressed.
    struct Category {
        const char* name;
        const char* caption;
        Arrow arrow;
        Handler click;
    };
    const Category list[] = {
        {"btnRim", "رینگ", Arrow::Rim, &CustomizeMenu::btnCustomizeRim_Click},
        {"btnSpoiler", "اسپویلر", Arrow::Spoiler, &CustomizeMenu::btnCustomizeSpoiler_Click},
        {"btnColor", "رنگ", Arrow::Color, &CustomizeMenu::btnCustomizeColor_Click},
        {"btnDecal", "برچسب", Arrow::Decal, &CustomizeMenu::btnCustomizeDecal_Click},
        {"btnWindow", "شیشه", Arrow::Window, &CustomizeMenu::btnCustomizeWindow_Click},
        {"btnIntrior", "داخل", Arrow::Intrior, &CustomizeMenu::btnIntrior_Click},
        {"btnPlate", "پلاک", Arrow::Plate, &CustomizeMenu::ChangePlateBtn_Clicked},
        {"btnSuspention", "ارتفاع", Arrow::Suspention,
         &CustomizeMenu::btnCustomizeSuspention_Click},
    };
    engine::Ref<CustomizeMenu> ref = menu;
    // The buttons run from right to left in table order. With eight rows and a step of 125 they go
    // from 437.5 to -437.5, centred on the bar. A ninth would land at -562.5, outside the
    // 1000-wide bar, so a new row needs new spacing.
    float x = 437.5f;
    for (const Category& c : list) {
        // The pointer over the category's spot of the car, and its button in the bar.
        GameObject* marker =
            Ui(std::string("Arrow") + CustomizeArrowPosCurrection::TypeName(c.arrow), arrows,
               {0.5f, 0.5f}, {34, 56});
        // The pivot sits at the middle of the lower edge, so the arrow's tip marks the spot and
        // stays there while the arrow grows or shrinks.
        engine::RectTransform::Of(marker)->pivot = {0.5f, 0};
        auto* point = marker->AddComponent<CustomizeArrowPosCurrection>();
        point->arrowType = c.arrow;
        point->arrowTrans = engine::RectTransform::Of(marker);
        point->arrowAnim = AnimateRealtime(marker, ArrowController());
        // Stem and head meet without a gap. Measured from the middle of the 56-high marker, the
        // stem covers -12 to 28 and the head -28 to -12, which ends exactly at the marker's lower
        // edge.
        Box("Stem", marker, {8, 40}, {0, 8}, kAccent);
        Box("Head", marker, {30, 16}, {0, -20}, kAccent);
        engine::Ref<CustomizeArrowPosCurrection> pointRef = point;
        // Copied out of the table because the table is local to this function, while the click
        // handler lives on after it returns.
        auto click = c.click;
        auto call = [ref, pointRef, click] {
            if (CustomizeMenu* m = ref.get())
                if (CustomizeArrowPosCurrection* p = pointRef.get()) (m->*click)(*p);
        };
        GameObject* button = MenuButton(c.name, bar, c.caption, {118, 70}, {x, 0}, call);
        // Both anchors are put at the bar's centre, because x is counted from there.
        engine::RectTransform::Of(button)->anchorMin =
            engine::RectTransform::Of(button)->anchorMax = {0.5f, 0.5f};
        x -= 125;
    }
    root->SetActive(true);
}

// ---- the part screens ---------------------------------------------------------------------

std::string PartCaption(const std::string& kind, const std::string& name) {
    // The stock parts "Tire1" and "Spoiler1" and the empty decal "none" have captions of their
    // own; other parts show their kind and number, so "Tire3" ends in ۳. A kind other than "rim"
    // or "spoiler" is captioned as a decal.
    if (kind == "rim")
        return name == "Tire1" ? "رینگ اصلی" : "رینگ " + PersianDigits(NumberIn(name));
    if (kind == "spoiler")
        return name == "Spoiler1" ? "اسپویلر اصلی" : "اسپویلر " + PersianDigits(NumberIn(name));
    return name == "none" ? "بدون برچسب" : "برچسب " + PersianDigits(NumberIn(name));
}

// Builds one tile for each part name and the manager that looks after them. The part kinds differ
// in the field that holds the name and in the manager's list, so both come in as parameters: a
// setter function and a pointer to the list member.
template <class Item, class Manager>
Manager* MakePartCarousel(GameObject* root, const std::string& kind,
                          const std::vector<std::string>& names,
                          std::vector<engine::Ref<Item>> Manager::*items,
                          void (*setName)(Item&, const std::string&)) {
    // The view is five pages of 150 wide; the remaining tiles are cut off by the mask until they
    // are dragged in.
    const float page = 150;
    Carousel c = MakeCarousel("scrollMenu", root, {page * 5, 120}, {0, -180}, page,
                              static_cast<int>(names.size()));
    // The manager sits on the strip's view, next to the pager it works with.
    auto* manager = c.view->AddComponent<Manager>();
    manager->hss = c.snap;
    for (int k = 0; k < static_cast<int>(names.size()); ++k) {
        const std::string& name = names[static_cast<std::size_t>(k)];
        // Tiles spread around the content's centre, and the one at index size / 2 lands on it.
        // Five names give -300, -150, 0, 150 and 300; four give -300, -150, 0 and 150. Both terms
        // become floats before the subtraction, since an unsigned difference would wrap for the
        // left half.
        GameObject* tile =
            Box(name, c.content->gameObject(), {130, 96},
                {(static_cast<float>(k) - static_cast<float>(names.size() / 2)) * page, 0},
                kItemColor, true);
        auto* item = tile->AddComponent<Item>();
        setName(*item, name);
        // The index equals the tile's place in the manager's list, because the tiles are appended
        // in this same order. Sorting or skipping names in only one of the two places would break
        // that match.
        item->index = k;
        item->hss = c.snap;
        item->manager = manager;
        item->anim = AnimateRealtime(tile, CarouselController());
        HudPersian("txtCaption", tile, PartCaption(kind, name), 20, {126, 40}, {0, -26});
        // Plain plates stand in as icons: long and flat for a spoiler, square for the others, and
        // grey instead of silver for the decal entry that means no decal.
        Box("Icon", tile, {kind == "spoiler" ? 70.0f : 40.0f, kind == "spoiler" ? 14.0f : 40.0f},
            {0, 16},
            kind == "decal" && name == "none" ? engine::Color{0.3f, 0.3f, 0.35f, 1} : kSilverColor);
        auto* button = tile->AddComponent<engine::Button>();
        engine::Ref<Item> ref = item;
        button->onClick.AddListener([ref] {
            if (Item* i = ref.get()) i->clicked();
        });
        (manager->*items).push_back(item);
    }
    return manager;
}

// Passes the panels and price labels to the base class that the rim, spoiler and decal managers
// share, so this wiring is written once for the three.
void WireBuyArea(PartManager& m, const BuyArea& a) {
    m.partPanel = a.panel;
    m.onlySilver = a.onlySilver;
    m.onlyGold = a.onlyGold;
    m.silver_GoldPanel = a.silverGold;
    m.owned = a.owned;
    m.txtSilverUpCost = a.silver;
    m.txtGoldUpCost = a.gold;
    m.txtSG_silverUpCost = a.sgSilver;
    m.txtSG_goldUpCost = a.sgGold;
}

// A part's screen: its title, the carousel of its parts, its colour strip and the buy area,
// wired to the part manager the carousel holds (kept in the screen's `slot`).
template <class Menu, class Item, class Manager>
void BuildPartMenu(const char* name, const char* title, const char* kind, const char* swatchType,
                   const std::vector<std::string>& names, std::vector<engine::Ref<Item>> Manager::*items,
                   void (*setName)(Item&, const std::string&), void (Manager::*buyWithSilver)(),
                   void (Manager::*buyWithGold)(), void (Manager::*equip)(), engine::Ref<Manager> Menu::*slot) {
    GameObject* root = MenuRoot(name, 2);
    auto* menu = root->AddComponent<Menu>();
    Title(root, title);
    // The manager has to exist before the buy area, whose button handlers are bound to it.
    auto* m = MakePartCarousel<Item, Manager>(root, kind, names, items, setName);
    MakeColorStrip(*menu, root, {0, -70}, SwatchFactor(swatchType, 1.9f), false);
    BuyArea a = MakeBuyArea(root, {260, -290}, On(m, buyWithSilver), On(m, buyWithGold), On(m, equip));
    WireBuyArea(*m, a);
    // The colour strip call above is what fills the menu's panel field. Copying it any earlier
    // would hand the manager an empty reference.
    m->colorPanel = menu->colorPanel;
    menu->*slot = m;
    root->SetActive(true);
}

// The name setter is a lambda without captures, since the template takes a plain function pointer.
// The lower-case "rim" selects captions and icons, while the capitalised "Rim" is the key for the
// swatch factor.
void BuildRimMenu(engine::Scene&) {
    BuildPartMenu<CustomizeRimMenu, Rim, RimManager>(
        "CustomizeRimMenu", "رینگ", "rim", "Rim", Data().rims, &RimManager::rims,
        [](Rim& r, const std::string& n) { r.rimName = n; }, &RimManager::BuyRimWithSilverCoin,
        &RimManager::BuyRimWithGoldCoin, &RimManager::EquipeRim, &CustomizeRimMenu::rimManager);
}

void BuildSpoilerMenu(engine::Scene&) {
    BuildPartMenu<CustomizeSpoilerMenu, Spoiler, SpoilerManager>(
        "CustomizeSpoilerMenu", "اسپویلر", "spoiler", "Spoiler", Data().spoilers, &SpoilerManager::spoilers,
        [](Spoiler& s, const std::string& n) { s.spoilerName = n; }, &SpoilerManager::BuySpoilerWithSilverCoin,
        &SpoilerManager::BuySpoilerWithGoldCoin, &SpoilerManager::EquipeSpoiler,
        &CustomizeSpoilerMenu::spoilerManager);
}

void BuildDecalMenu(engine::Scene&) {
    BuildPartMenu<CustomizeDecalMenu, Decal, DecalManager>(
        "CustomizeDecalMenu", "برچسب", "decal", "Decal", Data().decals, &DecalManager::decals,
        [](Decal& d, const std::string& n) { d.decalName = n; }, &DecalManager::BuyDecalWithSilverCoin,
        &DecalManager::BuyDecalWithGoldCoin, &DecalManager::EquipeDecal, &CustomizeDecalMenu::decalManager);
}

// ---- the colour screens -------------------------------------------------------------------

template <class Menu>
void BuildColorScreen(const char* name, const char* title, const char* type, float fallback) {
    // For a screen that consists of a title and a colour strip, with no buy area. The menu type
    // must derive from ColorSwatchMenu, which the strip builder fills in.
    GameObject* root = MenuRoot(name, 2);
    auto* menu = root->AddComponent<Menu>();
    Title(root, title);
    MakeColorStrip(*menu, root, {0, -240}, SwatchFactor(type, fallback), false);
    root->SetActive(true);
}

// Works like the plain colour screens but sells its colours: the swatches carry locks, and a price
// panel in silver and an owned panel share one place below the strip.
void BuildIntriorMenu(engine::Scene&) {
    GameObject* root = MenuRoot("CustomizeIntriorMenu", 2);
    auto* menu = root->AddComponent<CustomizeIntriorMenu>();
    Title(root, "رنگ داخل");
    MakeColorStrip(*menu, root, {0, -200}, SwatchFactor("Intrior", 1.8f), true);
    menu->onlyCoinObject = MenuPanel("OnlyCoin", root, {360, 96}, {260, -300});
    Coin(menu->onlyCoinObject.get(), {-140, 0}, kSilverColor);
    menu->txtCoinNumber =
        HudLabel("txtCoinNumber", menu->onlyCoinObject.get(), "", 26, {140, 50}, {-50, 0});
    MenuButton("btnBuy", menu->onlyCoinObject.get(), "خرید", {120, 62}, {110, 0},
               On(menu, &CustomizeIntriorMenu::btnBuyIntriorColor_Click));
    menu->ownedObject = MenuPanel("Owned", root, {360, 96}, {260, -300});
    HudPersian("txtOwned", menu->ownedObject.get(), "خریداری شده", 24, {170, 50}, {80, 0});
    MenuButton("btnEquip", menu->ownedObject.get(), "نصب", {130, 62}, {-95, 0},
               On(menu, &CustomizeIntriorMenu::EquipeIntriorColor));
    // Both panels start hidden, since they overlap. The menu component holds both and decides
    // which one to show.
    menu->onlyCoinObject->SetActive(false);
    menu->ownedObject->SetActive(false);
    root->SetActive(true);
}

// ---- the plate and the ride height --------------------------------------------------------

void BuildPlateMenu(engine::Scene&) {
    // Two components share the root and the same input field: ChangePlate handles the editing and
    // the purchase, and CustomizePlateMenu also keeps a reference to the field.
    GameObject* root = MenuRoot("CustomizePlateMenu", 2);
    root->AddComponent<CustomizePlateMenu>();
    auto* plate = root->AddComponent<ChangePlate>();
    plate->supportedChar = Data().plateChars;
    Title(root, "پلاک");
    GameObject* field =
        Box("PlateInput", root, {420, 70}, {0, -200}, {0.95f, 0.95f, 0.95f, 1}, true);
    auto* input = field->AddComponent<engine::InputField>();
    engine::Text* text = HudLabel("Text", field, "", 34, {400, 64});
    text->color = {0.05f, 0.05f, 0.08f, 1};
    input->textComponent = text;
    // The length limit comes from the data, as do the permitted characters above, so another plate
    // format needs no change here.
    input->characterLimit = Data().plateLength;
    Box("Blue", field, {26, 66}, {-197, 0}, {0.1f, 0.25f, 0.7f, 1});
    plate->plateText = input;
    root->GetComponent<CustomizePlateMenu>()->inputField = input;
    engine::Ref<ChangePlate> ref = plate;
    // The two events differ in timing: this one runs while the text is being changed, the next
    // when editing ends.
    input->onValueChanged.AddListener([ref](const std::string& t) {
        if (ChangePlate* p = ref.get()) p->Plate_ValueChanged(t);
    });
    input->onEndEdit.AddListener([ref](const std::string& t) {
        if (ChangePlate* p = ref.get()) p->Plate_ChangeFinished(t);
    });
    // Hidden only after its text, limit and listeners are set, so showing it later needs no
    // further wiring.
    field->SetActive(false);
    MenuButton("btnChangePlate", root, "ویرایش", {160, 62}, {-420, -200},
               On(plate, &ChangePlate::btnChangePlate));
    plate->buyPlate = MenuPanel("BuyPlate", root, {620, 200}, {0, -190});
    GameObject* buy = plate->buyPlate.get();
    // The Latin X marks the place of the price and has to survive a change of wording. The label
    // starts empty because the template still lacks its number.
    plate->descriptionTemplate = "پلاک تازه به قیمت X سکه طلا";
    plate->txtDescription = HudPersian("txtDescription", buy, "", 26, {580, 50}, {0, 55});
    Coin(buy, {-200, -35}, kGoldColor);
    plate->txtChangeCost = HudLabel("txtChangeCost", buy, "", 28, {120, 50}, {-120, -35});
    MenuButton("btnBuyPlate", buy, "خرید", {150, 62}, {60, -35},
               On(plate, &ChangePlate::BuyPlateBtn_Clicked));
    MenuButton("btnClose", buy, "انصراف", {150, 62}, {220, -35},
               On(plate, &ChangePlate::CloseWindow));
    plate->buyPlate->SetActive(false);
    auto* fonts = root->AddComponent<PlateFontSetter>();
    fonts->fontSizes = Data().plateFontSizes;
    root->SetActive(true);
}

void BuildSuspentionMenu(engine::Scene&) {
    GameObject* root = MenuRoot("CustomizeSuspentionMenu", 2);
    auto* m = root->AddComponent<CustomizeSuspentionMenu>();
    Title(root, "ارتفاع");
    GameObject* area = MenuPanel("HeightPanel", root, {620, 110}, {0, -170});
    // A higher value lowers the car: low on the right.
    HudPersian("txtHigh", area, "بالا", 22, {80, 40}, {-260, 0});
    HudPersian("txtLow", area, "پایین", 22, {80, 40}, {260, 0});
    GameObject* track = Box("CarHeight", area, {420, 26}, {0, 0}, {0.2f, 0.22f, 0.28f, 1}, true);
    auto* slider = track->AddComponent<engine::Slider>();
    // The fill is anchored at the track's left side with no size of its own; the slider is given
    // its rectangle to stretch.
    GameObject* fill = Ui("Fill", track, {0, 0.5f}, {0, 0});
    fill->AddComponent<engine::Image>()->color = kAccent;
    slider->fillRect = engine::RectTransform::Of(fill);
    // The range is set before the value listener is added, so setting it up cannot call
    // Slider_ValueChanged.
    slider->minValue = Data().suspensionMin;
    slider->maxValue = Data().suspensionMax;
    m->carHeight = slider;
    engine::Ref<CustomizeSuspentionMenu> ref = m;
    slider->onValueChanged.AddListener([ref](float v) {
        if (CustomizeSuspentionMenu* s = ref.get()) s->Slider_ValueChanged(v);
    });
    // The null fit handler leaves out the owned panel, and accordingly no owned field is wired
    // below.
    BuyArea a =
        MakeBuyArea(root, {260, -290}, On(m, &CustomizeSuspentionMenu::BuySuspentionBySilver),
                    On(m, &CustomizeSuspentionMenu::BuySuspentionByGold), nullptr);
    m->buyPanel = a.panel;
    m->onlySilver = a.onlySilver;
    m->onlyGold = a.onlyGold;
    m->silver_GoldPanel = a.silverGold;
    m->txtSilverUpCost = a.silver;
    m->txtGoldUpCost = a.gold;
    m->txtSG_silverUpCost = a.sgSilver;
    m->txtSG_goldUpCost = a.sgGold;
    root->SetActive(true);
}

// A window template rather than a scene: it is given its root instead of making one. The button's
// handler takes the window as an argument and captures nothing, so it holds no pointer of its own
// to a particular window.
void BuildSuspentionBlock(GameObject& root) {
    SceneKit::WindowCanvas(root, 50, false);
    GameObject* panel = MenuPanel("Panel", &root, {620, 300});
    auto* w = root.AddComponent<SuspentionBlock>();
    w->panelAnim = AnimateRealtime(panel, engine::AnimatorController::Window());
    HudPersian("txtDescription", panel, "ارتفاع خودروهای کلاس S تغییر نمی کند", 26, {560, 120},
               {0, 40});
    GameObject* ok = Box("btnOK", panel, {200, 70}, {0, -90}, kButtonColor, true);
    ok->AddComponent<engine::Button>();
    HudPersian("txtCaption", ok, "باشه", 28, {200, 70});
    ButtonAction::Bind<SuspentionBlock>(ok, w, [](SuspentionBlock& b) { b.btnOK_Click(); });
}

// The manager of the loaded screen that sells items of a mission's kind, or null.
CustomizeManager* ManagerOf(MissionCustomizeCar::CustomizeType screen) {
    using Kind = MissionCustomizeCar::CustomizeType;
    // The plate maps to ChangePlate and not to the plate menu, because that is the component that
    // counts as a manager there; for the ride height the menu itself does. Null also comes back
    // when the wanted screen is not loaded, so callers must check.
    switch (screen) {
        case Kind::rim:
            return GameObject::FindObjectOfType<RimManager>();
        case Kind::spoiler:
            return GameObject::FindObjectOfType<SpoilerManager>();
        case Kind::decal:
            return GameObject::FindObjectOfType<DecalManager>();
        case Kind::plate:
            return GameObject::FindObjectOfType<ChangePlate>();
        case Kind::suspention:
            return GameObject::FindObjectOfType<CustomizeSuspentionMenu>();
        default:
            return nullptr;
    }
}

}  // namespace

// Nothing is built here; the names are only tied to their builders. Each scene name equals the
// name of the root its builder makes. The body and window colour screens go through small lambdas,
// because their shared builder takes more than the scene.
void CustomizeScenes::Register() {
    using engine::SceneCatalog;
    SceneCatalog::Register("CustomizeTopMenu", BuildCustomizeTopMenu);
    SceneCatalog::Register("CustomizeMenu", BuildCustomizeMenu);
    SceneCatalog::Register("CustomizeRimMenu", BuildRimMenu);
    SceneCatalog::Register("CustomizeSpoilerMenu", BuildSpoilerMenu);
    SceneCatalog::Register("CustomizeDecalMenu", BuildDecalMenu);
    SceneCatalog::Register("CustomizeColorMenu", [](engine::Scene&) {
        BuildColorScreen<CustomizeColorMenu>("CustomizeColorMenu", "رنگ", "Body", 1.8f);
    });
    SceneCatalog::Register("CustomizeWindowMenu", [](engine::Scene&) {
        BuildColorScreen<CustomizeWindowMenu>("CustomizeWindowMenu", "شیشه", "window", 1.3f);
    });
    SceneCatalog::Register("CustomizeIntriorMenu", BuildIntriorMenu);
    SceneCatalog::Register("CustomizePlateMenu", BuildPlateMenu);
    SceneCatalog::Register("CustomizeSuspentionMenu", BuildSuspentionMenu);
    engine::Prefabs::Register("SuspentionBlock", BuildSuspentionBlock);
}

void CustomizeScenes::ConnectLayers() {
    // A car's rims and spoiler wear the colours its record read from their rows, painted on
    // the model itself.
    CarAssembly::port().refreshRimColor = [](Car& car, GameObject* carObject) {
        // Colour id 0 stands for no chosen colour and is painted as colour 10, while an id such as
        // 3 is passed on unchanged. The spoiler below follows the same rule.
        CarAssembly::PaintRims(carObject, car.rimColorId == 0 ? 10 : car.rimColorId);
    };
    CarAssembly::port().refreshSpoilerColor = [](Car& car, GameObject* carObject) {
        CarAssembly::PaintSpoiler(carObject, car.spoilerName,
                                  car.spoilerColorId == 0 ? 10 : car.spoilerColorId);
    };
    // With a club screen open the models show other players' cars: their interiors keep the
    // colour they were given.
    IntriorColorManager::port().clubMenuOpen = [] { return ClubMenu::instance().get() != nullptr; };
    // The customise-car missions read and clear the purchase count of the screen that is open.
    MissionCustomizeCar::port().boughtItemNumber = [](MissionCustomizeCar::CustomizeType screen) {
        // The manager is looked up on each call, not stored, because the open screen changes.
        // Without one the count is 0.
        CustomizeManager* manager = ManagerOf(screen);
        return manager != nullptr ? manager->GetBoughtItemNumber() : 0;
    };
    MissionCustomizeCar::port().resetBoughtItemNumber =
        [](MissionCustomizeCar::CustomizeType screen) {
            // With no matching screen open there is no count to clear, so the call does nothing.
            if (CustomizeManager* manager = ManagerOf(screen)) manager->ResetBoughtItemNumber();
        };
}
