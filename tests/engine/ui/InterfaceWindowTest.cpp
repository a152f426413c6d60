// The interface controls in a window, driven as a player drives them: the window's own SDL
// events for keys and typed text, the event system for the pointer, and the pixels read back.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Utf16.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasHierarchy.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/ui/PersianFix.h"
#include "game/ui/PersianText.h"
#include "game/ui/TypedLineLayout.h"
#include "tests/engine/render/RenderTestScene.h"
#include "tests/support/GLFixture.h"

using engine::Color32;
using engine::GameObject;
using engine::KeyCode;
using engine::RectTransform;
using engine::Vector2;

class InterfaceWindowTest : public GLFixture {
protected:
    void SetUp() override {
        GLFixture::SetUp();
        if (IsSkipped()) return;
        engine::Screen::width = kWidth;
        engine::Screen::height = kHeight;
        events = GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        engine::EventSystem::pointerSource = [this] {
            return engine::EventSystem::PointerState{pointer, pressed, {}};
        };
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        RectTransform::Of(canvas);
    }
    void TearDown() override {
        engine::EventSystem::pointerSource = nullptr;
        GLFixture::TearDown();
    }
    GameObject* Element(const std::string& name, GameObject* parent, float x, float y, float w,
                        float h) {
        auto* go = GameObject::Create(name, parent);
        auto* rt = RectTransform::Of(go);
        rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
        rt->anchoredPosition = {x, y};
        rt->sizeDelta = {w, h};
        return go;
    }
    // The window's own events, as the keyboard sends them.
    void Key(SDL_Scancode sc, bool down, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.scancode = sc;
        e.key.repeat = repeat ? 1 : 0;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        SDL_PushEvent(&e);
    }
    void Tap(SDL_Scancode sc) {
        Key(sc, true);
        Key(sc, false);
    }
    void Type(const std::string& utf8) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        std::snprintf(e.text.text, sizeof e.text.text, "%s", utf8.c_str());
        SDL_PushEvent(&e);
    }
    // The events so far reach the game in the next frame.
    void Frame() {
        window->PollEvents();
        Step();
    }
    void Click(Vector2 at) {
        pointer = at;
        pressed = true;
        Frame();
        pressed = false;
        Frame();
    }
    std::shared_ptr<engine::Texture2D> Shot() {
        engine::Graphics::RenderFrame();
        return engine::ScreenCapture::CaptureScreenshotAsTexture();
    }
    static bool Near(Color32 a, Color32 b, int tol = 3) {
        return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol &&
               std::abs(a.b - b.b) <= tol;
    }
    engine::InputField* MakeField(float x, float y, float w, float h) {
        auto* go = Element("Field", canvas, x, y, w, h);
        go->AddComponent<engine::Image>()->color = {0, 0, 0, 1};
        auto* f = go->AddComponent<engine::InputField>();
        auto* label = Element("Text", go, 0, 0, w, h);
        auto* t = label->AddComponent<engine::Text>();
        t->fontSize = 18;
        t->color = {1, 1, 1, 1};
        t->alignment = engine::TextAnchor::MiddleLeft;
        t->raycastTarget = false;
        f->textComponent = t;
        f->caretColor = {0, 1, 0, 1};
        f->selectionColor = {0, 0, 1, 1};
        return f;
    }

    engine::EventSystem* events = nullptr;
    GameObject* canvas = nullptr;
    Vector2 pointer{0, 0};
    bool pressed = false;
};

