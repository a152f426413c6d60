/*
 * Builds the game's account windows, member car viewer, club hub screens, notices and chat rows as
 * object trees in code. Register files the builders under text names. A template builder is handed
 * a root, adds the component that runs the view, fills that component's public fields with the
 * parts it makes and binds buttons to its methods; the car viewer's builder creates its own root.
 * Other code reaches the views by those names, so a name used in a lookup has to match the
 * registered one exactly. AddServices and ConnectLayers then join the views to the manager object,
 * the hub, the cloud save and the server client through shared fields and callbacks, and Register
 * has to come before the template lookup in AddServices.
 */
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
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/CloudSave.h"
#include "game/scenes/ClubLook.h"
#include "game/scenes/PopUpAnimation.h"
#include "game/scenes/SceneKit.h"
#include "game/core/GameManager.h"
#include "game/core/ResourceManager.h"
#include "game/net/InternetTaskExecuter.h"
#include "game/garage/UpgradeMenuPanel.h"
#include "game/social/BlockWindow.h"
#include "game/social/ClubMemberCarMenu.h"
#include "game/social/DeleteAccountFailedWindow.h"
#include "game/social/DeleteProfileWindow.h"
#include "game/ui/PersianText.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/StaticValues.h"
#include "game/social/ChatImageItem.h"
#include "game/social/ChatInOutMessage.h"
#include "game/social/ChatMessageDate.h"
#include "game/social/ChatMessageItem.h"
#include "game/social/ChatStickerItem.h"
#include "game/social/ClubLogos.h"
#include "game/social/ClubMenu.h"
#include "game/social/ClubOfflineMessageCount.h"
#include "game/social/ClubPictureManager.h"
#include "game/social/CreateClubPanel.h"
#include "game/social/GameUpdatePanel.h"
#include "game/social/OnlineUserItem.h"
#include "game/social/ProfilePictureItem.h"
#include "game/social/SystemMessageItem.h"
#include "game/social/SystemMessagePanel.h"
#include "game/social/WorkFinishedPanel.h"
#include "game/ui/BaseBoard.h"
#include "game/ui/HorizontalScrollSnap.h"
#include "game/ui/TextPro.h"
#include "game/ui/ScreenShot.h"
#include "game/ui/WindowLayer.h"

