/*
 * Builds the event part of the game's interface in code and ties it to the club hub. Register
 * files builder functions under template names; when a template is made, its builder creates the
 * objects, adds the component that runs them and stores the child widgets in that component's
 * fields. Builders can use other templates by name, so the leaderboard row names must be
 * registered before a detail screen is built. AddServices puts the event and prize managers under
 * the long-lived object. ConnectLayers fills the hub's hooks with functions that look up the
 * screen or the running event at the moment of the call, and do nothing or return an empty result
 * when there is none.
 */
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
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "game/core/SceneLoading.h"
#include "game/economy/ButtonAction.h"
#include "game/race/FinishGameMenu.h"
#include "game/scenes/ClubLook.h"
#include "game/scenes/SceneKit.h"
#include "game/social/ClubAssetBundleManager.h"
#include "game/social/ClubEventDetailLeaderBoardItem.h"
#include "game/social/ClubEventDetailPanel.h"
#include "game/social/ClubEventLeaderBoardItem.h"
#include "game/social/ClubLocalEventLeaderBoardItem.h"
#include "game/social/ClubMenu.h"
#include "game/social/CreateLocalEventPanel.h"
#include "game/social/EventPanel.h"
#include "game/social/LocalEventDetailPanel.h"
#include "game/social/LocalEventLoginPanel.h"
#include "game/social/LocalEventPanel.h"
#include "game/ui/PersianFix.h"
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
// The silver and gold colours are shared by the prize window and the price icons on the club
// screens, so a coin looks the same in both places.
const engine::Color kSilverColor{0.78f, 0.8f, 0.84f, 1};
const engine::Color kGoldColor{0.98f, 0.78f, 0.2f, 1};
const engine::Color kKeyColor{0.45f, 0.8f, 0.95f, 1};

using clublook::Box;
using clublook::Ui;

// Picks the text colour from the parent: dark if the parent already carries a Button, light
// otherwise. The Button must therefore be on the parent before this is called, or the caption
// comes out light on the orange button.
PersianText* Persian(const std::string& name, GameObject* parent, const std::string& text, Vector2 size,
                     Vector2 position = {0, 0}, int fontSize = 24) {
    return SceneKit::Persian(name, parent, text, size, position, fontSize,
                             parent->GetComponent<engine::Button>() ? kButtonLabelColor : kLabelColor);
}

// For the coin amounts of the prize window: the box and font size are fixed, and the colour is the
// caller's so that the number matches its coin icon.
engine::Text* Label(const std::string& name, GameObject* parent, Vector2 position, engine::Color color) {
    return SceneKit::Label(name, parent, {150, 40}, position, 26, color);
}

// Makes an image, a button on it and a caption, and binds the click to the given window. The
// handler is a plain function pointer, so only a lambda without captures fits, and callers have to
// name T because it cannot be deduced from a lambda.
template <class T>
engine::Button* WindowButton(const std::string& name, GameObject* parent, T* window, void (*handler)(T&),
                             const std::string& caption, Vector2 position, Vector2 size = {220, 64}) {
    GameObject* go = Ui(name, parent, size, position);
    auto* image = go->AddComponent<engine::Image>();
    image->color = kButtonColor;
    auto* button = go->AddComponent<engine::Button>();
    button->targetGraphic = image;
    ButtonAction::Bind<T>(go, window, handler);
    // Comes after the Button was added, since Persian looks for it on the parent to choose the
    // dark label colour.
    Persian("Text", go, caption, size);
    return button;
}

// ---- run templates --------------------------------------------------------------------------

template <class Kind>
void BuildRun(GameObject& root) {
    // A run template is an object with just its event component. Each kind gets its own
    // instantiation of this function, which lets Register pass it as a plain builder with no
    // arguments beyond the root.
    root.AddComponent<Kind>();
}

// ---- the prize window -----------------------------------------------------------------------

