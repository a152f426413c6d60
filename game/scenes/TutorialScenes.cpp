/*
 * Builds the tutorial's screens in code and ties them into the menus and the race. Register files
 * one builder under each step's name and wraps the builders of the map scenes, so that a race in
 * tutorial mode also gets the driving lessons. AddServices creates the TutorialManager and fills
 * its packs with those same step names, so a name changed in one place must be changed in the
 * other. ConnectLayers then fills the ports through which menus, race and tutorial call one
 * another. A step's builder adds the step component, lays out its panels and stores in the
 * component the objects and animators it will need.
 */
#include "game/scenes/TutorialScenes.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/GameManager.h"
#include "game/economy/MenuServices.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneCatalog.h"
#include "game/garage/InGameTutorial.h"
#include "game/garage/Level5_ClubTutorial.h"
#include "game/garage/MainMenu.h"
#include "game/garage/SelectGameModeEnum.h"
#include "game/garage/TP1_T1_Welcome.h"
#include "game/garage/TP2_T1_TouchOnCar.h"
#include "game/garage/TP2_T2_FreeCamera.h"
#include "game/garage/TP3_T1_StartGame.h"
#include "game/garage/TP3_T2_ClickOnCareer.h"
#include "game/garage/TP3_T3_ClickOnNextStep.h"
#include "game/garage/TP3_T4_CareerDescription.h"
#include "game/garage/TP4_T1_ChooseController.h"
#include "game/garage/TP4_T1_Mission.h"
#include "game/garage/TP5_T1_EditProfile.h"
#include "game/garage/TutorialManager.h"
#include "game/race/FinishGameBoard.h"
#include "game/scenes/PopUpAnimation.h"
#include "game/scenes/RaceMenuLook.h"
#include "game/scenes/SceneKit.h"
#include "game/social/EditProfile.h"
#include "game/social/GameDetailsManager.h"
#include "game/ui/BaseMenu.h"

using engine::GameObject;
using engine::Vector2;
using namespace racemenu;

