/*
 * Builds the leaderboard menu, the profile menu and the edit-profile window in code, and registers
 * them by name with the scene catalogue and the prefab store. A builder creates the objects, hands
 * them to the menu's component and binds button presses to its methods. Templates are fetched by
 * name during a build, so Register must have run before these scenes load. Closing goes round
 * through the tab bar: a back button presses the menu's tab, and the hooks set in ConnectLayers
 * let the bar close the menu. The avatar list is shared through ProfileAvatars' state.
 */
#include "game/scenes/SocialScenes.h"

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
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/InputField.h"
#include "game/core/SharedMenuData.h"
#include "game/core/StaticValues.h"
#include "game/garage/TopMenu_Buttons.h"
#include "game/social/EditProfile.h"
#include "game/social/GameDetailsManager.h"
#include "game/social/GeneralProfileMenu.h"
#include "game/social/ProfileAvatars.h"
#include "game/social/ProfileMenu.h"
#include "game/social/ProfilePictureItem.h"
#include "game/social/ProfilePictureManager.h"
#include "game/ui/HorizontalScrollSnap.h"
#include "game/social/LeaderBoardController.h"
#include "game/social/LeaderBoardItem.h"
#include "game/social/LeaderBoardMenu.h"
#include "game/scenes/ClubLook.h"
#include "game/scenes/PopUpAnimation.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/art/ProfileArt.h"
#include "game/ui/PersianText.h"
#include "game/ui/WindowLayer.h"

