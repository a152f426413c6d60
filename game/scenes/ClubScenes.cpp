/*
 * Builds the club hub and its screens in code and registers them by name. Register stores the
 * builders. BuildClubMenu runs when the scene is made: it creates the camera, the list of entries,
 * the screens and the dialogs, and fills each screen from the template named "ClubMenu." plus the
 * item's name. Each builder puts its labels and buttons into the fields of a panel component and
 * binds clicks through weak references, so later changes are the panels' work. Templates must be
 * registered before the scene is built, since a name that is not found leaves an empty screen with
 * a hidden entry. ConnectLayers separately hands callbacks to the logo and garage layers.
 */
#include "game/scenes/ClubScenes.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "game/core/StaticValues.h"
#include "game/garage/GarageSceneLoading.h"
#include "game/scenes/ClubLook.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/art/ClubArt.h"
#include "game/social/ClubApplyPanel.h"
#include "game/social/ClubBlockPanel.h"
#include "game/social/ClubLogos.h"
#include "game/social/ClubMemberBoard.h"
#include "game/social/ClubMemberItem.h"
#include "game/social/ClubMenu.h"
#include "game/social/ClubSearchBoard.h"
#include "game/social/ClubSearchItem.h"
#include "game/social/ClubUserProfilePanel.h"
#include "game/social/FavoriteClubPanel.h"
#include "game/social/SearchClubPanel.h"
#include "game/social/MyClubPanel.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using namespace clublook;
using Item = ClubMenu::ClubItem;

// The entries of the list, top to bottom, with their captions.
struct Entry {
    Item item;
    const char* caption;
};
// This order is both the order on screen and the order of the hub's itemPack, because one loop
// makes the entries and pushes the packs. It is separate from the enum's own order, so rows can be
// moved here without touching kTips.
const Entry kEntries[] = {
    {Item::myClub, "کلوپ من"},
    {Item::createClub, "ساخت کلوپ"},
    {Item::editClub, "ویرایش کلوپ"},
    {Item::clubInfo, "اطلاعات کلوپ"},
    {Item::userProfile, "پروفایل عضو"},
    {Item::clubEvent, "رویداد کلوپ"},
    {Item::clubEventDetail, "جزئیات رویداد"},
    {Item::clubLocalEvent, "رویداد داخلی کلوپ"},
    {Item::clubLocalEventDetail, "جزئیات رویداد داخلی"},
    {Item::chat, "گفتگو"},
    {Item::searchClub, "جستجوی کلوپ"},
    {Item::favoriteClub, "کلوپ های مورد علاقه"},
    {Item::topClubs, "کلوپ های برتر"},
    {Item::systemMessage, "پیام های سیستم"},
};

// Entries shown from the start when their screen is there; the others appear as the login,
// the role and the temporary screens ask.
bool ShownFromStart(Item item) {
    // An item left out of this test starts hidden even when its screen exists: myClub has a
    // template but waits until the hub shows its entry.
    return item == Item::searchClub || item == Item::favoriteClub || item == Item::topClubs || item == Item::chat ||
           item == Item::systemMessage;
}

// Indexed by the numeric value of ClubItem, not by the order of kEntries: the favourites text
// stands at 4 and the search text at 5, while the list shows search first. A value added inside
// the enum needs a string at the same place here, or the later tips shift to the wrong screens.
const char* const kTips[] = {
    "",
    "اعضای کلوپ و نقش هر کدام را اینجا می بینی.",
    "با ۱۰ سکه طلا کلوپ خودت را بساز.",
    "نام، توضیحات، نشان و شرط عضویت کلوپ را تغییر بده.",
    "کلوپ هایی که نشان کرده ای اینجا هستند.",
    "نام کلوپ را بنویس یا از کلوپ های پیشنهادی یکی را انتخاب کن.",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "پیام هایی که سرور کلوپ برایت فرستاده است.",
};

// Makes a child that follows its parent's size. The signs differ: top and bottom are positive
// insets, while left and right are signed offsets along x, so an inset on the right is negative.
// For 60, 10, 10, -10 the size delta is {-20, -70} and the position {0, -25}, which leaves 60 free
// above, 10 below and 10 on each side.
GameObject* Stretched(const std::string& name, GameObject* parent, float top, float bottom, float left, float right) {
    GameObject* go = GameObject::Create(name, parent);
    auto* r = engine::RectTransform::Of(go);
    r->anchorMin = {0, 0};
    r->anchorMax = {1, 1};
    r->pivot = {0.5f, 0.5f};
    // Offsets from the parent's edges.
    r->sizeDelta = {right - left, -top - bottom};
    // The pivot is in the middle, so the centre moves by half the difference of opposite insets.
    // With 76 above and 590 below it moves up by 257.
    r->anchoredPosition = {(left + right) / 2, (bottom - top) / 2};
    return go;
}

// Returns the shade, not the frame. Callers parent their texts and buttons to the shade, where
// they come after the frame and share its centre, so their positions can be read as positions in
// the frame. Switching the returned object off hides the whole dialog.
GameObject* Dialog(const std::string& name, GameObject* parent, Vector2 size) {
    GameObject* shade = Box(name, parent, {2560, 1440}, {0, 0}, engine::Color{0, 0, 0, 0.55f});
    Box("Frame", shade, size, {0, 0}, kPanel);
    return shade;
}