namespace {

// The steps stand over every menu (the career map 20, the missions 30) and under the
// windows (50 and up), which wait while a step shows.
constexpr int kStepOrder = 45;
const engine::Color kAccent{0.98f, 0.72f, 0.16f, 1};
// How dark the veil over the rest of the screen is.
const float kShade = 0.55f;

// Where the real buttons stand on the 1280 x 720 layout the menus share (centre origin).
struct Target {
    // Path of the real button in the menus; a bar separates alternatives, as in kCareerStart.
    // Several builders copy it into the step's targetButton, while the drawing helpers below use
    // just the rectangle.
    const char* path;
    // Centre and full size, with y growing upward: kStartButton covers x from 170 to 430 and y
    // from -336 to -246. These numbers are not read from the menu, so a real button that moves
    // there has to be moved here too.
    Vector2 position, size;
};
const Target kStartButton{"MainMenu/Panels/DownMenu/btnStart", {300, -291}, {260, 90}};
const Target kCareerTile{"SelectGameModeMenu/CareerParent/btnGameMode", {-480, 130}, {210, 150}};
const Target kNextStep{"SelectGameModeMenu/btnNextStep", {450, -290}, {240, 76}};
// The career map's start: the easy or the hard stage's button, in one place.
const Target kCareerStart{"CareerMenu/btnPlay_EasyMode|CareerMenu/btnPlay_HardMode", {480, -290}, {220, 70}};
const Target kMissionTab{"TopMenu_Buttons/Tabs/btnMission", {544, 250}, {150, 56}};
const Target kFreeCamera{"MainMenu/Panels/btnFreeCamera", {-520, 120}, {200, 60}};

// Panels grow in and shrink away on "deactive", on real time (a step may stand over a race
// held still).
std::shared_ptr<engine::AnimatorController> StepController() {
    // Built on the first call and then shared by the panels that use it, so a change made to it
    // through one panel would reach the others.
    static const std::shared_ptr<engine::AnimatorController> c = PopUpAnimation("TutorialStep")
                                                                      .Opening(0.25f, 0.8f)
                                                                      .Closing(0.25f, 0.8f)
                                                                      .Fading()
                                                                      .HeldOpen()
                                                                      .ClosesOn("deactive")
                                                                      .Controller();
    return c;
}

// Gives a panel the step's open and close animation. The canvas group is there for the fade, which
// has to take the panel's children along with it.
engine::Animator* Animated(GameObject* panel) {
    panel->AddComponent<engine::CanvasGroup>();
    return AnimateRealtime(panel, StepController());
}

GameObject* Box(const std::string& name, GameObject* parent, Vector2 size, Vector2 position, engine::Color color,
                bool catchesClicks = false) {
    // The qualifier is required: inside this unnamed namespace a plain Box would find the wrapper
    // itself, which hides the one in racemenu and takes no anchor.
    return racemenu::Box(name, parent, {0.5f, 0.5f}, size, position, color, catchesClicks);
}

// The step's root: a screen canvas over the menus; with `shade` a dim veil over the whole
// screen takes every click but the step's own.
void StepRoot(GameObject& root, bool shade) {
    SceneKit::ScreenCanvas(root, kStepOrder, true);
    // Steps that pass false either hang the veil on a panel of their own, so that it goes when the
    // panel goes, or have none at all, like the free camera, where the player must be able to drag
    // the car.
    if (shade) SceneKit::Shade(root, kShade);
}

// A frame of four accent bars round a box.
void Frame(GameObject* parent, Vector2 size, Vector2 position) {
    // The bars lie outside the box, leaving its whole area free. The top and bottom ones are
    // longer by two thicknesses to close the corners: round a 260 x 90 button they are 272 x 6 at
    // y 48 and -48, and the sides are 6 x 90 at x 133 and -133. Box leaves click catching off by
    // default, so a frame does not block what lies under it.
    GameObject* frame = Ui("Frame", parent, {0.5f, 0.5f}, size, position);
    const float t = 6;
    Box("Top", frame, {size.x + 2 * t, t}, {0, size.y / 2 + t / 2}, kAccent);
    Box("Bottom", frame, {size.x + 2 * t, t}, {0, -size.y / 2 - t / 2}, kAccent);
    Box("Left", frame, {t, size.y}, {-size.x / 2 - t / 2, 0}, kAccent);
    Box("Right", frame, {t, size.y}, {size.x / 2 + t / 2, 0}, kAccent);
}

// A pointer from a bubble toward the target: a short accent shaft and a wider head.
void Pointer(GameObject* parent, Vector2 at, bool down) {
    // The three parts overlap by one unit so that no gap shows. Pointing down, the shaft runs from
    // 29 to -5, the head from -4 to -16 and the tip from -15 to -25; pointing up mirrors the
    // signs.
    GameObject* p = Ui("Pointer", parent, {0.5f, 0.5f}, {40, 60}, at);
    Box("Shaft", p, {12, 34}, {0, down ? 12.0f : -12.0f}, kAccent);
    Box("Head", p, {36, 12}, {0, down ? -10.0f : 10.0f}, kAccent);
    Box("Tip", p, {18, 10}, {0, down ? -20.0f : 20.0f}, kAccent);
}

// A speech bubble: a panel with an accent rim line and the text.
GameObject* Bubble(GameObject* parent, const std::string& text, Vector2 size, Vector2 position) {
    GameObject* panel = MenuPanel("Bubble", parent, size, position);
    Box("Accent", panel, {size.x - 24, 5}, {0, size.y / 2 - 10}, kAccent);
    PersianText* label = HudPersian("txtDescription", panel, text, 26, {size.x - 40, size.y - 30}, {0, 0});
    // The line length follows the bubble's width: 460 gives 30, since the fraction is cut off, and
    // bubbles narrower than 300 are held at 20.
    label->pLength = std::max(20, static_cast<int>(size.x / 15));
    // The label got its text before pLength was known, so the text is set again to be laid out
    // with the new length.
    label->SetPersianText(text);
    return panel;
}

// The step's own button laid exactly over the real one, framed, so the press lands where the
// player was pointed.
template <class Step>
GameObject* Over(GameObject* parent, const Target& t, const std::string& caption, Step* step, void (Step::*handler)()) {
    // Step is deduced from both the object and the handler, so the handler must be declared in the
    // step's own class; one inherited from a base would fail to compile here.
    Frame(parent, t.size, t.position);
    GameObject* b = MenuButton("btnTutorial", parent, caption, t.size, t.position, On(step, handler));
    b->GetComponent<engine::Image>()->color = {0.85f, 0.45f, 0.1f, 1};
    return b;
}

// Pointing at a real button from a bubble above (or below) it.
GameObject* PointAt(GameObject* parent, const Target& t, const std::string& text, Vector2 bubbleSize, bool bubbleAbove) {
    const float gap = 40;
    // Leaves 40 units between the edges of target and bubble. For kStartButton with a bubble 110
    // high above it: -291 + 45 + 40 + 55 = -151.
    const float y = bubbleAbove ? t.position.y + t.size.y / 2 + gap + bubbleSize.y / 2
                                : t.position.y - t.size.y / 2 - gap - bubbleSize.y / 2;
    float x = t.position.x;
    // Keeps the bubble at least 10 units inside the 1280 wide layout. The mission tab is at x 544,
    // but its 560 wide bubble is held at 640 - 280 - 10 = 350. A bubble wider than 1260 would turn
    // the limits round, which std::clamp does not allow.
    x = std::clamp(x, -640 + bubbleSize.x / 2 + 10, 640 - bubbleSize.x / 2 - 10);
    GameObject* bubble = Bubble(parent, text, bubbleSize, {x, y});
    // The pointer takes the target's own x, not the clamped one, so it still marks the button when
    // the bubble has been pushed sideways. Its centre is 22 units from the target's edge, which
    // lets the shaft run into the bubble across the gap of 40 and the tip reach the frame.
    Pointer(parent, {t.position.x, bubbleAbove ? t.position.y + t.size.y / 2 + 22 : t.position.y - t.size.y / 2 - 22},
            bubbleAbove);
    return bubble;
}

// A step's panel over the whole screen that points at a real button: a bubble with `text` by
// it and the step's own button over it, calling `click`. The panel grows in.
template <class Step>
GameObject* PointingPanel(GameObject& root, Step* step, const Target& target, const std::string& text,
                          Vector2 bubbleSize, bool bubbleAbove, const std::string& caption, void (Step::*click)()) {
    // The panel has the size of the whole layout and sits at its centre, so a Target's coordinates
    // can be used in it unchanged. A smaller or shifted panel would move the bubble and the button
    // off the real one.
    GameObject* panel = Ui("Panel", &root, {0.5f, 0.5f}, {1280, 720});
    step->panelAnim = Animated(panel);
    PointAt(panel, target, text, bubbleSize, bubbleAbove);
    Over(panel, target, caption, step, click);
    return panel;
}

// ---- the steps ----------------------------------------------------------------------------

void BuildWelcome(GameObject& root) {
    StepRoot(root, true);
    auto* step = root.AddComponent<TP1_T1_Welcome>();
    GameObject* panel = Ui("Panel", &root, {0.5f, 0.5f}, {760, 380});
    PanelLook(panel, {760, 380});
    // The step gets the panel and its animator separately: one to switch the window on or off, the
    // other to play its closing.
    step->panel = panel;
    step->panelAnim = Animated(panel);
    HudPersian("txtTitle", panel, "به کروند ترافیک خوش آمدی", 36, {700, 60}, {0, 130});
    GameObject* text = Bubble(panel, "اولین ماشینت را از نمایشگاه بخر تا راهی جاده شوی", {680, 130}, {0, 20});
    (void)text;
    MenuButton("btnClose", panel, "بزن بریم", {240, 70}, {0, -130}, On(step, &TP1_T1_Welcome::CloseWindow));
}

void BuildTouchOnCar(GameObject& root) {
    StepRoot(root, true);
    auto* step = root.AddComponent<TP2_T1_TouchOnCar>();
    // The target is on the left, at x -520, so the 420 wide bubble is clamped to x -420 while the
    // pointer stays at -520. The bubble goes below the button.
    PointingPanel(root, step, kFreeCamera, "با دوربین آزاد ماشینت را از هر طرف ببین", {420, 110}, false, "دوربین آزاد",
                  &TP2_T1_TouchOnCar::btnFreeCamera_Click);
}

void BuildFreeCamera(GameObject& root) {
    StepRoot(root, false);
    auto* step = root.AddComponent<TP2_T2_FreeCamera>();
    engine::Ref<TP2_T2_FreeCamera> ref = step;
    GameObject* top = Bubble(&root, "با کشیدن، ماشین را بچرخان و با چرخ موس یا دو انگشت نزدیک و دور کن", {760, 110},
                             {0, 270});
    step->topPanel = top;
    step->topAnim = Animated(top);
    // Children of this strip are placed from its centre at y -250, so the frame's -50 below is
    // -300 on the screen. That frame marks the real back button without putting a button of its
    // own there: the press has to reach the real one.
    GameObject* bottom = Ui("Bottom", &root, {0.5f, 0.5f}, {1280, 200}, {0, -250});
    step->bottomPanel = bottom;
    step->bottomAnim = Animated(bottom);
    Bubble(bottom, "برای برگشتن به منو روی دکمه بازگشت بزن", {460, 100}, {-60, 10});
    // The free camera's own back button, framed.
    Frame(bottom, {200, 70}, {-520, -50});
    step->captureButton =
        MenuButton("btnCapture", bottom, "اشتراک تصویر", {220, 70}, {510, -50},
                   On(step, &TP2_T2_FreeCamera::btnCapture_Click));
}

void BuildStartGame(GameObject& root) {
    StepRoot(root, true);
    auto* step = root.AddComponent<TP3_T1_StartGame>();
    // The path comes from the same Target that places the step's button, so the object named and
    // the spot shown stay together.
    step->targetButton = kStartButton.path;
    PointingPanel(root, step, kStartButton, "برای رفتن به مسابقه روی دکمه شروع بزن", {460, 110}, true, "شروع",
                  &TP3_T1_StartGame::btnStart_Click);
}

void BuildClickOnCareer(GameObject& root) {
    StepRoot(root, true);
    auto* step = root.AddComponent<TP3_T2_ClickOnCareer>();
    step->targetButton = kCareerTile.path;
    // The click handler takes no argument, so the mode the tile stands for is left with the step
    // in this component, through choice.
    auto* choice = root.AddComponent<SelectGameModeEnum>();
    choice->gameMode = StaticValues::GameMode::career;
    step->choice = choice;
    // The returned panel is kept because this step, unlike the other pointing ones, has a panel
    // field to fill besides panelAnim.
    step->panel = PointingPanel(root, step, kCareerTile, "مسابقه های مرحله ای را انتخاب کن", {440, 110}, false,
                                "مرحله ای", &TP3_T2_ClickOnCareer::btnGameMode_Click);
}

void BuildClickOnNextStep(GameObject& root) {
    StepRoot(root, true);
    auto* step = root.AddComponent<TP3_T3_ClickOnNextStep>();
    step->targetButton = kNextStep.path;
    PointingPanel(root, step, kNextStep, "حالا روی مرحله بعد بزن تا نقشه مراحل باز شود", {460, 120}, true,
                  "مرحله بعد", &TP3_T3_ClickOnNextStep::btnNextStep_Click);
}

void BuildClickOnStartGame(GameObject& root) {
    StepRoot(root, true);
    // The same component class as in BuildClickOnNextStep, given another target and another
    // handler. The two are told apart by the names they are registered under, so a change to the
    // class affects both steps.
    auto* step = root.AddComponent<TP3_T3_ClickOnNextStep>();
    step->targetButton = kCareerStart.path;
    PointingPanel(root, step, kCareerStart, "اولین مرحله را شروع کن", {380, 100}, true, "شروع",
                  &TP3_T3_ClickOnNextStep::btnStartGame_Click);
}

void BuildCareerDescription(GameObject& root) {
    StepRoot(root, false);
    auto* step = root.AddComponent<TP3_T4_CareerDescription>();
    GameObject* panel = Ui("Panel", &root, {0.5f, 0.5f}, {1280, 720});
    step->panel = panel;
    SceneKit::Shade(*panel, kShade);
    GameObject* window = MenuPanel("Window", panel, {760, 360}, {0, 0});
    // The animator goes on the window and not on the panel around it, so the window grows and
    // fades while the veil behind it keeps its full size and darkness.
    step->panelAnim = Animated(window);
    HudPersian("txtTitle", window, "نقشه مراحل", 34, {700, 56}, {0, 130});
    Bubble(window, "هر مرحله هدفی دارد: پیش از تمام شدن زمان به آن برس تا مرحله بعد و ماشین های تازه باز شوند",
           {700, 150}, {0, 20});
    MenuButton("btnOK", window, "فهمیدم", {220, 70}, {0, -125}, On(step, &TP3_T4_CareerDescription::btnOK_Click));
}

void BuildChooseController(GameObject& root) {
    StepRoot(root, false);
    auto* step = root.AddComponent<TP4_T1_ChooseController>();
    // The tile callbacks below hold this reference instead of the raw pointer, so a click that
    // comes after the step is gone finds null and does nothing.
    engine::Ref<TP4_T1_ChooseController> ref = step;
    GameObject* panel = Ui("Panel", &root, {0.5f, 0.5f}, {1280, 720});
    step->panel = panel;
    SceneKit::Shade(*panel, kShade);
    GameObject* window = MenuPanel("Window", panel, {1000, 440}, {0, 0});
    step->panelAnim = Animated(window);
    HudPersian("txtTitle", window, "ماشین را چطور می رانی؟", 34, {900, 56}, {0, 170});
    // One row per tile. The member pointer says which of the step's four border fields the loop
    // fills, so one body serves them all.
    struct Type {
        const char* name;
        const char* caption;
        engine::Ref<GameObject> TP4_T1_ChooseController::*border;
    };
    // Right to left, as the player reads: tilt, automatic tilt, touch, automatic touch.
    const Type types[] = {
        {"btnTilt", "کج کردن گوشی", &TP4_T1_ChooseController::tiltBorder},
        {"btnAutoTilt", "کج کردن، گاز خودکار", &TP4_T1_ChooseController::auto_tiltBorder},
        {"btnTouch", "دکمه های لمسی", &TP4_T1_ChooseController::touchBorder},
        {"btnAutoTouch", "لمسی، گاز خودکار", &TP4_T1_ChooseController::auto_touchBorder},
    };
    // Tiles are 210 wide and 230 apart, giving centres at 345, 115, -115 and -345: row 0 stands at
    // the right and the rest follow leftward.
    float x = 345;
    for (int i = 0; i < 4; ++i) {
        GameObject* holder = Ui(types[i].name, window, {0.5f, 0.5f}, {210, 170}, {x, 20});
        // The row's index is what the step receives: 0 tilt, 1 automatic tilt, 2 touch, 3
        // automatic touch. Reordering the table therefore changes what a tile selects, not just
        // where it stands.
        GameObject* button = MenuButton("btnControlType", holder, types[i].caption, {210, 170}, {0, 0}, [ref, i] {
            if (TP4_T1_ChooseController* s = ref.get()) s->btnControlType_Click(i);
        });
        // Two short lines fit the tile.
        if (auto* caption = button->transform().Find("txtCaption")->gameObject()->GetComponent<PersianText>()) {
            caption->fontSize = 24;
            caption->pLength = 10;
            caption->SetPersianText(types[i].caption);
        }
        GameObject* border = Ui("Border", holder, {0.5f, 0.5f}, {210, 170});
        Frame(border, {210, 170}, {0, 0});
        // Each border starts hidden, so no tile looks chosen when the window opens; the step holds
        // the four borders and can show the one that was picked.
        border->SetActive(false);
        step->*types[i].border = border;
        x -= 230;
    }
    GameObject* ok = MenuButton("btnOk", window, "شروع", {240, 72}, {0, -160}, On(step, &TP4_T1_ChooseController::btnOk_Click));
    ok->GetComponent<engine::Image>()->color = {0.85f, 0.45f, 0.1f, 1};
}

void BuildMission(GameObject& root) {
    StepRoot(root, true);
    auto* step = root.AddComponent<TP4_T1_Mission>();
    step->targetButton = kMissionTab.path;
    // The tab is near the top of the screen, its upper edge at y 278, so the bubble has to go
    // below it.
    PointingPanel(root, step, kMissionTab, "ماموریت هایت را ببین: با انجام هر سه، جایزه و ضریب امتیاز بیشتر می گیری",
                  {560, 130}, false, "ماموریت ها", &TP4_T1_Mission::btnMission_Click);
}

void BuildEditProfileStep(GameObject& root) {
    StepRoot(root, false);
    auto* step = root.AddComponent<TP5_T1_EditProfile>();
    GameObject* panel = Ui("Panel", &root, {0.5f, 0.5f}, {1280, 720});
    step->panel = panel;
    SceneKit::Shade(*panel, kShade);
    GameObject* window = MenuPanel("Window", panel, {720, 340}, {0, 0});
    step->panelAnim = Animated(window);
    HudPersian("txtTitle", window, "پروفایل تو", 34, {660, 56}, {0, 115});
    Bubble(window, "یک نام و تصویر برای خودت انتخاب کن تا دیگران تو را بشناسند", {660, 120}, {0, 15});
    MenuButton("btnOK", window, "باشه", {220, 70}, {0, -115}, On(step, &TP5_T1_EditProfile::btnOK_Click));
    // An empty, hidden holder beside the panel, not inside it, so hiding the panel does not hide
    // an editor placed here. The makeProfileEditor port in ConnectLayers is what builds such an
    // editor under a given parent.
    GameObject* editor = Ui("EditProfilePanel", &root, {0.5f, 0.5f}, {1280, 720});
    editor->SetActive(false);
    step->editProfilePanel = editor;
}

void BuildClubTutorial(GameObject& root) {
    StepRoot(root, false);
    auto* step = root.AddComponent<Level5_ClubTutorial>();
    // Veil and window both hang under this object, so switching it off clears the whole step from
    // the screen while the root and its component stay.
    GameObject* overlay = Ui("RootObject", &root, {0.5f, 0.5f}, {1280, 720});
    step->rootObject = overlay;
    SceneKit::Shade(*overlay, kShade);
    GameObject* window = MenuPanel("Window", overlay, {760, 340}, {0, 30});
    step->panelAnim = Animated(window);
    HudPersian("txtTitle", window, "باشگاه ها باز شدند", 34, {700, 56}, {0, 115});
    Bubble(window, "حالا می توانی به یک باشگاه بپیوندی یا باشگاه خودت را بسازی و با دیگران مسابقه بدهی",
           {700, 130}, {0, 10});
    GameObject* go = MenuButton("btnClub", window, "برو به باشگاه ها", {300, 72}, {0, -115},
                                On(step, &Level5_ClubTutorial::btnClub_Click));
    go->GetComponent<engine::Image>()->color = {0.85f, 0.45f, 0.1f, 1};
}


// ---- the driving lessons --------------------------------------------------------------------

const engine::Color kTick{0.3f, 0.8f, 0.35f, 1};

// A lesson's description comes in from above on "ShowDescription" and goes on
// "HideDescription"; its hint pulses while the lesson runs (the kind's trigger, then
// "Training") and shrinks away on "deactive".
std::shared_ptr<engine::AnimatorController> DescriptionController() {
    static std::shared_ptr<engine::AnimatorController> c = [] {
        auto made = engine::AnimatorController::Create("LessonDescription");
        made->State("Hidden")
            .Alpha(0, 0)
            .State("Show", 0.3f)
            .Alpha(0, 0)
            .Alpha(0.3f, 1)
            .Scale(0, {0.9f, 0.9f, 1})
            .Scale(0.3f, {1, 1, 1})
            .State("Shown")
            .Alpha(0, 1)
            .State("Hide", 0.3f)
            .Alpha(0, 1)
            .Alpha(0.3f, 0)
            .Transition("", "Show", "ShowDescription")
            .OnTrigger("ShowDescription")
            .Transition("Show", "Shown")
            .ExitTime(1)
            .Transition("", "Hide", "HideDescription")
            .OnTrigger("HideDescription")
            .Transition("Hide", "Hidden")
            .ExitTime(1);
        return made;
    }();
    return c;
}

std::shared_ptr<engine::AnimatorController> HintController() {
    static std::shared_ptr<engine::AnimatorController> c = [] {
        auto made = engine::AnimatorController::Create("LessonHint");
        // Training loops over one second and ends at the scale it began with, 1 to 1.12 and back,
        // so the repeat shows no jump. Close works on alpha, taking 0.25 seconds to fade the hint
        // out, and therefore needs the canvas group that AddLesson puts on it.
        made->State("Idle")
            .State("Training", 1, true)
            .Scale(0, {1, 1, 1})
            .Scale(0.5f, {1.12f, 1.12f, 1})
            .Scale(1, {1, 1, 1})
            .State("Close", 0.25f)
            .Alpha(0, 1)
            .Alpha(0.25f, 0)
            .Transition("", "Training", "Training")
            .OnTrigger("Training")
            .Transition("", "Close", "deactive")
            .OnTrigger("deactive");
        return made;
    }();
    return c;
}

// One row of the lesson table in BuildLessons. The text pointers are borrowed, so the strings must
// live until AddLesson has returned; a null hintCaption means the hint gets no label.
struct LessonDef {
    InGameTutorial::TrainingType type;
    const char* name;
    const char* text;
    InGameTutorial::TrainingType next;
    Vector2 hintPosition, hintSize;
    const char* hintCaption;
};

void AddLesson(InGameTutorial* lessons, GameObject* canvas, const LessonDef& d) {
    // Filled in step by step and copied into the list by the push_back at the end. A field set
    // after that line would not reach the stored lesson.
    InGameTutorial::TrainParam t;
    t.trainType = d.type;
    t.nextTrainType = d.next;
    t.waitBeforeNextTraining = 1.5f;
    GameObject* root = Ui(d.name, canvas, {0.5f, 0.5f}, {1280, 720});
    t.gameObject = root;
    // Below the display's top row.
    GameObject* description = MenuPanel("Description", root, {760, 100}, {0, 160});
    t.descriptionAnim = Animated(description);
    Box("Accent", description, {736, 5}, {0, 40}, kAccent);
    t.description = HudPersian("txtDescription", description, d.text, 28, {720, 80}, {0, -4});
    t.description->pLength = 48;
    t.description->SetPersianText(d.text);
    t.tick = Box("Tick", description, {44, 44}, {-350, 0}, kTick);
    Box("Mark", t.tick.get(), {10, 24}, {6, 0}, engine::Color::white());
    // The tick is hidden together with the mark inside it until the lesson has been done.
    t.tick->SetActive(false);
    // The hint over the control the lesson is about: a released and a pressed look.
    GameObject* hint = Ui("Hint", root, {0.5f, 0.5f}, d.hintSize, d.hintPosition);
    t.uiObject = hint;
    // Hints pulse, so they take HintController instead of the panels' controller; that is why the
    // canvas group is added by hand here and not through Animated.
    t.uiAnim = AnimateRealtime(hint, HintController());
    hint->AddComponent<engine::CanvasGroup>();
    GameObject* released = Box("background", hint, d.hintSize, {0, 0}, {1, 1, 1, 0.18f});
    Frame(released, d.hintSize, {0, 0});
    // The pressed look is a child of the released one and covers the same area, so showing it
    // tints the hint, and hiding the released look hides both. Neither catches clicks, so the
    // player can press the real control underneath.
    GameObject* pressed = Box("Image", released, d.hintSize, {0, 0}, {0.98f, 0.72f, 0.16f, 0.45f});
    pressed->SetActive(false);
    // The label is centred 26 units above the hint's upper edge, at y 136 for the gas pedal's 220
    // high hint, and is 80 units wider than the hint so that longer words fit over narrow
    // controls.
    if (d.hintCaption) HudPersian("txtHint", hint, d.hintCaption, 22, {d.hintSize.x + 80, 36}, {0, d.hintSize.y / 2 + 26});
    // Each lesson is stored switched off; InGameTutorial holds the list and the type to begin
    // with.
    root->SetActive(false);
    lessons->trains.push_back(t);
}

// The lessons over the race (above its display), in the race scene itself so they outlive
// the display, which the closing takes away.
void BuildLessons() {
    using T = InGameTutorial::TrainingType;
    GameObject* canvas = MenuRoot("InGameTutorial", 8);
    auto* lessons = canvas->AddComponent<InGameTutorial>();
    lessons->trainType = T::Gas;
    // Kept in a named string because the table stores its c_str(): a temporary would be gone
    // before the loop reads the steering row.
    const std::string steering = InGameTutorial::SteeringText(true);
    // The links form two chains: gas, brake, steering, change view, and then high speed, near
    // miss, finished. ChangeView names itself as its next, so no link in the table leads on to
    // HighSpeed.
    const LessonDef defs[] = {
        {T::Gas, "Gas", "پدال گاز را نگه دار تا ماشین سرعت بگیرد", T::Brake, {295, -240}, {150, 220}, "گاز"},
        {T::Brake, "Brake", "حالا پدال ترمز را نگه دار و سرعت را کم کن", T::Steering, {145, -265}, {150, 170}, "ترمز"},
        {T::Steering, "Steering", steering.c_str(), T::ChangeView, {-450, -265}, {360, 160}, nullptr},
        {T::ChangeView, "ChangeView", "روی دوربین کلیک کن تا از پشت فرمان رانندگی کنی", T::ChangeView, {290, 290}, {120, 120}, "دوربین"},
        {T::HighSpeed, "HighSpeed", "گاز بده و به سرعت بیشتر از ۱۰۰ کیلومتر برس", T::NearMiss, {-520, -260}, {200, 120}, "سرعت"},
        {T::NearMiss, "NearMiss", "با سرعت بیشتر از ۱۰۰ از کنار ماشین ها رد شو تا امتیاز بگیری", T::TrainingFinished, {0, -60}, {300, 140}, nullptr},
    };
    for (const LessonDef& d : defs) AddLesson(lessons, canvas, d);
    // The closing panel: the last "lesson" shows it once the car stands still.
    InGameTutorial::TrainParam closing;
    // The closing entry names itself as its next and so ends the chain. It sets no description,
    // tick or uiObject; code that walks trains has to expect those fields empty here.
    closing.trainType = T::TrainingFinished;
    closing.nextTrainType = T::TrainingFinished;
    GameObject* root = Ui("TrainingFinished", canvas, {0.5f, 0.5f}, {1280, 720});
    closing.gameObject = root;
    SceneKit::Shade(*root, kShade);
    GameObject* window = MenuPanel("Window", root, {760, 340}, {0, 0});
    // This uiAnim runs the panels' controller, unlike the hints, but both controllers close on
    // "deactive", so the same trigger ends either kind.
    closing.uiAnim = Animated(window);
    HudPersian("txtTitle", window, "آفرین، رانندگی را یاد گرفتی", 36, {700, 60}, {0, 110});
    Bubble(window, "حالا یک نام برای خودت انتخاب کن و راهی نمایشگاه شو", {700, 110}, {0, 10});
    GameObject* ok = MenuButton("btnOK", window, "ادامه", {240, 72}, {0, -115}, On(lessons, &InGameTutorial::btnOK_Click));
    ok->GetComponent<engine::Image>()->color = {0.85f, 0.45f, 0.1f, 1};
    root->SetActive(false);
    lessons->trains.push_back(closing);
    // The cover over the display's camera button, once the views are learnt.
    GameObject* cover = Box("BlockChangeView", canvas, {110, 110}, {290, 290}, {0.05f, 0.05f, 0.08f, 0.75f}, true);
    cover->SetActive(false);
    lessons->blockChangeView = cover;
    // Comes last, when the list, the closing panel and the cover are in place, so that nothing
    // that starts on activation meets a half-filled tutorial.
    canvas->SetActive(true);
}

}  // namespace

