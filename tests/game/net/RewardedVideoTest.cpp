#include <gtest/gtest.h>

#include "tests/game/net/NetFixture.h"

namespace {

class RewardedVideoTest : public NetFixture {
protected:
    std::function<void(bool)> Recorder(std::vector<bool>& into) {
        return [&into](bool earned) { into.push_back(earned); };
    }
    void WaitReady() { ASSERT_TRUE(RunUntil([&] { return gateway->HasAd(); }, 5)); }
};

class Owner : public engine::Behaviour {
    ENGINE_COMPONENT(Owner)
};

TEST_F(RewardedVideoTest, NoVideoBeforeTheServiceReportsOne) {
    std::vector<bool> got;
    EXPECT_FALSE(gateway->HasAd());
    gateway->ShowNewVideo(Recorder(got));
    EXPECT_EQ(got, std::vector<bool>{false});
    WaitReady();
    EXPECT_EQ(gateway->rewardedVideoState, RewardedVideoState::videoAvailable);
    EXPECT_TRUE(Logged("Rewarded video ready"));
}

TEST_F(RewardedVideoTest, AWatchedVideoRewardsOnceAndIsUsedUp) {
    WaitReady();
    std::vector<bool> got;
    gateway->ShowNewVideo(Recorder(got));
    Advance(1.1);  // the play, then completion and the dismissal that follows it
    EXPECT_EQ(got, std::vector<bool>{true});
    EXPECT_FALSE(gateway->HasAd());
    EXPECT_TRUE(Logged("Rewarded video completed: True"));
    EXPECT_TRUE(Logged("Rewarded video dismissed"));
    Advance(0.6);
    EXPECT_TRUE(gateway->HasAd());  // the next one has loaded
    EXPECT_EQ(got.size(), 1u);
}

TEST_F(RewardedVideoTest, ErrorsDismissalsAndCancelsTellFalseAndKeepTheVideo) {
    engine::Settings::Set("ads.errorMessage", "no fill");
    for (const char* outcome : {"error", "dismissed", "cancelled"}) {
        engine::Settings::Set("ads.outcome", outcome);
        WaitReady();
        std::vector<bool> got;
        gateway->ShowNewVideo(Recorder(got));
        Advance(1.1);
        EXPECT_EQ(got, std::vector<bool>{false}) << outcome;
        EXPECT_TRUE(gateway->HasAd()) << outcome;
    }
    EXPECT_TRUE(Logged("Rewarded video error: no fill"));
    EXPECT_TRUE(Logged("Rewarded video play request cancelled"));
}

TEST_F(RewardedVideoTest, ALaterCallerReplacesTheFirstAndAGoneCallerHearsNothing) {
    WaitReady();
    std::vector<bool> first, second;
    gateway->ShowNewVideo(Recorder(first));
    Advance(0.5);
    gateway->ShowNewVideo(Recorder(second));
    Advance(0.7);
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second, std::vector<bool>{true});

    Advance(0.6);
    ASSERT_TRUE(gateway->HasAd());
    std::vector<bool> third;
    engine::GameObject* screen = engine::GameObject::Create("Screen");
    Owner* owner = screen->AddComponent<Owner>();
    gateway->ShowNewVideo(Recorder(third), owner);
    engine::Object::Destroy(screen);
    Advance(1.1);
    EXPECT_TRUE(third.empty());
}

}  // namespace