void BuildEventPrizeWindow(GameObject& root) {
    SceneKit::WindowCanvas(root, 50, false);
    GameObject* panel = Box("Panel", &root, {680, 460}, {0, 0}, kPanelColor);
    auto* w = root.AddComponent<EventPrizeWindow>();
    // The animator goes on the panel and not on the root, so the root, with the window's canvas
    // and component, is not what gets animated.
    w->panelAnim = SceneKit::Animate(panel, engine::AnimatorController::Window());
    w->txtTitle = Persian("Title", panel, "", {600, 56}, {0, 180}, 30);
    w->txtMessage = Persian("Message", panel, "", {600, 110}, {0, 90});
    // The order matters: the loop below assigns the window's text fields by index, so moving an
    // entry here means moving its index test too. The name also forms the object names, for
    // example SilverIcon and txtSilver.
    const std::pair<const char*, engine::Color> coins[] = {
        {"Silver", kSilverColor}, {"Gold", kGoldColor}, {"Key", kKeyColor}};
    for (int i = 0; i < 3; ++i) {
        // Spreads the three coins 200 apart around the centre: x is -200, 0 and 200. The icon
        // stands 60 to the left of x and the amount 20 to the right, so gold has its icon at -60
        // and its number at 20.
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
    // Has the panel's own size, 680 by 460, and is added after the coins and the button so that it
    // covers them while shown. It is built hidden, and the window gets the pointer to switch it.
    GameObject* wait = Box("WaitPanel", panel, {680, 460}, {0, 0}, {0, 0, 0, 0.6f});
    Persian("Text", wait, "لطفا صبر کنید...", {500, 60});
    wait->SetActive(false);
    w->waitPanel = wait;
    // A child of the same panel, added after the wait panel so that it lies over it. Its button
    // belongs to this box and is hidden with it, but its click goes to the same window component
    // as the receive button.
    GameObject* cannot = Box("CannotConnectPanel", panel, {620, 300}, {0, 0}, kPanelColor);
    Persian("Text", cannot, "ارتباط با سرور برقرار نشد", {560, 80}, {0, 50});
    WindowButton<EventPrizeWindow>("btnOK", cannot, w,
                                   [](EventPrizeWindow& p) { p.btnOK_CannotConnectPanel(); }, "باشه",
                                   {0, -80}, {180, 56});
    cannot->SetActive(false);
    w->cannotConnectPanel = cannot;
}


// ---- the club hub's event screens -----------------------------------------------------------

using clublook::kAccent;
using clublook::kLight;
using clublook::kPanel;
using clublook::kRow;
using clublook::kRowLight;

// A text that is not shaped for Persian, meant for numbers and for strings shaped beforehand. It
// starts without content; whoever holds the returned pointer writes it. Turning off raycastTarget
// keeps the text from catching the pointer in front of the button, row or field it lies on.
engine::Text* Plain(const std::string& name, GameObject* parent, Vector2 size, Vector2 position, int fontSize = 22,
                    engine::Color color = kLight) {
    engine::Text* t = SceneKit::Label(name, parent, size, position, fontSize, color);
    t->raycastTarget = false;
    return t;
}

// Built hidden. The returned object lets a tab keep it and switch it on later.
GameObject* Tips(GameObject* root, const std::string& text) {
    GameObject* tips = clublook::Box("Tips", root, {600, 120}, {0, 0}, kRowLight);
    clublook::Label("Text", tips, text, {580, 110}, {0, 0}, 20);
    tips->SetActive(false);
    return tips;
}

// Hides a tab without deactivating it: alpha 0 makes it invisible, and the other two settings keep
// the invisible tab from taking clicks meant for what lies around it. The object stays active, so
// its components go on running, which WakeTab depends on.
engine::CanvasGroup* HiddenTab(GameObject& root) {
    auto* group = root.AddComponent<engine::CanvasGroup>();
    group->alpha = 0;
    group->blocksRaycasts = false;
    group->interactable = false;
    return group;
}

// A leaderboard row: rank, medal, name, score and, for the detail kinds, the tries.
template <class Row>
void BuildRow(GameObject& root, bool tries) {
    // The row is 420 wide, so x runs from -210 to 210 and the columns below are placed from right
    // to left: rank at 180, medal at 135, name at 30, score at -120 and tries at -185.
    engine::RectTransform::Of(&root)->sizeDelta = {420, 46};
    auto* bg = root.AddComponent<engine::Image>();
    bg->color = kRow;
    auto* item = root.AddComponent<Row>();
    item->background = bg;
    item->txtRank = Plain("txtRank", &root, {60, 40}, {180, 0});
    item->imgMedal = clublook::Box("imgMedal", &root, {26, 26}, {135, 0}, kAccent)->template GetComponent<engine::Image>();
    // Switches off the medal's whole object and not just its image component; code that shows a
    // medal has to activate the object again.
    item->imgMedal->gameObject()->SetActive(false);
    item->txtName = clublook::Label("txtName", &root, "", {180, 40}, {30, 0}, 20);
    item->txtScore = Plain("txtScore", &root, {100, 40}, {-120, 0}, 20);
    // The test is made at compile time, so a row type outside ClubEventDetailLeaderBoardItem's
    // family does not need a txtTryNumber field at all. For the types that pass it, the tries flag
    // still decides at run time whether the column is made.
    if constexpr (std::is_base_of_v<ClubEventDetailLeaderBoardItem, Row>)
        if (tries) item->txtTryNumber = Plain("txtTryNumber", &root, {50, 40}, {-185, 0}, 18);
    // The whole row is the button, with the background as the graphic that reacts. The texts made
    // by Plain let the pointer through to it.
    auto* button = root.AddComponent<engine::Button>();
    button->targetGraphic = bg;
    ButtonAction::Bind<Row>(&root, item, [](Row& r) { r.btnItem_Click(); });
}

// A board: its title, rows, own row and wait panel.
void BuildBoard(ClubEventBoard& board, GameObject* parent, const std::string& name, const std::string& title,
                Vector2 position, const std::string& rowTemplate, float height = 520) {
    // Fills in a board that already belongs to the calling panel; it creates only the objects and
    // stores pointers to them. Positions inside the frame are measured from its centre, so the top
    // edge is at height / 2.
    GameObject* frame = clublook::Box(name, parent, {440, height}, position, kPanel);
    clublook::Label("Title", frame, title, {420, 40}, {0, height / 2 - 24}, 22);
    // With a height of 560 the title sits at y 256, the content at 210 and the player's own row at
    // -250. The content is just a thin holder 10 high; the list rows are not made here.
    GameObject* content = clublook::Ui("Content", frame, {420, 10}, {0, height / 2 - 70});
    board.content = content;
    board.rowTemplate = rowTemplate;
    // The player's own row uses the same template as the list, so the two look alike. The name
    // must already be registered.
    GameObject* mine = engine::Prefabs::Instantiate(rowTemplate, &frame->transform());
    engine::RectTransform::Of(mine)->anchoredPosition = {0, -height / 2 + 30};
    mine->name = "MyRecord";
    // Looks the component up by ClubEventLeaderBoardItem, so whatever type the template adds has
    // to be that class or derive from it. The next line uses the result without a test.
    board.myRecord = mine->GetComponent<ClubEventLeaderBoardItem>();
    board.myRecord->SetPlaceholder();
    // Added last and as large as the frame, so that it covers the title, the list and the own row
    // while records load.
    GameObject* wait = clublook::Box("WaitPanel", frame, {440, height}, {0, 0}, {0, 0, 0, 0.5f});
    clublook::Label("Text", wait, "لطفا صبر کنید...", {400, 50}, {0, 0}, 22);
    wait->SetActive(false);
    board.waitPanel = wait;
}

void BuildEventTab(GameObject& root) {
    engine::RectTransform::Of(&root)->Stretch();
    auto* tab = root.AddComponent<EventPanel>();
    tab->canvasGroup = HiddenTab(root);
    // Sits on the same object as the tab, so it lives and dies with it. The empty Page holder made
    // next gives the tab a place for its event page.
    tab->assetBundleManager = root.AddComponent<ClubAssetBundleManager>();
    tab->pageHolder = clublook::Ui("Page", &root, {900, 520}, {0, 0});
    GameObject* none = clublook::Box("NoEventExistPage", &root, {700, 240}, {0, 0}, kPanel);
    clublook::Label("Text", none, "فعلا مسابقه ای برگزار نمی شه. به زودی برمی گردیم!", {660, 120}, {0, 0}, 24);
    none->SetActive(false);
    tab->noEventExistPage = none;
    Tips(&root, "مسابقه ای که برای همه کلوپ ها برگزار می شه. وارد شو و برای کلوپت رکورد بزن.");
}

// Lays out the screen in three columns: the terms on the left, the club's own members in the
// middle and the clubs on the right. A hidden panel with one club's members takes the place of
// both boards when it is opened.
void BuildEventDetail(GameObject& root) {
    engine::RectTransform::Of(&root)->Stretch();
    auto* d = root.AddComponent<ClubEventDetailPanel>();
    GameObject* terms = clublook::Box("Terms", &root, {330, 560}, {-440, 0}, kPanel);
    d->txtEventDescription = clublook::Label("txtEventDescription", terms, "", {310, 120}, {0, 200}, 19);
    d->txtEventDescription->pLength = 26;
    clublook::Label("CarCaption", terms, "ماشین مسابقه", {300, 36}, {0, 115}, 18);
    d->txtRequiredCar = clublook::Label("txtRequiredCar", terms, "", {300, 40}, {0, 80}, 22);
    clublook::Label("TimeCaption", terms, "زمان باقی مانده", {300, 36}, {0, 30}, 18);
    d->txtRemainTime = Plain("txtRemainTime", terms, {300, 44}, {0, -5}, 30, kAccent);
    clublook::Label("PlayCaption", terms, "دفعات رکورد زدن", {300, 36}, {0, -55}, 18);
    d->txtPlayNumber = Plain("txtPlayNumber", terms, {300, 40}, {0, -90}, 26);
    clublook::Label("PrizeCaption", terms, "جایزه", {300, 36}, {0, -135}, 18);
    // Both coin icons stand on the same spot beside the prize amount, so only one of them should
    // be visible at a time. The panel holds both to choose between them.
    d->imgSilverPrize = clublook::Box("imgSilverPrize", terms, {34, 34}, {60, -172}, kSilverColor);
    d->imgGoldPrize = clublook::Box("imgGoldPrize", terms, {34, 34}, {60, -172}, kGoldColor);
    d->txtEventPrize = Plain("txtEventPrize", terms, {160, 40}, {-30, -172}, 26);
    d->btnStartEvent = clublook::Button("btnStartEvent", terms, "شروع مسابقه", {260, 60}, {0, -235},
                                        clublook::On(d, &ClubEventDetailPanel::btnStartEvent_Click));
    // The columns just clear each other: the terms end at x -275, this board spans -250 to 190 and
    // the next one 200 to 640. Widening one means moving its neighbours.
    BuildBoard(d->localBoard, &root, "LocalBoard", "اعضای کلوپ", {-30, 0}, "ClubEventDetailLeaderBoardItem", 560);
    BuildBoard(d->globalBoard, &root, "GlobalBoard", "کلوپ ها", {420, 0}, "ClubEventLeaderBoardItem", 560);
    // A club's members, over the boards.
    GameObject* club = clublook::Box("ClubBoardPanel", &root, {900, 580}, {190, 0}, kPanel);
    // The panel these widgets go into is 900 wide at x 190, so it spans -260 to 640: exactly
    // enough to cover both boards and leave the terms in view.
    d->imgClubLogo = clublook::Box("imgClubLogo", club, {90, 90}, {360, 220}, kLight)->GetComponent<engine::Image>();
    d->txtClubName = clublook::Label("txtClubName", club, "", {300, 44}, {170, 240}, 26);
    d->txtClubType = clublook::Label("txtClubType", club, "", {200, 36}, {170, 195}, 20);
    clublook::Label("MembersCaption", club, "اعضا", {120, 36}, {300, 130}, 18);
    d->txtUserNumber = Plain("txtUserNumber", club, {120, 36}, {300, 100}, 22);
    clublook::Label("LevelCaption", club, "حداقل سطح", {120, 36}, {300, 60}, 18);
    d->txtMinLevel = Plain("txtMinLevel", club, {120, 36}, {300, 30}, 22);
    clublook::Label("RankCaption", club, "رتبه", {120, 36}, {300, -10}, 18);
    d->txtClubRank = Plain("txtClubRank", club, {120, 36}, {300, -40}, 22);
    d->imgClubMedal = clublook::Box("imgClubMedal", club, {28, 28}, {230, -40}, kGoldColor);
    clublook::Label("ScoreCaption", club, "امتیاز", {120, 36}, {300, -80}, 18);
    d->txtClubScore = Plain("txtClubScore", club, {160, 36}, {300, -110}, 22);
    clublook::Button("btnShowOtherClubInfo", club, "مشاهده کلوپ", {200, 56}, {300, -180},
                     clublook::On(d, &ClubEventDetailPanel::btnShowOtherClubInfo_Click));
    clublook::Button("btnHide", club, "بازگشت", {200, 56}, {300, -245},
                     clublook::On(d, &ClubEventDetailPanel::HideClubUserRecord), clublook::kGrey, kLight);
    // The third board lies inside the club panel, so its position is relative to that panel, and
    // it is shown and hidden with it. It uses the detail row, as the local board does, because
    // both list members.
    BuildBoard(d->clubBoard, club, "ClubBoard", "اعضای این کلوپ", {-160, 0}, "ClubEventDetailLeaderBoardItem", 560);
    club->SetActive(false);
    d->clubBoardPanel = club;
}

// A drop-down of the form with its options, shaped for right-to-left display.
engine::Dropdown* Drop(const std::string& name, GameObject* parent, const std::string& caption, Vector2 position,
                       const std::vector<std::string>& options) {
    clublook::Label(name + "Caption", parent, caption, {200, 30}, {position.x, position.y + 34}, 17);
    GameObject* go = clublook::Box(name, parent, {200, 44}, position, kLight);
    auto* d = go->AddComponent<engine::Dropdown>();
    d->targetGraphic = go->GetComponent<engine::Image>();
    // The caption is an ordinary engine::Text that does no Persian shaping, which is why the
    // options have to be shaped before they are handed over.
    d->captionText = Plain("Label", go, {190, 40}, {0, 0}, 18, clublook::kDark);
    d->listColor = kLight;
    std::vector<std::string> shaped;
    for (const std::string& o : options) shaped.push_back(PersianFix::Fix(o, 1 << 20));
    // An empty option list is allowed and leaves the drop-down without entries, as with
    // dropEventCar, whose cars are not known when the form is built.
    d->AddOptions(shaped);
    return d;
}

// Builds a caption, a track, a fill and a handle, and gives the last two to the slider to move.
// All three ranges and start values come from the caller.
engine::Slider* SliderOf(const std::string& name, GameObject* parent, const std::string& caption, Vector2 position,
                         float lo, float hi, float start) {
    clublook::Label(name + "Caption", parent, caption, {200, 30}, {position.x, position.y + 30}, 17);
    GameObject* go = clublook::Box(name, parent, {200, 20}, position, kRow);
    GameObject* fill = clublook::Box("Fill", go, {0, 20}, {0, 0}, kAccent);
    auto* fr = engine::RectTransform::Of(fill);
    // Pins the fill to the left edge over the full height with no width of its own. Its visible
    // width then depends only on its anchors, which the slider can move through fillRect.
    fr->anchorMin = {0, 0};
    fr->anchorMax = {0, 1};
    fr->sizeDelta = {0, 0};
    GameObject* handle = clublook::Box("Handle", go, {22, 30}, {0, 0}, kLight);
    auto* s = go->AddComponent<engine::Slider>();
    s->targetGraphic = go->GetComponent<engine::Image>();
    s->fillRect = fr;
    s->handleRect = engine::RectTransform::Of(handle);
    s->minValue = lo;
    s->maxValue = hi;
    // Set after both limits, so the start value is judged against the real range and not the
    // slider's default one.
    s->setValue(start);
    return s;
}

// Creates the widgets of the event form and stores them in the component. What the form reads from
// a drop-down is a position in its option list, so the order of the lists is part of the contract
// with CreateLocalEventPanel: adding an option in the middle shifts the meaning of those after it.
void BuildCreateForm(GameObject* form, CreateLocalEventPanel* f) {
    clublook::Label("Header", form, "مسابقه کلوپت رو بساز", {600, 44}, {0, 265}, 26);
    GameObject* field = clublook::Box("inputEventName", form, {380, 50}, {200, 210}, kLight);
    auto* input = field->AddComponent<engine::InputField>();
    input->textComponent = Plain("Text", field, {370, 46}, {0, 0}, 22, clublook::kDark);
    input->characterLimit = 30;
    f->inputEventName = input;
    // The listeners capture this reference and not the bare pointer, and test it before each use,
    // so an event arriving after the form was destroyed does nothing.
    engine::Ref<CreateLocalEventPanel> form_(f);
    input->onValueChanged.AddListener([form_](const std::string&) {
        if (form_) form_->OnNameChanged();
    });
    input->onEndEdit.AddListener([form_](const std::string&) {
        if (form_) form_->OnNameEndEdit();
    });
    clublook::Label("NameCaption", form, "نام مسابقه", {160, 40}, {-70, 210}, 18);
    f->txtEventName = clublook::Label("txtEventName", form, "", {380, 40}, {-300, 210}, 20, kAccent);
    // Near miss, score, opposite lane, average speed: the same order as the event list in
    // AddServices. The chosen index is what OnTypeChanged receives.
    f->dropEventType = Drop("dropEventType", form, "نوع مسابقه", {-330, 120},
                            {"حرکت مویی", "امتیاز", "لاین مخالف", "میانگین سرعت"});
    f->dropEventTime = Drop("dropEventTime", form, "زمان مسابقه", {-110, 120},
                            {"1 دقیقه", "2 دقیقه", "3 دقیقه", "4 دقیقه", "5 دقیقه"});
    // The steps are uneven: indexes 0 to 3 read 6, 12, 24 and 72 hours, so the index cannot be
    // turned into hours by one multiplication.
    f->dropEventDuration = Drop("dropEventDuration", form, "مدت برگزاری", {110, 120},
                                {"6 ساعت", "12 ساعت", "24 ساعت", "72 ساعت"});
    // The slash is the Persian decimal mark: index 0 reads 0.1 seconds and index 4 reads 0.5
    // seconds.
    f->dropEventNearMissPrize = Drop("dropEventNearMissPrize", form, "جایزه حرکت مویی", {330, 120},
                                     {"0/1 ثانیه", "0/2 ثانیه", "0/3 ثانیه", "0/4 ثانیه", "0/5 ثانیه"});
    // The names come from the scene loader's own list, so an index here is also an index there.
    // The form has four pictures to go with them; a fifth name would get an entry without a
    // picture.
    std::vector<std::string> maps(SceneLoading::persianMapName.begin(), SceneLoading::persianMapName.end());
    f->dropEventMap = Drop("dropEventMap", form, "جاده", {-330, 30}, maps);
    f->dropEventLight = Drop("dropEventLight", form, "زمان روز", {-110, 30}, {"روز", "شب"});
    f->dropEventDirection = Drop("dropEventDirection", form, "جهت", {110, 30}, {"یک طرفه", "دو طرفه"});
    f->dropEventEnterType = Drop("dropEventEnterType", form, "هزینه ورود", {330, 30}, {"سکه طلا", "سکه نقره"});
    f->dropEventCar = Drop("dropEventCar", form, "ماشین مسابقه", {-330, -60}, {});
    // Points at the car drop-down's own rectangle; there is no separate template object for the
    // list.
    f->carListTemplate = engine::RectTransform::Of(f->dropEventCar->gameObject());
    const engine::Color pictures[] = {{0.3f, 0.6f, 0.3f, 1}, {0.5f, 0.5f, 0.55f, 1}, {0.6f, 0.5f, 0.4f, 1},
                                      {0.9f, 0.75f, 0.45f, 1}};
    // The four pictures are stacked on one spot and only the first starts visible, to agree with
    // the first entry of the map list. The chained condition yields the field itself, so the
    // assignment goes into it: i = 2 fills map3_image.
    for (int i = 0; i < 4; ++i) {
        GameObject* pic = clublook::Box("map" + std::to_string(i + 1) + "_image", form, {120, 70}, {-330, -150}, pictures[i]);
        pic->SetActive(i == 0);
        (i == 0 ? f->map1_image : i == 1 ? f->map2_image : i == 2 ? f->map3_image : f->map4_image) = pic;
    }
    f->sliderTraffic = SliderOf("sliderTraffic", form, "ترافیک", {-110, -60}, 0.2f, 2, 1);
    f->sliderSpeed = SliderOf("sliderSpeed", form, "سرعت ماشین ها", {110, -60}, 0.5f, 1.5f, 1);
    clublook::Label("EnterCaption", form, "مبلغ ورود", {200, 30}, {330, -26}, 17);
    f->btnDown = clublook::Button("btnDown", form, "-", {50, 44}, {250, -60}, clublook::On(f, &CreateLocalEventPanel::btnDown_Click));
    f->txtEventEnter = Plain("txtEventEnter", form, {100, 44}, {330, -60}, 24, kAccent);
    f->btnUp = clublook::Button("btnUp", form, "+", {50, 44}, {410, -60}, clublook::On(f, &CreateLocalEventPanel::btnUp_Click));
    f->btnTestEvent = clublook::Button("btnTestEvent", form, "مسابقه آزمایشی", {220, 60}, {120, -220},
                                       clublook::On(f, &CreateLocalEventPanel::btnTestLocalEvent_Click), clublook::kBlue);
    f->btnCreateEvent = clublook::Button("btnCreateEvent", form, "ساخت مسابقه", {220, 60}, {360, -220},
                                         clublook::On(f, &CreateLocalEventPanel::btnCreateLocalEvent_Click));
    // Attached at the end, when the form's fields are filled in, so nothing done while building
    // can reach these handlers with a widget still null.
    f->dropEventType->onValueChanged.AddListener([form_](int v) {
        if (form_) form_->OnTypeChanged(v);
    });
    f->dropEventMap->onValueChanged.AddListener([form_](int v) {
        if (form_) form_->OnMapChanged(v);
    });
    // The index is ignored: ShowEntryPrice takes no argument and has to find the chosen coin by
    // itself.
    f->dropEventEnterType->onValueChanged.AddListener([form_](int) {
        if (form_) form_->ShowEntryPrice();
    });
}

// One page serves several situations of a member, such as entering, racing or just viewing
// records. The widgets for all of them are built here, and the page switches between them.
void BuildLoginPage(GameObject* page, LocalEventLoginPanel* l) {
    l->txtTitle = clublook::Label("txtTitle", page, "", {600, 50}, {0, 250}, 30, kAccent);
    l->txtDescription = clublook::Label("txtDescription", page, "", {700, 60}, {0, 195}, 22);
    const engine::Color pictures[] = {{0.3f, 0.6f, 0.3f, 1}, {0.5f, 0.5f, 0.55f, 1}, {0.6f, 0.5f, 0.4f, 1},
                                      {0.9f, 0.75f, 0.45f, 1}};
    for (int i = 0; i < 4; ++i) {
        GameObject* pic = clublook::Box("map" + std::to_string(i + 1) + "Image", page, {260, 150}, {250, 60}, pictures[i]);
        // Unlike the form, no picture starts visible, because the map is not known until an event
        // is shown.
        pic->SetActive(false);
        (i == 0 ? l->map1Image : i == 1 ? l->map2Image : i == 2 ? l->map3Image : l->map4Image) = pic;
    }
    l->txtMapName = clublook::Label("txtMapName", page, "", {260, 40}, {250, -40}, 22);
    clublook::Label("LightCaption", page, "زمان روز", {200, 30}, {-50, 120}, 17);
    l->txtLight = clublook::Label("txtLight", page, "", {200, 36}, {-50, 90}, 22);
    clublook::Label("DirectionCaption", page, "جهت", {200, 30}, {-50, 50}, 17);
    l->txtDirection = clublook::Label("txtDirection", page, "", {200, 36}, {-50, 20}, 22);
    clublook::Label("CarCaption", page, "ماشین مسابقه", {200, 30}, {-50, -20}, 17);
    l->txtRequiredCar = clublook::Label("txtRequiredCar", page, "", {260, 36}, {-50, -50}, 22);
    clublook::Label("PriceCaption", page, "هزینه ورود", {200, 30}, {-300, 120}, 17);
    l->imgSilver = clublook::Box("imgSilver", page, {30, 30}, {-250, 85}, kSilverColor);
    l->imgGold = clublook::Box("imgGold", page, {30, 30}, {-250, 85}, kGoldColor);
    l->txtEnterPrice = Plain("txtEnterPrice", page, {140, 36}, {-330, 85}, 24);
    clublook::Label("TimeCaption", page, "زمان باقی مانده", {200, 30}, {-300, 40}, 17);
    l->txtRemainTime = Plain("txtRemainTime", page, {220, 40}, {-300, 5}, 28, kAccent);
    // Made with an empty caption because the button carries three parts of its own, placed from
    // right to left: the word at x 50, the coin at -30 and the price at -85.
    engine::Button* enter = clublook::Button("btnEnter", page, "", {240, 60}, {120, -170},
                                             clublook::On(l, &LocalEventLoginPanel::btnEnterToEvent_Click));
    clublook::Label("Text", enter->gameObject(), "ورود", {100, 50}, {50, 0}, 22, clublook::kDark);
    l->imgBtnSilver = clublook::Box("imgBtnSilver", enter->gameObject(), {26, 26}, {-30, 0}, kSilverColor);
    l->imgBtnGold = clublook::Box("imgBtnGold", enter->gameObject(), {26, 26}, {-30, 0}, kGoldColor);
    l->txtEnterButtonPrice = Plain("txtEnterButtonPrice", enter->gameObject(), {90, 40}, {-85, 0}, 20, clublook::kDark);
    // The page keeps the button's object and not the Button component, as it shows and hides the
    // button as a whole, together with its coin and price.
    l->btnEnter = enter->gameObject();
    l->btnShowRecord = clublook::Button("btnShowRecord", page, "رکوردها", {200, 60}, {-160, -170},
                                        clublook::On(l, &LocalEventLoginPanel::btnShowRecord_Click), clublook::kBlue)
                           ->gameObject();
    // Spans x -120 to 120 and so overlaps both the enter button (0 to 240) and the records button
    // (-260 to -60). It is an alternative to that pair, and btnShowOnlyRecords, on the same spot,
    // is an alternative to it.
    l->btnRace = clublook::Button("btnRace", page, "مسابقه", {240, 60}, {0, -170},
                                  clublook::On(l, &LocalEventLoginPanel::btnRace_Click))
                     ->gameObject();
    l->btnShowOnlyRecords = clublook::Button("btnShowOnlyRecords", page, "رکوردها", {240, 60}, {0, -170},
                                             clublook::On(l, &LocalEventLoginPanel::btnShowRecord_Click), clublook::kBlue)
                                ->gameObject();
    l->btnCreateAnotherEvent = clublook::Button("btnCreateAnotherEvent", page, "ساخت مسابقه جدید", {260, 60}, {0, -245},
                                                clublook::On(l, &LocalEventLoginPanel::btnCreateAnotherEvent_Click))
                                   ->gameObject();
    // The overlapping buttons all start hidden, so whoever shows the page must turn on those that
    // fit. The loop runs over the addresses of the fields, which avoids copying them.
    for (auto* b : {&l->btnEnter, &l->btnShowRecord, &l->btnRace, &l->btnShowOnlyRecords, &l->btnCreateAnotherEvent})
        (*b)->SetActive(false);
}

// The tab holds two large pages on the same spot, the form for creating an event and the login
// page, plus a notice for when there is no event. All start hidden and the tab chooses which to
// show.
void BuildLocalEventTab(GameObject& root) {
    engine::RectTransform::Of(&root)->Stretch();
    auto* tab = root.AddComponent<LocalEventPanel>();
    tab->canvasGroup = HiddenTab(root);
    GameObject* form = clublook::Box("CreateLocalEventPanel", &root, {940, 600}, {0, 0}, kPanel);
    auto* f = form->AddComponent<CreateLocalEventPanel>();
    BuildCreateForm(form, f);
    // The form is kept twice: as a component to call its methods, and below as an object to switch
    // it on and off.
    tab->createForm = f;
    tab->createLocalEventPanel = form;
    form->SetActive(false);
    GameObject* page = clublook::Box("LocalEventLoginPanel", &root, {940, 600}, {0, 0}, kPanel);
    BuildLoginPage(page, page->AddComponent<LocalEventLoginPanel>());
    tab->localEventLoginPanel = page;
    page->SetActive(false);
    GameObject* none = clublook::Box("NoLocalEventExist", &root, {700, 240}, {0, 0}, kPanel);
    clublook::Label("Text", none, "فعلا مسابقه ای در کلوپت برگزار نمی شه.", {660, 120}, {0, 0}, 24);
    none->SetActive(false);
    tab->noLocalEventExist = none;
    GameObject* tips = Tips(&root, "مسابقه ای که مدیر کلوپ برای اعضا می سازه. ورودی بده و رکورد بزن.");
    // Both fields point to the same object, so hiding the tip through one of them hides it for the
    // other as well.
    tab->localEventLoginTipPanel = tips;
    tab->createLocalEventTipPanel = tips;
}

// The simpler counterpart of the club event's detail screen: the terms on the left and a single
// board of members, with no panel for other clubs.
void BuildLocalEventDetail(GameObject& root) {
    engine::RectTransform::Of(&root)->Stretch();
    auto* d = root.AddComponent<LocalEventDetailPanel>();
    GameObject* terms = clublook::Box("Terms", &root, {400, 560}, {-330, 0}, kPanel);
    d->imgClubLogo = clublook::Box("imgClubLogo", terms, {110, 110}, {0, 200}, kLight)->GetComponent<engine::Image>();
    d->txtTitle = clublook::Label("txtTitle", terms, "", {380, 44}, {0, 115}, 28, kAccent);
    d->txtDescription = clublook::Label("txtDescription", terms, "", {380, 90}, {0, 50}, 20);
    d->txtDescription->pLength = 30;
    clublook::Label("CarCaption", terms, "ماشین مسابقه", {300, 30}, {0, -10}, 18);
    d->txtRequiredCar = clublook::Label("txtRequiredCar", terms, "", {360, 40}, {0, -45}, 22);
    clublook::Label("TimeCaption", terms, "زمان باقی مانده", {300, 30}, {0, -95}, 18);
    d->txtRemainTime = Plain("txtRemainTime", terms, {300, 44}, {0, -130}, 30, kAccent);
    d->btnStartEvent = clublook::Button("btnStartEvent", terms, "شروع مسابقه", {260, 60}, {0, -220},
                                        clublook::On(d, &LocalEventDetailPanel::btnStartEvent_Click));
    BuildBoard(d->board, &root, "Board", "رکوردهای اعضا", {160, 0}, "ClubLocalEventLeaderBoardItem", 560);
}

}  // namespace

