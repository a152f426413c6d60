#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound: 16-bit PCM samples (interleaved when stereo) with their rate, kept with the WAV
// bytes they came from so an output backend can hand them to the sound card as they are.
class AudioClip {
public:
    std::string name;
    int frequency = 44100;
    int channels = 1;
    std::vector<std::int16_t> samples;

    float length() const;  // seconds
    int samplesPerChannel() const;
    const std::string& wav() const { return wav_; }

    // Reads a PCM WAV file's bytes; null (logged) for anything else.
    static std::shared_ptr<AudioClip> FromWav(const std::string& bytes, const std::string& name);
    static std::shared_ptr<AudioClip> LoadFile(const std::string& path);
    // A clip from samples (tests and generated sounds).
    static std::shared_ptr<AudioClip> Create(const std::string& name, std::vector<std::int16_t> samples,
                                             int frequency, int channels = 1);
    // The WAV bytes of samples.
    static std::string EncodeWav(const std::vector<std::int16_t>& samples, int frequency,
                                 int channels);

private:
    std::string wav_;
};

}  // namespace engine
