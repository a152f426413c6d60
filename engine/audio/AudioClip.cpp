/*
 * Turns 16-bit PCM WAV bytes into a clip and builds such bytes from raw samples. LoadFile reads a
 * file and hands its bytes to FromWav, while Create starts from samples and gets the bytes from
 * EncodeWav. Both routes fill the sample vector and wav_ together, so a clip can be read sample by
 * sample or handed on as a whole WAV.
 */
#include "engine/audio/AudioClip.h"

#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/app/Debug.h"

namespace engine {

namespace {
// Little-endian read; the caller must make sure four bytes exist at this offset. The casts to
// unsigned keep a byte of 0x80 or more from spreading its sign over the higher bits.
std::uint32_t U32(const std::string& b, size_t at) {
    return static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8 |
           static_cast<std::uint8_t>(b[at + 2]) << 16 |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 3])) << 24;
}
std::uint16_t U16(const std::string& b, size_t at) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) |
                                      static_cast<std::uint8_t>(b[at + 1]) << 8);
}
void Put32(std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
}
void Put16(std::string& s, std::uint16_t v) {
    s += static_cast<char>(v & 0xff);
    s += static_cast<char>(v >> 8);
}
}  // namespace

float AudioClip::length() const {
    if (frequency <= 0) return 0;
    return static_cast<float>(samplesPerChannel()) / static_cast<float>(frequency);
}

int AudioClip::samplesPerChannel() const {
    // Division drops an incomplete last frame: 5 stereo samples count as 2 frames.
    return channels > 0 ? static_cast<int>(samples.size()) / channels : 0;
}

std::shared_ptr<AudioClip> AudioClip::FromWav(const std::string& b, const std::string& name) {
    auto refuse = [&](const char* why) {
        Debug::LogWarning("sound " + name + ": " + why);
        return std::shared_ptr<AudioClip>();
    };
    // The size test comes first, because compare throws when its offset lies past the end of the
    // string.
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0)
        return refuse("not a WAV file");
    int fmtChannels = 0, rate = 0, bits = 0, format = 0;
    size_t at = 12;
    while (at + 8 <= b.size()) {
        std::uint32_t size = U32(b, at + 4);
        size_t body = at + 8;
        // Comparing with the bytes left, instead of adding size to body, cannot wrap; the loop
        // condition already keeps body within the string.
        if (size > b.size() - body) return refuse("a damaged WAV chunk");
        // The last field read ends at byte 16 of the chunk. A shorter one is skipped, which leaves
        // format at 0.
        if (b.compare(at, 4, "fmt ") == 0 && size >= 16) {
            format = U16(b, body);
            fmtChannels = U16(b, body + 2);
            rate = static_cast<int>(U32(b, body + 4));
            bits = U16(b, body + 14);
        } else if (b.compare(at, 4, "data") == 0) {
            // Format is still 0 when no usable "fmt " chunk came before the data, so that order is
            // refused here too. A rate too large for int turns negative and fails the last test.
            if (format != 1 || bits != 16 || fmtChannels < 1 || fmtChannels > 2 || rate <= 0)
                return refuse("only 16-bit PCM WAV, mono or stereo, is read");
            auto clip = std::make_shared<AudioClip>();
            clip->name = name;
            clip->frequency = rate;
            clip->channels = fmtChannels;
            // An odd trailing byte is dropped: a size of 5 gives 2 samples and copies 4 bytes.
            clip->samples.resize(size / 2);
            std::memcpy(clip->samples.data(), b.data() + body, clip->samples.size() * 2);
            clip->wav_ = b;
            return clip;
        }
        // RIFF chunks are padded to an even length that size does not count: a 5-byte body at 20
        // puts the next chunk at 26.
        at = body + size + (size & 1);
    }
    return refuse("a WAV file without data");
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    std::stringstream ss;
    ss << in.rdbuf();
    std::string name = path;
    // The folder goes before the extension, so a dot in a folder name cannot cut the name short:
    // "a.b/hit.big.wav" gives "hit.big".
    if (auto slash = name.find_last_of('/'); slash != std::string::npos) name = name.substr(slash + 1);
    if (auto dot = name.find_last_of('.'); dot != std::string::npos) name = name.substr(0, dot);
    return FromWav(ss.str(), name);
}

std::string AudioClip::EncodeWav(const std::vector<std::int16_t>& samples, int frequency,
                                 int channels) {
    std::string s = "RIFF";
    std::uint32_t dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36. With 100 samples the field holds 236 and the whole string is
    // 244 bytes.
    Put32(s, 36 + dataSize);
    s += "WAVEfmt ";
    Put32(s, 16);
    Put16(s, 1);
    Put16(s, static_cast<std::uint16_t>(channels));
    Put32(s, static_cast<std::uint32_t>(frequency));
    Put32(s, static_cast<std::uint32_t>(frequency * channels * 2));
    Put16(s, static_cast<std::uint16_t>(channels * 2));
    Put16(s, 16);
    s += "data";
    Put32(s, dataSize);
    s.append(reinterpret_cast<const char*>(samples.data()), dataSize);
    return s;
}

std::shared_ptr<AudioClip> AudioClip::Create(const std::string& name,
                                             std::vector<std::int16_t> samples, int frequency,
                                             int channels) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->frequency = frequency;
    clip->channels = channels;
    // Encoding has to come before the move below, which empties the parameter.
    clip->wav_ = EncodeWav(samples, frequency, channels);
    clip->samples = std::move(samples);
    return clip;
}

}  // namespace engine