// The names are keys used elsewhere as plain strings: the run names in AddServices and the row
// names in BuildBoard. Renaming one here without the other is not caught by the compiler.
void EventScenes::Register() {
    engine::Prefabs::Register("EventNearMiss", BuildRun<EventNearMiss>);
    engine::Prefabs::Register("EventScore", BuildRun<EventScore>);
    engine::Prefabs::Register("EventOppositeLine", BuildRun<EventOppositeLine>);
    engine::Prefabs::Register("EventAverageSpeed", BuildRun<EventAverageSpeed>);
    engine::Prefabs::Register("EventPrizeWindow", BuildEventPrizeWindow);
    // A lambda is needed because BuildRow takes a second argument, while a registered builder gets
    // only the root.
    engine::Prefabs::Register("ClubEventLeaderBoardItem",
                              [](GameObject& r) { BuildRow<ClubEventLeaderBoardItem>(r, false); });
    engine::Prefabs::Register("ClubEventDetailLeaderBoardItem",
                              [](GameObject& r) { BuildRow<ClubEventDetailLeaderBoardItem>(r, true); });
    engine::Prefabs::Register("ClubLocalEventLeaderBoardItem",
                              [](GameObject& r) { BuildRow<ClubLocalEventLeaderBoardItem>(r, true); });
    // The hub's event screens, under the hub's names for them.
    engine::Prefabs::Register("ClubMenu.clubEvent", BuildEventTab);
    engine::Prefabs::Register("ClubMenu.clubEventDetail", BuildEventDetail);
    engine::Prefabs::Register("ClubMenu.clubLocalEvent", BuildLocalEventTab);
    engine::Prefabs::Register("ClubMenu.clubLocalEventDetail", BuildLocalEventDetail);
}

