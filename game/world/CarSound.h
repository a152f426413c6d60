#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Collision.h"

class DashboardHandController;

// The player car's sound: a looping engine whose pitch and volume follow the gearbox's engine
// speed and the throttle, a turbo and a transmission whine, tyre squeal on braking and hard
// steering, a rev limiter at top speed, and one-shot sounds in the world. Every looping source
// is a child of the car.
class CarSound : public engine::Behaviour {
    ENGINE_COMPONENT(CarSound)

    using Source = engine::Ref<engine::AudioSource>;
    using Clip = std::shared_ptr<engine::AudioClip>;

    struct Engine {
        Source audioSource;
        float idleRpm = 600, idlePitch = 0.25f, idleVolume = 0.4f, maxRpm = 6000, maxPitch = 1.5f,
              maxVolume = 0.6f, throttleRpmBoost = 500, throttleVolumeBoost = 0.4f,
              wheelsToEngineRatio = 16;
        int gears = 5;
        float gearDownRpm = 2500, gearUpRpm = 5000, gearUpRpmRate = 5, gearDownRpmRate = 6,
              volumeChangeRateUp = 48, volumeChangeRateDown = 16;
    };
    struct EngineExtras {
        Source turboAudioSource;
        float turboMinRpm = 3500, turboMaxRpm = 5500, turboMinPitch = 0.8f, turboMaxPitch = 1.5f,
              turboMaxVolume = 1;
        Source transmissionAudioSource;
        float transmissionMaxRatio = 0.9f, transmissionMinPitch = 0.2f, transmissionMaxPitch = 1.1f,
              transmissionMinVolume = 0.1f, transmissionMaxVolume = 0.2f;
    };
    struct Wheels {
        Source skidAudioSource;
        float skidMinSlip = 2, skidMaxSlip = 7, skidMinPitch = 0.9f, skidMaxPitch = 0.8f,
              skidMaxVolume = 0.75f;
        Source offroadAudioSource;
        float offroadMinSpeed = 1, offroadMaxSpeed = 20, offroadMinPitch = 0.3f, offroadMaxPitch = 2.5f,
              offroadMinVolume = 0.3f, offroadMaxVolume = 0.6f;
        Clip bumpAudioClip;
        float bumpMinForceDelta = 2000, bumpMaxForceDelta = 18000, bumpMinVolume = 0.2f,
              bumpMaxVolume = 0.6f;
    };
    struct Impacts {
        Clip hardImpactAudioClip, softImpactAudioClip;
        float minSpeed = 0.1f, maxSpeed = 10, minPitch = 0.3f, maxPitch = 0.6f, randomPitch = 0.2f,
              minVolume = 0.7f, maxVolume = 1, randomVolume = 0.2f;
    };
    struct Drags {
        Source hardDragAudioSource, softDragAudioSource;
        float minSpeed = 2, maxSpeed = 20, minPitch = 0.6f, maxPitch = 0.8f, minVolume = 0.8f,
              maxVolume = 1;
        Clip scratchAudioClip;
        float scratchRandomThreshold = 0.02f, scratchMinSpeed = 2, scratchMinInterval = 0.2f,
              scratchMinPitch = 0.7f, scratchMaxPitch = 1.1f, scratchMinVolume = 0.9f,
              scratchMaxVolume = 1;
    };
    struct Wind {
        Source windAudioSource;
        float minSpeed = 3, maxSpeed = 30, minPitch = 0.5f, maxPitch = 1, maxVolume = 0.5f;
    };
    struct WheelAudioData {
        float lastDownforce = 0, lastWheelBumpTime = 0;
    };

    Source audioClipTemplate;
    Engine engine;
    EngineExtras engineExtras;
    Wheels wheels;
    Impacts impacts;
    Drags drags;
    Wind wind;
    float skidRatioChangeRate = 40, offroadSpeedChangeRate = 20, offroadCutoutSpeed = 0.02f,
          dragCutoutSpeed = 0.01f, turboRatioChangeRate = 8, wheelsRpmChangeRateLimit = 400;
    engine::Ref<engine::Component> m_vehicle;  // a DriveTrainView
    float m_engineRpm = 0, m_engineThrottleRpm = 0, m_engineRpmDamp = 0, m_wheelsRpm = 0;
    int m_gear = 0, m_lastGear = 0;
    float m_skidRatio = 0, m_offroadSpeed = 0, m_lastScratchTime = 0, m_turboRatio = 0;
    std::vector<WheelAudioData> m_audioData;
    int wheelCount = 4;
    engine::Ref<DashboardHandController> dashboardHand;
    float revLimitterTime = 0, lastLimitterVolume = 0, LastHugeSteerTime = -100;
    bool hugeSteer = false;
    float topSpeed = 0;  // m/s; the race car's top speed

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // Knocks and scrapes: a wall is a hard surface, a traffic car a soft one.
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;

    // Plays a clip once at a point; nothing for a missing clip or a volume or pitch below 0.01.
    engine::GameObject* PlayOneTime(const Clip& clip, const engine::Vector3& position, float volume,
                                    float pitch = 1);

    // A looping source by a speed: stopped below the cut-out speed, then pitch and volume
    // rise linearly from the cut-out to the minimum speed (volume from 0) and from the minimum
    // to the maximum speed.
    static void ProcessSpeedBasedAudio(const Source& s, float speed, float cutoutSpeed,
                                       float minSpeed, float maxSpeed, float cutoutPitch,
                                       float minPitch, float maxPitch, float minVolume,
                                       float maxVolume);

private:
    void Impact(const engine::Collision& collision, bool enter);
    void ProcessWorldSounds(float speed, bool on, float dt);
    // The fastest scrape of each kind in the physics steps since the last frame, and where.
    float hardDragSpeed_ = 0, softDragSpeed_ = 0;
    engine::Vector3 dragPoint_;
    // The hardest knock since the last frame, played in the frame (not inside the physics step).
    float impactSpeed_ = 0;
    bool impactOnWall_ = false;
    engine::Vector3 impactPoint_;
    bool IsChild(const Source& s) const;
    void Drop(Source& s);
    static void ProcessContinuousAudio(const Source& s, float ratio, float minPitch, float maxPitch,
                                       float minVolume, float maxVolume);
    static void ProcessVolume(const Source& s, float target, float up, float down, float dt);
    static void SetEnabled(const Source& s, bool on);
};
