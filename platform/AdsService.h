#pragma once
#include <functional>
#include <memory>
#include <string>

namespace platform {

// The phone's advertising service, as a desktop simulation: a rewarded video that becomes
// ready after a delay, plays for a while and ends with an outcome, all set by settings:
//   ads.available     (bool, default true)  whether videos ever become ready
//   ads.readyDelay    (seconds, default 2)  from building (or the end of a play) to "ready"
//   ads.playDuration  (seconds, default 3)  from Play to the outcome
//   ads.outcome       completed | error | dismissed | cancelled (default completed); a
//                     completed play is followed by a dismissal, as the player closes it
//   ads.errorMessage  the error text of the outcome "error"
// Delays run on the engine's real-time clock; the simulation is moved on by the main loop.
class AdsService {
public:
    struct Callbacks {
        std::function<void(bool)> videoCompleted;
        std::function<void(const std::string&)> videoError;
        std::function<void()> videoReady;
        std::function<void()> videoDismissed;
        std::function<void()> playRequestCancelled;
    };

    class RewardedVideo {
    public:
        // Plays the loaded video; the outcome arrives through the callbacks. Without a loaded
        // video the request is cancelled. A Play while one plays does nothing.
        void Play();
        bool isLoaded() const { return loaded_; }
        bool isPlaying() const { return playing_; }
        const std::string& placementId() const { return placementId_; }

    private:
        friend class AdsService;
        void Tick(double now);
        Callbacks callbacks_;
        std::string placementId_;
        bool loaded_ = false;
        bool playing_ = false;
        double readyAt_ = 0;
        double endsAt_ = 0;
    };

    class RewardedVideoBuilder {
    public:
        RewardedVideoBuilder& SetPlacementId(const std::string& id);
        RewardedVideoBuilder& SetVideoCompletedCallback(std::function<void(bool)> fn);
        RewardedVideoBuilder& SetVideoErrorCallback(std::function<void(const std::string&)> fn);
        RewardedVideoBuilder& SetVideoReadyCallback(std::function<void()> fn);
        RewardedVideoBuilder& SetVideoDismissedCallback(std::function<void()> fn);
        RewardedVideoBuilder& SetPlayRequestCancelledCallback(std::function<void()> fn);
        // The video starts loading at once.
        std::shared_ptr<RewardedVideo> Build();

    private:
        std::string placementId_;
        Callbacks callbacks_;
    };

    static RewardedVideoBuilder GetRewardedVideoBuilder();
    // Moves every built video on (registered as a per-frame service when a video is built).
    static void Pump();
};

}  // namespace platform