// Gives each service its own child of the manager object, so they last as long as it does.
void EventScenes::AddServices(engine::GameObject* manager) {
    auto* events = GameObject::Create("EventManager", manager)->AddComponent<EventManager>();
    using T = EventBase::EventType;
    // The last string of each entry is the run template to create and has to match a name from
    // Register exactly.
    events->events = {{"NearMiss", T::NearMiss, "EventNearMiss"},
                      {"Score", T::Score, "EventScore"},
                      {"OppositeLine", T::OppositeLine, "EventOppositeLine"},
                      {"AverageSpeed", T::AverageSpeed, "EventAverageSpeed"}};
    GameObject::Create("EventPrizeManager", manager)->AddComponent<EventPrizeManager>();
}

namespace {

// Finds a component on the screen that the hub keeps for an item. The argument true includes
// inactive children, which is what lets it find the form or the login page while they are hidden.
// Returns null when the hub, the item's pack or its panel is absent, so callers must test the
// result.
template <class T>
T* ScreenOf(ClubMenu::ClubItem item) {
    ClubMenu* hub = ClubMenu::instance().get();
    ClubMenu::ClubItemPack* pack = hub ? hub->GetItemPack(item) : nullptr;
    return pack && pack->detailPanel ? pack->detailPanel->GetComponentInChildren<T>(true) : nullptr;
}

// Prefers the instance the tab itself provides and searches the hub's tree only when there is
// none, for example while the tab's place is still asleep.
EventPanel* EventTab() {
    if (EventPanel* p = EventPanel::instance().get()) return p;
    return ScreenOf<EventPanel>(ClubMenu::ClubItem::clubEvent);
}
LocalEventPanel* LocalTab() {
    return ScreenOf<LocalEventPanel>(ClubMenu::ClubItem::clubLocalEvent);
}

// The tabs check for their events while hidden (their list entries show a badge): their places
// are woken, still transparent, and each tab gets its badge on its list entry.
void WakeTab(ClubMenu::ClubItem item, engine::Ref<engine::GameObject>& badge) {
    ClubMenu* hub = ClubMenu::instance().get();
    ClubMenu::ClubItemPack* pack = hub ? hub->GetItemPack(item) : nullptr;
    if (!pack || !pack->detailPanel) return;
    // The badge is passed by reference and belongs to the tab: it is made on the first call, and
    // later calls find it set and do not add a second one.
    if (!badge && pack->masterItem) {
        GameObject* b = clublook::Box("imgNotif", pack->masterItem.get(), {22, 22}, {-120, 14}, clublook::kRed);
        // Keeps the badge from catching clicks meant for the list entry under it.
        b->GetComponent<engine::Image>()->raycastTarget = false;
        b->SetActive(false);
        badge = b;
    }
    // Done after the badge is in place, so code that runs when the tab wakes already finds it.
    if (!pack->detailPanel->activeSelf()) pack->detailPanel->SetActive(true);
}

// Null both when there is no event manager and when no event is active, so callers need just one
// test.
EventBase* ActiveRun() {
    EventManager* m = EventManager::Get();
    return m ? m->GetActiveEvent() : nullptr;
}

}  // namespace