// Declared ahead because BuildClubScreen calls it before its definition.
GameObject* Tips(GameObject* screen, Item item);

// ---- the member rows ----------------------------------------------------------------------------

void BuildMemberRow(GameObject& root) {
    // The row is anchored to the middle of its parent's top edge, so its vertical position is
    // measured down from the top of the list's content and does not move when the content grows.
    auto* rect = engine::RectTransform::Of(&root);
    rect->sizeDelta = {880, 54};
    rect->anchorMin = rect->anchorMax = {0.5f, 1};
    root.AddComponent<engine::Image>()->color = kRow;
    auto* item = root.AddComponent<ClubMemberItem>();
    // The row opens the member's profile; its controls stand above it.
    auto* open = root.AddComponent<engine::Button>();
    // The button takes the row's own image as its graphic, so the image has to be added before
    // this lookup.
    open->targetGraphic = root.GetComponent<engine::Image>();
    open->onClick.AddListener(On(item, &ClubMemberItem::ShowUserProfile));
    item->txtNumber = Label("Number", &root, "", {60, 50}, {405, 0}, 22);
    GameObject* avatar = Ui("Avatar", &root, {44, 44}, {350, 0});
    item->imgUser = avatar->AddComponent<engine::Image>();
    // The picture takes no pointer events, so a click on it still counts as a click on the row.
    item->imgUser->raycastTarget = false;
    item->txtUserName = Label("UserName", &root, "", {300, 50}, {170, 0}, 22);
    item->txtUserLevel = Label("UserLevel", &root, "", {90, 50}, {-20, 0}, 22);

    // Four groups share one place and size at the left of the row: user, request, admin and
    // creator. Only this one starts active. ClubMemberItem gets a reference to each and has to
    // show one at a time, as two active groups would lie on top of each other.
    GameObject* user = Ui("UserMode", &root, {380, 50}, {-250, 0});
    item->userModeObject = user;
    item->txtUserType = Label("UserType", user, "", {200, 46}, {-60, 0}, 20, kAccent);

    GameObject* request = Ui("RequestMode", &root, {380, 50}, {-250, 0});
    item->requestModeObject = request;
    Label("Pending", request, "منتظر تایید", {150, 46}, {110, 0}, 20, kAccent);
    Button("btnConfirmUser", request, "تایید", {100, 42}, {-20, 0}, On(item, &ClubMemberItem::btnConfirmUser_Click),
           engine::Color{0.3f, 0.75f, 0.4f, 1});
    // Rejecting a request and deleting a member run the same handler, here and in the two groups
    // below, so a change to btnDeleteUser_Click affects all three buttons.
    Button("btnRejectUser", request, "رد", {90, 42}, {-130, 0}, On(item, &ClubMemberItem::btnDeleteUser_Click), kRed,
           kLight);
    request->SetActive(false);

    GameObject* admin = Ui("AdminMode", &root, {380, 50}, {-250, 0});
    item->adminModeObject = admin;
    Label("UserType", admin, "کاربر", {150, 46}, {110, 0}, 20, kAccent);
    Button("btnDeleteUser", admin, "حذف", {100, 42}, {-90, 0}, On(item, &ClubMemberItem::btnDeleteUser_Click), kRed,
           kLight);
    admin->SetActive(false);

    GameObject* creator = Ui("CreatorMode", &root, {380, 50}, {-250, 0});
    item->creatorModeObject = creator;
    item->txtCreatorUserType = Label("CreatorUserType", creator, "", {130, 46}, {125, 0}, 20, kAccent);
    Button("btnChangeUserRole", creator, "تغییر نقش", {120, 42}, {-5, 0},
           On(item, &ClubMemberItem::btnChangeUserRole_Click), kBlue);
    Button("btnDeleteUser", creator, "حذف", {90, 42}, {-125, 0}, On(item, &ClubMemberItem::btnDeleteUser_Click), kRed,
           kLight);
    creator->SetActive(false);
}

// ---- a club's screen ----------------------------------------------------------------------------