namespace {

using engine::GameObject;
using engine::Vector2;

using clublook::kAccent;
using clublook::kDark;
using clublook::kLight;
using clublook::kPanel;
using clublook::kRow;
const engine::Color kDanger = clublook::kRed;
// Grey marks the button that backs out of or leaves a view, next to a coloured main action. The
// chat rows also use it for their waiting dot.
const engine::Color kQuiet = clublook::kGrey;

using clublook::Box;
using clublook::Button;
using clublook::On;
using clublook::Ui;

// Used for Persian text. It returns the component, so a builder can keep it in a field; labels
// whose words are set at run time are created with an empty string.
PersianText* Persian(const std::string& name, GameObject* parent, const std::string& text, Vector2 size,
                     Vector2 position, int fontSize = 24, engine::Color color = kLight) {
    return clublook::Label(name, parent, text, size, position, fontSize, color);
}

// A plain label for names, numbers and codes (not shaped).
engine::Text* Label(const std::string& name, GameObject* parent, Vector2 size, Vector2 position,
                    int fontSize = 24, engine::Color color = kLight) {
    engine::Text* label = SceneKit::Label(name, parent, size, position, fontSize, color);
    // The label lets taps through to whatever lies behind it. This matters in input fields, where
    // the label covers almost the whole box.
    label->raycastTarget = false;
    return label;
}

// A window's panel: opens with a small growth, and "deactive" shrinks it away.
std::shared_ptr<engine::AnimatorController> WindowController() {
    // The closing trigger is matched as plain text, so "deactive" here has to be the same word
    // that is set on the window's panelAnim.
    return PopUpAnimation("ClubWindow").Opening(0.2f, 0.9f).Closing(0.2f, 0.85f).ClosesOn("deactive").Controller();
}

// A pop-up window over everything: a shade over the screen and the panel in the middle.
GameObject* WindowPanel(GameObject& root, Vector2 size, int sortingOrder = 60) {
    // The order of these steps is the drawing order: the shade is the first child and the panel
    // the second, so the panel lies on top of the shade. Callers animate the returned panel and
    // not the root, which keeps the shade still while the panel grows or shrinks.
    SceneKit::WindowCanvas(root, sortingOrder, true);
    SceneKit::Shade(root, 0.55f);
    return Box("Panel", &root, size, {0, 0}, kPanel);
}

// ---- the account windows ----------------------------------------------------------------------

void BuildDeleteProfileWindow(GameObject& root) {
    // One window holds three views in the same animated panel: the confirmation form, a wait box
    // and a final message. The last two are built after the form, so they draw over it when shown.
    // All three are handed to DeleteProfileWindow, which works with them through its fields.
    GameObject* panel = WindowPanel(root, {820, 480});
    auto* window = root.AddComponent<DeleteProfileWindow>();
    window->panelAnim = SceneKit::Animate(panel, WindowController());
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
    // The word asked for, CONFIRM, has 7 letters, so it fits well within the 16 characters allowed
    // here.
    input->characterLimit = 16;
    window->txtConfirmField = input;
    // The listener keeps a Ref and not a raw pointer, and tests it before the call, so an event
    // that comes when the window is gone does nothing.
    input->onValueChanged.AddListener([w = engine::Ref<DeleteProfileWindow>(window)](const std::string&) {
        if (w) w->InputConfirm_TextChanged();
    });
    window->btnConfirm = Button("btnConfirm", main, "حذف حساب", {220, 60}, {120, -150},
                                On(window, &DeleteProfileWindow::btnConfirm_Click), kDanger);
    // The field starts empty, so the delete button starts disabled. Each edit calls
    // InputConfirm_TextChanged, which gives the window the chance to judge the text; without this
    // line an untouched field would leave the button pressable.
    window->btnConfirm->setInteractable(false);
    Button("btnClose", main, "انصراف", {200, 60}, {-120, -150}, On(window, &DeleteProfileWindow::CloseWindow), kQuiet);

    GameObject* wait = Box("WaitPanel", panel, {480, 140}, {0, 0}, kRow);
    Persian("Text", wait, "لطفا صبر کنید...", {460, 120}, {0, 0}, 26);
    // A new object is active, so a panel that must not show at the start has to be switched off
    // here. The same goes for the exit panel below.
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
    // Sorting order 70 puts this notice above the deletion window, which takes the default of 60.
    GameObject* panel = WindowPanel(root, {700, 300}, 70);
    auto* window = root.AddComponent<DeleteAccountFailedWindow>();
    window->panelAnim = SceneKit::Animate(panel, WindowController());
    Persian("Text", panel, "حذف حساب انجام نشد. اطلاعات بازی دست نخورده باقی ماند.", {640, 120}, {0, 50}, 24);
    Button("btnOK", panel, "باشه", {200, 60}, {0, -90}, On(window, &DeleteAccountFailedWindow::btnOK_Click));
}

void BuildBlockWindow(GameObject& root) {
    GameObject* panel = WindowPanel(root, {900, 520}, 80);
    // The tag text comes from BlockWindow itself, so the object and any search by that constant
    // cannot drift apart.
    root.tag = BlockWindow::kTag;
    auto* window = root.AddComponent<BlockWindow>();
    window->panelAnim = SceneKit::Animate(panel, WindowController());
    // This lookup starts a chain: the deletion window's builder asks for
    // DeleteAccountFailedWindow, whose builder asks for no template, so the chain ends there. A
    // lookup of BlockWindow in either of those builders would turn it into a loop.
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


// ---- the member car viewer ----------------------------------------------------------------------

// An element that fades: "FadeIn" brings it in, "FadeOut" takes it out (its out state named).
std::shared_ptr<engine::AnimatorController> FadeController(const std::string& name, const std::string& inState,
                                                           const std::string& outState, bool startOut,
                                                           const std::string& inTrigger = "FadeIn",
                                                           const std::string& outTrigger = "FadeOut") {
    // Builds a controller with two states of 0.2 seconds, one raising alpha from 0 to 1 and one
    // lowering it from 1 to 0. State and trigger names are parameters because the owners address
    // them by text, and the arrows, the statistics box and the free camera panel do not share one
    // set of names.
    auto c = engine::AnimatorController::Create(name);
    auto in = [&] { c->State(inState, 0.2f).Alpha(0, 0).Alpha(0.2f, 1); };
    auto out = [&] { c->State(outState, 0.2f).Alpha(0, 1).Alpha(0.2f, 0); };
    // The state added first is the one the animator starts in, so startOut is expressed purely by
    // the order of these calls. The arrows start visible; the statistics box and the free camera
    // panel start faded out.
    if (startOut) {
        out();
        in();
    } else {
        in();
        out();
    }
    // The source state is left empty, so a trigger works whichever state the animator is in, and a
    // fade can be turned round before it has finished.
    c->Transition("", inState, inTrigger).OnTrigger(inTrigger).Transition("", outState, outTrigger).OnTrigger(outTrigger);
    return c;
}

engine::Animator* Fading(GameObject* go, std::shared_ptr<engine::AnimatorController> c) {
    // The alpha keys act on a CanvasGroup, which fades the object together with its children.
    // Without the group the controller would have nothing to change.
    go->AddComponent<engine::CanvasGroup>();
    return SceneKit::Animate(go, std::move(c));
}

// This is a scene builder and not a template builder: it is given the scene and creates its own
// root object. Under that root lie two full-size menus, one for browsing the cars and one for the
// free camera, and beside them the parts that belong to neither.
void BuildClubMemberCarMenu(engine::Scene&) {
    GameObject* root = GameObject::Create("ClubMemberCarMenu");
    SceneKit::ScreenCanvas(*root, 20, true);
    auto* menu = root->AddComponent<ClubMemberCarMenu>();
    menu->screenShot = root->AddComponent<ScreenShot>();

    // The panel over the showroom: the arrows, the statistics and the buttons.
    GameObject* main = Ui("MainMenu", root, {1280, 720});
    menu->mainMenu = main;
    engine::Button* previous = Button("btnPreviousCar", main, "<", {80, 120}, {-560, 0},
                                      On(menu, &ClubMemberCarMenu::PreviousBtn_Clicked), kRow);
    menu->previousCarBtn = previous->gameObject();
    // Both arrows use the same state names, and the name of the out state is the constant in
    // ClubMemberCarMenu. Code that asks for the state by that constant therefore works for either
    // arrow.
    menu->previousCarAnim =
        Fading(previous->gameObject(), FadeController("MemberCarArrow", "btnChangeCarFadeIn", ClubMemberCarMenu::kArrowOut, false));
    engine::Button* next = Button("btnNextCar", main, ">", {80, 120}, {560, 0},
                                  On(menu, &ClubMemberCarMenu::NextBtn_Clicked), kRow);
    menu->nextCarBtn = next->gameObject();
    menu->nextCarAnim =
        Fading(next->gameObject(), FadeController("MemberCarArrow", "btnChangeCarFadeIn", ClubMemberCarMenu::kArrowOut, false));
    // Button returns the button and not its caption, so the caption is looked up among the
    // children. Its fields are written directly, and OnValidate then makes the text take up the
    // new colour and size.
    for (engine::Button* arrow : {previous, next})
        if (auto* caption = arrow->gameObject()->GetComponentInChildren<PersianText>()) {
            caption->color = kLight;
            caption->fontSize = 44;
            caption->OnValidate();
        }

    GameObject* stats = Box("CarStatPanel", main, {340, 270}, {-450, -190}, kPanel);
    // The out trigger here is spelled "diactive", while the account windows use "deactive". Both
    // are matched as text, so changing the spelling in this place alone would cut the trigger off
    // from the code that sets it.
    menu->carStatAnim = Fading(stats, FadeController("MemberCarStats", "Active", "Deactive", true, "active", "diactive"));
    menu->txtCarName = Label("CarName", stats, {320, 40}, {0, 105}, 24, kAccent);
    auto* figures = Ui("Figures", stats, {340, 220}, {0, -25})->AddComponent<UpgradeMenuPanel>();
    // The greatest bar width equals the width of the tracks built below, 180, so a full bar ends
    // exactly at the track's right end. If the track is resized, this value has to follow. The
    // least width keeps a bar of 20 visible even for a very low figure.
    figures->maxBarWidth = 180;
    figures->minBarWidth = 20;
    menu->carStatPanel = figures;
    // A row of the table pairs a caption with the three UpgradeMenuPanel fields it feeds, given as
    // pointers to members. One loop can then build all the rows, and a new figure needs just one
    // more entry.
    struct Line {
        const char* caption;
        engine::Ref<engine::Text> UpgradeMenuPanel::*amount;
        engine::Ref<engine::RectTransform> UpgradeMenuPanel::*bar;
        engine::Ref<engine::RectTransform> UpgradeMenuPanel::*max;
    };
    const Line lines[] = {
        {"سرعت", &UpgradeMenuPanel::speedAmount, &UpgradeMenuPanel::speedAmountBar, &UpgradeMenuPanel::maxSpeedBar},
        {"شتاب", &UpgradeMenuPanel::accelarationAmount, &UpgradeMenuPanel::accelarationAmountBar,
         &UpgradeMenuPanel::maxAccelerationBar},
        {"فرمان", &UpgradeMenuPanel::steeringAmount, &UpgradeMenuPanel::steeringAmountBar,
         &UpgradeMenuPanel::maxSteeringBar},
        {"ترمز", &UpgradeMenuPanel::brakeAmount, &UpgradeMenuPanel::brakeAmountBar, &UpgradeMenuPanel::maxBrakeBar},
    };
    // Each bar grows to the right from its left end; the lighter one behind is the full upgrade.
    auto bar = [](const std::string& name, GameObject* track, float height, engine::Color c) {
        GameObject* go = Box(name, track, {30, height}, {0, 0}, c);
        auto* rect = engine::RectTransform::Of(go);
        // With anchor and pivot at the left middle, a change of width moves the right end alone. A
        // bar widened from 30 to 180 still starts at the track's left edge; with a centred pivot
        // it would spread both ways.
        rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0.5f};
        return rect;
    };
    // The four rows land at 75, 25, -25 and -75, evenly spaced around the middle of the panel. The
    // amount stands 22 below its own row, so the first one is at 53, clear of the next row at 25.
    float y = 75;
    for (const Line& l : lines) {
        Persian(std::string("Caption") + l.caption, figures->gameObject(), l.caption, {80, 30}, {120, y}, 20);
        GameObject* track = Box("Track", figures->gameObject(), {180, 16}, {-20, y}, engine::Color{0.14f, 0.16f, 0.22f, 1});
        // The full-upgrade bar must be created before the amount bar, because later children draw
        // on top. It is also taller, 24 against 16, so an edge of 4 stays visible above and below
        // even when both have the same width.
        figures->*l.max = bar("MaxBar", track, 24, engine::Color{0.32f, 0.36f, 0.46f, 1});
        figures->*l.bar = bar("AmountBar", track, 16, engine::Color{0.35f, 0.62f, 0.95f, 1});
        figures->*l.amount = Label("Amount", figures->gameObject(), {140, 24}, {-40, y - 22}, 16);
        y -= 50;
    }

    // ChangeMenuState takes an argument, so this button needs a lambda of its own where the others
    // pass a plain method to On. The Ref is tested for the same reason as in the input listeners.
    GameObject* change = Button("btnChangeCamera", main, "دوربین آزاد", {200, 56}, {0, -300},
                                [m = engine::Ref<ClubMemberCarMenu>(menu)] {
                                    if (m) m->ChangeMenuState(false);
                                })->gameObject();
    menu->changeCameraObject = change;
    Button("btnBack", main, "بازگشت", {160, 56}, {540, -300}, On(menu, &ClubMemberCarMenu::CloseMenu), kQuiet);

    // The free camera's own small panel: back to the menu, and the screenshot.
    GameObject* free = Ui("FreeCameraMenu", root, {1280, 720});
    menu->freeCameraMenu = free;
    // This panel is not switched off like the ones below. It stays active and starts in its
    // faded-out state, so its animator is there to receive the trigger that brings it in.
    menu->freeCameraAnim =
        Fading(free, FadeController("MemberCarFreeCamera", ClubMemberCarMenu::kFreeCameraIn, ClubMemberCarMenu::kFreeCameraOut, true));
    Button("btnShowMenu", free, "بازگشت", {160, 56}, {540, -300}, On(menu, &ClubMemberCarMenu::ChangeMenuToShowMenu), kQuiet);
    Button("btnCaptureScreen", free, "عکس", {140, 56}, {-540, -300}, On(menu, &ClubMemberCarMenu::btnCaptureScreen_Click),
           engine::Color{0.35f, 0.7f, 0.95f, 1});
    // The share button and the logo hang on the root and not on one of the two menus, so fading or
    // hiding a menu does not take them along. They start switched off and are turned on and off
    // through the menu's fields.
    menu->btnShareObject = Button("btnShare", root, "ارسال", {140, 56}, {-540, 300}, nullptr)->gameObject();
    menu->btnShareObject->SetActive(false);
    GameObject* logo = Ui("FreeCameraLogo", root, {300, 60}, {0, 300});
    Persian("Text", logo, "کروند ترافیک", {300, 60}, {0, 0}, 30, kAccent);
    logo->SetActive(false);
    menu->freeCameraLogo = logo;

    // Created last under the root, so when it is shown it lies over both menus, the share button
    // and the logo.
    GameObject* cannot = Box("CannotConnectPanel", root, {640, 260}, {0, 0}, kPanel);
    Persian("Text", cannot, "ماشین های این بازیکن قابل نمایش نیست.", {600, 100}, {0, 50}, 24);
    Button("btnOK", cannot, "باشه", {180, 56}, {0, -70}, On(menu, &ClubMemberCarMenu::btnCannotConnect_OK_Click));
    cannot->SetActive(false);
    menu->cannotConnectPanel = cannot;
}

// ---- the hub's screens: club creation and editing ------------------------------------------------

GameObject* Field(const std::string& name, GameObject* parent, Vector2 size, Vector2 position, int limit,
                  engine::InputField** out) {
    // Returns the box and hands the input component back through out, which is written without a
    // check and so must not be null. The text area is 20 narrower and 4 lower than the box: a
    // field of 460 by 56 gets a label of 440 by 52.
    GameObject* field = Box(name, parent, size, position, kLight);
    auto* input = field->AddComponent<engine::InputField>();
    input->textComponent = Label("Text", field, {size.x - 20, size.y - 4}, {0, 0}, 24, kDark);
    input->characterLimit = limit;
    *out = input;
    return field;
}

// A button with the cover shown over it while it cannot be pressed.
engine::Button* Covered(const std::string& name, GameObject* parent, const std::string& caption, Vector2 size,
                        Vector2 position, std::function<void()> onClick, engine::Ref<engine::GameObject>& cover,
                        engine::Color c = kAccent) {
    // The cover is a child of the button with the same size and is created after the caption, so
    // it dims the whole button. It starts hidden and is handed to the owner through the reference.
    // Nothing here ties it to the button's interactable state, so the owner has to change both
    // together.
    engine::Button* b = Button(name, parent, caption, size, position, std::move(onClick), c);
    GameObject* shade = Box("Deactiver", b->gameObject(), size, {0, 0}, engine::Color{0.1f, 0.1f, 0.12f, 0.6f});
    shade->SetActive(false);
    cover = shade;
    return b;
}

void BuildLogoItem(GameObject& root) {
    engine::RectTransform::Of(&root)->sizeDelta = {120, 120};
    auto* item = root.AddComponent<ProfilePictureItem>();
    GameObject* picture = Ui("itemPicture", &root, {120, 120});
    item->image = picture->AddComponent<engine::Image>();
    auto* button = picture->AddComponent<engine::Button>();
    // The button takes its target from item->image, so the image has to be assigned first. The
    // picture is both what is shown and what is tapped; the root holds just the item component and
    // the size.
    button->targetGraphic = item->image.get();
    button->onClick.AddListener(On(item, &ProfilePictureItem::Item_Clicked));
}

// Serves both creating and editing a club: Register files it under two names, and each screen gets
// its own copy with the same fields. A change to the form therefore shows up in both.
void BuildCreateClubScreen(GameObject& root) {
    engine::RectTransform::Of(&root)->Stretch();
    auto* form = root.AddComponent<CreateClubPanel>();
    GameObject* panel = Box("Form", &root, {900, 590}, {0, 0}, kPanel);

    Persian("NameCaption", panel, "نام کلوپ", {200, 44}, {330, 240}, 22);
    // Field writes through a raw pointer, which the form's own field cannot receive directly, so a
    // local pointer takes the result and is then stored in the form.
    engine::InputField* name = nullptr;
    Field("txtClubName", panel, {460, 56}, {40, 240}, 24, &name);
    form->txtClubName = name;
    // This event fires with each change of the text, while the one below fires once editing ends.
    // The form can so react lightly while the player types and do the rest when the name is
    // complete. The hint asks for more than 3 characters and the field stops at 24, so a fitting
    // name has 4 to 24.
    name->onValueChanged.AddListener([f = engine::Ref<CreateClubPanel>(form)](const std::string&) {
        if (f) f->txtClubName_ValueChange();
    });
    name->onEndEdit.AddListener([f = engine::Ref<CreateClubPanel>(form)](const std::string&) {
        if (f) f->txtClubName_ChangeFinished();
    });
    Persian("NameHint", panel, "حروف و اعداد انگلیسی، بیش از ۳ حرف", {460, 30}, {40, 200}, 16,
            engine::Color{0.7f, 0.75f, 0.85f, 1});

    Persian("DescriptionCaption", panel, "توضیحات", {200, 44}, {330, 150}, 22);
    engine::InputField* description = nullptr;
    Field("txtDescription", panel, {460, 56}, {40, 150}, 120, &description);
    form->txtDescription = description;
    description->onValueChanged.AddListener([f = engine::Ref<CreateClubPanel>(form)](const std::string&) {
        if (f) f->OnTxtDescriptionValueChanged();
    });
    form->txtDescriptionText = Label("DescriptionPreview", panel, {460, 40}, {40, 105}, 18,
                                     engine::Color{0.8f, 0.85f, 0.95f, 1});

    Persian("LevelCaption", panel, "حداقل سطح برای عضویت", {260, 44}, {300, 40}, 22);
    // The button comes back as the return value and its cover through the reference in the last
    // argument, so one call fills two fields of the form. The value sits midway between the two
    // buttons: plus at -10, number at -90, minus at -170.
    form->btnLevelUp = Covered("btnLevelUp", panel, "+", {60, 56}, {-10, 40}, On(form, &CreateClubPanel::btnLevelUp_Click),
                               form->levelUpDeactiver);
    form->txtMinLevel = Label("txtMinLevel", panel, {90, 56}, {-90, 40}, 30, kAccent);
    form->btnLevelDown = Covered("btnLevelDown", panel, "-", {60, 56}, {-170, 40},
                                 On(form, &CreateClubPanel::btnLevelDown_Click), form->levelDownDeactiver);

    Persian("JoinCaption", panel, "نوع عضویت", {260, 44}, {300, -40}, 22);
    form->btnPrivateJoin = Covered("btnPrivateJoin", panel, ">", {60, 56}, {-10, -40},
                                   On(form, &CreateClubPanel::btnPrivate_Click), form->privateJoinDiactiver);
    // The join type is a word and needs Persian shaping, unlike the plain number in the level row
    // above. It starts empty, and the form writes it through this field.
    form->txtJoinType = Persian("txtJoinType", panel, "", {140, 56}, {-110, -40}, 24, kAccent);
    form->btnPublicJoin = Covered("btnPublicJoin", panel, "<", {60, 56}, {-210, -40},
                                  On(form, &CreateClubPanel::btnPublic_Click), form->publicJoinDiactiver);

    GameObject* logo = Box("ClubImage", panel, {130, 130}, {-340, 200}, kRow);
    form->imgClubImg = Ui("Logo", logo, {120, 120})->AddComponent<engine::Image>();
    Button("btnChangeLogo", panel, "تغییر نشان", {160, 50}, {-340, 100}, On(form, &CreateClubPanel::btnChangeLogo_Click),
           clublook::kBlue);

    // The price in the caption, ten gold coins, is fixed text and is not read from the game's
    // values, so a changed price has to be changed here too.
    form->btnCreateClub = Covered("btnCreateClub", panel, "ساخت کلوپ (۱۰ سکه طلا)", {300, 60}, {0, -200},
                                  On(form, &CreateClubPanel::btnCreateClub_Click), form->createClubDeactiver);
    // Lies exactly where the create button lies, and both are left active here. The form keeps
    // both as fields and has to hide the one that does not fit the screen it serves.
    form->btnEditClub = Covered("btnEditClub", panel, "ثبت تغییرات", {300, 60}, {0, -200},
                                On(form, &CreateClubPanel::btnEditClub_Click), form->editClubDeactiver);

    // The logo picker over the form.
    GameObject* pack = Box("ClubLogoPack", &root, {900, 590}, {0, 0}, kPanel);
    Persian("Title", pack, "نشان کلوپ را انتخاب کن", {600, 50}, {0, 230}, 26);
    // The last argument is the name under which Register files BuildLogoItem; the picker finds its
    // item template by that text.
    form->cpm = SceneKit::PicturePicker<ClubPictureManager>(pack, {840, 170}, {0, 40}, 150, "ClubLogoItem");
    Button("btnSubmitLogo", pack, "انتخاب", {200, 56}, {110, -180}, On(form, &CreateClubPanel::btnSubmitLogo_Click));
    Button("btnCloseClubLogo", pack, "بستن", {180, 56}, {-120, -180}, On(form, &CreateClubPanel::btnCloseClubLogo_Click),
           kQuiet);
    pack->SetActive(false);
    form->clubLogoPack = pack;
}

// ---- the system messages ------------------------------------------------------------------------

const float kMessageRowWidth = 860;

void BuildSystemMessageRow(GameObject& root) {
    auto* rect = engine::RectTransform::Of(&root);
    rect->sizeDelta = {kMessageRowWidth, 80};
    // The row is anchored to the top middle of its parent, so its position in a list is measured
    // down from the list's upper edge and does not shift when the list grows.
    rect->anchorMin = rect->anchorMax = {0.5f, 1};
    root.AddComponent<engine::Image>()->color = kRow;
    auto* item = root.AddComponent<SystemMessageItem>();
    auto text = [&](const std::string& name, Vector2 size, Vector2 position, int font, engine::Color c) {
        auto* t = Ui(name, &root, size, position)->AddComponent<TextPro>();
        t->color = c;
        t->fontSize = font;
        t->raycastTarget = false;
        t->alignment = engine::TextAnchor::MiddleCenter;
        return t;
    };
    // The row reaches from -430 to 430. The message takes -220 to 420 and the date and time take
    // -420 to -260, which leaves a gap of 40 between the two columns. Widening one means moving
    // the other.
    item->txtMessage = text("Message", {640, 76}, {100, 0}, 20, kLight);
    item->txtDate = text("Date", {160, 34}, {-340, 14}, 18, kAccent);
    item->txtTime = text("Time", {160, 30}, {-340, -18}, 18, engine::Color{0.75f, 0.8f, 0.9f, 1});
    GameObject* mark = Box("NewMark", &root, {18, 18}, {415, 26}, clublook::kRed);
    auto c = engine::AnimatorController::Create("SystemMessageNew");
    // The mark grows to one and a half times its size at 0.4 seconds and is back at its own size
    // at 0.8. First and last keys are equal, so the repeated clip runs on without a jump.
    c->State("Blink", 0.8f, true).Scale(0, {1, 1, 1}).Scale(0.4f, {1.5f, 1.5f, 1}).Scale(0.8f, {1, 1, 1});
    item->notifAnim = SceneKit::Animate(mark, c);
    mark->SetActive(false);
}

void BuildSystemMessageScreen(GameObject& root) {
    engine::RectTransform::Of(&root)->Stretch();
    auto* panel = root.AddComponent<SystemMessagePanel>();
    Persian("Title", &root, "پیام های سیستم", {500, 44}, {0, 285}, 26, kAccent);
    // The view is 20 wider than a row, which leaves 10 on either side. It is derived from the row
    // width, so the two stay in step when that constant changes.
    GameObject* view = Ui("List", &root, {kMessageRowWidth + 20, 540}, {0, -25});
    panel->boardController = SceneKit::List<BaseBoard>(view, "SystemMessageItem", 6);
    GameObject* tips = Box("Tips", &root, {700, 160}, {0, 0}, kRow);
    Persian("Text", tips, "پیام هایی که سرور کلوپ ها برایت می فرستد اینجا می آیند: پذیرش، حذف از کلوپ و بسته شدن کلوپ.",
            {660, 140}, {0, 0}, 20);
    tips->SetActive(false);
}

// ---- the hub's notices ----------------------------------------------------------------------------

void BuildGameUpdatePanel(GameObject& root) {
    // Unlike the account windows, this notice gets no canvas of its own. It stretches over the
    // place the hub gives it, and its shade covers that area.
    engine::RectTransform::Of(&root)->Stretch();
    SceneKit::Shade(root, 0.55f);
    GameObject* panel = Box("Panel", &root, {760, 360}, {0, 0}, kPanel);
    auto* notice = root.AddComponent<GameUpdatePanel>();
    Persian("Title", panel, "نسخه جدید بازی آمده است", {680, 50}, {0, 120}, 28, kAccent);
    Persian("Text", panel, "برای ورود به کلوپ ها بازی را به روز کن.", {680, 80}, {0, 40}, 22);
    Button("btnUpdate", panel, "به روز رسانی", {240, 60}, {130, -100}, On(notice, &GameUpdatePanel::btnUpdate_Click));
    Button("btnNoThanks", panel, "بعدا", {200, 60}, {-130, -100}, On(notice, &GameUpdatePanel::btnNoThanks_Click), kQuiet);
}

void BuildWorkFinishedPanel(GameObject& root) {
    engine::RectTransform::Of(&root)->Stretch();
    // There is no shade and no button here: the box sits below the middle and leaves the rest of
    // the hub in view and in reach while the message shows.
    GameObject* panel = Box("Panel", &root, {560, 110}, {0, -220}, engine::Color{0.2f, 0.55f, 0.3f, 0.95f});
    auto* notice = root.AddComponent<WorkFinishedPanel>();
    notice->txtMessage = Persian("txtMessage", panel, "", {540, 100}, {0, 0}, 24);
}

// ---- the chat views --------------------------------------------------------------------------------

GameObject* ChatRow(GameObject& root, Vector2 size, engine::Color c = kRow) {
    // Has to run before Sender, which reads the height set here. It also puts the background Image
    // on the root, so a row builder must not add a second one.
    auto* rect = engine::RectTransform::Of(&root);
    rect->sizeDelta = size;
    rect->anchorMin = rect->anchorMax = {0.5f, 1};
    root.AddComponent<engine::Image>()->color = c;
    return &root;
}

// Adds the parts that the message, sticker and image rows share. Item has to offer the fields
// filled here and derive from ChatMessageBase. The width is passed separately and must equal the
// one given to ChatRow: at 760 the avatar's centre is at 336 and its right edge at 368, which is
// 12 inside the row's edge at 380.
template <class Item>
void Sender(GameObject& root, Item* item, float width) {
    item->imgProfilePicture = Ui("Avatar", &root, {64, 64}, {width / 2 - 44, 0})->template AddComponent<engine::Image>();
    item->txtUserName = Label("UserName", &root, {260, 30}, {width / 2 - 220, 22}, 20, kAccent);
    // Places the time and the dots 14 above the row's lower edge, whatever its height: -36 in a
    // row 100 high, -151 in one 330 high.
    const float bottom = -engine::RectTransform::Of(&root)->sizeDelta.y / 2 + 14;
    item->txtTime = Label("Time", &root, {100, 24}, {-width / 2 + 60, bottom}, 16, engine::Color{0.7f, 0.75f, 0.85f, 1});
    // The two dots share one spot, grey for waiting and green for sent. A new row starts as
    // waiting, and the item swaps them through its two fields; showing both would leave just the
    // green one visible, as it is drawn later.
    GameObject* waiting = Box("Waiting", &root, {12, 12}, {-width / 2 + 14, bottom}, kQuiet);
    GameObject* sent = Box("Sent", &root, {12, 12}, {-width / 2 + 14, bottom}, engine::Color{0.3f, 0.8f, 0.4f, 1});
    sent->SetActive(false);
    item->waitingPanel = waiting;
    item->messageSent = sent;
    // The type of item depends on the template parameter, so the compiler needs the extra word
    // "template" to read what follows as a template argument. The cast below lets On bind a method
    // of the base class for any of the row types.
    auto* button = item->imgProfilePicture->gameObject()->template AddComponent<engine::Button>();
    button->onClick.AddListener(On(static_cast<ChatMessageBase*>(item), &ChatMessageBase::btnShowUserProfile_Click));
}

void BuildChatMessageItem(GameObject& root) {
    ChatRow(root, {760, 100});
    auto* item = root.AddComponent<ChatMessageItem>();
    Sender(root, item, 760);
    auto* text = Ui("Message", &root, {560, 56}, {-40, 2})->AddComponent<TextPro>();
    text->color = kLight;
    text->fontSize = 20;
    text->raycastTarget = false;
    item->txtMessage = text;
}

void BuildChatStickerItem(GameObject& root) {
    ChatRow(root, {400, 140});
    auto* item = root.AddComponent<ChatStickerItem>();
    Sender(root, item, 400);
}

void BuildChatImageItem(GameObject& root) {
    ChatRow(root, {560, 330});
    auto* item = root.AddComponent<ChatImageItem>();
    Sender(root, item, 560);
    item->canvasGroup = root.AddComponent<engine::CanvasGroup>();
    item->imgCarImage = Ui("CarImage", &root, {480, 270}, {-20, -20})->AddComponent<engine::RawImage>();
    // These two repeat the size of the picture frame created just above, 480 by 270, so they have
    // to be changed together with it.
    item->imageWidth = 480;
    item->imageHeight = 270;
    // The strip lies over the foot of the picture: the picture reaches down to -155 and the strip
    // spans -160 to -120. It is built after the picture, so the buttons stay on top.
    GameObject* buttons = Ui("Buttons", &root, {480, 40}, {-20, -140});
    Button("btn3DView", buttons, "سه بعدی", {110, 36}, {170, 0}, On(item, &ChatImageItem::btn3DView_Click), clublook::kBlue);
    Button("btnSaveImage", buttons, "ذخیره", {110, 36}, {50, 0}, On(item, &ChatImageItem::btnSaveImage_Clicked),
           clublook::kBlue);
    Button("btnShareImage", buttons, "ارسال", {110, 36}, {-70, 0}, On(item, &ChatImageItem::btnShareImage_Clicked),
           clublook::kBlue);
    // Covers the whole row, avatar and buttons included, because it has the row's size and is the
    // last child. It must stay the last one built.
    GameObject* wait = Box("BigWaitPanel", &root, {560, 330}, {0, 0}, engine::Color{0, 0, 0, 0.6f});
    Persian("Text", wait, "لطفا صبر کنید...", {400, 60}, {0, 0}, 24);
    wait->SetActive(false);
    item->bigWaitPanel = wait;
}

// Does not use Sender, so these rows have no user name, no waiting or sent dots and no profile
// button, just the picture, a shaped sentence and the time.
void BuildChatInOutMessage(GameObject& root) {
    ChatRow(root, {640, 56}, engine::Color{0.12f, 0.15f, 0.24f, 1});
    auto* item = root.AddComponent<ChatInOutMessage>();
    item->imgProfilePicture = Ui("Avatar", &root, {44, 44}, {290, 0})->AddComponent<engine::Image>();
    item->txtMessage = Persian("Message", &root, "", {460, 50}, {20, 0}, 20);
    item->txtTime = Label("Time", &root, {100, 26}, {-260, 0}, 16, engine::Color{0.7f, 0.75f, 0.85f, 1});
}

void BuildChatMessageDate(GameObject& root) {
    ChatRow(root, {220, 40}, engine::Color{0.25f, 0.3f, 0.45f, 1});
    // The label is 10 narrower and 4 lower than its strip, so the text keeps off the edges. The
    // offline count row below is built the same way.
    root.AddComponent<ChatMessageDate>()->txtDate = Persian("Date", &root, "", {210, 36}, {0, 0}, 20);
}

void BuildClubOfflineMessageCount(GameObject& root) {
    ChatRow(root, {360, 40}, engine::Color{0.45f, 0.3f, 0.1f, 1});
    root.AddComponent<ClubOfflineMessageCount>()->txtCount = Persian("Count", &root, "", {350, 36}, {0, 0}, 20);
}

void BuildOnlineUserItem(GameObject& root) {
    ChatRow(root, {280, 56});
    auto* item = root.AddComponent<OnlineUserItem>();
    item->imgProfilePicture = Ui("Avatar", &root, {44, 44}, {110, 0})->AddComponent<engine::Image>();
    item->txtUserName = Label("UserName", &root, {170, 40}, {-10, 0}, 20);
    // Box returns the object, so its Image is fetched from it and kept in the item, which can then
    // change the colour. The dot starts red.
    item->imgOnline = Box("Online", &root, {14, 14}, {-120, 0}, engine::Color{1, 0, 0, 1})->GetComponent<engine::Image>();
    // The whole row is the button: the background Image that ChatRow put on the root gives it an
    // area to tap, so a tap beside the name or picture works as well.
    auto* button = root.AddComponent<engine::Button>();
    button->onClick.AddListener(On(item, &OnlineUserItem::btnShowUserProfile_Click));
}

}  // namespace