TEST_F(InterfaceWindowTest, AFieldTakesTypingMovesItsCaretSelectsDeletesAndPastes) {
    auto* f = MakeField(10, 40, 140, 40);
    Click({80, 60});
    ASSERT_TRUE(f->isFocused());
    Type("abcd");
    Frame();
    EXPECT_EQ(f->text(), "abcd");
    EXPECT_EQ(f->caretPosition(), 4);

    // Left twice, then a letter goes in at the caret.
    Tap(SDL_SCANCODE_LEFT);
    Tap(SDL_SCANCODE_LEFT);
    Type("X");
    Frame();
    EXPECT_EQ(f->text(), "abXcd");
    // Home, shift+End selects everything; typing replaces the selection.
    Tap(SDL_SCANCODE_HOME);
    Key(SDL_SCANCODE_LSHIFT, true);
    Tap(SDL_SCANCODE_END);
    Frame();
    Key(SDL_SCANCODE_LSHIFT, false);
    EXPECT_EQ(f->SelectedText(), "abXcd");
    // The selection is drawn behind the text in its colour.
    auto shot = Shot();
    int blue = 0;
    for (int x = 10; x < 150; ++x) blue += Near(shot->GetPixel32(x, 60), {0, 0, 255, 255}, 40);
    EXPECT_GT(blue, 10);
    Type("hello world");
    Frame();
    EXPECT_EQ(f->text(), "hello world");

    // A held Backspace goes on deleting with the keyboard's repeats.
    Key(SDL_SCANCODE_BACKSPACE, true);
    for (int i = 0; i < 4; ++i) Key(SDL_SCANCODE_BACKSPACE, true, true);
    Frame();
    Key(SDL_SCANCODE_BACKSPACE, false);
    Frame();
    EXPECT_EQ(f->text(), "hello ");
    // Delete removes after the caret.
    Tap(SDL_SCANCODE_HOME);
    Tap(SDL_SCANCODE_DELETE);
    Frame();
    EXPECT_EQ(f->text(), "ello ");

    // Copy all, go to the end, paste.
    Key(SDL_SCANCODE_LCTRL, true);
    Tap(SDL_SCANCODE_A);
    Tap(SDL_SCANCODE_C);
    Frame();
    Key(SDL_SCANCODE_LCTRL, false);
    Frame();
    Tap(SDL_SCANCODE_END);
    Frame();
    Key(SDL_SCANCODE_LCTRL, true);
    Tap(SDL_SCANCODE_V);
    Frame();
    Key(SDL_SCANCODE_LCTRL, false);
    Frame();
    EXPECT_EQ(f->text(), "ello ello ");
    // Cut takes the selection out and leaves it on the clipboard.
    Key(SDL_SCANCODE_LSHIFT, true);
    Tap(SDL_SCANCODE_LEFT);
    Tap(SDL_SCANCODE_LEFT);
    Frame();
    Key(SDL_SCANCODE_LSHIFT, false);
    Key(SDL_SCANCODE_LCTRL, true);
    Tap(SDL_SCANCODE_X);
    Frame();
    Key(SDL_SCANCODE_LCTRL, false);
    Frame();
    EXPECT_EQ(f->text(), "ello ell");
    EXPECT_EQ(engine::TextEntryServices::GetClipboard(), "o ");

    // The mouse puts the caret where it lands: at the far left, the start.
    Click({11, 60});
    EXPECT_EQ(f->caretPosition(), 0);
}

TEST_F(InterfaceWindowTest, EscapeEndsTheEditAndTheMenuUnderTheFieldDoesNotSeeIt) {
    auto* f = MakeField(10, 40, 140, 40);
    std::string ended;
    f->onEndEdit.AddListener([&](const std::string& t) { ended = t; });
    Click({80, 60});
    Type("ok");
    Frame();
    Key(SDL_SCANCODE_ESCAPE, true);
    Frame();
    EXPECT_FALSE(engine::Input::GetKeyDown(KeyCode::Escape)) << "the back key reached the menu";
    EXPECT_FALSE(f->isFocused());
    EXPECT_EQ(ended, "ok");
    EXPECT_EQ(f->text(), "ok");
    Key(SDL_SCANCODE_ESCAPE, false);
    Frame();
    // Without a focused field the back key is the menu's again.
    Key(SDL_SCANCODE_ESCAPE, true);
    Frame();
    EXPECT_TRUE(engine::Input::GetKeyDown(KeyCode::Escape));
    Key(SDL_SCANCODE_ESCAPE, false);
    Frame();

    // Enter submits.
    Click({80, 60});
    std::string submitted;
    f->onSubmit.AddListener([&](const std::string& t) { submitted = t; });
    Type("!");
    Tap(SDL_SCANCODE_RETURN);
    Frame();
    EXPECT_EQ(submitted, "ok!");
    EXPECT_FALSE(f->isFocused());

    // A field hidden while focused keeps neither the focus nor the back key.
    Click({80, 60});
    ASSERT_TRUE(f->isFocused());
    f->gameObject()->SetActive(false);
    EXPECT_FALSE(f->isFocused());
    Key(SDL_SCANCODE_ESCAPE, true);
    Frame();
    EXPECT_TRUE(engine::Input::GetKeyDown(KeyCode::Escape));
}