void BuildClubScreen(GameObject& root, bool own) {
    // Serves two templates: with own true it is the player's club, otherwise any club that is
    // looked at. Both carry a MyClubPanel with the same fields filled; they differ in which of the
    // join and leave buttons starts hidden and in whether there is a tip.
    engine::RectTransform::Of(&root)->Stretch();
    auto* panel = root.AddComponent<MyClubPanel>();
    panel->defaultSprite = ClubArt::DefaultLogo();

    GameObject* head = Box("Header", &root, {920, 220}, {0, 170}, kPanel);
    GameObject* logo = Ui("ClubLogo", head, {150, 150}, {370, 15});
    panel->imgClubLogo = logo->AddComponent<engine::Image>();
    panel->txtClubName = Label("ClubName", head, "", {420, 44}, {80, 75}, 30);
    panel->txtClubDescription = Label("ClubDescription", head, "", {560, 70}, {10, 20}, 20);
    struct Fact {
        const char* caption;
        engine::Ref<PersianText> MyClubPanel::*value;
        float x;
    };
    // Each row ties a caption to the panel field that receives its value label, so a new fact
    // needs only a field and a row. The centres are 170 apart and the cells 160 wide, which leaves
    // gaps of 10; a fifth cell would need new spacing.
    const Fact facts[] = {{"شناسه", &MyClubPanel::txtClubId, 240},
                          {"نوع", &MyClubPanel::txtClubType, 70},
                          {"اعضا", &MyClubPanel::txtUserNumber, -100},
                          {"حداقل سطح", &MyClubPanel::txtMinLevel, -270}};
    for (const Fact& f : facts) {
        GameObject* cell = Box(std::string("Fact_") + f.caption, head, {160, 56}, {f.x, -40}, kRow);
        Label("Caption", cell, f.caption, {160, 24}, {0, 14}, 16, engine::Color{0.7f, 0.78f, 0.9f, 1});
        // Writes through the member pointer: for the first row this sets panel->txtClubId.
        panel->*f.value = Label("Value", cell, "", {160, 28}, {0, -12}, 20);
    }
    // Buttons that exclude each other share a place on this line: join and leave at x 290, add and
    // remove favourite at x 70. One of each pair is switched off below, and the panel must keep it
    // so.
    const float buttonsY = -90;
    panel->btnJoinClub = Button("btnJoinClub", head, "عضویت", {150, 44}, {290, buttonsY},
                                On(panel, &MyClubPanel::btnAddUserToClub_Click));
    panel->btnLeaveClub = Button("btnLeaveClub", head, "", {200, 44}, {290, buttonsY},
                                 On(panel, &MyClubPanel::btnDeleteUser_Click), kRed, kLight);
    // The leave button's text is made apart from the button so that the panel holds it in
    // txtLeaveText and can change the wording.
    panel->txtLeaveText = Label("LeaveText", panel->btnLeaveClub->gameObject(), "خروج از کلوپ", {200, 44}, {0, 0}, 20);
    panel->btnAddToFavorite = Button("btnAddToFavorite", head, "افزودن به علاقه مندی ها", {230, 44}, {70, buttonsY},
                                     On(panel, &MyClubPanel::btnAddToFavoriteClub_Click), kBlue);
    panel->btnRemoveFromFavorite =
        Button("btnRemoveFromFavorite", head, "حذف از علاقه مندی ها", {230, 44}, {70, buttonsY},
               On(panel, &MyClubPanel::btnRemoveClubFromFavorite_Click), kGrey, kLight);
    Button("btnCopyClubId", head, "کپی شناسه", {140, 44}, {-130, buttonsY}, On(panel, &MyClubPanel::btnCopyClubId_Click),
           kRowLight, kLight);
    GameObject* pending = Box("WaitForAdminConfirm", head, {240, 44}, {-330, buttonsY}, engine::Color{0.5f, 0.35f, 0.1f, 1});
    Label("Text", pending, "درخواست تو منتظر تایید است", {240, 44}, {0, 0}, 18);
    panel->waitForAdminConfirm = pending;
    pending->SetActive(false);
    // The screen starts as if the club were no favourite and no request were waiting; the panel
    // corrects this once it knows the club.
    panel->btnRemoveFromFavorite->gameObject()->SetActive(false);
    (own ? panel->btnJoinClub : panel->btnLeaveClub)->gameObject()->SetActive(false);

    GameObject* view = Box("Members", &root, {920, 330}, {0, -115}, engine::Color{0.07f, 0.09f, 0.15f, 0.9f});
    // The row is asked for by the name under which Register stores BuildMemberRow. The two strings
    // must match, and the compiler does not check that.
    panel->boardController = SceneKit::List<ClubMemberBoard>(view, "ClubMemberItem", 6);
    if (own) Tips(&root, Item::myClub);
}

// The object must keep the name "Tips", because BuildClubMenu searches each screen for it to fill
// the pack's tipsPanel. It starts inactive. A screen that never calls this simply has no tips
// panel in its pack.
GameObject* Tips(GameObject* screen, Item item) {
    GameObject* tips = Box("Tips", screen, {600, 120}, {0, 0}, kRowLight);
    Label("Text", tips, kTips[static_cast<int>(item)], {580, 110}, {0, 0}, 20);
    tips->SetActive(false);
    return tips;
}

// ---- a member's profile -------------------------------------------------------------------------

void BuildProfileScreen(GameObject& root) {
    engine::RectTransform::Of(&root)->Stretch();
    auto* panel = root.AddComponent<ClubUserProfilePanel>();
    GameObject* card = Box("Card", &root, {300, 420}, {300, 40}, kPanel);
    GameObject* picture = Ui("UserImage", card, {170, 170}, {0, 100});
    panel->imgUserImage = picture->AddComponent<engine::Image>();
    panel->txtUserName = Label("UserName", card, "", {280, 50}, {0, -20}, 28);
    Button("btnClubMemberCars", card, "ماشین ها", {200, 52}, {0, -150},
           On(panel, &ClubUserProfilePanel::btnClubMemberCars_Click));
    struct Line {
        const char* caption;
        engine::Ref<PersianText> ClubUserProfilePanel::*value;
    };
    // The order here is the order on screen. Each line names the panel field that gets its value
    // label.
    const Line lines[] = {
        {"ماشین ها", &ClubUserProfilePanel::txtCarCount},
        {"سطح", &ClubUserProfilePanel::txtLevel},
        {"ماموریت", &ClubUserProfilePanel::txtMissionLevel},
        {"مراحل حرفه ای", &ClubUserProfilePanel::txtCareerLevel},
        {"رکورد بی پایان یک طرفه", &ClubUserProfilePanel::txtEndlessOneWay},
        {"رکورد بی پایان دوطرفه", &ClubUserProfilePanel::txtEndlessTwoWay},
        {"رکورد زمانی یک طرفه", &ClubUserProfilePanel::txtTimeTrailOneWay},
        {"رکورد زمانی دوطرفه", &ClubUserProfilePanel::txtTimeTrailTwoWay},
        {"بیشترین مسافت", &ClubUserProfilePanel::txtMaxDistance},
        {"بیشترین سبقت پیاپی", &ClubUserProfilePanel::txtMaxOvertakeCombo},
    };
    int i = 0;
    for (const Line& l : lines) {
        GameObject* row = Box(std::string("Line") + std::to_string(i), &root, {560, 44}, {-160, 220 - 50.0f * i}, kRow);
        Label("Caption", row, l.caption, {320, 44}, {110, 0}, 19);
        // The dash stands until the panel writes the real value.
        panel->*l.value = Label("Value", row, "-", {220, 44}, {-160, 0}, 20, engine::Color{1, 0.85f, 0.4f, 1});
        ++i;
    }
}

