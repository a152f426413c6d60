/*
 * Runs the background music on one shared audio source and plays every effect on a new object of
 * its own. PlayMenu and PlayInGame only note the wanted track; LateUpdate then fades the old one
 * out, swaps the clip and fades the new one in. The effect methods describe a sound and pass it to
 * Play, which checks the player's setting and builds the object.
 */
#include "game/ui/GameSoundController.h"

#include "engine/app/Debug.h"
#include "game/core/StaticValues.h"

namespace {
bool On(Setting::onOrOff f) { return f == Setting::onOrOff::on; }
}  // namespace

void GameSoundController::PlayMenu() {
    playingMusic = Playing::menu;
    // Differs from playingMusic, so LateUpdate runs the fade-out even when the same track is asked
    // for again.
    lastPlayingMusic = Playing::reset;
    currentMusic = menuMusic.GetAsset<engine::AudioClip>();
    musicVolume = 0.3f;
}

// Leaves musicVolume as it stands, where PlayMenu sets it to 0.3.
void GameSoundController::PlayInGame() {
    playingMusic = Playing::inGame;
    lastPlayingMusic = Playing::reset;
    currentMusic = inGameMusic.GetAsset<engine::AudioClip>();
}

void GameSoundController::LateUpdate() {
    engine::AudioSource* source = menuAudioSource.get();
    if (source == nullptr) return;
    if (playingMusic != lastPlayingMusic) {
        // Each frame keeps 90% of the volume: from 0.3 it takes 13 frames to fall below 0.08. The
        // steps are per frame, so the fade's length depends on the frame rate.
        source->volume += (0.0f - source->volume) * 0.1f;
        if (source->volume < 0.08f) {
            lastPlayingMusic = playingMusic;
            source->Stop();
            // Emptying the clip is what lets a later frame pick up currentMusic, as a clip is only
            // assigned while the source has none.
            source->clip = nullptr;
        }
        return;
    }
    // With music off the source keeps playing at volume 0, so switching it on again fades the
    // track in from where it has got to.
    if (On(StaticValues::musicOn))
        source->volume += (musicVolume - source->volume) * 0.05f;
    else
        source->volume = 0;
    if (!source->clip && currentMusic) source->clip = currentMusic;
    if (!source->isPlaying()) source->Play();
}

// Returns null, with no object made, when the effect's setting is off. A negative destroyAfter
// sets no timer, so the object stays until something else removes it, and a negative blend leaves
// the source's own value.
engine::GameObject* GameSoundController::Play(const Effect& e, const std::string& objectName) {
    if (!On(e.flag)) return nullptr;
    auto* go = engine::GameObject::Create(objectName.empty() ? e.objectName : objectName);
    if (e.position) go->transform().setPosition(*e.position);
    auto* source = go->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->clip = e.clip->GetAsset<engine::AudioClip>();
    // A missing clip is only reported; the object is still made, returned and timed like any
    // other.
    if (!source->clip)
        engine::Debug::LogWarning("sound " + e.clip->path + " is not there; " + go->name +
                                  " plays nothing");
    source->Play();
    if (e.blend >= 0) source->spatialBlend = static_cast<float>(e.blend);
    if (e.priority0) source->priority = 0;
    source->volume = e.volume;
    if (e.keep) engine::Object::DontDestroyOnLoad(go);
    if (e.destroyAfter >= 0) engine::Object::Destroy(go, e.destroyAfter);
    return go;
}

using onOrOff = Setting::onOrOff;