// The hub and the finish menu know nothing of the event classes; they call through function slots
// that are filled here. No slot captures a screen pointer, so the hub can be closed and built
// again without connecting anew, and a call with no hub open has no effect.
void EventScenes::ConnectLayers() {
    EventLinks::Connect();
    // Reads the flag from the panel's shared state, which needs no panel object, so the finish
    // menu can ask during a race with no hub open.
    FinishGameMenu::port().isComeFromTestLocalEvent = [] { return LocalEventPanel::state().isComeFromTestLocalEvent; };
    using Item = ClubMenu::ClubItem;
    auto& h = ClubMenu::hooks();
    h.eventPanelSetActive = [](bool on) {
        if (EventPanel* p = EventTab()) p->SetActive(on);
    };
    h.localEventPanelSetActive = [](bool on) {
        if (LocalEventPanel* p = LocalTab()) p->SetActive(on);
    };
    h.checkLocalEvent = [](const std::string& clubId) {
        // The club event tab is woken first and apart from the local one, so it still gets its
        // badge when the local tab is missing and the function returns early.
        if (EventPanel* e = EventTab()) WakeTab(Item::clubEvent, e->imgNotif);
        LocalEventPanel* p = LocalTab();
        if (!p) return;
        // Wakes the tab before the check, so that CheckLocalEvent runs on an active object whose
        // badge already exists.
        WakeTab(Item::clubLocalEvent, p->imgNotif);
        p->CheckLocalEvent(clubId);
    };
    h.isComeFromTestLocalEvent = [] { return LocalEventPanel::state().isComeFromTestLocalEvent; };
    h.localEventTipPanel = []() -> GameObject* {
        LocalEventPanel* p = LocalTab();
        return p ? p->GetTipPanel() : nullptr;
    };
    // Only sets a flag in shared state, so a reload can be requested while no detail screen
    // exists.
    h.reloadClubEventDetail = [] { ClubEventDetailPanel::state().reloadData = true; };
    h.reloadLocalEventDetail = [] { LocalEventDetailPanel::state().reloadData = true; };
    h.clubEventDetailInShowState = [] { return ClubEventDetailPanel::state().isInShowState; };
    h.hideClubUserRecord = [] {
        if (auto* d = ScreenOf<ClubEventDetailPanel>(Item::clubEventDetail)) d->HideClubUserRecord();
    };
    h.startEventRace = [] {
        if (auto* d = ScreenOf<ClubEventDetailPanel>(Item::clubEventDetail)) d->StartRaceHandler();
    };
    // The form has no hub item of its own; it is a child of the local event tab, so it is looked
    // up under that item. The same goes for the login page below.
    h.applyCreateLocalEvent = [] {
        if (auto* f = ScreenOf<CreateLocalEventPanel>(Item::clubLocalEvent)) f->ApplyCreateLocalEvent();
    };
    h.applyEnterToLocalEvent = [] {
        if (auto* l = ScreenOf<LocalEventLoginPanel>(Item::clubLocalEvent)) l->ApplyEnterToEvent();
    };
    h.releaseActiveEvent = [] {
        if (EventManager* m = EventManager::Get()) m->ReleaseActiveEvent();
    };
    h.extraPlayCoinType = []() -> std::string {
        EventBase* e = ActiveRun();
        return e ? e->extraPlayCoinType : std::string();
    };
    // Gives 0 when no run is active.
    h.extraPlayCoinNo = [] {
        EventBase* e = ActiveRun();
        return e ? e->extraPlayCoinNo : 0;
    };
}