// ---- club lists ---------------------------------------------------------------------------------

void BuildClubRow(GameObject& root) {
    // The columns match ListHeader: name at 180, type at -60, members at -200 and minimum level at
    // -340, in a bar of the same width of 880. Move a column in both places, or the captions no
    // longer stand over their values. The number at 405 has no caption.
    auto* rect = engine::RectTransform::Of(&root);
    rect->sizeDelta = {880, 54};
    rect->anchorMin = rect->anchorMax = {0.5f, 1};
    root.AddComponent<engine::Image>()->color = kRow;
    auto* item = root.AddComponent<ClubSearchItem>();
    auto* open = root.AddComponent<engine::Button>();
    open->targetGraphic = root.GetComponent<engine::Image>();
    open->onClick.AddListener(On(item, &ClubSearchItem::btnShowClubInfo_Click));
    item->txtNumber = Label("Number", &root, "", {60, 50}, {405, 0}, 22);
    item->txtClubName = Label("ClubName", &root, "", {340, 50}, {180, 0}, 22);
    item->txtClubType = Label("ClubType", &root, "", {140, 50}, {-60, 0}, 20, kAccent);
    item->txtUserNumber = Label("UserNumber", &root, "", {120, 50}, {-200, 0}, 20);
    item->txtMinLevel = Label("MinLevel", &root, "", {120, 50}, {-340, 0}, 20);
}

// The captions over a club list.
void ListHeader(GameObject* parent, float y) {
    GameObject* head = Box("ListHeader", parent, {880, 36}, {0, y}, kRowLight);
    Label("Name", head, "نام کلوپ", {340, 36}, {180, 0}, 18);
    Label("Type", head, "نوع", {140, 36}, {-60, 0}, 18);
    Label("Members", head, "اعضا", {120, 36}, {-200, 0}, 18);
    Label("MinLevel", head, "حداقل سطح", {120, 36}, {-340, 0}, 18);
}

// Lays out the name field with its two buttons over a list of clubs. The panel gets the input, the
// buttons and the board, and it decides what to search for and when.
void BuildSearchScreen(GameObject& root) {
    engine::RectTransform::Of(&root)->Stretch();
    auto* panel = root.AddComponent<SearchClubPanel>();
    GameObject* field = Box("txtClubName", &root, {440, 54}, {150, 245}, kLight);
    auto* input = field->AddComponent<engine::InputField>();
    // The typed text is a plain engine Text, unlike the placeholder and the other labels on this
    // screen, which are PersianText.
    input->textComponent = Ui("Text", field, {420, 50})->AddComponent<engine::Text>();
    input->textComponent->color = kDark;
    input->textComponent->fontSize = 24;
    input->textComponent->alignment = engine::TextAnchor::MiddleCenter;
    auto* hint = Label("Placeholder", field, "نام کلوپ", {420, 50}, {0, 0}, 22, kGrey);
    input->placeholder = hint;
    input->characterLimit = 24;
    // These handlers take the text as an argument, so On, which binds handlers without arguments,
    // does not fit. The weak reference does the same job: an event after the panel is gone does
    // nothing.
    input->onValueChanged.AddListener([p = engine::Ref<SearchClubPanel>(panel)](const std::string& t) {
        if (p) p->txtClubName_ValueChange(t);
    });
    input->onEndEdit.AddListener([p = engine::Ref<SearchClubPanel>(panel)](const std::string& t) {
        if (p) p->txtClubName_ChangeFinished(t);
    });
    panel->txtClubName = input;
    panel->btnSearchClub = Button("btnSearchClub", &root, "جستجو", {150, 54}, {-160, 245},
                                  On(panel, &SearchClubPanel::btnSearchClub_Click));
    // Both buttons start disabled, as nothing has been typed or filtered yet. Nothing in this
    // builder enables them; that is left to the panel.
    panel->btnSearchClub->setInteractable(false);
    panel->btnDeleteFilter = Button("btnDeleteFilter", &root, "پاک کردن", {150, 54}, {-330, 245},
                                    On(panel, &SearchClubPanel::btnDeleteFilter_Click), kGrey, kLight);
    panel->btnDeleteFilter->setInteractable(false);
    ListHeader(&root, 190);
    GameObject* view = Box("Clubs", &root, {900, 420}, {0, -45}, engine::Color{0.07f, 0.09f, 0.15f, 0.9f});
    panel->boardController = SceneKit::List<ClubSearchBoard>(view, "ClubSearchItem", 6);
    Tips(&root, Item::searchClub);
}