namespace {

using engine::GameObject;
using engine::Vector2;

const engine::Color kPanel{0.08f, 0.1f, 0.16f, 0.94f};
const engine::Color kRow{0.14f, 0.17f, 0.26f, 1};
const engine::Color kAccent{0.95f, 0.65f, 0.15f, 1};
const engine::Color kLight{0.95f, 0.96f, 0.98f, 1};
const engine::Color kDark{0.1f, 0.08f, 0.05f, 1};

using clublook::Box;
using clublook::Ui;

PersianText* Persian(const std::string& name, GameObject* parent, const std::string& text, Vector2 size,
                     Vector2 position, int fontSize = 24, engine::Color color = kLight) {
    return SceneKit::Persian(name, parent, text, size, position, fontSize, color);
}

engine::Text* Label(const std::string& name, GameObject* parent, Vector2 size, Vector2 position,
                    int fontSize = 24, engine::Color color = kLight) {
    return SceneKit::Label(name, parent, size, position, fontSize, color);
}

// An empty `onClick` adds no listener and an empty caption adds no text object. The caption's box
// is as large as the button, so the text is centred on it.
engine::Button* Button(const std::string& name, GameObject* parent, const std::string& caption, Vector2 size,
                       Vector2 position, std::function<void()> onClick, engine::Color c = kAccent) {
    GameObject* go = Box(name, parent, size, position, c);
    auto* button = go->AddComponent<engine::Button>();
    button->targetGraphic = go->GetComponent<engine::Image>();
    if (onClick) button->onClick.AddListener(std::move(onClick));
    if (!caption.empty()) Persian("Text", go, caption, size, {0, 0}, 22, kDark);
    return button;
}

// A tab's look: pressed (chosen) grows a little, disabled (another chosen) rests at its size.
std::shared_ptr<engine::AnimatorController> TabController() { return SceneKit::TabController("LeaderBoardTab", 1.1f); }

// "close" and "deactive" both start the same closing, so the two menus and the edit window can
// share this look. Each call makes its controller anew.
std::shared_ptr<engine::AnimatorController> MenuController() {
    return PopUpAnimation("SocialMenu")
        .Opening(0.2f, 0.9f)
        .Closing(0.15f, 0.9f)
        .OpensOn("open")
        .ClosesOn("close")
        .ClosesOn("deactive")
        .Controller();
}

// Order 10 keeps both menus under the edit-profile window, which opens at order 50.
GameObject* MenuRoot(const std::string& name) { return SceneKit::MenuRoot(name, 10, true); }

// ---- leaderboards ---------------------------------------------------------------------------

const float kRowWidth = 760;
// Shared by the list's rows and the player's own row, so that the two look alike and their columns
// line up.
const float kRowHeight = 56;

// Lays out one row for right-to-left reading: the number, the medal, the name, then the record at
// the left. The positions are offsets from the centre of a row 760 wide: the number, 80 wide at
// 320, ends at 360, which is 20 inside the right edge at 380. Both the row template and the
// player's own row come through here, so a column moved here moves in both.
void FillRowLook(GameObject& row, LeaderBoardItem* item) {
    item->numberTXT = Label("Number", &row, {80, kRowHeight}, {320, 0}, 24);
    item->userNameTXT = Label("UserName", &row, {380, kRowHeight}, {60, 0}, 24);
    item->recordTXT = Label("Record", &row, {220, kRowHeight}, {-250, 0}, 24);
    GameObject* medal = Ui("Medal", &row, {44, 44}, {250, 0});
    item->medal = medal->AddComponent<engine::Image>();
    // The item holds all three pictures, because one row object can show any place; the image
    // itself is given none here.
    item->goldMedal = ProfileArt::Medal(1);
    item->silverMedal = ProfileArt::Medal(2);
    item->bronzeMedal = ProfileArt::Medal(3);
    // Hidden at first, so a row that is never given a medal shows no blank square.
    medal->SetActive(false);
}

// The template the leaderboard's list copies for its rows.
void BuildLeaderBoardRow(GameObject& root) {
    auto* rect = engine::RectTransform::Of(&root);
    rect->sizeDelta = {kRowWidth, kRowHeight};
    // Anchored to the top centre of the content, which ScrollList pins to the top of the view, so
    // a row's position is measured from the top of the list and not from its middle.
    rect->anchorMin = rect->anchorMax = {0.5f, 1};
    root.AddComponent<engine::Image>()->color = kRow;
    FillRowLook(root, root.AddComponent<LeaderBoardItem>());
}

// Builds the menu in one pass: the tabs, the list, the player's own row and the two notices, each
// stored in the LeaderBoardMenu field that the menu's code works with.
void BuildLeaderBoardMenu(engine::Scene&) {
    GameObject* root = MenuRoot("LeaderBoardMenu");
    GameObject* panel = Box("Panel", root, {1180, 660}, {0, -20}, kPanel);
    auto* menu = root->AddComponent<LeaderBoardMenu>();
    menu->menuAnim = SceneKit::Animate(panel, MenuController());
    // Its back button presses the tab bar's leaderboard tab, which closes it.
    menu->pressLeaderBoardTab = [] {
        // With no tab bar in the shared state the press does nothing. The bar is looked up at each
        // press, so the hook never holds on to an old one.
        if (TopMenu_Buttons* bar = SharedMenuData::state().topMenu_Buttons.get()) bar->btnLeaderBoard_Click(false);
    };
    // The button handlers capture this reference and not the raw pointer, so that they can test it
    // before use.
    engine::Ref<LeaderBoardMenu> m(menu);
    // Turns a member function of the menu into a press handler. The inner lambda copies both the
    // reference and the function pointer, so it stays valid after this builder has returned. The
    // parentheses around the ->* expression are needed, because a call binds more tightly than
    // ->*.
    auto bind = [m](void (LeaderBoardMenu::*f)()) {
        return [m, f] {
            if (m) (m.get()->*f)();
        };
    };
    Persian("Title", panel, "جدول رکوردها", {600, 50}, {0, 295}, 30);

    // Describes a tab as data: pointers to members name the menu fields that receive its button
    // and animator, so one loop can fill different fields.
    struct Tab {
        const char* name;
        const char* caption;
        engine::Ref<engine::Button> LeaderBoardMenu::*button;
        engine::Ref<engine::Animator> LeaderBoardMenu::*anim;
        void (LeaderBoardMenu::*click)();
    };
    // The kinds of record, from top to bottom. A new entry also needs the loop's count below
    // raised.
    const Tab types[] = {
        {"btnEndlees_oneWay", "بی پایان یک طرفه", &LeaderBoardMenu::btnEndlees_oneWay, &LeaderBoardMenu::endlessOneWayAnim,
         &LeaderBoardMenu::btnOneWayScore_Click},
        {"btnEndlees_twoWay", "بی پایان دوطرفه", &LeaderBoardMenu::btnEndlees_twoWay, &LeaderBoardMenu::endlessTwoWayAnim,
         &LeaderBoardMenu::btnTwoWayScore_Click},
        {"btnTimeTrail_oneWay", "زمانی یک طرفه", &LeaderBoardMenu::btnTimeTrail_oneWay,
         &LeaderBoardMenu::timeTrailOneWayAnim, &LeaderBoardMenu::btnTimeTrailOneWayScore_Click},
        {"btnTimeTrail_twoWay", "زمانی دوطرفه", &LeaderBoardMenu::btnTimeTrail_twoWay,
         &LeaderBoardMenu::timeTrailTwoWayAnim, &LeaderBoardMenu::btnTimeTrailTwoWayScore_Click},
        {"btnMaxDistance", "بیشترین مسافت", &LeaderBoardMenu::btnMaxDistance, &LeaderBoardMenu::maxDistanceAnim,
         &LeaderBoardMenu::btnMaxDistance_Click},
        {"btnMaxOvertakeCombo", "بیشترین سبقت پیاپی", &LeaderBoardMenu::btnMaxOvertakeCombo,
         &LeaderBoardMenu::maxOvertakeComboAnim, &LeaderBoardMenu::btnMaxOvertakeCombo_Click},
    };
    for (int i = 0; i < 6; ++i) {
        const Tab& t = types[i];
        // The tabs go down the right side in steps of 70, which leaves 14 between buttons 56 high:
        // the first is at y 220, the last at 220 - 350 = -130, well above the back button at -270.
        engine::Button* b = Button(t.name, panel, t.caption, {170, 56}, {480, 220 - 70.0f * i}, bind(t.click));
        menu->*t.button = b;
        menu->*t.anim = SceneKit::Animate(b->gameObject(), TabController());
    }
    // The time spans, in the same form as the tabs above. The loop below sets them from right to
    // left, so "btnTotally" comes first for a right-to-left reader.
    const Tab periods[] = {
        {"btnTotally", "همه", &LeaderBoardMenu::btnTotally, &LeaderBoardMenu::totallyAnim,
         &LeaderBoardMenu::btnTotally_Click},
        {"btnDaily", "روزانه", &LeaderBoardMenu::btnDaily, &LeaderBoardMenu::dailyAnim, &LeaderBoardMenu::btnDaily_Click},
        {"btnWeekly", "هفتگی", &LeaderBoardMenu::btnWeekly, &LeaderBoardMenu::weeklyAnim,
         &LeaderBoardMenu::btnWeekly_Click},
        {"btnMonthly", "ماهانه", &LeaderBoardMenu::btnMonthly, &LeaderBoardMenu::monthlyAnim,
         &LeaderBoardMenu::btnMonthly_Click},
    };
    for (int i = 0; i < 4; ++i) {
        const Tab& t = periods[i];
        // Steps of 170 with buttons 150 wide leave gaps of 20; the centres fall at 255, 85, -85
        // and -255.
        engine::Button* b = Button(t.name, panel, t.caption, {150, 50}, {255 - 170.0f * i, 235}, bind(t.click),
                                   engine::Color{0.35f, 0.7f, 0.95f, 1});
        menu->*t.button = b;
        menu->*t.anim = SceneKit::Animate(b->gameObject(), TabController());
    }

    // The rows.
    GameObject* view = Ui("List", panel, {kRowWidth + 20, 400}, {-100, 0});
    // The view is 20 wider than a row, which leaves 10 free on each side. The name must match the
    // one given in Register. With rows 56 high and 6 apart, a row takes 62, so about six fit in
    // the height of 400.
    menu->leaderBoardController = SceneKit::List<LeaderBoardController>(view, "LeaderBoardItem", 6);

    // The player's own standing.
    GameObject* own = Box("PlayerScore", panel, {kRowWidth, kRowHeight}, {-100, -250},
                          engine::Color{0.2f, 0.3f, 0.2f, 1});
    // The same component and layout as a list row, but placed outside the scroll view, so it stays
    // in sight while the list moves.
    auto* ownItem = own->AddComponent<LeaderBoardItem>();
    FillRowLook(*own, ownItem);
    // Hidden until there is a standing to show; the menu reaches it through playerScore.
    own->SetActive(false);
    menu->playerScore = ownItem;

    // Left active, unlike the notice after it, so a freshly built menu shows that it is waiting
    // and not an empty list.
    GameObject* wait = Box("Wait", panel, {420, 120}, {-100, 0}, kRow);
    Persian("Text", wait, "لطفا صبر کنید...", {400, 100}, {0, 0}, 26);
    menu->wait = wait;
    GameObject* notAvailable = Box("NotAvailable", panel, {620, 140}, {-100, 0}, kRow);
    Persian("Text", notAvailable, "در حال حاضر امکان اتصال به سرور وجود ندارد.", {600, 120}, {0, 0}, 24);
    notAvailable->SetActive(false);
    menu->notAvailable = notAvailable;

    Button("btnBack", panel, "بازگشت", {160, 56}, {480, -270}, bind(&LeaderBoardMenu::btnBack_Click));
}


// ---- the profile ----------------------------------------------------------------------------

void EnsureAvatars() {
    // Fills the list only when it is empty, so pictures already set are kept. Both users of the
    // avatars call this first, so neither depends on ConnectLayers having run.
    if (ProfileAvatars::state().profilePictures.empty()) ProfileAvatars::state().profilePictures = ProfileArt::Avatars();
}

// A caption on the right and its value on the left, as a Persian row reads.
engine::Text* StatRow(GameObject* parent, const std::string& name, const std::string& caption, Vector2 position,
                      float width = 520) {
    // The shares of the width make the two boxes meet without overlapping: the caption spans -0.13
    // to 0.49 of the width and the value -0.49 to -0.13. At a width of 370 the caption runs from
    // about -48 to 181, inside a half-width of 185.
    GameObject* row = Box(name, parent, {width, 40}, position, kRow);
    Persian("Caption", row, caption, {width * 0.62f, 40}, {width * 0.18f, 0}, 20);
    return Label("Value", row, {width * 0.36f, 40}, {-width * 0.31f, 0}, 20, engine::Color{1, 0.85f, 0.4f, 1});
}

// Pairs a statistic's key with its caption. The key serves both as the row's object name and as
// the tag under which the menu receives the value label.
struct StatCaption {
    const char* key;
    const char* caption;
};
// The order here is the order on the detail page: the first ten go in the right column, the other
// nine in the left.
const StatCaption kStatCaptions[] = {
    {"ownedCars", "ماشین ها"},
    {"silverCoins", "کل سکه های نقره"},
    {"goldCoins", "کل سکه های طلا"},
    {"keys", "کل کلیدها"},
    {"totalNearMiss", "کل رد شدن های نزدیک"},
    {"maxNearMiss", "بیشترین رد شدن نزدیک"},
    {"totalContinuousNearMiss", "کل رد شدن های نزدیک پیاپی"},
    {"maxContinuousNearMiss", "بیشترین رد شدن نزدیک پیاپی"},
    {"totalDoubleNearMiss", "کل رد شدن های نزدیک دوتایی"},
    {"totalHighSpeedTime", "کل زمان سرعت بالا"},
    {"maxHighSpeedTime", "بیشترین زمان سرعت بالا"},
    {"totalHighSpeedDistance", "کل مسافت سرعت بالا"},
    {"maxHighSpeedDistance", "بیشترین مسافت سرعت بالا"},
    {"maxHighSpeedValue", "بیشترین سرعت"},
    {"totalOppositeLineTime", "کل زمان در خلاف جهت"},
    {"maxOppositeLineTime", "بیشترین زمان در خلاف جهت"},
    {"totalOppositeLineDistance", "کل مسافت در خلاف جهت"},
    {"maxOppositeLineDistance", "بیشترین مسافت در خلاف جهت"},
    {"maxHighSpeedInOppositeLine", "بیشترین سرعت در خلاف جهت"},
};

// Builds two pages that share one panel, the general page and the detail page, and the notices
// that open over them. ProfileMenu runs the whole, while GeneralProfileMenu handles most of the
// buttons.
void BuildProfileMenu(engine::Scene&) {
    EnsureAvatars();
    GameObject* root = MenuRoot("ProfileMenu");
    root->SetActive(false);  // the menu's creation step finds its page filled in
    GameObject* panel = Box("Panel", root, {1180, 640}, {0, -30}, kPanel);
    auto* menu = root->AddComponent<ProfileMenu>();
    menu->menuAnim = SceneKit::Animate(panel, MenuController());
    // Its back button presses the tab bar's profile tab, which closes it.
    menu->pressProfileTab = [] {
        if (TopMenu_Buttons* bar = SharedMenuData::state().topMenu_Buttons.get()) bar->btnProfile_Click(false);
    };
    // Only the template is fetched here, by the name Register gives it; the window itself is not
    // opened by this.
    menu->editProfileWindow = engine::Prefabs::Get("EditProfileWindow");
    engine::Ref<ProfileMenu> m(menu);

    GameObject* generalPanel = Ui("GeneralPanel", panel, {1180, 640});
    auto* general = generalPanel->AddComponent<GeneralProfileMenu>();
    menu->gProfile = general;
    general->generalPanel = generalPanel;
    general->deleteProfileWindow = engine::Prefabs::Get("DeleteProfileWindow");
    engine::Ref<GeneralProfileMenu> g(general);
    // Does for GeneralProfileMenu what `bind` does for the leaderboard: a checked call to one of
    // its methods.
    auto onGeneral = [g](void (GeneralProfileMenu::*f)()) {
        return [g, f] {
            if (g) (g.get()->*f)();
        };
    };

    // The player card: avatar, name and player code.
    GameObject* card = Box("Card", generalPanel, {360, 520}, {380, 0}, kRow);
    GameObject* avatar = Ui("Avatar", card, {200, 200}, {0, 130});
    general->avatar = avatar->AddComponent<engine::Image>();
    general->txtUsername = Label("Username", card, {340, 50}, {0, -5}, 30);
    general->txtUserStringId = Label("UserStringId", card, {340, 40}, {0, -55}, 22, engine::Color{0.7f, 0.8f, 1, 1});
    Button("btnEditProfile", card, "ویرایش پروفایل", {260, 56}, {0, -130}, [m] {
        if (m) m->btnEditProfile_Click();
    });
    Button("btnShowReagent", card, "دعوت از دوستان", {260, 56}, {0, -200}, onGeneral(&GeneralProfileMenu::btnShowReagent_Click),
           engine::Color{0.35f, 0.7f, 0.95f, 1});

    // The main totals.
    struct Line {
        const char* name;
        const char* caption;
        engine::Ref<engine::Text> GeneralProfileMenu::*text;
    };
    // Each line names the GeneralProfileMenu field that gets the value label. The loop below takes
    // exactly 14, so its count and the split at seven have to follow any change here.
    const Line lines[] = {
        {"OwnedCars", "ماشین ها", &GeneralProfileMenu::txtOwnedCars},
        {"SilverCoins", "کل سکه های نقره", &GeneralProfileMenu::txtSilverCoins},
        {"GoldCoins", "کل سکه های طلا", &GeneralProfileMenu::txtGoldCoins},
        {"Keys", "کل کلیدها", &GeneralProfileMenu::txtKeys},
        {"Level", "سطح", &GeneralProfileMenu::txtLevel},
        {"ScoreFactor", "ضریب امتیاز", &GeneralProfileMenu::txtScoreFactor},
        {"CareerNumber", "مراحل حرفه ای", &GeneralProfileMenu::txtCareerNumber},
        {"EndlessOneWay", "رکورد بی پایان یک طرفه", &GeneralProfileMenu::txtEndlessOneWay},
        {"EndlessTwoWay", "رکورد بی پایان دوطرفه", &GeneralProfileMenu::txtEndlessTwoWay},
        {"TimeTrailOneWay", "رکورد زمانی یک طرفه", &GeneralProfileMenu::txtTimeTrailOneWay},
        {"TimeTrailTwoWay", "رکورد زمانی دوطرفه", &GeneralProfileMenu::txtTimeTrailTwoWay},
        {"MaxDistance", "بیشترین مسافت (متر)", &GeneralProfileMenu::txtMaxDistance},
        {"MaxContinuousNearMiss", "بیشترین رد شدن نزدیک پیاپی", &GeneralProfileMenu::txtMaxContinuousNearMiss},
        {"TotalDoubleNearMiss", "کل رد شدن های نزدیک دوتایی", &GeneralProfileMenu::txtTotalDoubleNearMiss},
    };
    // Two columns of seven rows.
    for (int i = 0; i < 14; ++i) {
        // The first seven rows stand in the middle, next to the card, and the rest at the left.
        // Row 7 starts the second column at (-385, 240); row 13 ends it at y 240 - 62 * 6 = -132.
        // The columns are 385 apart with rows 370 wide, which leaves 15 between them.
        const float x = i < 7 ? 0.0f : -385.0f;
        const float y = 240 - 62.0f * static_cast<float>(i % 7);
        general->*lines[i].text = StatRow(generalPanel, lines[i].name, lines[i].caption, {x, y}, 370);
    }
    Button("btnDetailView", generalPanel, "جزئیات بیشتر", {220, 56}, {-235, -250}, onGeneral(&GeneralProfileMenu::btnDetailView_Click));
    Button("btnDeleteAccountWindow", generalPanel, "حذف حساب", {200, 56}, {-470, -250},
           onGeneral(&GeneralProfileMenu::btnDeleteAccountWindow_Click), engine::Color{0.85f, 0.3f, 0.3f, 1});

    // The detail page.
    GameObject* detailPanel = Ui("DetailPanel", panel, {1180, 640});
    general->detailPanel = detailPanel;
    int k = 0;
    for (const StatCaption& c : kStatCaptions) {
        // Ten rows to a column, the right one first: k = 9 lands at (290, -190), k = 10 starts
        // again at (-290, 260) and k = 18, the last, at (-290, -140). A table of more than 20
        // entries would put the 21st on top of the 11th.
        const float x = k < 10 ? 290.0f : -290.0f;
        const float y = 260 - 50.0f * static_cast<float>(k % 10);
        menu->statisticTexts.push_back({c.key, StatRow(detailPanel, c.key, c.caption, {x, y}, 540)});
        ++k;
    }
    Button("btnGeneralView", detailPanel, "بازگشت", {200, 56}, {0, -270}, onGeneral(&GeneralProfileMenu::btnGeneralView_Click));
    // Hidden here, so the menu opens on the general page.
    detailPanel->SetActive(false);

    // The notices.
    GameObject* reagent = Box("ReagentWindow", panel, {640, 300}, {0, 0}, kRow);
    Persian("Text", reagent, "کد بازیکن خود را برای دوستانت بفرست تا با آن وارد بازی شوند.", {600, 120}, {0, 60}, 22);
    Button("btnCreateReagent", reagent, "ارسال دعوت", {220, 56}, {110, -80}, onGeneral(&GeneralProfileMenu::btnCreateReagent_Click));
    Button("btnCloseReagentWindow", reagent, "بستن", {180, 56}, {-120, -80},
           onGeneral(&GeneralProfileMenu::btnCloseReagentWindow_Click), engine::Color{0.6f, 0.6f, 0.65f, 1});
    // The notices are children of the panel and not of a page, so hiding a page doesn't hide them.
    // Each starts hidden and is handed to GeneralProfileMenu.
    reagent->SetActive(false);
    general->reagentWindow = reagent;
    GameObject* waitPanel = Box("WaitPanel", panel, {420, 120}, {0, 0}, kRow);
    Persian("Text", waitPanel, "لطفا صبر کنید...", {400, 100}, {0, 0}, 26);
    waitPanel->SetActive(false);
    general->waitPanel = waitPanel;
    GameObject* cannot = Box("CannotConnectPanel", panel, {640, 260}, {0, 0}, kRow);
    Persian("Text", cannot, "در حال حاضر امکان اتصال به سرور وجود ندارد.", {600, 100}, {0, 50}, 24);
    Button("btnOK", cannot, "باشه", {180, 56}, {0, -70}, onGeneral(&GeneralProfileMenu::btnOK_CannotConnect_ClicK));
    cannot->SetActive(false);
    general->cannotConnectPanel = cannot;

    // Also on the panel itself, so the way back is there on both pages. It calls ProfileMenu, not
    // GeneralProfileMenu, since it leaves the whole menu.
    Button("btnBack", panel, "بازگشت", {160, 56}, {480, -270}, [m] {
        if (m) m->btnBack_Click();
    });
    // Must stay the last step: any field set after this would come too late for a component that
    // reads it on creation.
    root->SetActive(true);
}

// The template of one picture in the avatar picker. Image and button sit on the same object, so
// the whole picture takes the press. At 110 high it leaves 10 above and below in the picker's
// content of 130.
void BuildAvatarItem(GameObject& root) {
    engine::RectTransform::Of(&root)->sizeDelta = {110, 110};
    auto* item = root.AddComponent<ProfilePictureItem>();
    item->image = root.AddComponent<engine::Image>();
    auto* button = root.AddComponent<engine::Button>();
    button->targetGraphic = item->image.get();
    engine::Ref<ProfilePictureItem> i(item);
    button->onClick.AddListener([i] {
        if (i) i->Item_Clicked();
    });
}

// Fills the pop-up for the player's name and avatar. The shade is made before the panel so that it
// lies behind it.
void BuildEditProfileWindow(GameObject& root) {
    EnsureAvatars();
    SceneKit::WindowCanvas(root, 50, true);
    SceneKit::Shade(root, 0.5f);
    GameObject* panel = Box("Panel", &root, {820, 560}, {0, 0}, kPanel);
    auto* window = root.AddComponent<EditProfile>();
    window->panelAnim = SceneKit::Animate(panel, MenuController());
    engine::Ref<EditProfile> w(window);
    Persian("Title", panel, "نام و تصویر خود را انتخاب کن", {700, 50}, {0, 235}, 28);

    // The name.
    GameObject* field = Box("InsertName", panel, {460, 64}, {0, 150}, engine::Color{0.95f, 0.96f, 0.98f, 1});
    auto* input = field->AddComponent<engine::InputField>();
    input->textComponent = Label("Text", field, {440, 60}, {0, 0}, 28, kDark);
    // The limit comes from EditProfile itself, so the field and the window's code share one
    // maximum length.
    input->characterLimit = EditProfile::kMaxNameLength;
    window->insertName = input;

    // The avatar picker.
    auto* ppm = SceneKit::PicturePicker<ProfilePictureManager>(panel, {660, 150}, {0, 10}, 130, "ProfilePictureItem");
    // Relies on EnsureAvatars at the top of this function; without it the picker could be given an
    // empty list.
    ppm->profilePictures = ProfileAvatars::state().profilePictures;
    window->ppm = ppm;

    window->submitBtn = Button("btnSubmit", panel, "تایید", {220, 60}, {110, -200}, [w] {
        if (w) w->SubmitBtn_Clicked();
    });
    window->closeButton = Button("btnClose", panel, "بستن", {180, 60}, {-120, -200}, [w] {
        if (w) w->CloseWindow();
    }, engine::Color{0.6f, 0.6f, 0.65f, 1});
    // In the tutorial the window offers no close button, which leaves btnSubmit. The mode is read
    // once, as the window is built.
    if (StaticValues::gameMode == StaticValues::GameMode::tutorial) window->closeButton->gameObject()->SetActive(false);
}

}  // namespace

