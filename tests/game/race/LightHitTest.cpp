#include <gtest/gtest.h>

#include "game/world/AIController.h"
#include "game/world/MasevaDriveTrain.h"
#include "tests/support/SimulatedRace.h"

// The light-hit routine of the crash rules as a whole, in a running race: a traffic car that
// touches the race car slower than a strike costs the crash penalty once, none when it ran
// into the race car from behind, and turns away to the side it was hit from.
namespace {

class LightHitTest : public SimulatedRace {
protected:
    // A traffic car from the pool put at (dx, dz) from the race car, driving with it.
    AIController* TrafficBeside(float dx, float dz) {
        OpponentCreator* spawner = OpponentCreator::instace().get();
        std::vector<int> free = spawner->FreeCars();
        EXPECT_FALSE(free.empty());
        engine::GameObject* car = spawner->opponentsList[static_cast<size_t>(free.front())].gameobject.get();
        const engine::Vector3 p = Player().position();
        car->transform().setPosition({p.x + dx, 0, p.z + dz});
        car->transform().setRotation(engine::Quaternion::identity());
        car->SetActive(true);
        return car->GetComponent<AIController>();
    }
    engine::Transform& Player() { return SceneLoader::instance()->player->transform(); }
    // The race car's crash rules meet the traffic car's body at `contact` (relative to the car).
    void Touch(AIController* ai, engine::Vector3 contact) {
        engine::GameObject* body = ai->boxCollider->gameObject();
        PlayerStrikeDetection::instance()->HandleCollisionEnter(*body, Player().position() + contact);
        Step(3);
    }
};

TEST_F(LightHitTest, PenaltyOnceNoneFromBehindAndTheSideDecidesTheTurn) {
    StartRace(Mode::endless, Direction::oneWay);
    Run(4, Style::keepLane);
    ASSERT_TRUE(PlayerStrikeDetection::instance());
    PlayerScore* score = PlayerScore::instance().get();
    struct Case {
        const char* what;
        float dx, dz;
        engine::Vector3 contact;
        bool penalty, horn;
        float steer;  // the way the car turns away
    };
    const Case cases[] = {
        {"hit on its left side", 2.6f, 0.5f, {0.95f, 0, 1.5f}, true, true, 1},
        {"hit on its right side", -2.6f, 0.5f, {-0.95f, 0, 1.5f}, true, true, -1},
        {"ran into the car from behind", 0.0f, -4.4f, {0, 0, -2.2f}, false, false, -1},
    };
    for (const Case& c : cases) {
        AIController* ai = TrafficBeside(c.dx, c.dz);
        score->score = 1000;
        ASSERT_EQ(PlayerStrikeDetection::instance()->strikeNo, 0) << c.what;
        Touch(ai, c.contact);
        EXPECT_TRUE(ai->getHittedByPlayer()) << c.what;
        // A tenth of the score (the score still grows with the distance driven meanwhile).
        EXPECT_NEAR(score->score, c.penalty ? 900 : 1000, 10) << c.what;
        EXPECT_EQ(ai->horn->isPlaying(), c.horn) << c.what;
        EXPECT_FLOAT_EQ(ai->driveTrain->steerFactor, c.steer) << c.what;
        EXPECT_EQ(PlayerStrikeDetection::instance()->strikeNo, 0) << c.what;
        // The same car counts once.
        const float after = score->score;
        Touch(ai, c.contact);
        EXPECT_NEAR(score->score, after, 10) << c.what;
        ai->gameObject()->SetActive(false);
    }
}

}  // namespace