TEST_F(InterfaceWindowTest, TypedPersianShowsShapedRightToLeftWithTheCaretAtItsLeftEnd) {
    if (!engine::Font::Default()) GTEST_SKIP() << "no font with Persian letters installed";
    auto* f = MakeField(10, 40, 140, 40);
    f->textComponent->alignment = engine::TextAnchor::MiddleRight;
    f->caretBlinkRate = 0;  // always shown
    Click({80, 60});
    Type("سلام");
    Frame();
    Type(" دوست");
    Frame();
    EXPECT_EQ(f->text(), "سلام دوست");
    auto line = TypedLineLayout::Lay(f->text());
    EXPECT_TRUE(line.rightToLeft);
    std::string expected = PersianFix::Fix("سلام دوست", 1000);
    EXPECT_EQ(" " + line.shown + " ", expected) << "shaped as the labels shape";
    auto shot = Shot();
    // The glyphs drawn are the shaped line's, left to right.
    const auto* glyphs = engine::CanvasDrawer::LastGlyphs(f->textComponent.get());
    ASSERT_TRUE(glyphs);
    std::u16string drawn, want;
    for (const auto& g : *glyphs) drawn += g.ch;
    for (char16_t c : engine::ToUtf16(line.shown))
        if (c != u' ') want += c;
    EXPECT_EQ(drawn, want);
    // The caret (green) stands at the left end of the line: the end of a right-to-left text.
    int caretX = -1;
    for (int x = 10; x < 150 && caretX < 0; ++x)
        if (Near(shot->GetPixel32(x, 60), {0, 255, 0, 255}, 40)) caretX = x;
    ASSERT_GE(caretX, 0) << "no caret drawn";
    float inkLeft = 1e9f;
    for (const auto& g : *glyphs) inkLeft = std::min(inkLeft, g.x0);
    EXPECT_NEAR(caretX, inkLeft, 6);
    // Home takes it to the right end (the start of the text).
    Tap(SDL_SCANCODE_HOME);
    Frame();
    shot = Shot();
    int caretRight = -1;
    for (int x = 149; x >= 10 && caretRight < 0; --x)
        if (Near(shot->GetPixel32(x, 60), {0, 255, 0, 255}, 40)) caretRight = x;
    EXPECT_GT(caretRight, 140);
    // Backspace at the end removes the last letter typed.
    Tap(SDL_SCANCODE_END);
    Tap(SDL_SCANCODE_BACKSPACE);
    Frame();
    EXPECT_EQ(f->text(), "سلام دوس");
}

