// The traffic's headlamp light on the road at night, drawn under the (virtual) display and
// read back from above: it lights the road (brighter and warm, the lane line still standing
// out), strongest just ahead of the lamps, and fades out to its sides and far end with no edge.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "game/scenes/art/TrafficCarBuilder.h"
#include "tests/engine/render/RenderTestScene.h"
#include "tests/support/GLFixture.h"

namespace {

constexpr int kSize = 160;
constexpr float kLineX = 0.6f;  // a lane line along the road, under the cone's right half

struct Rgb {
    int r, g, b;
    int sum() const { return r + g + b; }
};

class LightConeWindowTest : public GLFixture {
protected:
    void SetUp() override {
        GLFixture::SetUp();
        if (IsSkipped()) return;
        engine::RenderSettings::current().ambientLight = {0.35f, 0.35f, 0.4f, 1};
        // Dark asphalt with one white line, lit by the night's ambient only.
        engine::MeshBuilder road;
        road.AddGround(-12, -6, 12, 30, 0, {0.2f, 0.2f, 0.21f, 1});
        road.AddGround(kLineX, -6, kLineX + 0.3f, 30, 0.005f, {0.9f, 0.9f, 0.88f, 1});
        auto* ground = engine::GameObject::Create("Road");
        ground->AddComponent<engine::MeshFilter>()->sharedMesh = road.Build("road");
        ground->AddComponent<engine::MeshRenderer>()->setSharedMaterial(
            render_test::Coloured("Standard", engine::Color::white()));

        car = TrafficCarBuilder::Build(TrafficCarBuilder::Kind::sedan, 0);
        front = car.length / 2;
        // Straight down from above, 24 m of road from just behind the car's nose.
        camera = render_test::MakeCamera({0, 0, 0, 1}, target, {0, 40, front + 10});
        camera->transform().localRotation = engine::Quaternion::Euler(90, 0, 0);
        camera->orthographic = true;
        camera->orthographicSize = 12;
        camera->farClipPlane = 100;
    }

    // The road as drawn, with the lamps off and on.
    std::vector<engine::Color32> Draw(bool lampsOn) {
        car.frontLights->SetActive(lampsOn);
        camera->Render();
        return target->ReadPixels();
    }
    Rgb At(const std::vector<engine::Color32>& px, float x, float z) const {
        const engine::Vector3 p = camera->WorldToViewportPoint({x, 0, z});
        const int ix = std::clamp(int(p.x * kSize), 0, kSize - 1);
        const int iy = std::clamp(int(p.y * kSize), 0, kSize - 1);
        const engine::Color32 c = px[iy * kSize + ix];
        return {c.r, c.g, c.b};
    }
    // What the light adds at a point of the road.
    Rgb Gain(float x, float z) const {
        const Rgb on = At(lit, x, z), off = At(dark, x, z);
        return {on.r - off.r, on.g - off.g, on.b - off.b};
    }

    std::shared_ptr<engine::RenderTexture> target =
        std::make_shared<engine::RenderTexture>(kSize, kSize);
    TrafficCarBuilder::Parts car;
    float front = 0;
    engine::Camera* camera = nullptr;
    std::vector<engine::Color32> dark, lit;
};

TEST_F(LightConeWindowTest, TheLampsLightTheRoadWarmlyAndTheLaneLineStillShows) {
    dark = Draw(false);
    lit = Draw(true);
    const float z = front + 3;
    const Rgb gain = Gain(0, z);
    EXPECT_GE(gain.sum(), 3 * 40) << "the road ahead of the lamps is brighter";
    EXPECT_GT(gain.r, gain.b + 20) << "warm light, not a grey sheet";
    EXPECT_GE(gain.g, gain.b);
    // The light is added, not laid over: the line stays as much brighter than the asphalt
    // as it is in the dark (the asphalt as far to the other side, as brightly lit).
    const float lineX = kLineX + 0.15f, lineZ = front + 6;
    const int inDark = At(dark, lineX, lineZ).sum() - At(dark, -lineX, lineZ).sum();
    const int inLight = At(lit, lineX, lineZ).sum() - At(lit, -lineX, lineZ).sum();
    EXPECT_GT(inDark, 3 * 60);
    EXPECT_GE(inLight, inDark - 3 * 12);
    // Nothing behind the lamps or beside the cone is lit.
    EXPECT_LE(Gain(0, front - 3).sum(), 6);
    EXPECT_LE(Gain(9, z).sum(), 6);
}

TEST_F(LightConeWindowTest, TheLightFadesOutToItsSidesAndFarEndWithNoEdge) {
    dark = Draw(false);
    lit = Draw(true);
    // Across the cone halfway along: brightest in the middle, falling to nothing at the
    // sides with no step between neighbouring pixels.
    const float z = front + 8;
    int peak = 0, largestStep = 0, last = 0;
    const int steps = 8 * kSize / 24;  // one per pixel over 8 m either side
    for (int i = -steps; i <= steps; ++i) {
        const int g = Gain(i * 8.0f / steps, z).sum();
        peak = std::max(peak, g);
        if (i > -steps) largestStep = std::max(largestStep, std::abs(g - last));
        last = g;
    }
    EXPECT_GE(Gain(0, z).sum(), peak - 6) << "brightest in the middle";
    EXPECT_GE(peak, 3 * 15);
    EXPECT_LE(largestStep, peak / 5) << "the sides have no edge";
    EXPECT_LE(Gain(-8, z).sum(), 3) << "nothing left at the side";

    // Along the middle: strongest just ahead of the lamps, fading to nothing at the far end,
    // again without a step.
    int nearGain = 0;
    largestStep = 0;
    last = Gain(0, front).sum();
    for (int i = 1; i <= 18 * kSize / 24; ++i) {
        const int g = Gain(0, front + i * 24.0f / kSize).sum();
        largestStep = std::max(largestStep, std::abs(g - last));
        nearGain = std::max(nearGain, g);
        last = g;
    }
    EXPECT_LE(largestStep, nearGain / 5) << "the ends have no edge";
    EXPECT_LT(Gain(0, front + 14).sum(), nearGain / 4) << "the far end fades";
    EXPECT_LE(Gain(0, front + 17.5f).sum(), 3);
}

}  // namespace
