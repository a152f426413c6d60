// A clip read at a pitch into the sound card's frames, and the sound card itself (SDL's
// disk output) playing a looping tone an octave up.
#include "engine/audio/PitchedVoice.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/NullAudioMixer.h"
#include "engine/audio/SdlAudioMixer.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// A sine of `hz` over `seconds` at `rate`, mono.
std::shared_ptr<engine::AudioClip> Tone(double hz, double seconds, int rate) {
    std::vector<std::int16_t> s(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<std::int16_t>(std::lround(12000 * std::sin(2 * kPi * hz * i / rate)));
    return engine::AudioClip::Create("tone", std::move(s), rate);
}

// Upward zero crossings of one channel of interleaved samples, over their length in seconds:
// the frequency.
double Frequency(const std::vector<std::int16_t>& out, int channels, int rate, int channel = 0) {
    int ups = 0;
    const size_t frames = out.size() / channels;
    for (size_t f = 1; f < frames; ++f)
        if (out[(f - 1) * channels + channel] < 0 && out[f * channels + channel] >= 0) ++ups;
    return ups / (double(frames) / rate);
}

TEST(PitchedVoiceTest, ThePitchScalesTheToneAcrossRates) {
    struct Case {
        float pitch;
        int clipRate, outRate;
    };
    for (const Case c : {Case{1, 22050, 44100}, Case{2, 22050, 44100}, Case{0.5f, 44100, 44100}, Case{1.5f, 44100, 48000}}) {
        SCOPED_TRACE(testing::Message() << c.pitch << " " << c.clipRate << "->" << c.outRate);
        engine::PitchedVoice v(Tone(200, 0.5, c.clipRate), true, c.outRate, 2);
        v.SetPitch(c.pitch);
        std::vector<std::int16_t> out(c.outRate * 2);  // one second, stereo
        v.Render(out.data(), c.outRate);
        EXPECT_NEAR(Frequency(out, 2, c.outRate), 200 * c.pitch, 3);
        EXPECT_NEAR(Frequency(out, 2, c.outRate, 1), 200 * c.pitch, 3);  // a mono clip fills both sides
        EXPECT_FALSE(v.ended());
    }
}

TEST(PitchedVoiceTest, AOneShotEndsInSilenceAndALoopWrapsWithoutAJump) {
    engine::PitchedVoice once(Tone(200, 0.25, 22050), false, 22050, 1);
    once.SetPitch(2);  // over in 0.125 s
    std::vector<std::int16_t> out(22050 / 4);
    once.Render(out.data(), static_cast<int>(out.size()));
    EXPECT_TRUE(once.ended());
    for (size_t i = 22050 / 8 + 2; i < out.size(); ++i) ASSERT_EQ(out[i], 0) << i;

    // 200 Hz over 0.2 s (4410 samples) is a whole number of cycles: across the seam the wave
    // steps no more than it does anywhere else.
    engine::PitchedVoice loop(Tone(200, 0.2, 22050), true, 44100, 1);
    loop.SetPitch(1.3f);
    std::vector<std::int16_t> wave(44100);
    loop.Render(wave.data(), 44100);
    int largest = 0;
    for (size_t i = 1; i < wave.size(); ++i) largest = std::max(largest, std::abs(wave[i] - wave[i - 1]));
    EXPECT_LT(largest, 12000 * 2 * kPi * 260 / 44100 * 1.1);
    EXPECT_FALSE(loop.ended());
}

TEST(PitchedVoiceTest, ThePitchCanChangeWhilePlayingAndIsHeldInRange) {
    engine::PitchedVoice v(Tone(100, 1, 22050), true, 22050, 1);
    std::vector<std::int16_t> out(22050);
    v.Render(out.data(), 22050);
    EXPECT_NEAR(Frequency(out, 1, 22050), 100, 2);
    v.SetPitch(3);
    v.Render(out.data(), 22050);
    EXPECT_NEAR(Frequency(out, 1, 22050), 300, 3);
    for (float wild : {0.0f, -2.0f, 1000.0f, std::nanf("")}) {
        v.SetPitch(wild);
        EXPECT_TRUE(std::isfinite(v.pitch()));
        EXPECT_GE(v.pitch(), 0.05f);
        EXPECT_LE(v.pitch(), 8.0f);
        v.Render(out.data(), 256);
    }
}

// The sound card: SDL's disk output writes what it mixes to a file in real time.
TEST(SdlAudioMixerTest, ALoopingVoicePlaysAtItsPitch) {
    namespace fs = std::filesystem;
    const fs::path file = fs::temp_directory_path() / ("korvand-audio-" + std::to_string(::getpid()) + ".raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    const bool open = engine::SdlAudioMixer::TryInstall();
    unsetenv("SDL_AUDIODRIVER");
    if (!open) GTEST_SKIP() << "SDL's disk sound output cannot be opened here";
    auto clip = Tone(220, 0.5, 22050);
    engine::AudioMixer::Voice voice;
    voice.loop = true;
    voice.pitch = 2;
    const int id = engine::AudioMixer::current().Start(clip, voice, "test");
    ASSERT_NE(id, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    engine::AudioMixer::current().End(id, 0.4);
    engine::AudioMixer::Use(std::make_unique<engine::NullAudioMixer>());  // closes the sound card

    std::vector<std::int16_t> samples;
    {
        std::ifstream again(file, std::ios::binary);
        std::int16_t s;
        while (again.read(reinterpret_cast<char*>(&s), sizeof s)) samples.push_back(s);
    }
    fs::remove(file);
    // Keep the part where the voice sounded, then measure it.
    std::vector<std::int16_t> sounding;
    for (size_t i = 0; i + 1 < samples.size(); i += 2)
        if (std::abs(samples[i]) > 0 || !sounding.empty()) sounding.insert(sounding.end(), {samples[i], samples[i + 1]});
    while (sounding.size() > 2 && sounding[sounding.size() - 2] == 0) sounding.resize(sounding.size() - 2);
    ASSERT_GT(sounding.size(), 44100u / 5) << "less than 0.1 s was heard";
    EXPECT_NEAR(Frequency(sounding, 2, 44100), 440, 15);
}

}  // namespace