TEST_F(InterfaceWindowTest, ADropdownOpensOverEverythingScrollsAndPicks) {
    auto* go = Element("Dropdown", canvas, 20, 90, 120, 20);
    go->AddComponent<engine::Image>()->color = {0.5f, 0.5f, 0.5f, 1};
    auto* dd = go->AddComponent<engine::Dropdown>();
    dd->itemHeight = 20;
    dd->maxListHeight = 60;
    dd->itemColor = {1, 0, 0, 1};
    dd->markedItemColor = {1, 1, 0, 1};
    for (int i = 0; i < 8; ++i) dd->options.push_back({"option " + std::to_string(i), nullptr});
    int changes = 0, last = -1;
    dd->onValueChanged.AddListener([&](int v) {
        ++changes;
        last = v;
    });
    // A canvas in front of the drop-down's own.
    auto* front = GameObject::Create("Front");
    front->AddComponent<engine::Canvas>()->sortingOrder = 50;
    RectTransform::Of(front);
    auto* cover = Element("Cover", front, 0, 0, 160, 60);
    cover->AddComponent<engine::Image>()->color = {0, 0, 1, 1};
    cover->GetComponent<engine::Image>()->raycastTarget = false;

    Click({80, 100});
    ASSERT_TRUE(dd->expanded());
    Frame();
    auto shot = Shot();
    // Three rows show under it (60 of 160), over the front canvas; the chosen one marked.
    EXPECT_TRUE(Near(shot->GetPixel32(80, 80), {255, 255, 0, 255}, 40)) << "row 0, marked";
    EXPECT_TRUE(Near(shot->GetPixel32(30, 45), {255, 0, 0, 255}, 40))
        << "row 2, over the front canvas";
    EXPECT_TRUE(Near(shot->GetPixel32(80, 20), {0, 0, 255, 255}, 10)) << "no fourth row";

    // The wheel scrolls the list; a click on a row picks it.
    events->ProcessScroll({80, 60}, {0, -2});
    Frame();
    engine::ScrollRect* scroll = dd->listScroll();
    ASSERT_TRUE(scroll);
    EXPECT_GT(scroll->content->anchoredPosition.y, 0);
    float scrolled = scroll->content->anchoredPosition.y;
    // The list's top stands at the drop-down's foot (y 90).
    int rowUnder = static_cast<int>((90 - 45 + scrolled) / 20);
    Click({80, 45});
    EXPECT_FALSE(dd->expanded());
    EXPECT_EQ(dd->value(), rowUnder);
    EXPECT_EQ(changes, 1);
    // The list is gone from the screen.
    Frame();
    shot = Shot();
    EXPECT_TRUE(Near(shot->GetPixel32(80, 45), {0, 0, 255, 255}, 10));

    // Keys: down twice and Enter.
    Click({80, 100});
    ASSERT_TRUE(dd->expanded());
    Tap(SDL_SCANCODE_DOWN);
    Tap(SDL_SCANCODE_DOWN);
    Frame();
    EXPECT_EQ(dd->markedRow(), rowUnder + 2);
    Tap(SDL_SCANCODE_RETURN);
    Frame();
    EXPECT_EQ(dd->value(), rowUnder + 2);
    EXPECT_EQ(changes, 2);
    // Picking the chosen one again is no change; Escape and a click outside close it.
    Click({80, 100});
    Tap(SDL_SCANCODE_RETURN);
    Frame();
    EXPECT_EQ(changes, 2);
    Click({80, 100});
    Key(SDL_SCANCODE_ESCAPE, true);
    Frame();
    EXPECT_FALSE(dd->expanded());
    EXPECT_FALSE(engine::Input::GetKeyDown(KeyCode::Escape))
        << "the menu under it saw the back key";
    Key(SDL_SCANCODE_ESCAPE, false);
    Frame();
    Click({80, 100});
    ASSERT_TRUE(dd->expanded());
    Click({150, 115});
    EXPECT_FALSE(dd->expanded());
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(last, rowUnder + 2);
}

TEST_F(InterfaceWindowTest, APressedAndADisabledButtonAreDrawnInTheirTints) {
    auto* go = Element("Button", canvas, 20, 20, 60, 40);
    auto* img = go->AddComponent<engine::Image>();
    img->color = {1, 1, 1, 1};
    auto* b = go->AddComponent<engine::Button>();
    b->targetGraphic = img;
    b->colors.pressedColor = {1, 0, 0, 1};
    b->colors.disabledColor = {0, 0, 1, 1};
    b->colors.highlightedColor = {0, 1, 0, 1};
    EXPECT_TRUE(Near(Shot()->GetPixel32(50, 40), {255, 255, 255, 255}));
    pointer = {50, 40};
    Frame();
    EXPECT_TRUE(Near(Shot()->GetPixel32(50, 40), {0, 255, 0, 255}))
        << "highlighted under the pointer";
    pressed = true;
    Frame();
    EXPECT_TRUE(Near(Shot()->GetPixel32(50, 40), {255, 0, 0, 255})) << "pressed";
    // Hidden while held, it loses the press: no click on release, not pressed when shown.
    int clicks = 0;
    b->onClick.AddListener([&] { ++clicks; });
    go->SetActive(false);
    Frame();
    go->SetActive(true);
    pressed = false;
    Frame();
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(b->isPressed());
    b->setInteractable(false);
    EXPECT_TRUE(Near(Shot()->GetPixel32(50, 40), {0, 0, 255, 255})) << "disabled";
    // A group above that switches the controls off shows it disabled too.
    b->setInteractable(true);
    pointer = {150, 110};
    Frame();
    canvas->AddComponent<engine::CanvasGroup>()->interactable = false;
    EXPECT_TRUE(Near(Shot()->GetPixel32(50, 40), {0, 0, 255, 255}));
}

