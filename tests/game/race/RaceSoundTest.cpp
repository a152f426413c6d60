// The race as it sounds, heard through the null mixer's record: the car's engine, tyres and
// the rest, the car-sound setting, and the clock's tick-tock in a timed race.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/NullAudioMixer.h"
#include "game/race/IngameMenu.h"
#include "game/world/CarSound.h"
#include "game/world/DashboardHandController.h"
#include "game/world/DriveTrainView.h"
#include "game/world/HornController.h"
#include "tests/support/SimulatedRace.h"

namespace {

using engine::NullAudioMixer;

class RaceSoundTest : public SimulatedRace {
protected:
    void SetUp() override {
        SimulatedRace::SetUp();
        mixer = NullAudioMixer::Current();
        ASSERT_NE(mixer, nullptr);
        mixer->Clear();
    }
    void TearDown() override {
        StaticValues::carSound = Setting::onOrOff::on;
        SimulatedRace::TearDown();
    }
    CarSound* Sound() {
        SceneLoader* s = SceneLoader::instance().get();
        engine::GameObject* car = s ? s->player.get() : nullptr;
        return car ? car->GetComponent<CarSound>() : nullptr;
    }
    DriveTrainView* Car() { return dynamic_cast<DriveTrainView*>(Sound()->m_vehicle.get()); }
    // The voice of a clip now playing, or null.
    const NullAudioMixer::Record* Playing(const std::string& clip) const {
        const NullAudioMixer::Record* found = nullptr;
        for (const auto& r : mixer->records())
            if (r.clip == clip && !r.ended) found = &r;
        return found;
    }
    // Brakes hard for `seconds`, keeping the lane.
    void Brake(double seconds) {
        for (int i = 0; i < seconds * 60; ++i) {
            Drive(Style::keepLane);
            engine::Input::SetKey(engine::KeyCode::UpArrow, false);
            engine::Input::SetKey(engine::KeyCode::Space, true);
            Step();
        }
    }
    NullAudioMixer* mixer = nullptr;
};

TEST_F(RaceSoundTest, EngineRisesWithSpeedAndTheTyresSquealUnderHardBraking) {
    StartRace(Mode::endless, Direction::oneWay);
    Run(0.25);
    CarSound* sound = Sound();
    ASSERT_TRUE(sound);
    ASSERT_TRUE(sound->engine.audioSource);
    // Every looping source is the car's own, and each has its clip; the one-shots too.
    for (const auto& s :
         {sound->engine.audioSource, sound->engineExtras.turboAudioSource,
          sound->engineExtras.transmissionAudioSource, sound->wheels.skidAudioSource,
          sound->wheels.offroadAudioSource, sound->drags.hardDragAudioSource,
          sound->drags.softDragAudioSource, sound->wind.windAudioSource}) {
        ASSERT_TRUE(s);
        EXPECT_TRUE(s->transform().IsChildOf(&sound->transform())) << s->gameObject()->name;
        EXPECT_TRUE(s->clip && s->loop) << s->gameObject()->name;
    }
    for (const auto& c : {sound->wheels.bumpAudioClip, sound->impacts.hardImpactAudioClip,
                          sound->impacts.softImpactAudioClip, sound->drags.scratchAudioClip})
        EXPECT_TRUE(c);

    // Flat out in one lane: through each gear the engine's pitch climbs with the speed (and
    // drops as the next gear comes in).
    struct Sample {
        int gear;
        float speed, pitch;
    };
    std::vector<Sample> samples;
    for (int i = 0; i < 10; ++i) {
        Run(0.25, Style::keepLane);
        const NullAudioMixer::Record* voice = Playing("car_engine");
        ASSERT_NE(voice, nullptr);
        EXPECT_GT(voice->settings.volume, 0.3f);
        samples.push_back(
            {sound->dashboardHand->gearIndex, Car()->m_speed(), voice->settings.pitch});
    }
    float widest = 0;
    for (size_t i = 1; i < samples.size(); ++i) {
        const Sample &a = samples[i - 1], &b = samples[i];
        if (a.gear != b.gear) continue;
        ASSERT_GT(b.speed, a.speed);
        EXPECT_GE(b.pitch, a.pitch) << "gear " << b.gear << " at " << b.speed << " m/s";
    }
    for (const Sample& a : samples)
        for (const Sample& b : samples)
            if (a.gear == b.gear) widest = std::max(widest, b.pitch - a.pitch);
    EXPECT_GT(widest, 0.3f);
    EXPECT_GT(samples.back().gear, samples.front().gear);
    EXPECT_EQ(mixer->Played("car_engine").size(), 1u) << "one engine voice, looping";

    // Cruising the tyres are quiet; braking hard at speed they squeal.
    const NullAudioMixer::Record* skid = Playing("car_skid");
    ASSERT_NE(skid, nullptr);
    EXPECT_LT(skid->settings.volume, 0.05f);
    Brake(0.3);
    EXPECT_GT(Car()->brakeFactor(), 0.1f);
    skid = Playing("car_skid");
    ASSERT_NE(skid, nullptr);
    EXPECT_GT(skid->settings.volume, 0.5f);
}

TEST_F(RaceSoundTest, WithCarSoundOffTheCarMakesNoSound) {
    StaticValues::carSound = Setting::onOrOff::off;
    StartRace(Mode::endless, Direction::oneWay);
    Run(4, Style::keepLane);
    Brake(0.5);
    ASSERT_TRUE(Sound());
    ASSERT_EQ(StaticValues::carSound, Setting::onOrOff::off);
    for (const auto& r : mixer->records())
        EXPECT_NE(r.clip.rfind("car_", 0), 0u) << r.clip << " played from " << r.source;
    // Switched back on mid-race, the engine starts.
    StaticValues::carSound = Setting::onOrOff::on;
    Run(0.2, Style::keepLane);
    EXPECT_NE(Playing("car_engine"), nullptr);
}

TEST_F(RaceSoundTest, TheClockTicksOverTheLastSecondsAndPausingStopsIt) {
    StartRace(Mode::timeTrail, Direction::oneWay);
    Run(1);
    PlayerScore* score = PlayerScore::instance().get();
    ASSERT_TRUE(score);
    ASSERT_LT(score->timeTrailTime, 10);
    // Louder as the time runs out, never above full.
    for (int i = 0; i < 40 && score->timeTrailTime > 3; ++i) {
        const NullAudioMixer::Record* tick = Playing("tick_tock");
        ASSERT_NE(tick, nullptr) << score->timeTrailTime << " s left";
        EXPECT_NEAR(tick->settings.volume, IngameMenu::TickTockVolume(score->timeTrailTime), 0.03f)
            << score->timeTrailTime << " s left";
        Run(0.5);
    }
    ASSERT_LT(score->timeTrailTime, 4);
    ASSERT_GT(score->timeTrailTime, 0);
    ASSERT_NE(Playing("tick_tock"), nullptr);
    EXPECT_FLOAT_EQ(Playing("tick_tock")->settings.volume, 1);
    EXPECT_EQ(mixer->Played("tick_tock").size(), 1u) << "one voice, looping";
    IngameMenu::instance()->btnPause_Clicked();
    Run(0.5);
    EXPECT_TRUE(SceneOpen("PauseGameMenu"));
    EXPECT_EQ(Playing("tick_tock"), nullptr);
}

// When the clock runs out the finish menus come up over the stopped car, at full clock
// speed: the tick-tock and every sound of the car stop.
TEST_F(RaceSoundTest, TheFinishedRaceFallsSilent) {
    StartRace(Mode::timeTrail, Direction::oneWay);
    Run(1);
    ASSERT_NE(Playing("tick_tock"), nullptr);
    ASSERT_NE(Playing("car_engine"), nullptr);
    for (int i = 0; i < 240 && !SceneOpen("FinishGameMenu"); ++i) Run(0.5);
    ASSERT_TRUE(SceneOpen("FinishGameMenu"));
    Run(2);
    EXPECT_DOUBLE_EQ(engine::Time::timeScale, 1);
    for (const auto& r : mixer->records()) {
        if (r.clip == "tick_tock" || r.clip.rfind("car_", 0) == 0) {
            EXPECT_TRUE(r.ended) << r.clip;
        }
    }
}

// The display's horn sounds its two-tone loop from the press to the release; with car sound
// off it is held silent.
TEST_F(RaceSoundTest, TheHornSoundsWhileHeldAndIsSilentWithCarSoundOff) {
    StartRace(Mode::endless, Direction::oneWay);
    Run(0.5, Style::keepLane);
    ASSERT_TRUE(IngameMenu::instance());
    auto* horn = IngameMenu::instance()->hornAnim->GetComponent<HornController>();
    ASSERT_TRUE(horn);
    ASSERT_TRUE(horn->horn);
    for (Setting::onOrOff setting : {Setting::onOrOff::on, Setting::onOrOff::off}) {
        StaticValues::carSound = setting;
        horn->OnHornDown();
        Run(0.7, Style::keepLane);
        const NullAudioMixer::Record* voice = Playing("horn");
        ASSERT_NE(voice, nullptr);
        EXPECT_TRUE(voice->settings.loop);
        EXPECT_EQ(voice->settings.volume > 0, setting == Setting::onOrOff::on);
        horn->OnHornUp();
        Run(0.1, Style::keepLane);
        EXPECT_EQ(Playing("horn"), nullptr);
    }
}

}  // namespace