// Uses the same header, list size, board type and row template as the search screen, with a title
// where the search field would be. A change to the shared row therefore shows on both screens.
void BuildFavouritesScreen(GameObject& root) {
    engine::RectTransform::Of(&root)->Stretch();
    auto* panel = root.AddComponent<FavoriteClubPanel>();
    Label("Title", &root, "کلوپ های مورد علاقه", {500, 50}, {0, 245}, 26);
    ListHeader(&root, 190);
    GameObject* view = Box("Clubs", &root, {900, 420}, {0, -45}, engine::Color{0.07f, 0.09f, 0.15f, 0.9f});
    panel->boardController = SceneKit::List<ClubSearchBoard>(view, "ClubSearchItem", 6);
    Tips(&root, Item::favoriteClub);
}

// ---- the hub ------------------------------------------------------------------------------------

// The first object of that name below `parent`, or null.
GameObject* Named(GameObject* parent, const std::string& name) {
    // Goes depth first: a match deep under an earlier child wins over a direct child that comes
    // later. The parent itself is not tested. Inactive objects are visited too, which matters
    // because the tips are switched off when they are looked up.
    for (engine::Transform* child : parent->transform().children()) {
        if (child->gameObject()->name == name) return child->gameObject();
        if (GameObject* found = Named(child->gameObject(), name)) return found;
    }
    return nullptr;
}

// An unregistered template is no error: the place just stays without children. BuildClubMenu
// relies on this to tell which items have a screen.
void FillPlace(GameObject* place, const std::string& templateName) {
    if (engine::Prefabs::Has(templateName)) engine::Prefabs::Instantiate(templateName, &place->transform());
}

