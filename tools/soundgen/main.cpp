// Makes the game's sounds at build time: clicks, countdown ticks, crashes, a near-miss whoosh,
// two music loops, the race car's engine, tyres, scrapes and wind, the horn and the rest, as
// 16-bit mono WAV files, from simple oscillators, envelopes and seeded noise. The same build
// always makes the same files.
//
//   soundgen --out DIR     writes DIR/<name>.wav for every sound
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;
// Notes of the middle octave (Hz).
constexpr double C = 261.63, D = 293.66, E = 329.63, F = 349.23, G = 392.0, A = 440.0, B = 493.88;

struct Noise {
    std::uint32_t state = 0x12345678u;
    double Next() {  // -1..1
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / double(1 << 23) - 1.0;
    }
};

using Signal = std::vector<double>;

Signal Silence(double seconds) { return Signal(static_cast<size_t>(seconds * kRate), 0.0); }

// A tone gliding from f0 to f1 with an attack-decay envelope; shape 0 sine, 1 square, 2 saw.
Signal Tone(double seconds, double f0, double f1, double attack, double decayPower, int shape = 0) {
    Signal s = Silence(seconds);
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / kRate, u = t / seconds;
        double f = f0 + (f1 - f0) * u;
        phase += 2 * kPi * f / kRate;
        double v = shape == 0 ? std::sin(phase)
                 : shape == 1 ? (std::sin(phase) >= 0 ? 1.0 : -1.0) * 0.6
                              : (std::fmod(phase / (2 * kPi), 1.0) * 2 - 1) * 0.6;
        double env = t < attack ? t / attack : std::pow(1 - u, decayPower);
        s[i] = v * env;
    }
    return s;
}

Signal NoiseBurst(double seconds, double decayPower, double smoothing, std::uint32_t seed) {
    Signal s = Silence(seconds);
    Noise n;
    n.state = seed;
    double low = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        double u = double(i) / s.size();
        low += (n.Next() - low) * smoothing;
        s[i] = low * std::pow(1 - u, decayPower);
    }
    return s;
}

Signal Mix(std::vector<std::pair<Signal, double>> parts) {
    size_t n = 0;
    for (auto& p : parts) n = std::max(n, p.first.size());
    Signal out(n, 0.0);
    for (auto& [sig, gain] : parts)
        for (size_t i = 0; i < sig.size(); ++i) out[i] += sig[i] * gain;
    return out;
}

Signal Then(Signal a, const Signal& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A music loop: a bass line and an arpeggio over four chords, `bars` bars at `bpm`.
Signal Music(double bpm, const std::vector<std::vector<double>>& chords, int bars, double bright) {
    const double beat = 60.0 / bpm;
    Signal out;
    for (int bar = 0; bar < bars; ++bar) {
        const auto& chord = chords[bar % chords.size()];
        Signal barSig = Silence(beat * 4);
        Signal bass = Tone(beat * 4, chord[0] / 2, chord[0] / 2, 0.01, 1.5, 0);
        for (size_t i = 0; i < bass.size(); ++i) barSig[i] += bass[i] * 0.35;
        for (int step = 0; step < 8; ++step) {
            double f = chord[step % chord.size()] * (step >= 4 ? 2 : 1);
            Signal note = Tone(beat / 2, f, f, 0.005, 2.0, bright > 0.5 ? 2 : 0);
            size_t at = static_cast<size_t>(step * beat / 2 * kRate);
            for (size_t i = 0; i < note.size() && at + i < barSig.size(); ++i)
                barSig[at + i] += note[i] * 0.25;
        }
        // a soft hat on every beat
        for (int b = 0; b < 4; ++b) {
            Signal hat = NoiseBurst(0.05, 3, 0.9, 77u + b + bar * 4);
            size_t at = static_cast<size_t>(b * beat * kRate);
            for (size_t i = 0; i < hat.size() && at + i < barSig.size(); ++i)
                barSig[at + i] += hat[i] * 0.12 * bright;
        }
        out = Then(out, barSig);
    }
    return out;
}


// ---- loops ---------------------------------------------------------------------------------
// A loop plays its clip end to end again and again, so its last sample must run on into its
// first. Tones in a loop take whole cycles over the loop (their frequency is rounded to it),
// and noise is made a little longer and its tail faded into its head.

// Rounds a frequency to whole cycles over `seconds`.
double WholeCycles(double f, double seconds) {
    return std::max(1.0, std::round(f * seconds)) / seconds;
}

// A steady note with harmonics: amps[k] is the level of harmonic k+1. Every harmonic makes
// whole cycles over the clip, so the clip loops seamlessly. `vibrato` (Hz of depth) wobbles
// the pitch `vibratoRate` times over the clip.
Signal Harmonics(double seconds, double f, const std::vector<double>& amps, double vibrato = 0,
                 int vibratoRate = 0) {
    Signal s = Silence(seconds);
    const double base = WholeCycles(f, seconds);
    const double rate = vibratoRate / seconds;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kRate;
        // The phase of the base note, with the vibrato's integral (periodic over the clip).
        double phase = 2 * kPi * base * t;
        if (vibrato > 0 && rate > 0) phase += vibrato / rate * (1 - std::cos(2 * kPi * rate * t));
        double v = 0;
        for (size_t k = 0; k < amps.size(); ++k) v += amps[k] * std::sin(phase * double(k + 1));
        s[i] = v;
    }
    return s;
}