TEST_F(InterfaceWindowTest, AGraphicUnderAGroupThatIgnoresItsParentsIsHitAndDrawnAlike) {
    auto* outer = Element("Outer", canvas, 0, 0, 160, 120);
    auto* g = outer->AddComponent<engine::CanvasGroup>();
    g->alpha = 0;
    g->blocksRaycasts = false;
    auto* inner = Element("Inner", outer, 20, 20, 60, 40);
    auto* ig = inner->AddComponent<engine::CanvasGroup>();
    auto* img = inner->AddComponent<engine::Image>();
    img->color = {1, 1, 1, 1};
    // Under the parent's group alone: neither seen nor hit.
    EXPECT_TRUE(Near(Shot()->GetPixel32(50, 40), {0, 0, 0, 255}));
    EXPECT_TRUE(engine::EventSystem::RaycastAll({50, 40}).empty());
    EXPECT_FALSE(img->Raycast({50, 40}));
    // Ignoring its parents: both seen and hit, by the walk and by the graphic's own question.
    ig->ignoreParentGroups = true;
    EXPECT_TRUE(Near(Shot()->GetPixel32(50, 40), {255, 255, 255, 255}));
    auto hits = engine::EventSystem::RaycastAll({50, 40});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0], inner);
    EXPECT_TRUE(img->Raycast({50, 40}));
    EXPECT_FLOAT_EQ(img->EffectiveAlpha(), 1);
    // Its own group then decides alone.
    ig->alpha = 0.5f;
    ig->blocksRaycasts = false;
    EXPECT_NEAR(Shot()->GetPixel32(50, 40).r, 128, 3);
    EXPECT_TRUE(engine::EventSystem::RaycastAll({50, 40}).empty());
    EXPECT_FALSE(img->Raycast({50, 40}));
}

TEST_F(InterfaceWindowTest, ARayFromAScreenPointHitsTheObjectDrawnUnderIt) {
    auto* cam = render_test::MakeCamera({0, 0, 0, 1}, nullptr, {0, 0, -10});
    cam->gameObject()->tag = "MainCamera";
    auto* box = render_test::MakeBox("box", {2, 1, 0}, {1, 1, 1},
                                     render_test::Coloured("Unlit/Color", {1, 0, 1, 1}));
    box->AddComponent<engine::BoxCollider>();
    engine::Physics::SyncTransforms();
    auto shot = Shot();
    // Find a pixel of the box on screen, then cast from it.
    int px = -1, py = -1;
    for (int y = 0; y < kHeight && px < 0; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (Near(shot->GetPixel32(x, y), {255, 0, 255, 255}, 10)) {
                px = x + 2, py = y + 2;
                break;
            }
    ASSERT_GE(px, 0) << "the box was not drawn";
    engine::Ray ray = cam->ScreenPointToRay({static_cast<float>(px), static_cast<float>(py), 0});
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast(ray.origin, ray.direction, hit));
    EXPECT_EQ(hit.transform, &box->transform());
    // A point where the background shows hits nothing; the viewport form agrees with the screen
    // one.
    engine::Ray miss = cam->ScreenPointToRay({2, 2, 0});
    EXPECT_FALSE(engine::Physics::Raycast(miss.origin, miss.direction, hit));
    engine::Ray v = cam->ViewportPointToRay(
        {px / static_cast<float>(kWidth), py / static_cast<float>(kHeight), 0});
    EXPECT_NEAR(v.direction.x, ray.direction.x, 1e-4f);
    EXPECT_NEAR(v.direction.y, ray.direction.y, 1e-4f);
    EXPECT_NEAR(v.origin.z, -10 + cam->nearClipPlane, 1e-3f);
}

