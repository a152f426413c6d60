#include "game/world/CarSound.h"

#include <cmath>

#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/SharedMenuData.h"
#include "game/core/StaticValues.h"
#include "game/world/DashboardHandController.h"
#include "game/world/DriveTrainView.h"
#include "game/world/WorldMath.h"

bool CarSound::IsChild(const Source& s) const {
    return s && s->transform().IsChildOf(&transform());
}

void CarSound::Drop(Source& s) {
    if (!s || IsChild(s)) return;
    engine::Debug::LogWarning(gameObject()->name + ": VehicleAudio: The audio source [" +
                              s->gameObject()->name + "] is not child of this vehicle. Disabled.");
    s = nullptr;
}

void CarSound::OnEnable() {
    if (!dashboardHand) dashboardHand = GetComponent<DashboardHandController>();
    if (!m_vehicle) m_vehicle = DriveTrainView::ComponentOn(gameObject());
    if (engine.gears <= 1) engine.gears = 2;
    m_engineRpmDamp = engine.gearUpRpmRate;
    m_wheelsRpm = 0;
    if (topSpeed <= 0) topSpeed = SharedMenuData::ingameCar.maxSpeed;
    for (Source* s : {&engine.audioSource, &engineExtras.turboAudioSource,
                      &engineExtras.transmissionAudioSource, &wheels.skidAudioSource,
                      &wheels.offroadAudioSource, &drags.hardDragAudioSource,
                      &drags.softDragAudioSource, &wind.windAudioSource, &audioClipTemplate})
        Drop(*s);
}

void CarSound::OnDisable() {
    if (engine.audioSource) engine.audioSource->Stop();
}

void CarSound::ProcessContinuousAudio(const Source& s, float ratio, float minPitch, float maxPitch,
                                      float minVolume, float maxVolume) {
    if (!s || !s->enabled()) return;
    s->pitch = WorldMath::Lerp(minPitch, maxPitch, ratio);
    s->volume = WorldMath::Lerp(minVolume, maxVolume, ratio);
    s->loop = true;
    if (!s->isPlaying()) s->Play();
}

void CarSound::ProcessVolume(const Source& s, float target, float up, float down, float dt) {
    if (!s) return;
    s->volume = WorldMath::Lerp(s->volume, target, (s->volume < target ? up : down) * dt);
}

void CarSound::SetEnabled(const Source& s, bool on) {
    if (s) s->setEnabled(on);
}