namespace {

// The looping sounds driven by a speed: silent below the cut-out, then rising from the cut-out
// to the minimum speed and on to the maximum, where they stay.
TEST_F(RaceSoundTest, SpeedBasedSoundRisesBetweenItsSpeeds) {
    engine::GameObject* go = engine::GameObject::Create("Source");
    auto* src = go->AddComponent<engine::AudioSource>();
    src->playOnAwake = false;
    src->clip = engine::AudioClip::Create("tone", std::vector<std::int16_t>(4410), 44100);
    engine::Ref<engine::AudioSource> ref = src;
    struct Case {
        float speed;
        bool playing;
        float pitch, volume;
    };
    // Cut-out 1, speeds 2..10, cut-out pitch 0.2, pitches 0.6..1, volumes 0.5..0.9.
    for (Case c : {Case{0.5f, false, 0, 0}, Case{1.5f, true, 0.4f, 0.25f}, Case{2, true, 0.6f, 0.5f},
                   Case{6, true, 0.8f, 0.7f}, Case{10, true, 1, 0.9f}, Case{30, true, 1, 0.9f}}) {
        CarSound::ProcessSpeedBasedAudio(ref, c.speed, 1, 2, 10, 0.2f, 0.6f, 1, 0.5f, 0.9f);
        EXPECT_EQ(src->isPlaying(), c.playing) << c.speed;
        if (!c.playing) continue;
        EXPECT_NEAR(src->pitch, c.pitch, 1e-4) << c.speed;
        EXPECT_NEAR(src->volume, c.volume, 1e-4) << c.speed;
    }
    CarSound::ProcessSpeedBasedAudio(ref, 0.2f, 1, 2, 10, 0.2f, 0.6f, 1, 0.5f, 0.9f);
    EXPECT_FALSE(src->isPlaying());
    engine::Object::DestroyImmediate(go);
}

// In a race the wind rises with the speed, and a wall knocks once and scrapes while the car
// slides along it.
TEST_F(RaceSoundTest, TheWindFollowsTheSpeedAndAWallKnocksAndScrapes) {
    StartRace(Mode::endless, Direction::oneWay);
    Run(1, Style::keepLane);
    const NullAudioMixer::Record* wind = Playing("car_wind");
    ASSERT_NE(wind, nullptr);
    const float slowPitch = wind->settings.pitch;
    Run(3, Style::keepLane);
    wind = Playing("car_wind");
    ASSERT_NE(wind, nullptr);
    EXPECT_GT(wind->settings.pitch, slowPitch);
    EXPECT_LE(wind->settings.pitch, 1.0f);
    EXPECT_GT(wind->settings.volume, 0.2f);
    EXPECT_TRUE(mixer->Played("car_impact_hard").empty());
    EXPECT_EQ(Playing("car_drag_hard"), nullptr);
    // An empty road, the car at the left lane, then hard left into the wall and along it.
    OpponentCreator* traffic = OpponentCreator::instace().get();
    traffic->maxLeftOpponentNo = traffic->maxRightOpponentNo = 0;
    traffic->ReloadOpponents();
    engine::Transform& car = SceneLoader::instance()->player->transform();
    car.setPosition({RoadLanes::Centre(0), car.position().y, car.position().z});
    bool scraped = false;
    for (int i = 0; i < 3 * 60; ++i) {
        engine::Input::SetKey(engine::KeyCode::UpArrow, true);
        engine::Input::SetKey(engine::KeyCode::LeftArrow, true);
        Step();
        scraped = scraped || Playing("car_drag_hard") != nullptr;
    }
    engine::Input::SetKey(engine::KeyCode::LeftArrow, false);
    EXPECT_FALSE(mixer->Played("car_impact_hard").empty());
    EXPECT_TRUE(scraped) << SceneLoader::instance()->player->transform().position().x;
    EXPECT_EQ(PlayerStrikeDetection::instance()->strikeNo, 0);  // a wall is never a strike
}

}  // namespace