// Builds everything under an inactive root, hands the pieces to the ClubMenu component and
// activates the root at the very end. Children of the root are created from back to front, so
// where a new panel is added decides what it covers.
void BuildClubMenu(engine::Scene&) {
    // The pictures are kept in shared state and drawn only when there are none, so coming back to
    // the hub does not draw them again.
    if (ClubLogos::Pictures().empty()) ClubLogos::state().clubPictures = ClubArt::Logos(ClubLogos::kLogoCount);
    GameObject* eye = GameObject::Create("ClubCamera");
    auto* camera = eye->AddComponent<engine::Camera>();
    // A camera with a higher depth renders later, and the solid clear colour then replaces what
    // the cameras below it have drawn.
    camera->depth = 4;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = kBackdrop;

    GameObject* root = GameObject::Create("ClubMenu");
    root->SetActive(false);  // the hub's enable step finds its screens in place
    // Over the garage like its menus, under the balances bar.
    SceneKit::ScreenCanvas(*root, 2, true);
    auto* hub = root->AddComponent<ClubMenu>();
    hub->clubCamera = eye;
    hub->canvasGroup = root->AddComponent<engine::CanvasGroup>();
    Box("Backdrop", root, {2560, 1440}, {0, 0}, kBackdrop);

    // The top strip: the back button and the title, below the balances bar.
    GameObject* top = Stretched("Top", root, 76, 590, 0, 0);
    Button("btnBack", top, "بازگشت", {150, 48}, {-540, 0}, On(hub, &ClubMenu::btnBack_Click), kRowLight, kLight);
    Label("Title", top, "باشگاه", {300, 50}, {0, 0}, 30);

    // The screens' area on the left, the list of screens on the right.
    GameObject* left = Stretched("LeftPanel", root, 140, 10, 10, -ClubMenu::kRightPanelWidth);
    hub->leftPanelTrans = engine::RectTransform::Of(left);
    GameObject* right = GameObject::Create("RightPanel", root);
    {
        auto* r = engine::RectTransform::Of(right);
        r->anchorMin = {1, 0};
        r->anchorMax = {1, 1};
        r->pivot = {1, 0.5f};
        // Lines up with the left panel. With W for kRightPanelWidth, this panel is W - 10 wide and
        // ends 6 before the right edge, so it starts W - 4 from that edge, 4 past the end of the
        // left panel. The -150 and -65 give the same insets as there, 140 above and 10 below.
        r->sizeDelta = {ClubMenu::kRightPanelWidth - 10, -150};
        r->anchoredPosition = {-6, -65};
        right->AddComponent<engine::Image>()->color = kPanel;
    }
    hub->rightPanel = right;
    GameObject* listView = Stretched("ItemList", right, 60, 10, 10, -10);
    hub->itemBoard = SceneKit::List<BaseBoard>(listView, "", 8);

    GameObject* toggle = Box("ToggleTips", right, {120, 40}, {80, 260}, kRowLight);
    auto* tipsToggle = toggle->AddComponent<engine::Toggle>();
    tipsToggle->targetGraphic = toggle->GetComponent<engine::Image>();
    Label("Text", toggle, "راهنما", {120, 40}, {0, 0}, 18);
    engine::Ref<ClubMenu> h(hub);
    // The new state of the toggle is dropped, as the handler takes no argument.
    tipsToggle->onValueChanged.AddListener([h](bool) {
        if (h) h->Toggle_Tips_Click();
    });
    hub->toggleTips = tipsToggle;

    // The entries are made by hand and put straight into the list's content, not created from a
    // row template.
    GameObject* content = hub->itemBoard->sliderBoardContent->gameObject();
    for (const Entry& e : kEntries) {
        // One name ties an entry together: its object, its screen, its template and the argument
        // of its click. For myClub the name has to be "myClub", so that "ClubMenu.myClub" finds
        // the template stored by Register.
        const std::string name = ClubMenu::ItemName(e.item);
        ClubMenu::ClubItemPack pack;
        pack.itemName = name;
        // The entry.
        GameObject* entry = Box("Item_" + name, content, {280, 56}, {0, 0}, kRow);
        auto* er = engine::RectTransform::Of(entry);
        er->anchorMin = er->anchorMax = {0.5f, 1};
        auto* button = entry->AddComponent<engine::Button>();
        button->targetGraphic = entry->GetComponent<engine::Image>();
        // The name is captured by copy, because the local string ends with each pass of the loop
        // while the click comes much later.
        button->onClick.AddListener([h, name] {
            if (h) h->btnClubItem_Click(name);
        });
        // The highlight covers the whole entry, so it takes no pointer events and leaves the
        // clicks to the button. It is made before the caption so that the caption stays on top of
        // it.
        GameObject* highlight = Box("Highlight", entry, {280, 56}, {0, 0}, kAccent);
        highlight->GetComponent<engine::Image>()->raycastTarget = false;
        highlight->SetActive(false);
        Label("Caption", entry, e.caption, {260, 52}, {0, 0}, 21);
        pack.masterItem = entry;
        pack.itemHighlight = highlight;
        // The screen, from its template.
        GameObject* screen = Fill("Screen_" + name, left);
        FillPlace(screen, "ClubMenu." + name);
        screen->SetActive(false);
        pack.detailPanel = screen;
        if (GameObject* tips = Named(screen, "Tips")) pack.tipsPanel = tips;
        // Without a template the screen has no children, and the entry stays hidden even for an
        // item that ShownFromStart accepts.
        const bool hasScreen = screen->transform().childCount() > 0;
        entry->SetActive(hasScreen && ShownFromStart(e.item));
        if (e.item == Item::systemMessage) {
            GameObject* badge = Box("imgNotif", entry, {22, 22}, {-120, 14}, kRed);
            badge->GetComponent<engine::Image>()->raycastTarget = false;
            badge->SetActive(false);
            hub->imgNotif = badge;
        }
        // Pushed whether or not the screen exists, so the hub has a pack for each item in
        // kEntries. The pack must be complete by now, since the vector stores a copy.
        hub->itemPack.push_back(pack);
    }
    // Both club screens carry a MyClubPanel, so each is searched for within its own pack's screen.
    // The argument true includes inactive objects; without it nothing would be found, as the
    // screens are already switched off.
    if (auto* pack = hub->GetItemPack(Item::myClub))
        hub->myClubScript = pack->detailPanel->GetComponentInChildren<MyClubPanel>(true);
    if (auto* pack = hub->GetItemPack(Item::clubInfo))
        hub->clubInfoScript = pack->detailPanel->GetComponentInChildren<MyClubPanel>(true);

    // The notices built elsewhere.
    GameObject* work = Fill("WorkFinishedPanel", root);
    FillPlace(work, "ClubMenu.workFinishedPanel");
    work->SetActive(false);
    hub->workFinishedPanel = work;

    // The dialog.
    GameObject* apply = Fill("ApplyChangePanel", root);
    SceneKit::Shade(*apply, 0.55f);
    auto* dialog = apply->AddComponent<ClubApplyPanel>();
    dialog->noCoinWindow = "NoCoinsWindow";
    // Two frames of the same size stand in the same place, one with a close button. They come
    // before the message bodies, so that whichever body is shown lies over its frame. The one with
    // the close button is switched off below.
    GameObject* withClose = Box("PanelWithCloseButton", apply, {700, 340}, {0, 0}, kPanel);
    Button("btnClose", withClose, "بستن", {140, 48}, {-230, -130}, On(dialog, &ClubApplyPanel::btnClose_ClicK), kGrey,
           kLight);
    GameObject* withoutClose = Box("PanelWithoutCloseButton", apply, {700, 340}, {0, 0}, kPanel);
    dialog->panelWithCloseButton = withClose;
    dialog->panelWithoutCloseButton = withoutClose;
    // Makes one inactive message body; the dialog gets one for each question and shows the one it
    // needs. The text is optional: bodies whose message changes add their own label and keep it in
    // a field. The lambda captures by reference and must not be used after this function.
    auto body = [&](const char* name, const std::string& text) {
        GameObject* b = Ui(name, apply, {680, 320}, {0, 0});
        if (!text.empty()) {
            PersianText* t = Label("Text", b, text, {640, 160}, {0, 50}, 24);
            // The length is set after Label has already taken the text, so OnValidate is called to
            // make the component take up the new value.
            t->pLength = 52;
            t->OnValidate();
        }
        b->SetActive(false);
        return b;
    };
    // One handler shared by several buttons. Button takes it by value, so each call gets its own
    // copy and this one stays usable; do not move it.
    auto close = On(dialog, &ClubApplyPanel::btnClose_ClicK);
    dialog->userWantToRemovePanel = body("UserWantToRemovePanel", "آیا می خواهی از کلوپ خارج شوی؟");
    Button("btnOK", dialog->userWantToRemovePanel.get(), "خروج", {160, 52}, {100, -100},
           On(dialog, &ClubApplyPanel::btnUserWantToRemove_OK_Click), kRed, kLight);
    Button("btnCancel", dialog->userWantToRemovePanel.get(), "انصراف", {160, 52}, {-100, -100}, close, kGrey, kLight);
    dialog->adminWantToRemovePanel =
        body("AdminWantToRemovePanel", "با خروج تو کلوپ و همه اعضای آن حذف می شوند. مطمئنی؟");
    Button("btnOK", dialog->adminWantToRemovePanel.get(), "خروج و حذف", {180, 52}, {100, -100},
           On(dialog, &ClubApplyPanel::btnAdminWantToRemoveClub_OK_Click), kRed, kLight);
    Button("btnCancel", dialog->adminWantToRemovePanel.get(), "انصراف", {160, 52}, {-100, -100}, close, kGrey, kLight);
    dialog->adminWantToRemoveUserPanel = body("AdminWantToRemoveUserPanel", "این عضو از کلوپ حذف شود؟");
    Button("btnOK", dialog->adminWantToRemoveUserPanel.get(), "حذف", {160, 52}, {100, -100},
           On(dialog, &ClubApplyPanel::btnAdminWantToRemoveUser_OK_Click), kRed, kLight);
    Button("btnCancel", dialog->adminWantToRemoveUserPanel.get(), "انصراف", {160, 52}, {-100, -100}, close, kGrey,
           kLight);
    dialog->levelIsLowPanel = body("LevelIsLowPanel", "سطح تو برای عضویت در این کلوپ کافی نیست.");
    Button("btnOK", dialog->levelIsLowPanel.get(), "باشه", {160, 52}, {0, -100}, close);
    dialog->carLimitPanel = body("CarLimitPanel", "ماشین تو برای این مسابقه مناسب نیست.");
    Button("btnGotoGarage", dialog->carLimitPanel.get(), "رفتن به گاراژ", {200, 52}, {100, -100},
           On(dialog, &ClubApplyPanel::btnGotoGarage_Click));
    Button("btnCancel", dialog->carLimitPanel.get(), "بستن", {160, 52}, {-100, -100}, close, kGrey, kLight);
    dialog->clubRemovedPanel = body("ClubRemovedPanel", "این کلوپ حذف شده است.");
    Button("btnOK", dialog->clubRemovedPanel.get(), "باشه", {160, 52}, {0, -100},
           On(dialog, &ClubApplyPanel::btnClubRemoved_OK_Click));
    dialog->createLocalEventPanel = body("CreateLocalEventPanel", "مسابقه داخلی با این تنظیمات ساخته شود؟");
    Button("btnOK", dialog->createLocalEventPanel.get(), "ساختن", {160, 52}, {100, -100},
           On(dialog, &ClubApplyPanel::btnCreateLocalEvent_Click));
    Button("btnCancel", dialog->createLocalEventPanel.get(), "انصراف", {160, 52}, {-100, -100}, close, kGrey, kLight);
    dialog->underestandPanel = body("UnderstandPanel", "");
    dialog->txtUnderstandMessage = Label("Message", dialog->underestandPanel.get(), "", {640, 160}, {0, 50}, 24);
    dialog->txtUnderstandMessage->pLength = 52;
    Button("btnOK", dialog->underestandPanel.get(), "متوجه شدم", {180, 52}, {0, -100}, close);
    // Builds a payment body and writes its parts into the references it is given, so the club
    // event and the local event each fill their own fields of the dialog. Passing the same field
    // twice would leave the first body out of the dialog's reach.
    auto coinBody = [&](const char* name, engine::Ref<PersianText>& message, engine::Ref<PersianText>& count,
                        engine::Ref<engine::Image>& silver, engine::Ref<engine::Image>& gold,
                        std::function<void()> ok) {
        GameObject* b = body(name, "");
        message = Label("Message", b, "", {640, 130}, {0, 70}, 22);
        silver = Box("imgSilver", b, {44, 44}, {40, -20}, engine::Color{0.8f, 0.82f, 0.88f, 1})->GetComponent<engine::Image>();
        // Silver and gold stand in the same spot and both start active. The dialog has to hide
        // one, or gold covers silver.
        gold = Box("imgGold", b, {44, 44}, {40, -20}, engine::Color{0.98f, 0.78f, 0.2f, 1})->GetComponent<engine::Image>();
        count = Label("CoinCount", b, "", {120, 44}, {-40, -20}, 24);
        Button("btnPay", b, "پرداخت", {160, 52}, {100, -100}, std::move(ok));
        return b;
    };
    dialog->eventEnterCoinPanel = coinBody("EventEnterCoinPanel", dialog->txtEventEnterCoinMessage, dialog->txtCoinCount,
                                           dialog->imgSilver, dialog->imgGold,
                                           On(dialog, &ClubApplyPanel::btnPayClubEvent_Click));
    dialog->localEventEnterCoinPanel =
        coinBody("LocalEventEnterCoinPanel", dialog->txtLocalEventEnterCoinMessage, dialog->txtLocalCoinCount,
                 dialog->imgLocalSilver, dialog->imgLocalGold, On(dialog, &ClubApplyPanel::btnJoinToLocalEvent_Click));
    withClose->SetActive(false);
    apply->SetActive(false);
    hub->applyChangePanel = apply;
    hub->applyChangeScript = dialog;

    // The update notice (built elsewhere) and the blocked notice.
    GameObject* upgrade = Fill("UpgradePanel", root);
    FillPlace(upgrade, "ClubMenu.upgradePanel");
    upgrade->SetActive(false);
    hub->upgradePanel = upgrade;
    GameObject* block = Dialog("BlockPanel", root, {760, 380});
    auto* blocked = block->AddComponent<ClubBlockPanel>();
    Label("Text", block, "دسترسی تو به کلوپ ها بسته شده است. برای رفع مشکل با پشتیبانی تماس بگیر.", {700, 140},
          {0, 80}, 24);
    Button("btnTelegram", block, "پشتیبانی در تلگرام", {220, 52}, {230, -100}, On(blocked, &ClubBlockPanel::btnTelegram_Click),
           kBlue);
    Button("btnMail", block, "ایمیل به پشتیبانی", {220, 52}, {0, -100}, On(blocked, &ClubBlockPanel::ChatInMail), kBlue);
    Button("btnNoThanks", block, "بازگشت", {180, 52}, {-230, -100}, On(blocked, &ClubBlockPanel::btnNoThanks_Click),
           kGrey, kLight);
    block->SetActive(false);
    hub->blockPanel = block;

    // The wait panels and the cannot-connect panel, over everything.
    GameObject* tipsCover = Box("TipsDeactiver", left, {2560, 1440}, {0, 0}, engine::Color{0, 0, 0, 0.35f});
    tipsCover->SetActive(false);
    hub->tipsDeactiver = tipsCover;
    // This one dims the hub, which stays visible behind a small frame, whereas the big wait panel
    // below is opaque and hides it completely.
    GameObject* wait = Dialog("WaitPanel", root, {420, 120});
    Label("Text", wait, "لطفا صبر کنید...", {400, 100}, {0, 0}, 26);
    wait->SetActive(false);
    hub->waitPanel = wait;
    GameObject* bigWait = Box("BigWaitPanel", root, {2560, 1440}, {0, 0}, kBackdrop);
    Label("Text", bigWait, "در حال ورود به کلوپ ها...", {500, 80}, {0, 0}, 28);
    bigWait->SetActive(false);
    hub->bigWaitPanel = bigWait;
    GameObject* cannot = Dialog("CannotConnectPanel", root, {640, 260});
    PersianText* cannotText = Label("Text", cannot, "در حال حاضر امکان اتصال به سرور وجود ندارد.", {600, 100}, {0, 50}, 24);
    cannotText->pLength = 52;
    cannotText->OnValidate();
    Button("btnOK", cannot, "باشه", {180, 56}, {0, -70}, On(hub, &ClubMenu::btnOK_CannotConnect_Click));
    cannot->SetActive(false);
    hub->cannotConnectPanel = cannot;

    // Called only now because the left panel, the right panel and the list must already be
    // assigned to the hub.
    hub->ChangeRightPanelState(true);
    // This must stay the last step. Whatever is assigned to the hub after it comes too late for
    // the enable step that this call sets off.
    root->SetActive(true);
}

}  // namespace

