#pragma once
#include <map>
#include <memory>

#include "engine/audio/AudioMixer.h"

namespace engine {

// Sound out of the sound card through SDL2_mixer: every voice is a mixer channel. Pitch is
// not changed (the mixer does not resample); volume, loop and pause are.
class SdlAudioMixer : public AudioMixer {
public:
    ~SdlAudioMixer() override;
    // Opens the sound card and makes this the output; false (logged, the null mixer stays)
    // when there is no sound card.
    static bool TryInstall();

    int Start(const std::shared_ptr<AudioClip>& clip, const Voice& voice,
              const std::string& sourceName) override;
    void Change(int voice, const Voice& settings) override;
    void End(int voice, double playedSeconds) override;

private:
    SdlAudioMixer() = default;
    struct Chunk;
    struct Playing {
        int channel = -1;
        void* chunk = nullptr;
    };
    std::map<const AudioClip*, std::shared_ptr<Chunk>> chunks_;
    std::map<int, Playing> voices_;
    int next_ = 0;
};

}  // namespace engine
