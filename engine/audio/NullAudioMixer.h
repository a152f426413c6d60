#pragma once
#include <map>
#include <vector>

#include "engine/audio/AudioMixer.h"

namespace engine {

// Plays nothing and remembers everything: every start with its clip, source, settings, and,
// once it ended, how long it played.
class NullAudioMixer : public AudioMixer {
public:
    struct Record {
        int voice = 0;
        std::string clip;
        std::string source;
        double startedAt = 0;  // real seconds since start-up
        Voice settings;        // the latest
        bool ended = false;
        double played = 0;     // seconds played, set when it ended
    };

    int Start(const std::shared_ptr<AudioClip>& clip, const Voice& voice,
              const std::string& sourceName) override;
    void Change(int voice, const Voice& settings) override;
    void End(int voice, double playedSeconds) override;

    const std::vector<Record>& records() const { return records_; }
    // The records of one clip, in the order they started.
    std::vector<Record> Played(const std::string& clipName) const;
    int playingCount() const;
    void Clear() { records_.clear(); }

    // The null mixer in use, or null when another output is in use.
    static NullAudioMixer* Current();

private:
    std::vector<Record> records_;
    int next_ = 0;
};

}  // namespace engine
