/*
 * Follows power-ups from pickup to expiry, and their placement behind traffic. A test instantiates
 * a registered prefab, fires its trigger by hand and advances the clock. The race side is replaced
 * by hooks that write to fixture fields, so the tests read held, shield and deactivations to see
 * what a power-up reported, and raise strikes to play a crash. The creator keeps its own record of
 * the active power-up, apart from held.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/SphereCollider.h"
#include "engine/scene/Prefabs.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/RaceScenes.h"
#include "game/world/AIController.h"
#include "game/world/Key_PowerUp.h"
#include "game/world/Nitro_PowerUp.h"
#include "game/world/OpponentCreator.h"
#include "game/world/PowerUpCreator.h"
#include "game/world/PowerUpTrigger.h"
#include "game/world/Score_PowerUp.h"
#include "tests/game/world/WorldFixture.h"

namespace {

class PowerUpTest : public WorldFixture {
protected:
    // RegisterAll has to come before any prefab is asked for by name. The hooks capture this
    // fixture object, and gtest builds a new one for each test, so they must be bound again each
    // time.
    void SetUp() override {
        WorldFixture::SetUp();
        GameScenes::RegisterAll();
        follow = engine::GameObject::Create("PlayerPosition");
        follow->tag = "PlayerPosition";
        creator = engine::GameObject::Create("PowerUps")->AddComponent<PowerUpCreator>();
        creator->playerPos = &follow->transform();
        RaceHooks::port().applyPowerUp = [this](BasePowerUp* p) { held = p; };
        RaceHooks::port().deactivePowerUp = [this](BasePowerUp* p) {
            // The score keeper forgets only the power-up it holds.
            if (held == p) held = nullptr;
            ++deactivations;
        };
        RaceHooks::port().strikeNo = [this] { return strikes; };
        RaceHooks::port().isShieldActive = [this] { return shield; };
        RaceHooks::port().setShieldActive = [this](bool on) { shield = on; };
        Step();
    }
    // Steps one frame after instantiating, so the power-up has been through a frame before a test
    // picks it up. It bypasses the creator, whose activePowerUp stays unset unless the test fills
    // it in.
    template <class Kind>
    Kind* Make(const char* prefab) {
        engine::GameObject* go = engine::Prefabs::Instantiate(prefab);
        Step();
        return go->GetComponent<Kind>();
    }
    // Calls the handler directly with the trigger's own collider, so no body has to overlap the
    // sphere.
    void PickUp(BasePowerUp* p) {
        auto* trigger = p->gameObject()->GetComponentInChildren<PowerUpTrigger>();
        trigger->OnTriggerEnter(*trigger->collider);
    }

    engine::GameObject* follow = nullptr;
    PowerUpCreator* creator = nullptr;
    BasePowerUp* held = nullptr;
    int deactivations = 0;
    int strikes = 0;
    bool shield = false;
};

TEST_F(PowerUpTest, ScoreDoublesUntilItsTimeIsUpThenGoes) {
    auto* p = Make<Score_PowerUp>("PowerUp-score");  // 10 s
    // The Ref turns false once the object is destroyed; the raw pointer p could not be tested for
    // that.
    engine::Ref<engine::GameObject> object = p->gameObject();
    PickUp(p);
    EXPECT_EQ(held, p);
    EXPECT_TRUE(p->isActive);
    Advance(9.9);
    EXPECT_EQ(held, p);
    Advance(0.2);
    EXPECT_EQ(held, nullptr);
    EXPECT_FALSE(p->isActive);
    // The clock moves from 10.1 s to 11.1 s after the pickup. The time-up fell at about 10 s, so
    // the object is still there now and gone at 11.3 s.
    Advance(1.0);
    EXPECT_TRUE(object);
    Advance(0.2);
    EXPECT_FALSE(object);  // destroyed 1.1 s after its time-up
}

TEST_F(PowerUpTest, TheSphereFiresOnce) {
    auto* p = Make<Score_PowerUp>("PowerUp-score");
    auto* trigger = p->gameObject()->GetComponentInChildren<PowerUpTrigger>();
    engine::Collider* sphere = trigger->collider.get();
    PickUp(p);
    float start = p->startTime;
    // The wait makes a second activation visible: it would move startTime on by a second.
    Advance(1);
    trigger->OnTriggerEnter(*sphere);  // the player and a traffic car in the same sphere
    EXPECT_EQ(trigger->n, 1);
    EXPECT_FLOAT_EQ(p->startTime, start);
    EXPECT_FALSE(trigger->gameObject()->activeSelf());
}

TEST_F(PowerUpTest, ShieldEndsAtTheCrashItSpares) {
    auto* p = Make<Nitro_PowerUp>("PowerUp-shield");
    PickUp(p);
    EXPECT_TRUE(shield);
    EXPECT_EQ(held, p);
    Advance(2);
    // Only 2 s of the shield's 20 s have passed, so its end here comes from the strike count
    // rising from 0 to 1, and the remaining time drops straight to 0.
    strikes = 1;  // the crash rules spared the car
    Step();
    EXPECT_FALSE(shield);
    EXPECT_EQ(held, nullptr);
    EXPECT_FALSE(p->isActive);
    EXPECT_FLOAT_EQ(p->remainPowerUpTime, 0);
}

TEST_F(PowerUpTest, ATimedShieldEndsWithItsTime) {
    auto* p = Make<Nitro_PowerUp>("PowerUp-shield");  // 20 s
    PickUp(p);
    Advance(20.2);
    EXPECT_FALSE(shield);
    EXPECT_EQ(held, nullptr);
    EXPECT_EQ(deactivations, 1);
    strikes = 1;  // a later crash finds no shield
    // The count staying at 1 shows that an expired shield no longer reacts to strikes and does not
    // report its end twice.
    Advance(0.5);
    EXPECT_EQ(deactivations, 1);
}

TEST_F(PowerUpTest, KeyAddsExactlyOneKey) {
    std::vector<int> set;
    Key_PowerUp::port().setKeyNumber = [&set](int n, bool total) {
        EXPECT_FALSE(total);
        set.push_back(n);
    };
    StaticValues::keyNumber = 4;
    auto* p = Make<Key_PowerUp>("PowerUp-key");
    PickUp(p);
    Advance(3);
    EXPECT_EQ(set, std::vector<int>{5});
    // The port outlives this test while its lambda refers to the local vector, so it is cleared
    // before the vector goes away.
    Key_PowerUp::port().setKeyNumber = nullptr;
    // Unbound, it changes nothing.
    auto* q = Make<Key_PowerUp>("PowerUp-key");
    PickUp(q);
    Advance(3);
}

TEST_F(PowerUpTest, AnOlderPowerUpEndingForgetsNoNewerOne) {
    auto* first = Make<Score_PowerUp>("PowerUp-score");
    PickUp(first);
    auto* second = Make<Nitro_PowerUp>("PowerUp-shield");
    // Make does not tell the creator about the shield, so its record is filled in by hand.
    creator->activePowerUp = second->gameObject();
    creator->activePowerUpNo = 1;
    PickUp(second);
    // Both were picked up almost together: at 10.2 s the 10 s score has ended and the 20 s shield
    // has not; the second advance, to 20.4 s, ends the shield too.
    Advance(10.2);  // the score power-up's time is up
    EXPECT_EQ(creator->activePowerUp.get(), second->gameObject());
    EXPECT_EQ(creator->activePowerUpNo, 1);
    EXPECT_EQ(held, second);  // the score keeper still holds the shield
    Advance(10.2);
    EXPECT_FALSE(creator->activePowerUp);
}

TEST_F(PowerUpTest, LastTileOfAnEndedPowerUp) {
    struct Case {
        float z;
        int tile;
    };
    // Whole tiles of 600 m: 1799 / 600 = 2.99 gives 2, exactly 600 is already tile 1, and a
    // position behind the origin gives 0, not -1.
    for (Case c : {Case{1799, 2}, Case{-10, 0}, Case{600, 1}}) {
        follow->transform().localPosition.z = c.z;
        creator->DeactivePowerUp();
        EXPECT_EQ(creator->lastPowerUpTile, c.tile);
    }
}

TEST_F(PowerUpTest, HangsBehindATrafficCarAfterEnoughRoad) {
    auto* spawnerObject = engine::GameObject::Create("Traffic");
    auto* spawner = spawnerObject->AddComponent<OpponentCreator>();
    auto* car = RaceScenes::BuildTrafficCar(0, spawnerObject);
    Step();
    car->transform().SetParent(nullptr);
    car->transform().localPosition = {8.72f, 0, 150};
    car->SetActive(true);
    // With its driver off the car stays at z = 150, ahead of the follow point, which ends at 60.
    car->GetComponent<AIController>()->setEnabled(false);
    // The car is listed as active traffic by hand, so the test does not depend on the spawner
    // choosing to place one.
    OpponentCreator::state().rightOpponents.push_back({car, &car->transform()});
    PowerUpCreator::PowerUp record;
    record.gameObject = engine::Prefabs::Get("PowerUp-score");
    creator->powerUps = {record};
    creator->placementDistance = 50;
    Step();
    // Six steps of 10 m pass the 50 m placement distance.
    for (int i = 0; i < 6; ++i) {  // 60 m of driving
        follow->transform().localPosition.z += 10;
        Step();
    }
    ASSERT_TRUE(creator->activePowerUp);
    EXPECT_EQ(creator->activePowerUp->transform().parent(), &car->transform());
    // The offset is local to the car: 17.25 m behind it and 0.7 m up, so the power-up travels
    // along with its parent.
    EXPECT_EQ(creator->activePowerUp->transform().localPosition, engine::Vector3(0, 0.7f, -15 - 2.25f));
    EXPECT_TRUE(Logged("Create Shod for: TrafficCar0"));
    (void)spawner;
}

}  // namespace
