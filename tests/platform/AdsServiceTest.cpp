/*
 * Takes a rewarded video through loading, playing and reloading on a clock the test moves, and
 * checks which callbacks fire and in what order. The settings give one second to load and two to
 * play, and Build makes the callbacks append to one shared list. Comparing that whole list also
 * catches an extra or repeated callback.
 */
#include "platform/AdsService.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace {

class AdsServiceTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Settings::Set("ads.readyDelay", "1");
        engine::Settings::Set("ads.playDuration", "2");
        engine::Settings::Set("ads.outcome", "completed");
    }
    std::shared_ptr<platform::AdsService::RewardedVideo> Build() {
        return platform::AdsService::GetRewardedVideoBuilder()
            .SetPlacementId("1310")
            .SetVideoCompletedCallback([this](bool flag) { events.push_back(flag ? "completed" : "completed?"); })
            .SetVideoErrorCallback([this](const std::string& m) { events.push_back("error:" + m); })
            .SetVideoReadyCallback([this] { events.push_back("ready"); })
            .SetVideoDismissedCallback([this] { events.push_back("dismissed"); })
            .SetPlayRequestCancelledCallback([this] { events.push_back("cancelled"); })
            .Build();
    }
    std::vector<std::string> events;
};

TEST_F(AdsServiceTest, LoadsPlaysAndReloadsOnTheRealTimeClock) {
    auto video = Build();
    EXPECT_EQ(video->placementId(), "1310");
    // The refusal is reported inside the call: no time passes before the check.
    video->Play();  // nothing loaded yet
    EXPECT_EQ(events, std::vector<std::string>{"cancelled"});
    Advance(0.9);
    EXPECT_FALSE(video->isLoaded());
    Advance(0.2);
    EXPECT_TRUE(video->isLoaded());
    video->Play();
    video->Play();  // already playing: ignored
    Advance(1.9);
    EXPECT_TRUE(video->isPlaying());
    Advance(0.2);
    // One "cancelled" shows that the second Play was silently dropped. The video then loads again
    // without being asked, which takes another second.
    EXPECT_EQ(events, (std::vector<std::string>{"cancelled", "ready", "completed", "dismissed"}));
    EXPECT_FALSE(video->isLoaded());
    Advance(1.1);
    EXPECT_TRUE(video->isLoaded());
}

TEST_F(AdsServiceTest, OutcomesAndAvailabilityAreSettings) {
    engine::Settings::Set("ads.outcome", "error");
    engine::Settings::Set("ads.errorMessage", "no fill");
    auto video = Build();
    Advance(1.1);
    video->Play();
    Advance(2.1);
    EXPECT_EQ(events, (std::vector<std::string>{"ready", "error:no fill"}));
    // After an error the video is loaded 2.1 s after Play, where a completed one is not.
    EXPECT_TRUE(video->isLoaded());

    // The first video is still alive and writes to the same list, so the empty list below covers
    // both.
    events.clear();
    engine::Settings::Set("ads.available", "false");
    auto none = Build();
    Advance(3);
    EXPECT_FALSE(none->isLoaded());
    EXPECT_TRUE(events.empty());
}

}  // namespace