// Call this once, after the map scenes have been registered. A map not yet in the catalog is
// passed over without a message and gets no lessons, and a second call would wrap the wrapped
// builders and lay the lessons twice.
void TutorialScenes::Register() {
    using engine::Prefabs;
    Prefabs::Register("TP1_T1_Welcome", BuildWelcome);
    Prefabs::Register("TP2_T1_TouchOnCar", BuildTouchOnCar);
    Prefabs::Register("TP2_T2_FreeCamera", BuildFreeCamera);
    Prefabs::Register("TP3_T1_StartGame", BuildStartGame);
    Prefabs::Register("TP3_T2_ClickOnCareer", BuildClickOnCareer);
    Prefabs::Register("TP3_T3_ClickOnNextStep", BuildClickOnNextStep);
    Prefabs::Register("TP3_T3_ClickOnStartGame", BuildClickOnStartGame);
    Prefabs::Register("TP3_T4_CareerDescription", BuildCareerDescription);
    Prefabs::Register("TP4_T1_ChooseController", BuildChooseController);
    Prefabs::Register("TP4_T1_Mission", BuildMission);
    Prefabs::Register("TP5_T1_EditProfile", BuildEditProfileStep);
    Prefabs::Register("Level5_ClubTutorial", BuildClubTutorial);
    // The lessons' race is a race scene of the tutorial mode: the map's own scene with the
    // lessons on it.
    using engine::SceneCatalog;
    for (int map = 1; map <= 4; ++map)
        for (const char* light : {"-day", "-night"}) {
            // Gives eight names, from "map1-day-normal" to "map4-night-normal".
            const std::string name = "map" + std::to_string(map) + light + "-normal";
            const SceneCatalog::Builder* race = SceneCatalog::BuilderOf(name);
            if (race == nullptr || !*race) continue;
            // A copy is needed because the next statement registers a new builder under the same
            // name. The wrapper must keep the earlier one itself; looking it up by name later
            // would find the wrapper and call it without end.
            SceneCatalog::Builder previous = *race;
            SceneCatalog::Register(name, [previous](engine::Scene& scene) {
                previous(scene);
                // The mode is read when the scene is built, not when it is registered, so the same
                // map serves ordinary races unchanged. The map is built first and the lessons are
                // added to it.
                if (StaticValues::gameMode == StaticValues::GameMode::tutorial) BuildLessons();
            });
        }
}