void ClubViewScenes::Register() {
    // The hub's screens and notices, placed by the hub's builder.
    engine::Prefabs::Register("ClubLogoItem", BuildLogoItem);
    engine::Prefabs::Register("ClubMenu.createClub", BuildCreateClubScreen);
    // The same builder under a second name gives the edit screen its own form object, so what is
    // typed in one form does not appear in the other.
    engine::Prefabs::Register("ClubMenu.editClub", BuildCreateClubScreen);
    engine::Prefabs::Register("SystemMessageItem", BuildSystemMessageRow);
    engine::Prefabs::Register("ClubMenu.systemMessage", BuildSystemMessageScreen);
    engine::Prefabs::Register("ClubMenu.upgradePanel", BuildGameUpdatePanel);
    engine::Prefabs::Register("ClubMenu.workFinishedPanel", BuildWorkFinishedPanel);
    engine::Prefabs::Register("ChatMessageItem", BuildChatMessageItem);
    engine::Prefabs::Register("ChatStickerItem", BuildChatStickerItem);
    engine::Prefabs::Register("ChatImageItem", BuildChatImageItem);
    engine::Prefabs::Register("ChatInOutMessage", BuildChatInOutMessage);
    engine::Prefabs::Register("ChatMessageDate", BuildChatMessageDate);
    engine::Prefabs::Register("ClubOfflineMessageCount", BuildClubOfflineMessageCount);
    engine::Prefabs::Register("OnlineUserItem", BuildOnlineUserItem);
    // The car viewer goes to the scene catalog and not to the templates, because it is opened as a
    // scene of its own. Its name comes from the class, so whoever opens it by that constant finds
    // it.
    engine::SceneCatalog::Register(ClubMemberCarMenu::kSceneName, BuildClubMemberCarMenu);
    engine::Prefabs::Register("DeleteProfileWindow", BuildDeleteProfileWindow);
    engine::Prefabs::Register("DeleteAccountFailedWindow", BuildDeleteAccountFailedWindow);
    engine::Prefabs::Register("BlockWindow", BuildBlockWindow);
}

