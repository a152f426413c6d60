#include "game/scenes/RaceWindowScenes.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/race/ContinueGameAfterCrash.h"
#include "game/race/ContinueGameAfterTimeUp.h"
#include "game/race/ContinueGameCloseHandler.h"
#include "game/race/FinishGameScoreItem.h"
#include "game/scenes/RaceMenuLook.h"

using engine::GameObject;
using engine::Vector2;

namespace {

using namespace racemenu;

// The continue windows stand over the display (5) and the race's menus (20), under the
// game's pop-up windows (50), so the no-coins window opens on top of them.
constexpr int kWindowOrder = 30;
const Vector2 kWindowSize{580, 420};
const engine::Color kGold{1, 0.8f, 0.22f, 1};
const engine::Color kSilver{0.8f, 0.83f, 0.88f, 1};
const engine::Color kDimLabel{0.78f, 0.8f, 0.86f, 1};
const engine::Color kRowColor{0.12f, 0.14f, 0.22f, 0.92f};

// A coin drawn as two crossed plates, so its corners stand cut.
GameObject* Coin(const std::string& name, GameObject* parent, engine::Color color, float size,
                 Vector2 anchor, Vector2 position) {
    GameObject* coin = Ui(name, parent, anchor, {size, size}, position);
    for (auto [box, tag] :
         {std::pair{Vector2{size, size * 0.6f}, "H"}, {Vector2{size * 0.6f, size}, "V"}})
        Ui(tag, coin, {0.5f, 0.5f}, box)->AddComponent<engine::Image>()->color = color;
    return coin;
}

// What both continue windows show: the canvas over the race, the veil over the stopped race,
// the panel with its title, the price with its coin, the player's gold coins, the countdown's
// seconds and bar, and the panel's opening and closing ("deactive") animation.
void DressContinueWindow(ContinueGameWindow& w, const std::string& title, GameObject* priceParent) {
    GameObject* root = w.gameObject();
    MakeMenuCanvas(root, kWindowOrder);
    GameObject* veil = Ui("Veil", root, {0.5f, 0.5f}, {1280, 720});
    veil->AddComponent<engine::Image>()->color = {0, 0, 0, 0.45f};
    veil->transform().SetAsFirstSibling();

    GameObject* panel = w.panelAnim.get();
    PanelLook(panel, kWindowSize);
    panel->AddComponent<engine::CanvasGroup>();  // the open and close fades take the whole panel
    AnimateRealtime(panel, engine::AnimatorController::Window(0.25f));
    HudPersian("txtTitle", panel, title, 38, {520, 56}, {0, 160});

    StyleLabel(w.txtDescription.get(), 26, {540, 50}, {0, 100});
    if (w.txtNeededKey) {
        StyleLabel(w.txtNeededKey.get(), 46, {160, 60}, {20, 40}, kGold);
        Coin("GoldCoin", priceParent, kGold, 40, {0.5f, 0.5f}, {-80, 40});
    }
    // "Your gold coins"
    HudPersian("txtTotalOwnedCaption", panel, "سکه طلای شما", 24, {220, 40}, {70, -15})->color =
        kDimLabel;
    StyleLabel(w.txtTotalOwnedKey.get(), 26, {140, 40}, {-90, -15}, kGold);

    if (ContinueGameCloseHandler* countdown = w.timeLineAnim.get()) {
        GameObject* line = countdown->gameObject();
        auto* rect = engine::RectTransform::Of(line);
        rect->sizeDelta = {460, 70};
        rect->anchoredPosition = {0, -78};
        countdown->txtSeconds = HudLabel("txtSeconds", line, "", 32, {80, 40}, {0, 12});
        GameObject* track = Ui("Track", line, {0.5f, 0.5f}, {460, 12}, {0, -22});
        track->AddComponent<engine::Image>()->color = {0.02f, 0.02f, 0.04f, 0.9f};
        // The bar empties toward its left end.
        GameObject* bar = Ui("Bar", line, {0, 0.5f}, {460, 12}, {0, -22});
        bar->AddComponent<engine::Image>()->color = kGold;
        AnimateRealtime(line, RaceWindowScenes::CountdownController(countdown->countdownSeconds));
    }
}

void DressAfterCrash(ContinueGameAfterCrash& w) {
    GameObject* panel = w.panelAnim.get();
    if (!panel) return;
    // "You crashed"
    DressContinueWindow(w, "تصادف کردی", panel);
    // "Continue" and "No thanks"
    MenuButton("btnContinueGame", panel, "ادامه", {230, 64}, {125, -160},
               On(&w, &ContinueGameAfterCrash::btnContinueGame_Click));
    MenuButton("btnNoThank", panel, "نه ممنون", {230, 64}, {-125, -160},
               On(&w, &ContinueGameAfterCrash::btnNoThank_Click));
}

void DressAfterTimeUp(ContinueGameAfterTimeUp& w) {
    GameObject* panel = w.panelAnim.get();
    if (!panel || !w.panelWithVideo || !w.panelWithoutVideo) return;
    for (GameObject* offer : {w.panelWithVideo.get(), w.panelWithoutVideo.get()})
        engine::RectTransform::Of(offer)->Stretch();
    // "Time is up"
    DressContinueWindow(w, "وقت تمام شد", w.panelWithoutVideo.get());
    MenuButton("btnContinueGame", w.panelWithoutVideo.get(), "ادامه", {230, 64}, {125, -160},
               On(&w, &ContinueGameAfterTimeUp::btnContinueGame_Click));
    // "Watch a video for more time", on the button "Watch the video"
    HudPersian("txtVideo", w.panelWithVideo.get(), "با دیدن یک ویدیو زمان بیشتری بگیر", 26,
               {540, 80}, {0, 75});
    MenuButton("btnContinueGameWithVideo", w.panelWithVideo.get(), "دیدن ویدیو", {230, 64},
               {125, -160}, On(&w, &ContinueGameAfterTimeUp::btnContinueGameWithVideo_Click));
    MenuButton("btnNoThank", panel, "نه ممنون", {230, 64}, {-125, -160},
               On(&w, &ContinueGameAfterTimeUp::btnNoThank_Click));
}

// Places a label of a row at one side of the row (x from that side), as tall as the row.
void RowLabel(engine::Text* t, float anchorX, float x, float width, int size,
              engine::TextAnchor align, engine::Color color) {
    if (!t) return;
    auto* rect = engine::RectTransform::Of(t->gameObject());
    rect->anchorMin = {anchorX, 0};
    rect->anchorMax = {anchorX, 1};
    rect->pivot = {anchorX, 0.5f};
    rect->sizeDelta = {width, -8};
    rect->anchoredPosition = {x, 0};
    t->color = color;
    t->fontSize = size;
    t->alignment = align;
}

// A finish board row, read right to left: the title at the right, the value in the middle,
// the coins it earned at the left with their coin (or the gold coin of a gold prize), and a
// stage's gold bonus beside them.
void DressScoreItem(FinishGameScoreItem& item) {
    GameObject* row = item.gameObject();
    row->AddComponent<engine::Image>()->color = kRowColor;
    row->AddComponent<engine::CanvasGroup>();  // the row fades in as a whole
    RowLabel(item.txtTitle.get(), 1, -16, 260, 24, engine::TextAnchor::MiddleRight, kLabelColor);
    RowLabel(item.txtSeconds.get(), 0.5f, -50, 190, 22, engine::TextAnchor::MiddleCenter,
             kDimLabel);
    RowLabel(item.txtScore_Value.get(), 0.5f, -50, 190, 22, engine::TextAnchor::MiddleCenter,
             kDimLabel);
    RowLabel(item.txtScore.get(), 0, 52, 140, 28, engine::TextAnchor::MiddleLeft, kLabelColor);
    for (auto [icon, color] :
         {std::pair{item.coinIcon.get(), kSilver}, {item.keyIcon.get(), kGold}}) {
        if (!icon) continue;
        auto* rect = engine::RectTransform::Of(icon);
        rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0.5f};
        rect->sizeDelta = {28, 28};
        rect->anchoredPosition = {16, 0};
        for (auto [box, tag] : {std::pair{Vector2{28, 17}, "H"}, {Vector2{17, 28}, "V"}})
            Ui(tag, icon, {0.5f, 0.5f}, box)->AddComponent<engine::Image>()->color = color;
    }
    if (GameObject* bonus = item.bonusObject.get()) {
        auto* rect = engine::RectTransform::Of(bonus);
        rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0.5f};
        rect->sizeDelta = {90, 36};
        rect->anchoredPosition = {200, 0};
        Coin("GoldCoin", bonus, kGold, 24, {0, 0.5f}, {4, 0});
        StyleLabel(item.txtKeyBonus.get(), 24, {60, 36}, {14, 0}, kGold);
    }
    AnimateRealtime(row, RaceWindowScenes::ScoreItemController());
}

}  // namespace

