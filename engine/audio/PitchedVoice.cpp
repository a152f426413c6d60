/*
 * Resamples a clip into output frames at a pitch that can change while it plays. Render turns the
 * pitch into a step through the clip, and Sample supplies the two neighbouring frames it blends,
 * taking care of the loop seam, the clip's end and differing channel counts. Only the pitch is
 * atomic; the position and the ended flag are plain fields that Render changes.
 */
#include "engine/audio/PitchedVoice.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Pitches outside this range are held at its ends: a stopped or runaway voice is never asked for.
constexpr float kMinPitch = 0.05f, kMaxPitch = 8;
}  // namespace

PitchedVoice::PitchedVoice(std::shared_ptr<AudioClip> clip, bool loop, int outputRate, int outputChannels)
    : clip_(std::move(clip)),
      loop_(loop),
      outputRate_(std::max(1, outputRate)),
      outputChannels_(std::max(1, outputChannels)) {
    // Ending at once keeps Render from using a null clip and Sample from taking a remainder by
    // zero.
    if (!clip_ || clip_->samplesPerChannel() == 0) ended_ = true;
}

void PitchedVoice::SetPitch(float pitch) {
    // NaN would pass through clamp, as its comparisons are all false.
    if (!std::isfinite(pitch)) pitch = 1;
    pitch_.store(std::clamp(pitch, kMinPitch, kMaxPitch), std::memory_order_relaxed);
}

float PitchedVoice::Sample(long frame, int channel) const {
    const int channels = std::max(1, clip_->channels);
    const long frames = clip_->samplesPerChannel();
    // Render also asks for the frame after the last one. In a 100-frame clip, frame 100 is frame 0
    // when looping and silence otherwise.
    if (frame >= frames) {
        if (!loop_) return 0;
        frame %= frames;
    }
    if (channels == 1) return clip_->samples[frame];
    if (outputChannels_ == 1) {
        float sum = 0;
        for (int c = 0; c < channels; ++c) sum += clip_->samples[frame * channels + c];
        return sum / channels;
    }
    return clip_->samples[frame * channels + std::min(channel, channels - 1)];
}

void PitchedVoice::Render(std::int16_t* out, int frames) {
    const int count = frames * outputChannels_;
    if (ended_) {
        std::fill(out, out + count, std::int16_t{0});
        return;
    }
    const long clipFrames = clip_->samplesPerChannel();
    // Read once per call, so a new pitch applies from the next Render. A 22050 Hz clip at pitch 2
    // on a 44100 Hz output steps by 1.
    const double step = static_cast<double>(pitch()) * clip_->frequency / outputRate_;
    for (int f = 0; f < frames; ++f) {
        if (position_ >= clipFrames) {
            if (loop_) {
                position_ = std::fmod(position_, static_cast<double>(clipFrames));
            } else {
                ended_ = true;
                std::fill(out + f * outputChannels_, out + count, std::int16_t{0});
                return;
            }
        }
        const long i = static_cast<long>(position_);
        const float t = static_cast<float>(position_ - i);
        for (int c = 0; c < outputChannels_; ++c) {
            // At position 2.25 this takes three quarters of frame 2 and one quarter of frame 3.
            const float v = Sample(i, c) * (1 - t) + Sample(i + 1, c) * t;
            out[f * outputChannels_ + c] = static_cast<std::int16_t>(std::clamp(v, -32768.0f, 32767.0f));
        }
        position_ += step;
    }
}

}  // namespace engine
