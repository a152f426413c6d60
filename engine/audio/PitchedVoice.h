#pragma once
#include <atomic>
#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

// A clip read at a pitch into the sound card's frames: the read position moves by the pitch
// times the clip's rate over the output's rate per frame, with linear interpolation between
// the clip's frames. A looping voice wraps around (and interpolates across the seam); one that
// does not loop gives silence past the clip's end. The pitch may be set from one thread while
// another renders.
class PitchedVoice {
public:
    PitchedVoice(std::shared_ptr<AudioClip> clip, bool loop, int outputRate, int outputChannels);

    void SetPitch(float pitch);
    float pitch() const { return pitch_.load(std::memory_order_relaxed); }
    // Writes `frames` interleaved 16-bit frames of the output's channels.
    void Render(std::int16_t* out, int frames);
    // The read position, in the clip's frames.
    double position() const { return position_; }
    bool ended() const { return ended_; }
    int outputChannels() const { return outputChannels_; }

private:
    float Sample(long frame, int channel) const;

    std::shared_ptr<AudioClip> clip_;
    bool loop_;
    int outputRate_;
    int outputChannels_;
    std::atomic<float> pitch_{1};
    double position_ = 0;
    bool ended_ = false;
};

}  // namespace engine