// Seeded noise through a one-pole low-pass, `smoothing` 0..1 (small: dark), as a loop: the
// noise runs `fade` seconds past the end and that tail fades into the head at equal power.
Signal NoiseLoop(double seconds, double smoothing, std::uint32_t seed, double fade = 0.08) {
    const size_t n = static_cast<size_t>(seconds * kRate), f = static_cast<size_t>(fade * kRate);
    Noise noise;
    noise.state = seed;
    Signal raw(n + f);
    double low = 0;
    for (int warm = 0; warm < 2000; ++warm) low += (noise.Next() - low) * smoothing;
    for (double& v : raw) v = low += (noise.Next() - low) * smoothing;
    Signal s(raw.begin(), raw.begin() + static_cast<std::ptrdiff_t>(n));
    for (size_t i = 0; i < f; ++i) {
        const double u = double(i) / f * kPi / 2;
        s[i] = raw[i] * std::sin(u) + raw[n + i] * std::cos(u);
    }
    return s;
}

// Scales a loop by a level that swells `times` times over the clip (between 1 - depth and 1),
// so the swell loops too.
Signal Swell(Signal s, int times, double depth) {
    for (size_t i = 0; i < s.size(); ++i) {
        const double u = double(i) / s.size();
        s[i] *= 1 - depth * 0.5 * (1 - std::cos(2 * kPi * times * u));
    }
    return s;
}

// Places a sound into a longer one at `at` seconds.
Signal At(Signal base, const Signal& s, double at) {
    const size_t from = static_cast<size_t>(at * kRate);
    for (size_t i = 0; i < s.size() && from + i < base.size(); ++i) base[from + i] += s[i];
    return base;
}

// The engine: one steady note at 120 Hz (CarSound shifts its pitch from idle to the limiter)
// with a strong row of harmonics, the uneven firing as a beat at half the note, and a little
// breathing noise.
Signal EngineLoop() {
    const double len = 1.0;
    std::vector<double> amps;
    for (int k = 1; k <= 18; ++k) amps.push_back((k % 2 ? 1.0 : 0.6) / std::pow(k, 0.75));
    Signal note = Harmonics(len, 120, amps);
    Signal firing = Harmonics(len, 60, {1, 0, 0.4});
    Signal air = NoiseLoop(len, 0.08, 101);
    return Mix({{note, 1}, {firing, 0.5}, {air, 0.6}});
}

std::vector<std::int16_t> ToPcm(const Signal& s) {
    double peak = 1e-9;
    for (double v : s) peak = std::max(peak, std::abs(v));
    double gain = 0.85 / peak;
    std::vector<std::int16_t> pcm(s.size());
    for (size_t i = 0; i < s.size(); ++i)
        pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(s[i] * gain, -1.0, 1.0) * 32767));
    return pcm;
}

}  // namespace

