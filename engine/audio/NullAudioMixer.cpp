/*
 * Holds the process-wide current mixer and implements the one that only keeps records. Slot
 * creates a null mixer on first use and Use swaps in another. Start adds a record under a new id,
 * by which Change and End find it again; an id without a record is ignored.
 */
#include "engine/audio/NullAudioMixer.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// Kept for the whole process (never destroyed), so sources that go at exit still find it.
AudioMixer*& Slot() {
    static AudioMixer* m = new NullAudioMixer();
    return m;
}
}  // namespace

AudioMixer& AudioMixer::current() { return *Slot(); }
void AudioMixer::Use(std::unique_ptr<AudioMixer> mixer) {
    AudioMixer* old = Slot();
    // The new mixer is in place before the old one is deleted, so a call to current() during that
    // destructor does not reach the dying object. Passing null brings back a fresh null mixer.
    Slot() = mixer ? mixer.release() : new NullAudioMixer();
    delete old;
}

NullAudioMixer* NullAudioMixer::Current() { return dynamic_cast<NullAudioMixer*>(Slot()); }

int NullAudioMixer::Start(const std::shared_ptr<AudioClip>& clip, const Voice& voice,
                          const std::string& sourceName) {
    if (!clip) return 0;
    Record r;
    // Ids begin at 1, which leaves 0 to mean that nothing started.
    r.voice = ++next_;
    r.clip = clip->name;
    r.source = sourceName;
    r.startedAt = Time::realtimeSinceStartup();
    r.settings = voice;
    records_.push_back(r);
    // Bounds the memory: the 4097th record drops the oldest 1024, ended or not, and leaves 3073.
    if (records_.size() > 4096) records_.erase(records_.begin(), records_.begin() + 1024);
    return r.voice;
}

void NullAudioMixer::Change(int voice, const Voice& settings) {
    for (auto it = records_.rbegin(); it != records_.rend(); ++it)
        if (it->voice == voice) {
            it->settings = settings;
            return;
        }
}

void NullAudioMixer::End(int voice, double playedSeconds) {
    for (auto it = records_.rbegin(); it != records_.rend(); ++it)
        if (it->voice == voice) {
            it->ended = true;
            it->played = playedSeconds;
            return;
        }
}

std::vector<NullAudioMixer::Record> NullAudioMixer::Played(const std::string& clipName) const {
    std::vector<Record> out;
    for (auto& r : records_)
        if (r.clip == clipName) out.push_back(r);
    return out;
}

int NullAudioMixer::playingCount() const {
    int n = 0;
    for (auto& r : records_)
        if (!r.ended) ++n;
    return n;
}

}  // namespace engine