void GameSoundController::PlayClick1() {
    Play({&click1, "click1 sound", StaticValues::enviromentSound, 1, 2, 0, true});
}
// Values left out of the list take the defaults of Effect.
void GameSoundController::PlayClick2() {
    Play({&click2, "click2 sound", StaticValues::enviromentSound, 1, 2});
}
void GameSoundController::PlayCarBrowsing() {
    Play({&carBrowsingSound, "broswing car sound", StaticValues::enviromentSound, 1, 2, 0, true});
}
void GameSoundController::PlayChangeCamera() {
    Play({&changeCameraSound, "change camera sound", StaticValues::enviromentSound, 1, 2, 0, true});
}
void GameSoundController::PlayPurchaseCar() {
    Play({&carPurchaseSound, "purchase car sound", StaticValues::enviromentSound, 1, 2, 0, true});
}
void GameSoundController::PlayAfterCrash() {
    // Play would skip the sound by itself; returning here also leaves musicVolume untouched when
    // music is off.
    if (!On(StaticValues::musicOn)) return;
    Play({&afterCrashSound, "after crash sound", StaticValues::musicOn, 1, 8, 0, true});
    // Both volumes are needed: the source's own silences the music at once, and the target of 0
    // stops LateUpdate from fading it back in.
    musicVolume = 0;
    if (menuAudioSource) menuAudioSource->volume = 0;
}
void GameSoundController::PlayAfterCrashResume() {
    if (!On(StaticValues::musicOn)) return;
    Play({&afterCrashResume, "after crash resume sound", StaticValues::musicOn, 1, 3, 0, true});
    musicVolume = 0;
    if (menuAudioSource) menuAudioSource->volume = 0;
}
void GameSoundController::PlayUpgrade() {
    Play({&upgrade, "upgrade sound", StaticValues::enviromentSound, 1, 1});
}
void GameSoundController::Play321() {
    Play({&threeTwoOne, "321 sound", StaticValues::enviromentSound, 0.3f, 5});
}
void GameSoundController::PlayFinishInfo() {
    Play({&finishInfo, "finish info sound", StaticValues::enviromentSound, 1, 2});
}
void GameSoundController::PlayPerfectShift() {
    Play({&perfectShiftSound, "gear notification sound", StaticValues::enviromentSound, 1, 2});
}
void GameSoundController::PlayStartRace() {
    Play({&startRace, "start race sound", StaticValues::enviromentSound, 1, 4, -1, false, true});
}
// No timer is set, so the sound's object lasts until StopNitroSound finds it by name. Both methods
// must build that name the same way, and the car's name in it keeps the sounds of different cars
// apart.
void GameSoundController::PlayNitroSound(const std::string& carName) {
    Play({&nitro, "", StaticValues::carSound, 1, -1, -1, false, true}, carName + " nitro sound");
}
void GameSoundController::StopNitroSound(const std::string& carName) {
    if (auto* go = engine::GameObject::Find(carName + " nitro sound")) engine::Object::Destroy(go);
}
// The volume is 0.2 with car sound and music both off, 0.3 with one of them on and 0.4 with both.
// Whether it plays at all still depends on enviromentSound.
void GameSoundController::PlayNearMiss(const engine::Vector3& p) {
    float volume = 0.2f;
    if (On(StaticValues::carSound)) volume += 0.1f;
    if (On(StaticValues::musicOn)) volume += 0.1f;
    Play({&nearMissSound, "near miss sound", StaticValues::enviromentSound, volume, 2, 0, false,
          false, &p});
}
void GameSoundController::PlayKnockOut(const engine::Vector3& p) {
    Play({&knockOutSound, "knockout sound", StaticValues::enviromentSound, 1, 3, 0, false, false, &p});
}
// Apart from its clip, this differs from PlayKnockOut by a blend of 1 instead of 0.
void GameSoundController::PlayCollision(const engine::Vector3& p) {
    Play({&collisionSound, "knockout sound", StaticValues::enviromentSound, 1, 3, 1, false, false, &p});
}
void GameSoundController::PlaySlide() {
    Play({&HUDSlide, "hud slide sound", StaticValues::enviromentSound, 1, 3, 0});
}
// Each call makes its own object, so quick ticks overlap instead of cutting each other off.
void GameSoundController::PlayCounterTick() {
    Play({&personalizeSound, "counter Sound", StaticValues::enviromentSound, 1, 1.5f, 0});
}
void GameSoundController::PlayPause() {
    Play({&pauseSound, "Pause Sound", StaticValues::enviromentSound, 1, 1.5f, 0});
}
void GameSoundController::PlayMissionPurchase() {
    Play({&missionPurchaseSound, "Mission Purchase Sound", StaticValues::enviromentSound, 1, 1.5f, 0});
}
void GameSoundController::PlayCustomizeColor() {
    Play({&customizeColorSound, "Customize Color Sound", StaticValues::enviromentSound, 1, 1.5f, 0});
}
void GameSoundController::PlayCustomizeIntrior() {
    Play({&customizeIntriorSound, "Customize Intrior Sound", StaticValues::enviromentSound, 1, 1.5f,
          0});
}
void GameSoundController::PlayCustomizeRim() {
    Play({&customizeRimSound, "Customize Rim Sound", StaticValues::enviromentSound, 1, 1.5f, 0});
}
void GameSoundController::PlayCustomizeDecal() {
    Play({&customizeDecalSound, "Customize Decal Sound", StaticValues::enviromentSound, 1, 1.5f, 0});
}
// The object Play returns can be ignored here, as it is destroyed after 1.5 s without further
// calls.
void GameSoundController::PlayCheckPointSound() {
    Play({&checkPointSound, "Check Point Sound", StaticValues::enviromentSound, 1, 1.5f, 0});
}
