/*
 * Checks that the game's layer names and its table of layer pairs that ignore each other are
 * present in a running engine and return after a restart, and that the two car paints resolve to
 * decal shaders. The tests register nothing themselves; they rely on the names and shaders being
 * there once EngineFixture has set up.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/Shader.h"
#include "game/world/WorldLayers.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::LayerMask;
using engine::Physics;

class WorldLayersTest : public EngineFixture {};

TEST_F(WorldLayersTest, TheGamesLayersAndWhatMeetsStayForEveryRunOfTheEngine) {
    // The engine alone names only its own layers.
    for (const std::string& n : LayerMask::EngineNames())
        EXPECT_TRUE(n.empty() || n == "Default" || n == "TransparentFX" || n == "Ignore Raycast" ||
                    n == "Water" || n == "UI")
            << n;

    // True means the pair is ignored, so EXPECT_FALSE below states that two layers do collide.
    auto apart = [](const char* a, const char* b) {
        return Physics::GetIgnoreLayerCollision(LayerMask::NameToLayer(a),
                                                LayerMask::NameToLayer(b));
    };
    // The first round ends with car and Opponent set to ignore each other, so the same checks
    // passing in the second round prove that Restart brought the table back.
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(LayerMask::NameToLayer("car"), 8);
        EXPECT_EQ(LayerMask::NameToLayer("NearMiss"), 18);
        EXPECT_EQ(LayerMask::LayerToName(2), "Ignore Raycast");
        EXPECT_TRUE(apart("CrashedCar", "Opponent"));
        EXPECT_TRUE(apart("PowerUp", "Opponent"));
        EXPECT_FALSE(apart("PowerUp", "car"));
        EXPECT_TRUE(apart("NearMiss", "Wall"));
        EXPECT_TRUE(apart("PlayerPosition", "Ground"));
        EXPECT_FALSE(apart("car", "Opponent"));
        // A run that changes the matrix leaves the next one the game's own.
        Physics::IgnoreLayerCollision(LayerMask::NameToLayer("car"),
                                      LayerMask::NameToLayer("Opponent"));
        EXPECT_TRUE(apart("car", "Opponent"));
        Restart();
    }
}

TEST_F(WorldLayersTest, TheCarPaintsAreDrawnAsDecalPaints) {
    auto body = engine::Shader::Find("CarPaint/Opaque");
    auto glass = engine::Shader::Find("CarPaint/Transparent");
    // Stops the test here on a null shader, since the lines below dereference both.
    ASSERT_TRUE(body && glass);
    EXPECT_EQ(body->kind(), engine::Shader::Kind::DecalPaint);
    EXPECT_FALSE(body->blended());
    EXPECT_EQ(glass->kind(), engine::Shader::Kind::DecalGlass);
    EXPECT_TRUE(glass->blended());
}

}  // namespace