void TutorialScenes::AddServices(GameObject* manager) {
    if (manager == nullptr) return;
    // Created under the manager because bindTutorialManager in ConnectLayers searches the
    // manager's children for it. Without a manager nothing is created.
    auto* tutorials = GameObject::Create("TutorialManager", manager)->AddComponent<TutorialManager>();
    // A new player's stored state says pack 0 is done, so the packs begin at the free camera;
    // the welcome (which waits for a first purchase) stands for a player with no car.
    tutorials->tutorialPacks = {
        {"Welcome", 0, {"TP1_T1_Welcome"}},
        {"FreeCamera", 0, {"TP2_T1_TouchOnCar", "TP2_T2_FreeCamera"}},
        {"FirstRace", 0,
         {"TP3_T1_StartGame", "TP3_T2_ClickOnCareer", "TP3_T3_ClickOnNextStep", "TP3_T4_CareerDescription",
          "TP3_T3_ClickOnStartGame", "TP4_T1_ChooseController"}},
        {"Missions", 1, {"TP4_T1_Mission"}},
        {"Profile", 2, {"TP5_T1_EditProfile"}},
    };
    // Kept apart from the packs because it is asked for by another route: the
    // checkForLevelBasedTutorial port, not checkForNextTutorial.
    tutorials->levelBasedTutorial = {{"Club", 5, {"Level5_ClubTutorial"}}};
}