// The names are the keys the builders look up: "EditProfileWindow" in BuildProfileMenu,
// "ProfilePictureItem" in BuildEditProfileWindow and "LeaderBoardItem" in BuildLeaderBoardMenu.
// Renaming one here means renaming it there too.
void SocialScenes::Register() {
    engine::Prefabs::Register("ProfilePictureItem", BuildAvatarItem);
    engine::Prefabs::Register("EditProfileWindow", BuildEditProfileWindow);
    engine::SceneCatalog::Register("ProfileMenu", BuildProfileMenu);
    engine::Prefabs::Register("LeaderBoardItem", BuildLeaderBoardRow);
    engine::SceneCatalog::Register("LeaderBoardMenu", BuildLeaderBoardMenu);
}

// The service gets an object of its own under `manager` and is not added to `manager` itself.
void SocialScenes::AddServices(engine::GameObject* manager) {
    GameObject::Create("GameDetailsManager", manager)->AddComponent<GameDetailsManager>();
}

void SocialScenes::ConnectLayers() {
    // Set without a test, so this replaces whatever list was there, unlike EnsureAvatars.
    ProfileAvatars::state().profilePictures = ProfileArt::Avatars();
    // The tab bar closes the profile and leaderboard menus it opened.
    TopMenu_Buttons::port().closeProfileMenus = [] {
        // The menu is searched for at the moment of closing, so the hook keeps no pointer between
        // scenes and does nothing when no such menu is found.
        if (ProfileMenu* menu = engine::GameObject::FindObjectOfType<ProfileMenu>()) menu->CloseWindow();
    };
    TopMenu_Buttons::port().closeLeaderBoardMenus = [] {
        // Calls CloseWindow and not btnBack_Click: the back button presses the tab, so calling it
        // from here would lead round to the tab bar again.
        if (LeaderBoardMenu* menu = engine::GameObject::FindObjectOfType<LeaderBoardMenu>()) menu->CloseWindow();
    };
}
