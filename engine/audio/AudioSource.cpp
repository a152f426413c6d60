/*
 * Keeps the clock and playing state of a main clip and its one-shots, and drives the current
 * mixer's voices from them. Play starts the main voice, and Update advances the clocks and sends
 * that voice its settings again. Voices end at the clip's end, on Stop, on disable or with the
 * source. A voice id of 0 means the mixer started nothing; the clock runs all the same.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

AudioSource::AudioSource(const AudioSource& o)
    : Behaviour(o),
      clip(o.clip),
      volume(o.volume),
      pitch(o.pitch),
      loop(o.loop),
      mute(o.mute),
      playOnAwake(o.playOnAwake),
      spatialBlend(o.spatialBlend),
      priority(o.priority) {}

AudioSource::~AudioSource() {
    // A source that goes with its object ends its voices.
    if (voice_) AudioMixer::current().End(voice_, time_);
    for (auto& s : oneShots_) AudioMixer::current().End(s.voice, s.time);
}

AudioMixer::Voice AudioSource::Settings(float scale) const {
    AudioMixer::Voice v;
    // The clamp comes before the listener's volume: volume 0.8 with scale 2 is held at 1, and a
    // listener at 0.5 then gives 0.5.
    v.volume = mute ? 0.0f : std::clamp(volume * scale, 0.0f, 1.0f) * AudioListener::volume;
    v.pitch = pitch;
    v.loop = loop;
    v.paused = paused_ || AudioListener::pause;
    v.spatialBlend = spatialBlend;
    return v;
}

void AudioSource::EndVoice() {
    if (voice_) AudioMixer::current().End(voice_, time_);
    voice_ = 0;
}

void AudioSource::Play() {
    EndVoice();
    time_ = 0;
    paused_ = false;
    playing_ = clip != nullptr && isActiveAndEnabled();
    if (playing_) voice_ = AudioMixer::current().Start(clip, Settings(), gameObject()->name);
}

void AudioSource::Stop() {
    // The voice ends before time_ is reset, since EndVoice reports time_ as the seconds played.
    EndVoice();
    playing_ = false;
    paused_ = false;
    time_ = 0;
    for (auto& s : oneShots_) AudioMixer::current().End(s.voice, s.time);
    oneShots_.clear();
}

void AudioSource::Pause() {
    if (!playing_) return;
    paused_ = true;
    if (voice_) AudioMixer::current().Change(voice_, Settings());
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    if (voice_) AudioMixer::current().Change(voice_, Settings());
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot || !isActiveAndEnabled()) return;
    AudioMixer::Voice v = Settings(volumeScale);
    // A one-shot plays through once even when the source loops.
    v.loop = false;
    OneShot s{AudioMixer::current().Start(oneShot, v, gameObject()->name), oneShot, volumeScale, 0};
    oneShots_.push_back(s);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip && !playing_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Update() {
    if (AudioListener::pause) return;
    // A negative pitch counts as 0, so the clock stands still and never runs backwards.
    const double dt = Time::unscaledDeltaTime() * std::max(0.0f, pitch);
    if (playing_ && !paused_ && clip) {
        time_ += dt;
        const double len = clip->length();
        if (time_ >= len) {
            if (loop && len > 0) {
                // Keeps the overshoot: 2.1 s into a 2 s clip goes on at 0.1. The length test above
                // keeps fmod from dividing by zero, so an empty looping clip simply ends.
                time_ = std::fmod(time_, len);
            } else {
                // Set first, so the mixer is told the clip's length without the overshoot.
                time_ = len;
                EndVoice();
                playing_ = false;
            }
        }
    }
    // Sent on each update because the settings are plain public fields, whose changes nothing else
    // announces.
    if (voice_) AudioMixer::current().Change(voice_, Settings());
    for (auto& s : oneShots_) s.time += dt;
    std::erase_if(oneShots_, [](const OneShot& s) {
        if (s.time < s.clip->length()) return false;
        AudioMixer::current().End(s.voice, s.clip->length());
        return true;
    });
}

}  // namespace engine
