/*
 * Makes the shutter click as raw samples in the open mixer's own format and plays it on a free
 * channel. The finished chunk is kept between plays and made again when the sample rate differs.
 * Plays are counted before the mixer is looked at, so the count also grows when nothing can sound.
 */
#include "platform/ShutterSound.h"

#include <SDL_mixer.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "engine/app/Debug.h"

namespace platform {

namespace {

int g_plays = 0;

// The click as samples in [-1, 1] at `rate`: an opening and a closing burst 60 ms apart.
std::vector<float> Click(int rate) {
    // 120 ms in all: bursts at 0 to 40 and 60 to 100 ms, then silence. At 44100 Hz that is 5292
    // samples.
    std::vector<float> s(static_cast<std::size_t>(rate * 0.12), 0.0f);
    // The fixed seed makes every click the same.
    std::mt19937 noise(7);
    std::uniform_real_distribution<float> u(-1.0f, 1.0f);
    for (double start : {0.0, 0.06}) {
        auto from = static_cast<std::size_t>(start * rate);
        for (std::size_t i = 0; from + i < s.size() && i < static_cast<std::size_t>(rate * 0.04);
             ++i) {
            float t = static_cast<float>(i) / static_cast<float>(rate);
            // Starts at 0.6 at most and fades to under 0.01 within the 40 ms. The bursts do not
            // overlap, so samples stay inside [-1, 1] and the 16-bit conversion cannot overflow.
            s[from + i] += 0.6f * u(noise) * std::exp(-t * 120.0f);
        }
    }
    return s;
}

Mix_Chunk* Chunk() {
    // Mix_QuickLoad_RAW does not copy the samples, so the buffer has to live as long as the chunk.
    static std::vector<std::uint8_t> bytes;
    static Mix_Chunk* chunk = nullptr;
    static int madeFor = 0;
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) == 0) return nullptr;  // no mixer open
    if (chunk && madeFor == rate) return chunk;
    auto mono = Click(rate);
    bytes.clear();
    for (float v : mono) {
        // The same sample goes to each channel, interleaved as the mixer expects.
        for (int c = 0; c < channels; ++c) {
            if (format == AUDIO_F32SYS) {
                std::uint8_t b[4];
                std::memcpy(b, &v, 4);
                bytes.insert(bytes.end(), b, b + 4);
            } else if (format == AUDIO_S16SYS) {
                auto i = static_cast<std::int16_t>(v * 32767.0f);
                std::uint8_t b[2];
                std::memcpy(b, &i, 2);
                bytes.insert(bytes.end(), b, b + 2);
            } else {
                return nullptr;  // a mixer format this click is not made for: stays silent
            }
        }
    }
    if (chunk) Mix_FreeChunk(chunk);
    chunk = Mix_QuickLoad_RAW(bytes.data(), static_cast<Uint32>(bytes.size()));
    madeFor = rate;
    return chunk;
}

}  // namespace

void ShutterSound::Play() {
    ++g_plays;
    if (Mix_Chunk* c = Chunk()) {
        // -1 picks the first free channel and 0 means no repeats; a negative result means none
        // could play it.
        if (Mix_PlayChannel(-1, c, 0) < 0) engine::Debug::LogWarning("shutter sound not played");
    }
}

int ShutterSound::plays() { return g_plays; }

}  // namespace platform
