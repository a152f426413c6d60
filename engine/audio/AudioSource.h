#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Behaviour.h"

namespace engine {

// Plays a clip at its object's position: volume, pitch, loop, mute, 2D/3D blend, priority, and
// one-shots that overlap the main clip. It keeps the play time itself (real time times the
// pitch) and stops at the clip's end unless it loops; the mixer only outputs.
class AudioSource : public Behaviour {
    ENGINE_COMPONENT(AudioSource)
public:
    AudioSource() = default;
    AudioSource(const AudioSource& o);  // copies the settings, not the playing state
    ~AudioSource() override;

    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    float spatialBlend = 0;  // 0: 2D, 1: 3D
    int priority = 128;      // 0 highest

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1);

    bool isPlaying() const { return playing_ && !paused_; }
    float time() const { return static_cast<float>(time_); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct OneShot {
        int voice = 0;
        std::shared_ptr<AudioClip> clip;
        float scale = 1;
        double time = 0;
    };
    AudioMixer::Voice Settings(float scale = 1) const;
    void EndVoice();

    bool playing_ = false;
    bool paused_ = false;
    double time_ = 0;
    int voice_ = 0;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
