// The lens-flare batch: which sources it draws a glow for, where and how large, and the glow
// itself on screen under the (virtual) display.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/FlareBatch.h"
#include "engine/render/Graphics.h"
#include "engine/render/LensFlare.h"
#include "engine/render/MotionBlur.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GLFixture.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// A game camera at the origin looking along +z, its flare camera on it showing "Flares", and
// the batch 1 m ahead.
struct FlareRig {
    engine::Camera *game = nullptr, *flare = nullptr;
    engine::FlareBatch* batch = nullptr;
    int flares = engine::LayerMask::NameToLayer("Flares");

    FlareRig() {
        GameObject* g = GameObject::Create("GameCamera");
        game = g->AddComponent<engine::Camera>();
        game->clearFlags = engine::CameraClearFlags::SolidColor;
        game->backgroundColor = {0, 0, 0.1f, 1};
        game->cullingMask = ~(1 << flares);
        GameObject* f = GameObject::Create("FlareCamera", g);
        flare = f->AddComponent<engine::Camera>();
        flare->clearFlags = engine::CameraClearFlags::Depth;
        flare->cullingMask = 1 << flares;
        flare->depth = 1;
        GameObject* b = GameObject::Create("FlareBatch", g);
        b->transform().localPosition = {0, 0, 1};
        b->layer = flares;
        batch = b->AddComponent<engine::FlareBatch>();
        batch->gameCamera = game;
        batch->flareCamera = flare;
    }
    engine::LensFlare* Source(const std::string& name, Vector3 at, int layer = -1) const {
        GameObject* go = GameObject::Create(name);
        go->transform().localPosition = at;
        go->layer = layer < 0 ? flares : layer;
        return go->AddComponent<engine::LensFlare>();
    }
    std::set<std::string> Seen() {
        batch->Collect();
        std::set<std::string> names;
        for (auto& g : batch->visibleSources()) names.insert(g.source->gameObject()->name);
        return names;
    }
    const engine::FlareBatch::Glow* GlowOf(const std::string& name) const {
        for (auto& g : batch->visibleSources())
            if (g.source->gameObject()->name == name) return &g;
        return nullptr;
    }
};

class FlareBatchTest : public EngineFixture {};

TEST_F(FlareBatchTest, GlowsOnlyForSourcesTheFlareCameraSeesUnhiddenAndInFront) {
    FlareRig rig;
    rig.Source("near", {1, 0.5f, 10});
    rig.Source("far", {-20, 3, 150});
    rig.Source("behind", {0, 0, -10});
    rig.Source("aside", {40, 0, 5});  // out of the view to the right
    rig.Source("otherLayer", {0, 1, 20}, engine::LayerMask::NameToLayer("Career"));
    rig.Source("beyondReach", {0, 0, 900});
    rig.Source("hidden", {0, -1, 30});
    GameObject* wall = GameObject::Create("Wall");
    wall->transform().localPosition = {0, -1, 20};
    wall->layer = engine::LayerMask::NameToLayer("Wall");
    wall->AddComponent<engine::BoxCollider>()->size = {4, 4, 0.5f};
    engine::LensFlare* off = rig.Source("disabled", {2, 2, 12});
    off->setEnabled(false);
    EXPECT_EQ(rig.Seen(), (std::set<std::string>{"near", "far"}));

    // On the plane 1 m ahead, on the line to its source; near lamps bloom, far ones are points.
    const auto* nearGlow = rig.GlowOf("near");
    const auto* farGlow = rig.GlowOf("far");
    ASSERT_TRUE(nearGlow && farGlow);
    EXPECT_NEAR(nearGlow->position.z, 1, 1e-4f);
    EXPECT_NEAR(nearGlow->position.x, 0.1f, 1e-4f);
    EXPECT_NEAR(nearGlow->position.y, 0.05f, 1e-4f);
    EXPECT_GT(nearGlow->size, farGlow->size * 3);
    EXPECT_NEAR(nearGlow->size, rig.batch->size / (1 + nearGlow->distance / rig.batch->falloffDistance), 1e-5f);

    // The layer decides: a beacon moved onto the flare layer glows, moved off it does not;
    // a brighter source is larger; the occluding wall is ignored outside the batch's mask.
    engine::LensFlare* beacon = rig.Source("beacon", {6, 3, 40}, engine::LayerMask::NameToLayer("Career"));
    EXPECT_EQ(rig.Seen().count("beacon"), 0u);
    beacon->gameObject()->layer = rig.flares;
    EXPECT_EQ(rig.Seen().count("beacon"), 1u);
    const float before = rig.GlowOf("near")->size;
    rig.GlowOf("near")->source->brightness = 2;
    rig.Seen();
    EXPECT_NEAR(rig.GlowOf("near")->size, before * 2, 1e-5f);
    rig.batch->occlusionMask = ~engine::LayerMask::GetMask({"Wall"});
    EXPECT_EQ(rig.Seen().count("hidden"), 1u);

    // With its flare camera off the batch draws nothing.
    rig.flare->setEnabled(false);
    EXPECT_TRUE(rig.Seen().empty());
}

class FlareBatchWindowTest : public GLFixture {};

// The flare camera draws the glow over the game camera's frame, additively, at the source.
TEST_F(FlareBatchWindowTest, AGlowIsDrawnOverTheFrameAtItsSource) {
    FlareRig rig;
    rig.Source("lamp", {2, 1, 15})->color = {1, 0.8f, 0.5f, 1};
    auto frame = [] {
        engine::Graphics::RenderFrame();
        return engine::ScreenCapture::CaptureScreenshotAsTexture();
    };
    auto shot = frame();
    ASSERT_TRUE(shot);
    const Vector3 at = rig.game->WorldToScreenPoint({2, 1, 15});
    const engine::Color32 lit = shot->GetPixel32(int(at.x), int(at.y));
    EXPECT_GT(lit.r, 200);
    EXPECT_GT(lit.g, 150);
    EXPECT_GT(lit.r, lit.b);
    // Away from the glow the game camera's background shows.
    const engine::Color32 dark = shot->GetPixel32(5, 5);
    EXPECT_LT(dark.r, 20);
    rig.batch->setEnabled(false);
    shot = frame();
    EXPECT_LT(shot->GetPixel32(int(at.x), int(at.y)).r, 20);
}

// The flare camera drawing over a blurred game camera leaves the blur's earlier frames alone.
TEST_F(FlareBatchWindowTest, TheFlareCameraKeepsTheGameCamerasMotionBlur) {
    FlareRig rig;
    rig.game->backgroundColor = {1, 0, 0, 1};
    rig.game->gameObject()->AddComponent<engine::MotionBlur>()->blurAmount = 1;
    engine::Graphics::RenderFrame();
    rig.game->backgroundColor = {0, 0, 1, 1};
    engine::Graphics::RenderFrame();
    auto shot = engine::ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(shot);
    const engine::Color32 c = shot->GetPixel32(kWidth / 2, kHeight / 2);
    EXPECT_GT(c.r, 150) << "the red frame before still shows";
}

}  // namespace
