/*
 * Checks the strike rules as plain static calls with tables of cases set close to each limit, so a
 * moved threshold or a flipped comparison fails on a named input. Contact kind, the from-behind
 * test and the follow-up per mode take bare values and need no engine. Only the lane lookup reads
 * a game object's transform, so it alone runs on the engine fixture.
 */
#include "game/race/PlayerStrikeDetection.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace {

using Contact = PlayerStrikeDetection::Contact;
using After = PlayerStrikeDetection::AfterStrike;
using Mode = StaticValues::GameMode;

TEST(PlayerStrikeRulesTest, ClosingSpeedAndOncomingTrafficDecideAStrike) {
    struct Case {
        float player, traffic;
        bool oncoming;
        Contact kind;
    };
    // Without the oncoming flag, a strike needs a closing speed above 12, and exactly 12 is still
    // light. For 30 and -20 the closing speed is 30 - 20 = 10; a signed subtraction would give 50
    // and a strike.
    const Case cases[] = {
        {32, 20, false, Contact::lightHit},      // closing 12.00
        {32.01f, 20, false, Contact::strike},    // closing 12.01
        {30, -20, false, Contact::lightHit},     // the traffic speed counts by its size
        {10, -5, true, Contact::strike},         // oncoming, however slow
        {0, 0, true, Contact::strike},
        {20, 25, false, Contact::lightHit},      // the traffic car is faster: from behind
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlayerStrikeDetection::ClassifyContact(c.player, c.traffic, c.oncoming), c.kind)
            << c.player << " " << c.traffic << " " << c.oncoming;
}

TEST(PlayerStrikeRulesTest, FromBehindBand) {
    const engine::Vector3 car{7, 0.5f, 100};
    const float width = 1.9f;  // half 0.95, plus 0.1
    struct Case {
        float x, z;
        bool behind;
    };
    // The sideways reach is 0.95 + 0.1 = 1.05, so x passes from 5.95 to 8.05. Along z the limit
    // sits just past the car's own position, between 100.04 and 100.05.
    const Case cases[] = {
        {7, 98, true},       {8.04f, 98, true},    {8.06f, 98, false},  {5.94f, 98, false},
        {5.96f, 98, true},   {7, 100.04f, true},   {7, 100.05f, false}, {7, 102, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlayerStrikeDetection::IsFromBehind({c.x, 0.5f, c.z}, car, width), c.behind)
            << c.x << " " << c.z;
}

TEST(PlayerStrikeRulesTest, WhatEachModeDoesAfterAStrike) {
    EXPECT_EQ(PlayerStrikeDetection::NextAfterStrike(Mode::endless, false), After::continueWindow);
    EXPECT_EQ(PlayerStrikeDetection::NextAfterStrike(Mode::endless, true), After::returnPlayer);
    // The modes are listed by hand, so a new one goes untested until it is added here.
    for (Mode m : {Mode::career, Mode::timeTrail, Mode::freeRide, Mode::dailyBonus, Mode::clubEvent,
                   Mode::clubLocalEvent, Mode::tutorial})
        for (bool shield : {false, true})
            EXPECT_EQ(PlayerStrikeDetection::NextAfterStrike(m, shield), After::returnPlayer);
}

class PlayerStrikeLaneTest : public EngineFixture {};

TEST_F(PlayerStrikeLaneTest, LaneOfACar) {
    // 5.29 and 5.3 pin the first lane border; 1.0, left of the others, still gives lane 0.
    const std::pair<float, int> cases[] = {{2.3f, 0}, {5.29f, 0}, {5.3f, 1}, {8.72f, 2}, {11.72f, 3}, {1.0f, 0}};
    for (auto [x, lane] : cases) {
        engine::GameObject* car = engine::GameObject::Create("car");
        car->transform().localPosition = {x, 0.5f, 40};
        EXPECT_EQ(PlayerStrikeDetection::CalculateLineNumber(*car), lane) << x;
    }
}

}  // namespace