int main(int argc, char** argv) {
    std::string out;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--out") out = argv[i + 1];
    if (out.empty()) {
        std::fprintf(stderr, "usage: soundgen --out DIR\n");
        return 2;
    }
    std::filesystem::create_directories(out);

    std::vector<std::pair<std::string, std::function<Signal()>>> sounds = {
        {"click1", [] { return Mix({{Tone(0.06, 1800, 1200, 0.001, 4), 1}, {NoiseBurst(0.02, 2, 0.6, 1), 0.3}}); }},
        {"click2", [] { return Tone(0.08, 900, 700, 0.002, 3); }},
        {"upgrade", [] { return Then(Tone(0.12, 523, 523, 0.005, 1), Tone(0.25, 784, 1046, 0.005, 1.5)); }},
        {"car_browsing", [] { return Mix({{NoiseBurst(0.35, 1.5, 0.05, 2), 1}, {Tone(0.35, 300, 600, 0.05, 1), 0.3}}); }},
        {"car_purchase", [] { return Then(Then(Tone(0.12, C * 2, C * 2, 0.005, 1), Tone(0.12, E * 2, E * 2, 0.005, 1)), Tone(0.4, G * 2, G * 2, 0.005, 1.5)); }},
        {"after_crash", [] { return Tone(6.0, 220, 110, 0.5, 1.2, 0); }},
        {"after_crash_resume", [] { return Tone(2.0, 220, 440, 0.2, 1.0, 0); }},
        {"change_camera", [] { return NoiseBurst(0.2, 2, 0.2, 3); }},
        {"three_two_one", [] {
             Signal s;
             for (int i = 0; i < 3; ++i) s = Then(Then(s, Tone(0.15, 880, 880, 0.002, 2)), Silence(0.85));
             return Then(s, Tone(0.6, 1760, 1760, 0.002, 1.5));
         }},
        {"finish_info", [] { return Then(Tone(0.15, G * 2, G * 2, 0.005, 1), Tone(0.3, C * 4, C * 4, 0.005, 1.5)); }},
        {"start_race", [] { return Mix({{Tone(3.0, 60, 180, 0.3, 0.8, 2), 1}, {NoiseBurst(3.0, 0.8, 0.08, 4), 0.4}}); }},
        {"nitro", [] { return Mix({{NoiseBurst(2.0, 0.2, 0.3, 5), 1}, {Tone(2.0, 90, 140, 0.1, 0.2, 2), 0.3}}); }},
        {"hud_slide", [] { return Mix({{NoiseBurst(0.25, 1.2, 0.15, 6), 1}, {Tone(0.25, 400, 900, 0.02, 1), 0.2}}); }},
        {"counter_tick", [] { return Tone(0.04, 2400, 2400, 0.001, 3); }},
        {"pause", [] { return Then(Tone(0.1, 660, 660, 0.005, 1), Tone(0.15, 440, 440, 0.005, 1.5)); }},
        {"mission_purchase", [] { return Then(Tone(0.1, E * 2, E * 2, 0.005, 1), Tone(0.3, A * 2, A * 2, 0.005, 1.5)); }},
        {"customize_interior", [] { return Tone(0.2, 600, 800, 0.005, 2); }},
        {"customize_color", [] { return Mix({{Tone(0.25, 1000, 1500, 0.005, 2), 1}, {NoiseBurst(0.25, 3, 0.5, 7), 0.3}}); }},
        {"customize_decal", [] { return NoiseBurst(0.3, 1.5, 0.4, 8); }},
        {"customize_rim", [] { return Mix({{Tone(0.3, 300, 200, 0.005, 2, 1), 0.6}, {NoiseBurst(0.1, 3, 0.5, 9), 0.5}}); }},
        {"check_point", [] { return Then(Tone(0.1, B * 2, B * 2, 0.005, 1), Tone(0.3, B * 4, B * 4, 0.005, 1.5)); }},
        {"near_miss", [] { return Mix({{NoiseBurst(0.6, 1.0, 0.12, 10), 1}, {Tone(0.6, 700, 250, 0.05, 1.2), 0.3}}); }},
        {"knockout", [] { return Mix({{NoiseBurst(1.5, 2.5, 0.5, 11), 1}, {Tone(1.5, 90, 40, 0.002, 2), 0.8}}); }},
        {"collision", [] { return Mix({{NoiseBurst(0.5, 3, 0.6, 12), 1}, {Tone(0.5, 140, 70, 0.002, 3), 0.6}}); }},
        {"perfect_shift", [] { return Then(Tone(0.08, 1200, 1200, 0.002, 1), Tone(0.2, 1800, 1800, 0.002, 2)); }},
        // The race car: loops (each a seamless cycle) and one-shots.
        {"car_engine", [] { return EngineLoop(); }},
        {"car_turbo", [] { return Mix({{Harmonics(1.0, 2200, {1, 0.15}), 0.5}, {NoiseLoop(1.0, 0.7, 102), 0.8}}); }},
        {"car_transmission", [] { return Mix({{Harmonics(1.0, 880, {1, 0.35, 0.1}, 6, 4), 1}, {NoiseLoop(1.0, 0.2, 103), 0.3}}); }},
        {"car_skid", [] { return Mix({{Harmonics(1.0, 1150, {1, 0.3, 0.2}, 40, 7), 0.7}, {NoiseLoop(1.0, 0.5, 104), 0.6}}); }},
        {"car_offroad", [] { return Mix({{Swell(NoiseLoop(1.0, 0.03, 105), 6, 0.6), 1}, {NoiseLoop(1.0, 0.4, 106), 0.25}}); }},
        {"car_drag_hard", [] { return Mix({{Harmonics(1.0, 1730, {1}, 25, 5), 0.35}, {Harmonics(1.0, 2390, {1}, 30, 3), 0.25}, {Swell(NoiseLoop(1.0, 0.6, 107), 4, 0.5), 1}}); }},
        {"car_drag_soft", [] { return Mix({{Swell(NoiseLoop(1.0, 0.15, 108), 3, 0.4), 1}, {Harmonics(1.0, 420, {1, 0.3}), 0.15}}); }},
        {"car_wind", [] { return Swell(NoiseLoop(2.0, 0.04, 109, 0.3), 2, 0.35); }},
        {"car_bump", [] { return Mix({{Tone(0.18, 95, 45, 0.002, 3), 1}, {NoiseBurst(0.18, 4, 0.15, 110), 0.5}}); }},
        {"car_impact_hard", [] { return Mix({{NoiseBurst(0.7, 2.5, 0.7, 111), 1}, {Tone(0.7, 130, 45, 0.002, 2.5), 0.8}, {Tone(0.7, 930, 900, 0.002, 4), 0.25}}); }},
        {"car_impact_soft", [] { return Mix({{NoiseBurst(0.35, 3, 0.2, 112), 1}, {Tone(0.35, 85, 50, 0.003, 3), 0.7}}); }},
        {"car_scratch", [] { return Mix({{NoiseBurst(0.3, 1.5, 0.65, 113), 1}, {Tone(0.3, 2600, 1800, 0.01, 1.5), 0.25}}); }},
        // The horn: two brassy notes a major third apart (415 and 520 Hz), steady, as a loop.
        {"horn", [] {
             const std::vector<double> brass = {1, 0.7, 0.5, 0.35, 0.25, 0.18, 0.12, 0.08};
             return Mix({{Harmonics(0.5, 415, brass), 1}, {Harmonics(0.5, 520, brass), 0.9}});
         }},
        // The clock's last seconds: a tick on the second and a lower tock on the half (each a
        // moment after it, so the loop turns over in silence).
        {"tick_tock", [] {
             Signal s = Silence(1.0);
             s = At(s, Mix({{Tone(0.03, 2100, 2100, 0.001, 3), 1}, {NoiseBurst(0.01, 2, 0.7, 114), 0.3}}), 0.01);
             return At(s, Mix({{Tone(0.05, 1250, 1250, 0.001, 3), 1}, {NoiseBurst(0.01, 2, 0.5, 115), 0.3}}), 0.51);
         }},
        {"menu_music", [] { return Music(96, {{C, E, G}, {A / 2, C, E}, {F / 2, A / 2, C}, {G / 2, B / 2, D}}, 8, 0.3); }},
        {"ingame_music", [] { return Music(140, {{A / 2, C, E}, {F / 2, A / 2, C}, {C, E, G}, {G / 2, B / 2, D}}, 8, 1.0); }},
    };
    for (auto& [name, make] : sounds) {
        std::string bytes = engine::AudioClip::EncodeWav(ToPcm(make()), kRate, 1);
        std::string path = out + "/" + name + ".wav";
        std::ofstream f(path, std::ios::binary | std::ios::trunc);
        f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!f) {
            std::fprintf(stderr, "soundgen: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
