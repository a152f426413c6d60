// Drawing with the GL backend under a (virtual) display, checked by reading pixels back.
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/GLBackend.h"
#include "engine/render/MotionBlur.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/render/RenderTestScene.h"
#include "tests/support/GLFixture.h"

using namespace render_test;
using engine::Color;
using engine::Color32;

namespace {
::testing::AssertionResult Near(Color32 got, Color32 want, int tol = 12) {
    auto d = [](int a, int b) { return a > b ? a - b : b - a; };
    if (d(got.r, want.r) <= tol && d(got.g, want.g) <= tol && d(got.b, want.b) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << int(got.r) << "," << int(got.g) << "," << int(got.b) << ") want ("
           << int(want.r) << "," << int(want.g) << "," << int(want.b) << ")";
}
}  // namespace

class GLDrawTest : public GLFixture {
protected:
    std::shared_ptr<engine::RenderTexture> target =
        std::make_shared<engine::RenderTexture>(64, 48);
};

TEST_F(GLDrawTest, ALitBoxShowsItsColourAtTheCentreAndTheClearColourAtTheCorners) {
    engine::RenderSettings::current().ambientLight = {0.2f, 0.2f, 0.2f, 1};
    auto* cam = MakeCamera({0, 0, 1, 1}, target);
    MakeBox("box", {0, 0, 0}, {2, 2, 2}, Coloured("Standard", {0.8f, 0.2f, 0.1f, 1}));
    MakeSun({0, 0, 0}, 1.0f);  // shining along +z, onto the face the camera sees
    cam->Render();
    auto px = target->ReadPixels();
    auto at = [&](int x, int y) { return px[y * 64 + x]; };
    // (ambient 0.2 + sun 1.0) x colour.
    EXPECT_TRUE(Near(at(32, 24), Color32::From({0.96f, 0.24f, 0.12f, 1})));
    for (auto [x, y] : {std::pair{0, 0}, {63, 0}, {0, 47}, {63, 47}})
        EXPECT_TRUE(Near(at(x, y), Color32{0, 0, 255, 255})) << x << "," << y;
}

TEST_F(GLDrawTest, ABoxLitFromBehindShowsOnlyTheAmbientLight) {
    engine::RenderSettings::current().ambientLight = {0.25f, 0.25f, 0.25f, 1};
    auto* cam = MakeCamera({0, 0, 0, 1}, target);
    MakeBox("box", {0, 0, 0}, {2, 2, 2}, Coloured("Standard", {1, 1, 1, 1}));
    MakeSun({0, 180, 0});  // shining towards the camera: the seen face is in shadow
    cam->Render();
    EXPECT_TRUE(Near(target->ReadPixel(32, 24), Color32{64, 64, 64, 255}));
}

TEST_F(GLDrawTest, TheCullingMaskHidesALayerAndTheNearerBoxWins) {
    auto* cam = MakeCamera({0, 0, 0, 1}, target);
    auto* nearBox = MakeBox("near", {0, 0, -1}, {1, 1, 0.2f}, Coloured("Unlit/Color", {1, 0, 0, 1}));
    MakeBox("far", {0, 0, 2}, {4, 4, 0.2f}, Coloured("Unlit/Color", {0, 1, 0, 1}));
    cam->Render();
    EXPECT_TRUE(Near(target->ReadPixel(32, 24), Color32{255, 0, 0, 255}));
    nearBox->layer = 9;
    cam->cullingMask = ~(1 << 9);
    cam->Render();
    EXPECT_TRUE(Near(target->ReadPixel(32, 24), Color32{0, 255, 0, 255}));
}

TEST_F(GLDrawTest, CamerasDrawInDepthOrderOntoTheScreen) {
    // The lower camera fills the screen; the higher one clears only depth and draws its own
    // layer over it, so its box shows even though it stands behind the other's.
    auto* back = MakeCamera({0, 0, 0, 1}, nullptr);
    back->depth = 5;
    back->cullingMask = 1 << 0;
    auto* front = MakeCamera({0, 0, 0, 1}, nullptr);
    front->depth = 10;
    front->clearFlags = engine::CameraClearFlags::Depth;
    front->cullingMask = 1 << 8;
    MakeBox("wall", {0, 0, 0}, {3, 3, 0.2f}, Coloured("Unlit/Color", {1, 1, 0, 1}));
    MakeBox("behind", {0, 0, 4}, {1, 1, 0.2f}, Coloured("Unlit/Color", {1, 0, 1, 1}))->layer = 8;
    engine::Graphics::RenderFrame();
    auto shot = engine::ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(shot);
    EXPECT_TRUE(Near(shot->GetPixel32(kWidth / 2, kHeight / 2), Color32{255, 0, 255, 255}));
    EXPECT_TRUE(Near(shot->GetPixel32(kWidth / 2 + 25, kHeight / 2), Color32{255, 255, 0, 255}));
    EXPECT_TRUE(Near(shot->GetPixel32(2, 2), Color32{0, 0, 0, 255}));
    // Swapping the depths puts the wall's camera last: its clear hides the other's box.
    back->depth = 20;
    engine::Graphics::RenderFrame();
    shot = engine::ScreenCapture::CaptureScreenshotAsTexture();
    EXPECT_TRUE(Near(shot->GetPixel32(kWidth / 2, kHeight / 2), Color32{255, 255, 0, 255}));
}

TEST_F(GLDrawTest, ATransparentPaneTintsWhatIsBehindIt) {
    auto* cam = MakeCamera({0, 0, 0, 1}, target);
    MakeBox("white wall", {0, 0, 3}, {20, 20, 0.2f}, Coloured("Unlit/Color", {1, 1, 1, 1}));
    MakeBox("pane", {0, 0, 0}, {1.5f, 1.5f, 0.05f},
            Coloured("Unlit/Transparent", {1, 0, 0, 0.5f}));
    cam->Render();
    EXPECT_TRUE(Near(target->ReadPixel(32, 24), Color32{255, 128, 128, 255}));
    EXPECT_TRUE(Near(target->ReadPixel(4, 24), Color32{255, 255, 255, 255}));
}

TEST_F(GLDrawTest, AddedLightFadesIntoTheFogWithoutAddingTheFogsColour) {
    // A dark wall 5 m away and an additive glow in front of it; the fog turns the wall
    // (almost) to the fog's colour, and the glow must fade with it, not add that colour again.
    auto& rs = engine::RenderSettings::current();
    rs.fogColor = {0.3f, 0.3f, 0.35f, 1};
    rs.fogMode = engine::FogMode::Linear;
    rs.fogStartDistance = 0;
    rs.fogEndDistance = 4.6f;
    auto* cam = MakeCamera({0, 0, 0, 1}, target);
    MakeBox("wall", {0, 0, 0}, {20, 20, 0.2f}, Coloured("Unlit/Color", {0.1f, 0.1f, 0.1f, 1}));
    engine::MeshBuilder glow;
    glow.AddQuad({-1, -1, -0.6f}, {-1, 1, -0.6f}, {1, 1, -0.6f}, {1, -1, -0.6f}, Color::white());
    auto* go = engine::GameObject::Create("glow");
    go->AddComponent<engine::MeshFilter>()->sharedMesh = glow.Build("glow");
    go->AddComponent<engine::MeshRenderer>()->setSharedMaterial(
        Coloured("Particles/Additive", {0.6f, 0.6f, 0.6f, 1}));
    rs.fog = false;
    cam->Render();
    EXPECT_TRUE(Near(target->ReadPixel(32, 24), Color32::From({0.7f, 0.7f, 0.7f, 1})))
        << "without fog the glow adds its colour";
    rs.fog = true;
    cam->Render();
    const Color32 wall = target->ReadPixel(4, 24);
    EXPECT_TRUE(Near(wall, Color32::From(rs.fogColor))) << "the wall is lost in the fog";
    // 4.4 m into fog that ends at 4.6 m: the glow keeps under a tenth of its light.
    EXPECT_TRUE(Near(target->ReadPixel(32, 24), wall, 18));
}

TEST_F(GLDrawTest, TheNullBackendPlacesPointsOnScreenAsTheGLOneDraws) {
    auto* cam = MakeCamera({0, 0, 0, 1}, nullptr, {1, 2, -8});
    cam->transform().localRotation = engine::Quaternion::Euler(10, -5, 0);
    engine::Vector3 marker{2.5f, 1.2f, 3};
    MakeBox("marker", marker, {0.15f, 0.15f, 0.15f}, Coloured("Unlit/Color", {0, 1, 0, 1}));
    engine::Vector3 gl = cam->WorldToScreenPoint(marker);
    engine::Graphics::RenderFrame();
    auto shot = engine::ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(shot);
    EXPECT_TRUE(Near(shot->GetPixel32(int(gl.x), int(gl.y)), Color32{0, 255, 0, 255}))
        << gl.x << "," << gl.y;

    window.reset();  // back to the null backend, same screen size
    engine::Graphics::SetScreenSize(kWidth, kHeight);
    EXPECT_STREQ(engine::Graphics::backend().name(), "null");
    engine::Vector3 none = cam->WorldToScreenPoint(marker);
    EXPECT_FLOAT_EQ(none.x, gl.x);
    EXPECT_FLOAT_EQ(none.y, gl.y);
    EXPECT_FLOAT_EQ(none.z, gl.z);
    engine::Vector3 back = cam->ScreenToWorldPoint(none);
    EXPECT_NEAR(back.x, marker.x, 1e-3);
    EXPECT_NEAR(back.y, marker.y, 1e-3);
    EXPECT_NEAR(back.z, marker.z, 1e-3);
}

TEST_F(GLDrawTest, AScreenCaptureWritesTheDrawnFrameAsPngAndJpeg) {
    MakeCamera({1, 0, 0, 1}, nullptr);
    engine::ScreenCapture::CaptureScreenshot("shot.png");
    engine::ScreenCapture::CaptureScreenshot("shot.jpg");
    EXPECT_FALSE(std::filesystem::exists(dataDir + "/shot.png")) << "taken once the frame is drawn";
    engine::Graphics::RenderFrame();
    auto png = engine::Texture2D::Load(dataDir + "/shot.png");
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width(), kWidth);
    EXPECT_TRUE(Near(png->GetPixel32(10, 10), Color32{255, 0, 0, 255}));
    auto jpg = engine::Texture2D::Load(dataDir + "/shot.jpg");
    ASSERT_TRUE(jpg);
    EXPECT_TRUE(Near(jpg->GetPixel32(10, 10), Color32{255, 0, 0, 255}, 20));
}

