// The interface drawn over the screen by the GL backend, checked by reading pixels back.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Utf16.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/PersianFix.h"
#include "tests/support/GLFixture.h"

using engine::Color32;
using engine::GameObject;
using engine::RectTransform;

// Each test hangs elements under one canvas, renders a frame and reads its pixels back. No camera
// is made here, so pixels the interface leaves alone are expected to be opaque black.
class CanvasDrawTest : public GLFixture {
protected:
    void SetUp() override {
        GLFixture::SetUp();
        // A skip raised in the base SetUp only returns from that function, so without this check
        // the canvas would be built for a test that is not going to run.
        if (IsSkipped()) return;
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        RectTransform::Of(canvas);
    }
    // An element with its lower-left corner at (x, y) of the screen.
    GameObject* Element(const char* name, GameObject* parent, float x, float y, float w, float h) {
        auto* go = GameObject::Create(name, parent);
        auto* rt = RectTransform::Of(go);
        // With both anchors and the pivot at zero, anchoredPosition is measured from the parent's
        // lower-left corner and sizeDelta is the plain size. For a nested element (x, y) is
        // therefore relative to its parent, not to the screen.
        rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
        rt->anchoredPosition = {x, y};
        rt->sizeDelta = {w, h};
        return go;
    }
    // The texture holds the frame just rendered, so a test must call this again after changing an
    // element.
    std::shared_ptr<engine::Texture2D> Frame() {
        engine::Graphics::RenderFrame();
        return engine::ScreenCapture::CaptureScreenshotAsTexture();
    }
    GameObject* canvas = nullptr;
};

TEST_F(CanvasDrawTest, AnImageFillsItsRectAndNothingElse) {
    auto* img = Element("panel", canvas, 20, 30, 60, 40)->AddComponent<engine::Image>();
    img->color = {0, 1, 0, 1};
    auto shot = Frame();
    ASSERT_TRUE(shot);
    // The rect covers x 20 to 79 (20 + 60 - 1) and y 30 to 69, so these are its four corner pixels
    // and one inside.
    for (auto [x, y] : {std::pair{20, 30}, {79, 30}, {20, 69}, {79, 69}, {50, 50}})
        EXPECT_EQ(shot->GetPixel32(x, y), (Color32{0, 255, 0, 255})) << x << "," << y;
    // One pixel beyond each side, which catches a rect that is drawn a pixel too large or shifted.
    for (auto [x, y] : {std::pair{19, 50}, {80, 50}, {50, 29}, {50, 70}})
        EXPECT_EQ(shot->GetPixel32(x, y), (Color32{0, 0, 0, 255})) << x << "," << y;
    // A half fill from the right shows only the right half.
    img->type = engine::Image::Type::Filled;
    img->fillOrigin = 1;
    // Half of 60 is 30, so the fill now covers x 50 to 79: pixel 30 goes black and pixel 70 stays
    // green.
    img->setFillAmount(0.5f);
    shot = Frame();
    EXPECT_EQ(shot->GetPixel32(30, 50), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(shot->GetPixel32(70, 50), (Color32{0, 255, 0, 255}));
}

TEST_F(CanvasDrawTest, AMaskClipsItsChildrenAndAGroupFadesThem) {
    auto* view = Element("viewport", canvas, 40, 40, 40, 30);
    view->AddComponent<engine::Mask>();
    view->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
    // Relative to the viewport at (40, 40), the content spans 10 to 209 on both axes. It would
    // cover both outside points below if the mask did not clip it.
    auto* content = Element("content", view, -30, -30, 200, 200)->AddComponent<engine::Image>();
    content->color = {1, 0, 0, 1};
    auto shot = Frame();
    EXPECT_EQ(shot->GetPixel32(60, 55).g, 0);
    // Full red at alpha 0.5 over black gives 255 x 0.5 = 127.5; the tolerance absorbs rounding.
    EXPECT_NEAR(shot->GetPixel32(60, 55).r, 128, 2);
    EXPECT_EQ(shot->GetPixel32(30, 55), (Color32{0, 0, 0, 255})) << "outside the viewport";
    EXPECT_EQ(shot->GetPixel32(60, 80), (Color32{0, 0, 0, 255})) << "outside the viewport";
}

TEST_F(CanvasDrawTest, APersianLabelDrawsTheShapedGlyphsInOrderInsideItsRectFromTheRightEdge) {
    if (!engine::Font::Default()) GTEST_SKIP() << "no font with Persian letters installed";
    const float x = 10, y = 40, w = 140, h = 40;
    auto* text = Element("label", canvas, x, y, w, h)->AddComponent<engine::Text>();
    text->fontSize = 18;
    text->color = {1, 1, 1, 1};
    text->alignment = engine::TextAnchor::MiddleRight;
    std::string shaped = PersianFix::Fix("سلام دوست", 100);
    text->setText(shaped);
    auto shot = Frame();
    ASSERT_TRUE(shot);

    // The bounds start inside out, so the first ink pixel sets all four, and inkMaxX still at -1
    // means nothing was drawn.
    int inkMinX = kWidth, inkMaxX = -1, inkMinY = kHeight, inkMaxY = -1;
    for (int py = 0; py < kHeight; ++py)
        for (int px = 0; px < kWidth; ++px)
            if (shot->GetPixel32(px, py).r > 60) {
                inkMinX = std::min(inkMinX, px), inkMaxX = std::max(inkMaxX, px);
                inkMinY = std::min(inkMinY, py), inkMaxY = std::max(inkMaxY, py);
            }
    ASSERT_GE(inkMaxX, 0) << "no ink drawn";
    EXPECT_GE(inkMinX, x);
    EXPECT_LE(inkMaxX, x + w - 1);
    EXPECT_GE(inkMinY, y);
    EXPECT_LE(inkMaxY, y + h - 1);
    // The line ends at the rect's right edge: its last ink, then its trailing spaces.
    std::u16string u = engine::ToUtf16(shaped);
    engine::CharacterInfo space;
    // The size must match the label's fontSize, or the advance would not be the one used in its
    // layout.
    ASSERT_TRUE(engine::Font::Default()->GetCharacterInfo(u' ', space, 18, engine::FontStyle::Normal));
    int trailing = 0;
    for (auto it = u.rbegin(); it != u.rend() && *it == u' '; ++it) trailing += space.advance;
    // inkMaxX is the last lit pixel, so adding 1 gives the ink's outer edge, to be compared with
    // 10 + 140 = 150.
    EXPECT_NEAR(inkMaxX + 1 + trailing, x + w, 3) << "right-aligned ink ends at the rect's right edge";
    EXPECT_GT(inkMinX, x + 20) << "and leaves the left of the rect empty";

    // The glyphs drawn are the shaped text's characters (spaces carry no ink), left to right.
    const auto* glyphs = engine::CanvasDrawer::LastGlyphs(text);
    ASSERT_TRUE(glyphs);
    std::u16string drawn, expected;
    for (const auto& g : *glyphs) drawn += g.ch;
    for (char16_t c : engine::ToUtf16(shaped))
        if (c != u' ') expected += c;
    EXPECT_EQ(drawn, expected);

    // A glyph may start up to 2 pixels left of the one before, which leaves room for slight
    // overlaps.
    for (std::size_t i = 1; i < glyphs->size(); ++i)
        EXPECT_GE((*glyphs)[i].x0, (*glyphs)[i - 1].x0 - 2) << "glyph " << i << " drawn out of order";
}