void CarSound::Update() {
    const float dt = static_cast<float>(engine::Time::deltaTime());
    auto* v = engine::ComponentType::Cast<DriveTrainView>(m_vehicle.get());
    if (static_cast<int>(m_audioData.size()) != wheelCount) m_audioData.assign(wheelCount, {});
    const float power = v ? v->powerFactor() : 0.0f;
    const float speed = v ? v->m_speed() : 0.0f;
    const DashboardHandController* gearbox = dashboardHand.get();

    // Engine.
    if (engine.audioSource && engine.audioSource->enabled() && gearbox) {
        m_engineRpm = gearbox->currentRPM;
        m_engineThrottleRpm = WorldMath::Lerp(m_engineThrottleRpm, power * engine.throttleRpmBoost,
                                              m_engineRpmDamp * dt);
        const float ratio = WorldMath::InverseLerp(gearbox->minRPM, gearbox->maxRPM,
                                                   m_engineRpm + m_engineThrottleRpm);
        engine.audioSource->pitch = WorldMath::Lerp(engine.idlePitch, engine.maxPitch, ratio);
        ProcessVolume(engine.audioSource,
                      WorldMath::Lerp(engine.idleVolume, engine.maxVolume, ratio) +
                          std::fabs(power) * engine.throttleVolumeBoost,
                      engine.volumeChangeRateUp, engine.volumeChangeRateDown, dt);
        engine.audioSource->loop = true;
        if (!engine.audioSource->isPlaying()) engine.audioSource->Play();
    }

    // Turbo and transmission.
    const bool turboOn = engineExtras.turboAudioSource && engineExtras.turboAudioSource->enabled();
    const bool transOn =
        engineExtras.transmissionAudioSource && engineExtras.transmissionAudioSource->enabled();
    if (turboOn || transOn) {
        m_turboRatio =
            WorldMath::Lerp(m_turboRatio,
                            WorldMath::InverseLerp(engineExtras.turboMinRpm,
                                                   engineExtras.turboMaxRpm, m_engineRpm) *
                                WorldMath::Clamp01(power),
                            turboRatioChangeRate * dt);
        ProcessContinuousAudio(engineExtras.turboAudioSource, m_turboRatio,
                               engineExtras.turboMinPitch, engineExtras.turboMaxPitch, 0,
                               engineExtras.turboMaxVolume);
        const float t = std::fabs(m_wheelsRpm * engine.wheelsToEngineRatio) /
                        (engine.maxRpm * engine.gears * engineExtras.transmissionMaxRatio);
        ProcessContinuousAudio(engineExtras.transmissionAudioSource, t,
                               engineExtras.transmissionMinPitch, engineExtras.transmissionMaxPitch,
                               engineExtras.transmissionMinVolume,
                               engineExtras.transmissionMaxVolume);
    }

    // Rev limiter at the top of the last gear.
    if (engine.audioSource && gearbox) {
        const bool lastGear =
            gearbox->gearIndex >= static_cast<int>(gearbox->gearSpeedRatio.size()) - 1;
        const float now = static_cast<float>(engine::Time::time());
        if (lastGear && speed > topSpeed - 2) {
            const float interval = lastLimitterVolume <= engine.maxVolume / 2 ? 0.06f : 0.1f;
            if (now - revLimitterTime >= interval) {
                revLimitterTime = now;
                lastLimitterVolume = lastLimitterVolume < engine.maxVolume / 2
                                         ? engine.maxVolume
                                         : engine.maxVolume / 2.1f;
                engine.audioSource->volume = lastLimitterVolume;
            }
        } else {
            engine.audioSource->mute = false;
        }
    }

    // Paused, crashed, finished or switched off: no looping sound. The finish menus run the
    // clock at full speed again over the stopped car, so the race must also be running.
    const bool on = StaticValues::carSound == Setting::onOrOff::on && engine::Time::timeScale > 0.5 &&
                    StaticValues::isGameRunning;
    SetEnabled(engine.audioSource, on);
    SetEnabled(engineExtras.turboAudioSource, on);
    SetEnabled(engineExtras.transmissionAudioSource, on);
    SetEnabled(wheels.skidAudioSource, on);

    // Tyres.
    float target = 0;
    const float now = static_cast<float>(engine::Time::time());
    const bool hard = v && speed > 25 && std::fabs(v->animateSteer()) > 0.9f;
    if (hard && !hugeSteer) LastHugeSteerTime = now;
    hugeSteer = hard;
    if (v && v->brakeFactor() > 0.1f)
        target = v->brakeFactor() * speed / 2.5f;
    else if (now - LastHugeSteerTime <= 0.2f)
        target = 0.35f;
    m_skidRatio = WorldMath::Lerp(m_skidRatio, target, skidRatioChangeRate * dt);
    ProcessContinuousAudio(wheels.skidAudioSource, m_skidRatio, wheels.skidMinPitch,
                           wheels.skidMaxPitch, 0, wheels.skidMaxVolume);
}

engine::GameObject* CarSound::PlayOneTime(const Clip& clip, const engine::Vector3& position,
                                          float volume, float pitch) {
    if (!clip || volume < 0.01f || pitch < 0.01f) return nullptr;
    engine::GameObject* go = nullptr;
    engine::AudioSource* src = nullptr;
    if (audioClipTemplate) {
        go = engine::Instantiate(audioClipTemplate->gameObject(),
                                 audioClipTemplate->transform().parent());
        src = go->GetComponent<engine::AudioSource>();
    } else {
        go = engine::GameObject::Create("One shot audio", gameObject());
        src = go->AddComponent<engine::AudioSource>();
        src->spatialBlend = 1;
    }
    go->transform().setPosition(position);
    if (src) {
        src->clip = clip;
        src->volume = volume;
        src->pitch = pitch;
        src->loop = false;
        src->Play();
    }
    engine::Object::Destroy(go, clip->length() / pitch);
    return go;
}
