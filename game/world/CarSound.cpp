/*
 * Turns the drive view's speed, throttle, brake and steering, and the gearbox's gear and engine
 * speed, into pitch and volume for the car's looping sources. OnEnable finds both inputs and
 * clears audio sources that sit outside the car; a frame then runs engine, turbo, rev limiter,
 * on/off switch, world sounds and tyres in that order. Collision callbacks only record the
 * strongest knock and scrapes in shared fields, which ProcessWorldSounds reads and zeroes once per
 * frame. One-shot sounds go through PlayOneTime, which makes a temporary object that destroys
 * itself.
 */
#include "game/world/CarSound.h"

#include <cmath>

#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/core/SharedMenuData.h"
#include "game/core/StaticValues.h"
#include "game/world/DashboardHandController.h"
#include "game/world/DriveTrainView.h"
#include "game/world/RoadLanes.h"
#include "game/world/WorldMath.h"

bool CarSound::IsChild(const Source& s) const {
    return s && s->transform().IsChildOf(&transform());
}

// An empty handle passes without a warning. A source outside the car is cleared here, so the null
// tests elsewhere skip it; for the clip template this means PlayOneTime falls back to building a
// plain source.
void CarSound::Drop(Source& s) {
    if (!s || IsChild(s)) return;
    engine::Debug::LogWarning(gameObject()->name + ": VehicleAudio: The audio source [" +
                              s->gameObject()->name + "] is not child of this vehicle. Disabled.");
    s = nullptr;
}

void CarSound::OnEnable() {
    if (!dashboardHand) dashboardHand = GetComponent<DashboardHandController>();
    if (!m_vehicle) m_vehicle = DriveTrainView::ComponentOn(gameObject());
    // The gear count is part of a divisor in Update, so it must not reach zero.
    if (engine.gears <= 1) engine.gears = 2;
    m_engineRpmDamp = engine.gearUpRpmRate;
    m_wheelsRpm = 0;
    // A top speed already set on the component wins over the one of the chosen car. The rev
    // limiter compares against it.
    if (topSpeed <= 0) topSpeed = SharedMenuData::state().ingameCar.maxSpeed;
    for (Source* s : {&engine.audioSource, &engineExtras.turboAudioSource,
                      &engineExtras.transmissionAudioSource, &wheels.skidAudioSource,
                      &wheels.offroadAudioSource, &drags.hardDragAudioSource,
                      &drags.softDragAudioSource, &wind.windAudioSource, &audioClipTemplate})
        Drop(*s);
}

void CarSound::OnDisable() {
    if (engine.audioSource) engine.audioSource->Stop();
}

// A disabled source is left untouched, so it is not restarted while the sound is switched off. The
// minimum may be above the maximum: the skid pitch runs down from 0.9 to 0.8 as the ratio grows.
void CarSound::ProcessContinuousAudio(const Source& s, float ratio, float minPitch, float maxPitch,
                                      float minVolume, float maxVolume) {
    if (!s || !s->enabled()) return;
    s->pitch = WorldMath::Lerp(minPitch, maxPitch, ratio);
    s->volume = WorldMath::Lerp(minVolume, maxVolume, ratio);
    s->loop = true;
    if (!s->isPlaying()) s->Play();
}

// Moves the volume part of the way to the target, with separate rates for rising and falling. At
// 60 frames a second the engine's defaults cover 48 / 60 = 0.8 of the gap upward but only 16 / 60
// = 0.27 downward, so it swells fast and dies away more slowly.
void CarSound::ProcessVolume(const Source& s, float target, float up, float down, float dt) {
    if (!s) return;
    s->volume = WorldMath::Lerp(s->volume, target, (s->volume < target ? up : down) * dt);
}

void CarSound::SetEnabled(const Source& s, bool on) {
    if (s) s->setEnabled(on);
}