// The callbacks capture nothing and look up their objects when called, so they can be set before
// those objects exist. Where the object is not there, they do nothing or answer false or null.
void TutorialScenes::ConnectLayers() {
    // Passing null clears the stored manager, after which the ports below act as if no tutorial
    // were running.
    GameManager::port().bindTutorialManager = [](GameObject* manager) {
        GameManager::state().tutorialManager =
            manager != nullptr ? manager->GetComponentInChildren<TutorialManager>() : nullptr;
    };
    // While a step is on screen the window queue waits and the back key closes nothing.
    BaseMenu::port().isTutorialActived = [] {
        TutorialManager* t = GameManager::state().tutorialManager.get();
        return t != nullptr && t->isTutorialActived;
    };
    FinishGameBoard::port().checkForNextTutorial = [] {
        if (TutorialManager* t = GameManager::state().tutorialManager.get()) t->CheckForNextTutorial();
    };
    MenuServices::port().checkForLevelBasedTutorial = [] {
        if (TutorialManager* t = GameManager::state().tutorialManager.get()) t->CheckForLevelBasedTutorial();
    };
    TutorialManager::port().startGatheringData = [] {
        if (GameDetailsManager* g = GameDetailsManager::instance().get()) g->StartGatheringData();
    };
    TutorialManager::port().makeProfileEditor = [](GameObject* parent, std::function<void()> submit) -> GameObject* {
        // Returns null if the window is not registered or cannot be made, so the caller has to
        // check the result.
        if (!engine::Prefabs::Has("EditProfileWindow")) return nullptr;
        GameObject* editor = engine::Prefabs::Instantiate("EditProfileWindow", parent ? &parent->transform() : nullptr);
        if (editor == nullptr) return nullptr;
        if (auto* window = editor->GetComponent<EditProfile>())
            if (engine::Button* b = window->submitBtn.get()) {
                // The window's own submit action is taken off first, so a press runs just the
                // caller's callback. The caller can then save through submitProfileEditor when it
                // is ready. If the window or its button is not found, the editor is returned with
                // its button as it was.
                b->onClick.RemoveAllListeners();
                b->onClick.AddListener(std::move(submit));
            }
        return editor;
    };
    // The free-camera step's capture button takes the garage's own picture of the showroom.
    TutorialManager::port().captureGarageScreen = [] {
        if (MainMenu* menu = MainMenu::instance().get()) menu->btnCaptureScreen_Click();
    };
    // Runs the handler that makeProfileEditor took off the button. A null editor, or one without
    // an EditProfile component on its top object, is ignored.
    TutorialManager::port().submitProfileEditor = [](GameObject* editor) {
        if (EditProfile* window = editor != nullptr ? editor->GetComponent<EditProfile>() : nullptr)
            window->SubmitBtn_Clicked();
    };
}