std::shared_ptr<engine::AnimatorController> RaceWindowScenes::FinishMenuController() {
    static std::shared_ptr<engine::AnimatorController> c = [] {
        auto made = engine::AnimatorController::Create("FinishMenu");
        // The board waits 0.4 s before its first row, which is what the menu takes to fade in.
        made->State("Open", 0.4f)
            .Alpha(0, 0)
            .Alpha(0.4f, 1)
            .State("Shown")
            .Alpha(0, 1)
            .State("FadeIn", 0.2f)
            .Alpha(0, 1)
            .Transition("Open", "Shown")
            .ExitTime(1)
            .Transition("Open", "FadeIn")
            .OnTrigger("FadeIn")
            .Transition("Shown", "FadeIn")
            .OnTrigger("FadeIn");
        return made;
    }();
    return c;
}

std::shared_ptr<engine::AnimatorController> RaceWindowScenes::ScoreItemController() {
    static std::shared_ptr<engine::AnimatorController> c = [] {
        auto made = engine::AnimatorController::Create("FinishScoreItem");
        made->State("TurnIn", 0.2f)
            .Alpha(0, 0)
            .Alpha(0.2f, 1)
            .Scale(0, {0.9f, 0.9f, 1})
            .Scale(0.2f, {1, 1, 1})
            .State("Shown")
            .Alpha(0, 1)
            .Scale(0, {1, 1, 1})
            .Transition("TurnIn", "Shown")
            .ExitTime(1)
            .Transition("TurnIn", "Shown")
            .OnTrigger("SkipAnim");
        return made;
    }();
    return c;
}

std::shared_ptr<engine::AnimatorController> RaceWindowScenes::CountdownController(float seconds) {
    auto c = engine::AnimatorController::Create("ContinueCountdown");
    c->State("Run", seconds).Scale(0, {1, 1, 1}, "Bar").Scale(seconds, {0, 1, 1}, "Bar");
    return c;
}

void RaceWindowScenes::Connect() {
    ContinueGameAfterCrash::port().dressWindow = &DressAfterCrash;
    ContinueGameAfterTimeUp::port().dressWindow = &DressAfterTimeUp;
    FinishGameScoreItem::port().dressRow = &DressScoreItem;
}