// The order matters: the engine step sets m_engineRpm for the turbo, the limiter overrides the
// volume the engine step has just set, and the on/off switch comes before the skid step, which
// skips a disabled source.
void CarSound::Update() {
    const float dt = static_cast<float>(engine::Time::deltaTime());
    auto* v = engine::ComponentType::Cast<DriveTrainView>(m_vehicle.get());
    if (static_cast<int>(m_audioData.size()) != wheelCount) m_audioData.assign(wheelCount, {});
    // Without a drive view the car counts as standing still with no throttle.
    const float power = v ? v->powerFactor() : 0.0f;
    const float speed = v ? v->m_speed() : 0.0f;
    const DashboardHandController* gearbox = dashboardHand.get();

    // Engine.
    if (engine.audioSource && engine.audioSource->enabled() && gearbox) {
        m_engineRpm = gearbox->currentRPM;
        // The throttle adds a damped share of engine speed on top of the gearbox's value, so the
        // pitch answers the pedal even when the car's speed has hardly changed.
        m_engineThrottleRpm = WorldMath::Lerp(m_engineThrottleRpm, power * engine.throttleRpmBoost,
                                              m_engineRpmDamp * dt);
        // With a gearbox range of 1000 to 7000, a sum of 4000 gives 0.5: pitch 0.875 and base
        // volume 0.5 from the default ranges. Full throttle then adds 0.4 to the volume target.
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
        // The turbo needs both engine speed and forward throttle. At 4500 rpm and full power the
        // target is 0.5, heading for pitch 1.15 and volume 0.5; zero or negative power brings it
        // down to silence.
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
        // Gear indices start at 0, so six ratios make index 5 the last gear.
        const bool lastGear =
            gearbox->gearIndex >= static_cast<int>(gearbox->gearSpeedRatio.size()) - 1;
        const float now = static_cast<float>(engine::Time::time());
        if (lastGear && speed > topSpeed - 2) {
            // The volume flips between loud and quiet, and each level has its own length. With a
            // maximum of 0.6 the loud level holds for at least 0.1 s and the quiet one for at
            // least 0.06 s before the next flip.
            const float interval = lastLimitterVolume <= engine.maxVolume / 2 ? 0.06f : 0.1f;
            if (now - revLimitterTime >= interval) {
                revLimitterTime = now;
                // Dividing by 2.1 puts the quiet level strictly below half the maximum, 0.286
                // against 0.3. At exactly half, the test would fail next time and the volume would
                // stay quiet.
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

    // Called even when the sound is off, so that recorded knocks and scrapes are thrown away and
    // the loops are stopped.
    ProcessWorldSounds(speed, on, dt);

    // Tyres.
    float target = 0;
    const float now = static_cast<float>(engine::Time::time());
    // Only the moment the steering passes 0.9 above 25 m/s is stamped. Holding the wheel there
    // does not renew it, so one hard turn squeals for 0.2 s; LastHugeSteerTime starts at -100 so
    // that no squeal plays at time zero.
    const bool hard = v && speed > 25 && std::fabs(v->animateSteer()) > 0.9f;
    if (hard && !hugeSteer) LastHugeSteerTime = now;
    hugeSteer = hard;
    // Braking takes precedence over the steering squeal and grows with speed: a brake of 0.2 at 5
    // m/s gives a target of 0.4.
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
    // The lower limit on pitch also protects the division by pitch that sets the object's
    // lifetime.
    if (!clip || volume < 0.01f || pitch < 0.01f) return nullptr;
    engine::GameObject* go = nullptr;
    engine::AudioSource* src = nullptr;
    if (audioClipTemplate) {
        // The copy goes under the template's parent and is then moved to the sound's position.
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
    // A lower pitch plays for longer: a one-second clip at pitch 0.5 needs two seconds. The
    // returned object is gone after that, so a caller must not rely on keeping it.
    engine::Object::Destroy(go, clip->length() / pitch);
    return go;
}

void CarSound::ProcessSpeedBasedAudio(const Source& s, float speed, float cutoutSpeed,
                                      float minSpeed, float maxSpeed, float cutoutPitch,
                                      float minPitch, float maxPitch, float minVolume,
                                      float maxVolume) {
    if (!s) return;
    if (speed < cutoutSpeed) {
        if (s->isPlaying()) s->Stop();
        return;
    }
    // Off-road defaults as an example: at 0.51 m/s, halfway between 0.02 and 1, both pitch and
    // volume are 0.15. At 10.5 m/s, halfway between 1 and 20, they are 1.4 and 0.45. Both branches
    // give the same values at the minimum speed, so there is no jump.
    if (speed < minSpeed) {
        const float t = WorldMath::InverseLerp(cutoutSpeed, minSpeed, speed);
        s->pitch = WorldMath::Lerp(cutoutPitch, minPitch, t);
        s->volume = WorldMath::Lerp(0, minVolume, t);
    } else {
        const float t = WorldMath::InverseLerp(minSpeed, maxSpeed, speed);
        s->pitch = WorldMath::Lerp(minPitch, maxPitch, t);
        s->volume = WorldMath::Lerp(minVolume, maxVolume, t);
    }
    s->loop = true;
    if (!s->isPlaying()) s->Play();
}

// The knocks of the last physics steps, the wind by the car's speed, the off-road rumble while the wheels are past the road's edges,
// and the scrapes (with a scratch now and then) while the car slides along a wall or a car.
// Silent whenever the engine is (sound off, paused, crashed, finished).
void CarSound::ProcessWorldSounds(float speed, bool on, float dt) {
    // The readings are copied and then cleared, whether or not sound is on. A knock recorded while
    // it is off therefore never plays late.
    const float hard = on ? hardDragSpeed_ : 0, soft = on ? softDragSpeed_ : 0;
    const float knock = on ? impactSpeed_ : 0;
    hardDragSpeed_ = softDragSpeed_ = impactSpeed_ = 0;
    if (knock >= impacts.minSpeed) {
        // A knock of 5.05 m/s lies halfway, so volume is 0.85 and pitch 0.45, each varied by up to
        // 0.2. The sum can reach 1.05, which is why the volume is clamped.
        const float t = WorldMath::InverseLerp(impacts.minSpeed, impacts.maxSpeed, knock);
        const float volume = WorldMath::Lerp(impacts.minVolume, impacts.maxVolume, t) +
                             engine::Random::Range(-impacts.randomVolume, impacts.randomVolume);
        const float pitch = WorldMath::Lerp(impacts.minPitch, impacts.maxPitch, t) +
                            engine::Random::Range(-impacts.randomPitch, impacts.randomPitch);
        PlayOneTime(impactOnWall_ ? impacts.hardImpactAudioClip : impacts.softImpactAudioClip,
                    impactPoint_, WorldMath::Clamp01(volume), pitch);
    }
    // Update's switch does not cover these four sources, so they are stopped here. Clearing the
    // smoothed off-road speed makes the rumble build up from nothing afterwards.
    if (!on) {
        for (const Source* src : {&wind.windAudioSource, &wheels.offroadAudioSource,
                                  &drags.hardDragAudioSource, &drags.softDragAudioSource})
            if (*src && (*src)->isPlaying()) (*src)->Stop();
        m_offroadSpeed = 0;
        return;
    }
    // The cut-out is 0 and an absolute speed is never below it, so the wind loop keeps running and
    // is merely at volume 0 up to its minimum speed.
    ProcessSpeedBasedAudio(wind.windAudioSource, std::fabs(speed), 0, wind.minSpeed, wind.maxSpeed,
                           0, wind.minPitch, wind.maxPitch, 0, wind.maxVolume);

    const float x = transform().position().x, half = 0.8f;  // the wheels, either side
    // One side past an edge is enough.
    const bool offroad = x - half < RoadLanes::kLeftEdge || x + half > RoadLanes::kRightEdge;
    // The smoothed speed fades the rumble in and out. It only approaches zero, so the cut-out
    // speed is what finally stops the loop: from 30 m/s at 60 frames a second, after about 19
    // frames.
    m_offroadSpeed = WorldMath::Lerp(m_offroadSpeed, offroad ? std::fabs(speed) : 0,
                                     offroadSpeedChangeRate * dt);
    ProcessSpeedBasedAudio(wheels.offroadAudioSource, m_offroadSpeed, offroadCutoutSpeed,
                           wheels.offroadMinSpeed, wheels.offroadMaxSpeed, 0,
                           wheels.offroadMinPitch, wheels.offroadMaxPitch,
                           wheels.offroadMinVolume, wheels.offroadMaxVolume);

    // Scrape speeds are used unsmoothed, and a reading of zero stops the loop at once.
    for (auto [src, dragSpeed] : {std::pair{&drags.hardDragAudioSource, hard},
                                  std::pair{&drags.softDragAudioSource, soft}})
        ProcessSpeedBasedAudio(*src, dragSpeed, dragCutoutSpeed, drags.minSpeed, drags.maxSpeed, 0,
                               drags.minPitch, drags.maxPitch, drags.minVolume, drags.maxVolume);
    const float scrape = std::max(hard, soft);
    const float now = static_cast<float>(engine::Time::time());
    // The chance is drawn per frame once the speed and interval tests pass: 0.02 at 60 frames a
    // second is roughly one scratch a second.
    if (scrape > drags.scratchMinSpeed && now - m_lastScratchTime > drags.scratchMinInterval &&
        engine::Random::value() < drags.scratchRandomThreshold) {
        m_lastScratchTime = now;
        PlayOneTime(drags.scratchAudioClip, dragPoint_,
                    engine::Random::Range(drags.scratchMinVolume, drags.scratchMaxVolume),
                    engine::Random::Range(drags.scratchMinPitch, drags.scratchMaxPitch));
    }
}

void CarSound::OnCollisionEnter(const engine::Collision& collision) { Impact(collision, true); }

void CarSound::OnCollisionStay(const engine::Collision& collision) { Impact(collision, false); }

// The speed into the surface knocks (once, on the first touch); the speed along it scrapes.
void CarSound::Impact(const engine::Collision& collision, bool enter) {
    if (!collision.gameObject) return;
    const bool wall = collision.gameObject->CompareTag("Wall");
    if (!wall && !collision.gameObject->CompareTag("Opponent")) return;
    const engine::Vector3 v = collision.relativeVelocity;
    // With no contact points the normal stays zero, so the whole speed counts as scraping and none
    // of it as a knock, placed at the car's own position.
    engine::Vector3 point = transform().position(), normal{};
    if (!collision.contacts.empty()) {
        point = collision.contacts.front().point;
        normal = collision.contacts.front().normal;
    }
    // For a velocity of (3, 0, 4) against a normal of (1, 0, 0), the knock is 3 and the scrape 4.
    const float into = std::fabs(engine::Vector3::Dot(v, normal));
    const float along = (v - normal * engine::Vector3::Dot(v, normal)).magnitude();
    float& drag = wall ? hardDragSpeed_ : softDragSpeed_;
    // Several contacts and physics steps can come before one frame; only the fastest scrape of
    // each kind survives, and dragPoint_ belongs to the latest one stored.
    if (along > drag) {
        drag = along;
        dragPoint_ = point;
    }
    // A weaker or equal knock does not replace the stored one, so speed, surface and point stay
    // from the same collision.
    if (!enter || into < impacts.minSpeed || into <= impactSpeed_) return;
    impactSpeed_ = into;
    impactOnWall_ = wall;
    impactPoint_ = point;
}
