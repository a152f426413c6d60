/*
 * Simulates rewarded videos as small state machines driven by the clock. A builder gathers the
 * callbacks, Build registers the video in a shared list, and the per-frame pump ticks each listed
 * video from waiting to loaded to playing to an outcome. Settings are read at the moment they are
 * needed, so a change takes effect at the next step.
 */
#include "platform/AdsService.h"

#include <vector>

#include "engine/app/Engine.h"
#include "engine/app/Settings.h"
#include "engine/core/Time.h"

namespace platform {

namespace {

// The list holds weak references: the caller's shared pointer keeps a video alive, and releasing
// it ends the simulation of that video.
std::vector<std::weak_ptr<AdsService::RewardedVideo>>& Videos() {
    static std::vector<std::weak_ptr<AdsService::RewardedVideo>> videos;
    return videos;
}

double Now() { return engine::Time::realtimeSinceStartup(); }

void EnsurePump() {
    // The flag keeps a second Build from adding a second pump.
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::Engine::AddPump([] { AdsService::Pump(); });
}

}  // namespace

AdsService::RewardedVideoBuilder AdsService::GetRewardedVideoBuilder() { return {}; }

AdsService::RewardedVideoBuilder& AdsService::RewardedVideoBuilder::SetPlacementId(const std::string& id) {
    placementId_ = id;
    return *this;
}
AdsService::RewardedVideoBuilder& AdsService::RewardedVideoBuilder::SetVideoCompletedCallback(
    std::function<void(bool)> fn) {
    callbacks_.videoCompleted = std::move(fn);
    return *this;
}
AdsService::RewardedVideoBuilder& AdsService::RewardedVideoBuilder::SetVideoErrorCallback(
    std::function<void(const std::string&)> fn) {
    callbacks_.videoError = std::move(fn);
    return *this;
}
AdsService::RewardedVideoBuilder& AdsService::RewardedVideoBuilder::SetVideoReadyCallback(std::function<void()> fn) {
    callbacks_.videoReady = std::move(fn);
    return *this;
}
AdsService::RewardedVideoBuilder& AdsService::RewardedVideoBuilder::SetVideoDismissedCallback(
    std::function<void()> fn) {
    callbacks_.videoDismissed = std::move(fn);
    return *this;
}
AdsService::RewardedVideoBuilder& AdsService::RewardedVideoBuilder::SetPlayRequestCancelledCallback(
    std::function<void()> fn) {
    callbacks_.playRequestCancelled = std::move(fn);
    return *this;
}

std::shared_ptr<AdsService::RewardedVideo> AdsService::RewardedVideoBuilder::Build() {
    auto video = std::make_shared<RewardedVideo>();
    // The callbacks are copied, so one builder can build several videos.
    video->callbacks_ = callbacks_;
    video->placementId_ = placementId_;
    video->readyAt_ = Now() + engine::Settings::GetDouble("ads.readyDelay", 2.0);
    Videos().push_back(video);
    EnsurePump();
    return video;
}

void AdsService::RewardedVideo::Play() {
    if (playing_) return;
    if (!loaded_) {
        if (callbacks_.playRequestCancelled) callbacks_.playRequestCancelled();
        return;
    }
    playing_ = true;
    // With the default length, a Play at 10.0 s ends at 13.0 s.
    endsAt_ = Now() + engine::Settings::GetDouble("ads.playDuration", 3.0);
}

void AdsService::RewardedVideo::Tick(double now) {
    // Availability is checked on each tick, so a video that is overdue loads as soon as the
    // setting allows it.
    if (!loaded_ && !playing_ && now >= readyAt_ && engine::Settings::GetBool("ads.available", true)) {
        loaded_ = true;
        if (callbacks_.videoReady) callbacks_.videoReady();
        return;
    }
    if (!playing_ || now < endsAt_) return;
    // Cleared before the callbacks, so that a listener may call Play again from inside one.
    playing_ = false;
    const std::string outcome = engine::Settings::Get("ads.outcome", "completed");
    if (outcome == "error") {
        // After an error, a dismissal or a cancellation the video stays loaded and can be played
        // again without the delay.
        if (callbacks_.videoError) callbacks_.videoError(engine::Settings::Get("ads.errorMessage", "video failed"));
    } else if (outcome == "dismissed") {
        if (callbacks_.videoDismissed) callbacks_.videoDismissed();
    } else if (outcome == "cancelled") {
        if (callbacks_.playRequestCancelled) callbacks_.playRequestCancelled();
    } else {
        // A watched video is used up; the next one loads after the ready delay.
        loaded_ = false;
        readyAt_ = now + engine::Settings::GetDouble("ads.readyDelay", 2.0);
        if (callbacks_.videoCompleted) callbacks_.videoCompleted(true);
        if (callbacks_.videoDismissed) callbacks_.videoDismissed();
    }
}

void AdsService::Pump() {
    auto& videos = Videos();
    const double now = Now();
    // An index is used because a callback may build another video, and the growing list would
    // invalidate iterators.
    for (size_t i = 0; i < videos.size();) {
        // The locked pointer keeps the video alive through its tick even if a callback drops the
        // last outside owner.
        auto video = videos[i].lock();
        if (!video) {
            videos.erase(videos.begin() + static_cast<long>(i));
            continue;
        }
        video->Tick(now);
        ++i;
    }
}

}  // namespace platform
