#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "game/core/AssetLoader.h"
#include "game/core/Setting.h"

// The game's sound: one music source that plays the menu or the in-game track and
// cross-fades between them in its late step, and the one-shot effects, each on a temporary
// object of its own destroyed after a fixed time. Callers never test the sound settings: an
// effect whose setting is off creates nothing.
class GameSoundController : public engine::Behaviour {
    ENGINE_COMPONENT(GameSoundController)
public:
    enum class Playing { menu = 0, inGame = 1, reset = 2 };

    AssetLoader menuMusic, inGameMusic;
    AssetLoader click1, click2, upgrade, carBrowsingSound, carPurchaseSound, afterCrashSound,
        afterCrashResume, changeCameraSound, threeTwoOne, finishInfo, startRace, nitro, HUDSlide,
        personalizeSound, pauseSound, missionPurchaseSound, customizeIntriorSound,
        customizeColorSound, customizeDecalSound, customizeRimSound, checkPointSound,
        nearMissSound, knockOutSound, collisionSound, perfectShiftSound;

    std::shared_ptr<engine::AudioClip> currentMusic;
    engine::Ref<engine::AudioSource> menuAudioSource;
    float musicVolume = 0.3f;
    Playing playingMusic = Playing::menu;
    Playing lastPlayingMusic = Playing::menu;

    void PlayMenu();
    void PlayInGame();
    void SetMusicVolume(float v) { musicVolume = v; }
    void LateUpdate() override;

    void PlayClick1();
    void PlayClick2();
    void PlayCarBrowsing();
    void PlayChangeCamera();
    void PlayPurchaseCar();
    void PlayAfterCrash();
    void PlayAfterCrashResume();
    void PlayUpgrade();
    void Play321();
    void PlayFinishInfo();
    void PlayPerfectShift();
    void PlayStartRace();
    void PlayNitroSound(const std::string& carName);
    void StopNitroSound(const std::string& carName);
    void PlayNearMiss(const engine::Vector3& nearMissPosition);
    void PlayKnockOut(const engine::Vector3& knockoutPosition);
    void PlayCollision(const engine::Vector3& collisionPosition);
    void PlaySlide();
    void PlayCounterTick();
    void PlayPause();
    void PlayMissionPurchase();
    void PlayCustomizeColor();
    void PlayCustomizeIntrior();
    void PlayCustomizeRim();
    void PlayCustomizeDecal();
    void PlayCheckPointSound();

private:
    struct Effect {
        const AssetLoader* clip;
        const char* objectName;
        Setting::onOrOff flag;
        float volume = 1;
        float destroyAfter = 2;  // < 0: never
        int blend = -1;          // -1 keep, 0 for 2D, 1 for 3D
        bool priority0 = false;
        bool keep = false;       // kept across scene loads
        const engine::Vector3* position = nullptr;
    };
    engine::GameObject* Play(const Effect& e, const std::string& objectName = "");
};