// Only stores builders under names; no objects are made here. The "ClubMenu." names must match
// ClubMenu::ItemName, and the two row names must match the strings passed to SceneKit::List. A
// misspelt screen name gives no error in this code, only an entry that never has a screen. Call
// this before the hub's scene is built.
void ClubScenes::Register() {
    engine::Prefabs::Register("ClubMemberItem", BuildMemberRow);
    // The lambdas fix the own flag, so that one builder can stand behind two template names.
    engine::Prefabs::Register("ClubMenu.myClub", [](GameObject& root) { BuildClubScreen(root, true); });
    engine::Prefabs::Register("ClubMenu.clubInfo", [](GameObject& root) { BuildClubScreen(root, false); });
    engine::Prefabs::Register("ClubMenu.userProfile", BuildProfileScreen);
    engine::Prefabs::Register("ClubSearchItem", BuildClubRow);
    engine::Prefabs::Register("ClubMenu.searchClub", BuildSearchScreen);
    engine::Prefabs::Register("ClubMenu.favoriteClub", BuildFavouritesScreen);
    engine::SceneCatalog::Register("ClubMenu", BuildClubMenu);
}

// Only installs callbacks, which run later when the logos are needed or a race returns to the
// garage.
void ClubScenes::ConnectLayers() {
    // The logos are drawn when the hub first needs them, not at start-up.
    ClubLogos::state().draw = [] { return ClubArt::Logos(ClubLogos::kLogoCount); };
    // The garage return says which club race the player comes back from.
    GarageSceneLoading::port().setComeFromClubEvent = [](StaticValues::GameMode mode) {
        // Each flag is only ever set here, never cleared, and the other game modes leave both as
        // they were. A return from clubEvent sets comeFromClubEvent alone.
        if (mode == StaticValues::GameMode::clubEvent) ClubMenu::entry().comeFromClubEvent = true;
        if (mode == StaticValues::GameMode::clubLocalEvent) ClubMenu::entry().comeFromLocalClubEvent = true;
    };
}