TEST_F(GLDrawTest, MotionBlurKeepsPartOfTheEarlierFrames) {
    auto* cam = MakeCamera({1, 0, 0, 1}, nullptr);
    auto* blur = cam->gameObject()->AddComponent<engine::MotionBlur>();
    blur->blurAmount = 1;
    engine::Graphics::RenderFrame();
    cam->backgroundColor = {0, 0, 1, 1};
    engine::Graphics::RenderFrame();
    auto shot = engine::ScreenCapture::CaptureScreenshotAsTexture();
    Color32 c = shot->GetPixel32(kWidth / 2, kHeight / 2);
    EXPECT_GT(c.r, 150) << "the red frame before still shows";
    EXPECT_GT(c.b, 20) << "over the blue frame now";
    blur->blurAmount = 0;
    engine::Graphics::RenderFrame();
    shot = engine::ScreenCapture::CaptureScreenshotAsTexture();
    EXPECT_TRUE(Near(shot->GetPixel32(kWidth / 2, kHeight / 2), Color32{0, 0, 255, 255}));
}

// Every program is built as the renderer starts: one that does not compile keeps the renderer
// from starting at all, with the reason in words, and the engine stays on the null backend.
class GLStartTest : public EngineFixture {};

TEST_F(GLStartTest, ARendererWithABrokenProgramDoesNotStartAndSaysWhy) {
    if (!engine::Window::DisplayAvailable()) GTEST_SKIP() << "no display to draw on";
    engine::Window::Options o;
    o.width = 64;
    o.height = 48;
    o.vsync = false;
    o.hidden = true;
    o.shaderDefines = "#error broken on purpose\n";
    std::string why;
    auto window = engine::Window::Open("korvand test", o, &why);
    EXPECT_EQ(window, nullptr);
    EXPECT_NE(why.find("the renderer cannot start"), std::string::npos) << why;
    EXPECT_NE(why.find("does not compile"), std::string::npos) << why;
    EXPECT_EQ(dynamic_cast<engine::GLBackend*>(&engine::Graphics::backend()), nullptr);
    // A sound renderer opens as usual afterwards.
    o.shaderDefines.clear();
    window = engine::Window::Open("korvand test", o, &why);
    ASSERT_NE(window, nullptr) << why;
    engine::Graphics::SetScreenSize(64, 48);
    engine::Graphics::RenderFrame();
    auto* gl = dynamic_cast<engine::GLBackend*>(&engine::Graphics::backend());
    ASSERT_NE(gl, nullptr);
    EXPECT_EQ(gl->glErrors(), 0) << gl->lastGLError();
}

// A GL error made during a frame is counted and said at the frame's end.
TEST_F(GLDrawTest, AGLErrorInAFrameIsCountedAtItsEnd) {
    auto* gl = dynamic_cast<engine::GLBackend*>(&engine::Graphics::backend());
    ASSERT_NE(gl, nullptr);
    engine::Graphics::RenderFrame();
    EXPECT_EQ(gl->glErrors(), 0);
    glBindTexture(0x1234, 1);  // not a texture target: GL_INVALID_ENUM
    engine::Graphics::RenderFrame();
    EXPECT_EQ(gl->glErrors(), 1);
    EXPECT_NE(gl->lastGLError().find("0x0500"), std::string::npos) << gl->lastGLError();
    // The fixture would fail this test for it; the error was made here on purpose.
    gl->ForgetGLErrors();
}
