#include "engine/audio/SdlAudioMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/app/Debug.h"
#include "engine/audio/AudioClip.h"

namespace engine {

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
    AudioMixer::Use(std::unique_ptr<AudioMixer>(new SdlAudioMixer()));
    return true;
}

SdlAudioMixer::~SdlAudioMixer() {
    Mix_HaltChannel(-1);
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
    const int channel = Mix_PlayChannel(-1, c->chunk, voice.loop ? -1 : 0);
    if (channel < 0) return 0;  // every channel busy: the sound is dropped, as a phone does
    const int id = ++next_;
    voices_[id] = {channel, c->chunk};
    Change(id, voice);
    return id;
}

void SdlAudioMixer::Change(int voice, const Voice& settings) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    const int channel = it->second.channel;
    if (Mix_GetChunk(channel) != it->second.chunk) return;  // ended and taken by another
    Mix_Volume(channel, static_cast<int>(std::clamp(settings.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    if (settings.paused) Mix_Pause(channel);
    else Mix_Resume(channel);
}

void SdlAudioMixer::End(int voice, double) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    if (Mix_Playing(it->second.channel) && Mix_GetChunk(it->second.channel) == it->second.chunk)
        Mix_HaltChannel(it->second.channel);
    voices_.erase(it);
}

}  // namespace engine
