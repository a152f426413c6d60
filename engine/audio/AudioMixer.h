#pragma once
#include <memory>
#include <string>

namespace engine {

class AudioClip;

// Where sound goes: the sound card (SdlAudioMixer, in the app) or nowhere (NullAudioMixer,
// which keeps a record of what played). Audio sources drive a voice through it: they keep
// the time and the playing state themselves, the mixer only outputs.
class AudioMixer {
public:
    struct Voice {
        float volume = 1;  // after mute and the listener's volume
        float pitch = 1;
        bool loop = false;
        bool paused = false;
        float spatialBlend = 0;
    };

    virtual ~AudioMixer() = default;
    // Starts a clip; returns the voice id (0: nothing started).
    virtual int Start(const std::shared_ptr<AudioClip>& clip, const Voice& voice,
                      const std::string& sourceName) = 0;
    virtual void Change(int voice, const Voice& settings) = 0;
    // Ends a voice after it has played `playedSeconds`.
    virtual void End(int voice, double playedSeconds) = 0;

    static AudioMixer& current();
    // Replaces the output (the null mixer is used until then).
    static void Use(std::unique_ptr<AudioMixer> mixer);
};

}  // namespace engine
