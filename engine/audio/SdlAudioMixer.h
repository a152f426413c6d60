#pragma once
#include <map>
#include <memory>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/PitchedVoice.h"

namespace engine {

// Sound out of the sound card through SDL2_mixer: every voice is a mixer channel, whose
// samples a PitchedVoice writes (SDL2_mixer does not resample), so pitch, volume, loop and
// pause all apply.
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
        int channel = -1;  // -1 once the channel went to a later voice
        void* chunk = nullptr;
        std::unique_ptr<PitchedVoice> pitched;  // written by the sound card's thread
    };
    // The channel still plays this voice.
    bool Owns(const Playing& p) const;
    std::map<const AudioClip*, std::shared_ptr<Chunk>> chunks_;
    std::map<int, Playing> voices_;
    int next_ = 0;
    int outputRate_ = 44100;
    int outputChannels_ = 2;
    bool canPitch_ = false;  // the sound card takes 16-bit samples
};

}  // namespace engine
