#include "engine/audio/SdlAudioMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/app/Debug.h"
#include "engine/audio/AudioClip.h"

namespace engine {

namespace {

// The channel's samples come from its pitched voice instead of the chunk, which only keeps the
// channel playing for as long as the voice lasts.
void WritePitched(int, void* stream, int length, void* voice) {
    auto* v = static_cast<PitchedVoice*>(voice);
    const int frameBytes = static_cast<int>(sizeof(std::int16_t)) * v->outputChannels();
    v->Render(static_cast<std::int16_t*>(stream), length / frameBytes);
}

}  // namespace

struct SdlAudioMixer::Chunk {
    std::shared_ptr<AudioClip> clip;  // keeps the samples while the chunk lives
    Mix_Chunk* chunk = nullptr;
    ~Chunk() {
        if (chunk) Mix_FreeChunk(chunk);
    }
};

bool SdlAudioMixer::TryInstall() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::LogWarning(std::string("no sound: ") + SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Debug::LogWarning(std::string("no sound: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(48);
    auto* mixer = new SdlAudioMixer();
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) != 0 && rate > 0) {
        mixer->outputRate_ = rate;
        mixer->outputChannels_ = channels;
        mixer->canPitch_ = format == AUDIO_S16SYS && (channels == 1 || channels == 2);
    }
    if (!mixer->canPitch_) Debug::LogWarning("sound: the sound card's format takes no pitch; sounds play at their own");
    AudioMixer::Use(std::unique_ptr<AudioMixer>(mixer));
    return true;
}

SdlAudioMixer::~SdlAudioMixer() {
    Mix_HaltChannel(-1);
    voices_.clear();
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudioMixer::Start(const std::shared_ptr<AudioClip>& clip, const Voice& voice,
                         const std::string& sourceName) {
    if (!clip) return 0;
    auto& c = chunks_[clip.get()];
    if (!c || c->clip != clip) {
        c = std::make_shared<Chunk>();
        c->clip = clip;
        const std::string& wav = clip->wav();
        c->chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
        if (!c->chunk) {
            Debug::LogWarning("sound " + clip->name + " cannot play: " + Mix_GetError());
            return 0;
        }
    }
    if (!c->chunk) return 0;
    Playing p;
    p.chunk = c->chunk;
    int loops = voice.loop ? -1 : 0;
    if (canPitch_) {
        p.pitched = std::make_unique<PitchedVoice>(clip, voice.loop, outputRate_, outputChannels_);
        p.pitched->SetPitch(voice.pitch);
        // A slow one-shot outlasts its chunk: the chunk repeats until the voice has ended.
        if (!voice.loop) loops = static_cast<int>(std::ceil(1.0 / p.pitched->pitch())) - 1;
    }
    // The voice's writer is on a free channel before the channel starts, so the sound card
    // never reads the chunk itself.
    int channel = -1;
    for (int i = 0, n = Mix_AllocateChannels(-1); i < n && channel < 0; ++i)
        if (!Mix_Playing(i)) channel = i;
    if (channel < 0) return 0;  // every channel busy: the sound is dropped, as a phone does
    if (p.pitched)
        Mix_RegisterEffect(channel, &WritePitched, nullptr, p.pitched.get());
    if (Mix_PlayChannel(channel, c->chunk, loops) < 0) {
        Mix_UnregisterAllEffects(channel);
        return 0;
    }
    for (auto& [id, older] : voices_)
        if (older.channel == channel) older.channel = -1;
    p.channel = channel;
    const int id = ++next_;
    voices_[id] = std::move(p);
    Change(id, voice);
    return id;
}

void SdlAudioMixer::Change(int voice, const Voice& settings) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    if (!Owns(it->second)) return;  // ended, and the channel taken by another
    const int channel = it->second.channel;
    if (it->second.pitched) it->second.pitched->SetPitch(settings.pitch);
    Mix_Volume(channel, static_cast<int>(std::clamp(settings.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    if (settings.paused) Mix_Pause(channel);
    else Mix_Resume(channel);
}

void SdlAudioMixer::End(int voice, double) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    // Halting takes the voice's writer off the channel before the voice goes.
    if (Owns(it->second) && Mix_Playing(it->second.channel)) Mix_HaltChannel(it->second.channel);
    voices_.erase(it);
}

bool SdlAudioMixer::Owns(const Playing& p) const {
    return p.channel >= 0 && Mix_GetChunk(p.channel) == p.chunk;
}

}  // namespace engine
