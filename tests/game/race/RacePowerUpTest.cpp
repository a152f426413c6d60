#include <gtest/gtest.h>

#include "engine/scene/Prefabs.h"
#include "game/world/Nitro_PowerUp.h"
#include "game/world/PowerUpTrigger.h"
#include "game/world/Score_PowerUp.h"
#include "tests/support/ScriptedDriver.h"
#include "tests/support/SimulatedRace.h"

// The power-ups in a running race, through the race's own links to the score keeper and the
// crash rules: the doubled score and the shield start when picked up and end with their time,
// and an older one that ends leaves a newer one in place.
namespace {

class RacePowerUpTest : public SimulatedRace {
protected:
    template <class Kind>
    Kind* PickUp(const char* prefab) {
        engine::GameObject* go = engine::Prefabs::Instantiate(prefab);
        Drive(1);
        auto* trigger = go->GetComponentInChildren<PowerUpTrigger>();
        trigger->OnTriggerEnter(*trigger->collider);
        return go->GetComponent<Kind>();
    }
    void Drive(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            driver.Frame();
            Step();
        }
    }
    ScriptedDriver driver;
};

TEST_F(RacePowerUpTest, TheRacesEndHookLeavesANewerPowerUpInPlace) {
    StartRace(Mode::endless, Direction::oneWay);
    Drive(2);
    PlayerScore* score = PlayerScore::instance().get();
    PlayerStrikeDetection* strike = PlayerStrikeDetection::instance().get();
    ASSERT_TRUE(score && strike);
    engine::GameObject* creator = engine::GameObject::Find("PowerUps");
    ASSERT_NE(creator, nullptr);
    creator->SetActive(false);  // no power-ups of the road's own in between

    auto* doubled = PickUp<Score_PowerUp>("PowerUp-score");  // 10 s
    EXPECT_EQ(score->powerUp.get(), doubled);
    EXPECT_EQ(score->doubleScore_PowerUp, 2);
    Drive(2);
    auto* shield = PickUp<Nitro_PowerUp>("PowerUp-shield");  // 20 s
    EXPECT_EQ(score->powerUp.get(), shield);
    EXPECT_TRUE(strike->isShieldActive);
    EXPECT_EQ(score->doubleScore_PowerUp, 2);
    Drive(8);  // the doubled score's time is up; the shield goes on
    EXPECT_EQ(score->doubleScore_PowerUp, 1);
    EXPECT_EQ(score->powerUp.get(), shield);
    EXPECT_TRUE(strike->isShieldActive);
    Drive(13);  // and the shield's
    EXPECT_FALSE(score->powerUp);
    EXPECT_FALSE(strike->isShieldActive);
    EXPECT_EQ(strike->strikeNo, 0);
    ScriptedDriver::Release();
}

}  // namespace