void ClubViewScenes::AddServices(GameObject* manager) {
    if (manager == nullptr) return;
    // The search includes inactive children. A window that is already set is kept, so a second
    // call changes nothing. With no manager or no ResourceManager under it, nothing happens.
    if (auto* rm = manager->GetComponentInChildren<ResourceManager>(true))
        if (!rm->blockWindow) rm->blockWindow = engine::Prefabs::Get("BlockWindow");
}

// Hands functions to the hub, the cloud save and the server client, so that they can reach these
// views without naming the view classes. Each assignment replaces the former one, so calling this
// again leaves the same connections in place.
void ClubViewScenes::ConnectLayers() {
    // Leaving the hub takes the showroom's temporary cars with it.
    ClubMenu::hooks().destroyChatCars = &ChatImageItem::DestroyChatCars;
    // A member's profile opens the car viewer on all of the member's cars.
    ClubMenu::hooks().prepareMemberCarsFromProfile = [] {
        // The state is reached through the class and not through an instance, so it can be set
        // before the viewer exists. Both values are written together; otherwise a flag left from
        // an earlier 3D view would still apply when the viewer is opened from a profile.
        ClubMemberCarMenu::state().openState = ClubMemberCarMenu::OpenState::ComeForViewUserCar;
        ClubMemberCarMenu::state().comeFor3DView = false;
    };
    // The cloud save tells the open deletion window how the deletion ended.
    CloudSave::port().onAccountDeleted = [] {
        // The deletion can end after the window has gone. The instance is therefore looked up when
        // the callback runs, and with no open window the result is dropped quietly.
        if (DeleteProfileWindow* w = DeleteProfileWindow::instance().get()) w->OnAccountDeleted();
    };
    CloudSave::port().onDeleteFailed = [] {
        if (DeleteProfileWindow* w = DeleteProfileWindow::instance().get()) w->OnDeleteFailed();
    };
    // The server client lifts the blocked-account notice.
    InternetTaskExecuter::port().closeBlockWindow = [](GameObject* window) {
        // The window arrives as a plain object, so both the object and its BlockWindow component
        // are tested. Closing goes through CloseWindow and not through destroying the object,
        // which leaves the way of closing to the window itself.
        if (window == nullptr) return;
        if (auto* notice = window->GetComponent<BlockWindow>()) notice->CloseWindow();
    };
}