TEST_F(InterfaceWindowTest, ABoardOfFiveHundredRowsDrawsAndWalksOnlyTheRowsInView) {
    auto* view = Element("Viewport", canvas, 10, 10, 140, 100);
    view->AddComponent<engine::Image>()->color = {0, 0, 0, 1};
    view->AddComponent<engine::Mask>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    auto* content = GameObject::Create("Content", view);
    auto* crt = RectTransform::Of(content);
    crt->anchorMin = {0, 1};
    crt->anchorMax = {1, 1};
    crt->pivot = {0.5f, 1};
    crt->sizeDelta = {0, 500 * 20.0f};
    scroll->content = crt;
    for (int i = 0; i < 500; ++i) {
        auto* row = GameObject::Create("Row", content);
        auto* rt = RectTransform::Of(row);
        rt->anchorMin = {0, 1};
        rt->anchorMax = {1, 1};
        rt->pivot = {0.5f, 1};
        rt->anchoredPosition = {0, -20.0f * i};
        rt->sizeDelta = {0, 20};
        row->AddComponent<engine::Image>()->color =
            i % 2 ? engine::Color{1, 0, 0, 1} : engine::Color{0, 1, 0, 1};
        auto* label = GameObject::Create("Label", row);
        RectTransform::Of(label)->Stretch();
        auto* t = label->AddComponent<engine::Text>();
        t->setText(std::to_string(i));
        t->raycastTarget = false;
    }
    std::vector<engine::CanvasNode> nodes;
    engine::CanvasHierarchy::Walk(nodes);
    // The viewport and the rows it shows (five, and one touching each edge), each an image
    // and a label.
    EXPECT_LE(nodes.size(), 1u + 2 * 7);
    // Dragged a long way, the board shows rows from far down, and still walks as few.
    pointer = {80, 30};
    pressed = true;
    Frame();
    for (int i = 1; i <= 20; ++i) {
        pointer = {80, 30.0f + 40 * i};
        Frame();
    }
    pressed = false;
    Frame();
    EXPECT_GT(crt->anchoredPosition.y, 700);
    nodes.clear();
    engine::CanvasHierarchy::Walk(nodes);
    EXPECT_LE(nodes.size(), 1u + 2 * 7);
    int first = static_cast<int>(crt->anchoredPosition.y / 20);
    bool seen = false;
    for (auto& n : nodes)
        if (auto* t = dynamic_cast<engine::Text*>(n.graphic))
            seen = seen || t->text() == std::to_string(first + 1);
    EXPECT_TRUE(seen) << "row " << first + 1 << " is not among those walked";
    auto shot = Shot();
    Color32 c = shot->GetPixel32(80, 60);
    EXPECT_TRUE(Near(c, {255, 0, 0, 255}, 10) || Near(c, {0, 255, 0, 255}, 10));
}

TEST_F(InterfaceWindowTest, ATextGivenAlreadyShapedIsShownAsItStandsBesideOneTheGameShapes) {
    if (!engine::Font::Default()) GTEST_SKIP() << "no font with Persian letters installed";
    // As given in presentation forms and visual order: a label that does not shape.
    const std::string given = "ﺖﻳدﻭﺪﺤﻣ نﻭﺪﺑ";
    auto* plain = Element("Given", canvas, 10, 70, 140, 30)->AddComponent<engine::Text>();
    plain->fontSize = 16;
    plain->setText(given);
    // In reading order: the game's shaping label.
    auto* shaped = Element("Shaped", canvas, 10, 20, 140, 30)->AddComponent<PersianText>();
    shaped->fontSize = 16;
    shaped->SetPersianText("بدون محدودیت");
    Shot();
    auto chars = [](const engine::Text* t) {
        std::u16string s;
        for (const auto& g : *engine::CanvasDrawer::LastGlyphs(t)) s += g.ch;
        return s;
    };
    std::u16string want;
    for (char16_t c : engine::ToUtf16(given))
        if (c != u' ') want += c;
    EXPECT_EQ(chars(plain), want) << "the given text's glyphs, in the order given";
    std::u16string fixed;
    for (char16_t c : engine::ToUtf16(PersianFix::Fix("بدون محدودیت", shaped->pLength)))
        if (c != u' ') fixed += c;
    EXPECT_EQ(chars(shaped), fixed);
    // Both read with the same first word at the right: "بدون" ends the line.
    EXPECT_EQ(chars(plain).back(), u'\uFE91');
    EXPECT_EQ(chars(shaped).back(), u'\uFE91');
}

TEST_F(InterfaceWindowTest, APictureThatCannotBeUsedDrawsNothingAndIsLoggedOnce) {
    auto* img = Element("Icon", canvas, 20, 20, 40, 40)->AddComponent<engine::Image>();
    img->color = {1, 1, 1, 1};
    auto broken = std::make_shared<engine::Picture>();
    broken->name = "missing";
    img->sprite = engine::Sprite::Create(broken);
    auto* label = Element("Label", canvas, 80, 20, 60, 40)->AddComponent<engine::Text>();
    label->font = nullptr;
    label->setText("x");
    logs.clear();
    for (int i = 0; i < 5; ++i) {
        auto shot = Shot();
        EXPECT_TRUE(Near(shot->GetPixel32(40, 40), {0, 0, 0, 255}));
    }
    int logged = 0;
    for (auto& l : logs) logged += l.find("'Icon' draws nothing") != std::string::npos;
    EXPECT_EQ(logged, 1);
}
