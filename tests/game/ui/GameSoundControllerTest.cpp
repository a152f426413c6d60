/*
 * Drives the sound controller, the click handler and the animation-event sound player frame by
 * frame, and checks what reaches the audio sources. The fixture puts one controller with its music
 * source into GameManager::state(), and the null mixer records which clips were played, so
 * restarts can be counted. Effects are checked through the named objects they create, music
 * through the volume of one shared source. The switches in StaticValues are static, so later parts
 * of a test run with whatever earlier parts left there.
 */
#include "game/ui/GameSoundController.h"

#include <gtest/gtest.h>

#include "engine/audio/NullAudioMixer.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/scenes/InterfaceScenes.h"
#include "game/ui/Click.h"
#include "game/ui/UISoundPlayer.h"
#include "tests/support/InterfaceFixture.h"

using engine::NullAudioMixer;
using Flag = Setting::onOrOff;

class GameSoundControllerTest : public InterfaceFixture {
protected:
    // The base SetUp must come first, because the manager object becomes the parent of the new
    // one. A missing mixer is a fatal failure here, and GoogleTest then skips the test body
    // instead of running it on a null pointer.
    void SetUp() override {
        InterfaceFixture::SetUp();
        mixer = NullAudioMixer::Current();
        ASSERT_NE(mixer, nullptr);
        mixer->Clear();
        auto* go = engine::GameObject::Create("GameSoundController", manager);
        sound = go->AddComponent<GameSoundController>();
        InterfaceScenes::SetSoundAssets(*sound);
        music = go->AddComponent<engine::AudioSource>();
        music->playOnAwake = false;
        music->volume = 0;
        sound->menuAudioSource = music;
        GameManager::state().soundManager = sound;
    }
    // Live objects of a name.
    int Objects(const std::string& name) {
        // LiveObjects is walked because Find returns a single object and the tests need counts.
        // Objects already destroyed but still listed are left out.
        int n = 0;
        for (auto* go : engine::detail::LiveObjects())
            if (go->name == name && !go->IsDestroyed()) ++n;
        return n;
    }
    NullAudioMixer* mixer = nullptr;
    GameSoundController* sound = nullptr;
    engine::AudioSource* music = nullptr;
};

TEST_F(GameSoundControllerTest, MusicCrossFadesOverFramesAndStartsTheTrackAskedForLast) {
    sound->PlayMenu();
    Step();  // the fade of nothing ends at once (volume 0)
    Step();
    ASSERT_TRUE(music->isPlaying());
    EXPECT_EQ(music->clip->name, "menu_music");
    // Rising by 5 % of the gap to 0.3 a frame.
    float v = music->volume;
    // From a volume of 0.1, say, one frame adds 0.05 × 0.2 = 0.01. The steps shrink as the gap
    // closes, and 150 frames leave less than 0.001 of it.
    Step();
    EXPECT_NEAR(music->volume, v + (0.3f - v) * 0.05f, 1e-5);
    Step(150);
    EXPECT_NEAR(music->volume, 0.3f, 0.01f);

    sound->PlayInGame();
    int frames = 0;
    // The two fields differ while the old track fades and match when the fade ends, one frame
    // before the new clip starts. The limit of 100 frames ends the loop if the switch never comes.
    while (sound->lastPlayingMusic != sound->playingMusic && frames < 100) {
        float before = music->volume;
        Step();
        ++frames;
        if (sound->lastPlayingMusic != sound->playingMusic) {
            EXPECT_NEAR(music->volume, before * 0.9f, 1e-5);  // falling by a tenth a frame
        }
    }
    // 0.3 × 0.9^12 is about 0.085, still above 0.08; the thirteenth frame gives about 0.076 and
    // ends the fade.
    EXPECT_EQ(frames, 13);  // from 0.3 to under 0.08
    EXPECT_FALSE(music->isPlaying());
    const float stopped = music->volume;
    EXPECT_LT(stopped, 0.08f);
    Step();
    EXPECT_EQ(music->clip->name, "ingame_music");
    EXPECT_TRUE(music->isPlaying());
    // The new track starts where the fade stopped and rises from there.
    EXPECT_NEAR(music->volume, stopped + (0.3f - stopped) * 0.05f, 1e-5);
    auto menu = mixer->Played("menu_music");
    ASSERT_EQ(menu.size(), 1u);
    EXPECT_TRUE(menu[0].ended);
    EXPECT_NEAR(menu[0].played, 165 / 60.0, 0.05);  // it played from its start to the switch

    // Asking twice during a fade: only the last track asked for starts.
    Step(150);
    sound->PlayMenu();
    // Three frames bring 0.3 down to about 0.22, well above 0.08, so the menu track has not
    // started when the request changes.
    Step(3);
    sound->PlayInGame();
    Step(40);
    EXPECT_EQ(music->clip->name, "ingame_music");
    EXPECT_EQ(mixer->Played("menu_music").size(), 1u);
}

TEST_F(GameSoundControllerTest, MusicOffHoldsTheTrackSilentAndOnFadesItInWithoutARestart) {
    StaticValues::musicOn = Flag::off;
    sound->PlayMenu();
    Step(30);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FLOAT_EQ(music->volume, 0);
    const size_t starts = mixer->Played("menu_music").size();
    StaticValues::musicOn = Flag::on;
    // Ten frames of 5 % from silence would give about 0.12, so 0.03 leaves room for a frame or two
    // of delay.
    Step(10);
    EXPECT_GT(music->volume, 0.03f);
    EXPECT_EQ(mixer->Played("menu_music").size(), starts);

    // After a crash the music stays silent until a caller sets a target again.
    sound->PlayAfterCrash();
    EXPECT_EQ(Objects("after crash sound"), 1);
    Step(20);
    EXPECT_FLOAT_EQ(music->volume, 0);
    sound->SetMusicVolume(0.3f);
    Step(5);
    EXPECT_GT(music->volume, 0);
    StaticValues::musicOn = Flag::off;
    sound->PlayAfterCrashResume();
    EXPECT_EQ(Objects("after crash resume sound"), 0);
    EXPECT_FLOAT_EQ(sound->musicVolume, 0.3f);
}

TEST_F(GameSoundControllerTest, EffectsFollowTheirSwitchesNamesVolumesAndLifetimes) {
    struct Case {
        Flag car, music;
        float volume;
    };
    // The volume is 0.2 with both switches off, and each one that is on adds 0.1, which gives 0.4
    // with both.
    for (Case c : {Case{Flag::off, Flag::off, 0.2f}, Case{Flag::on, Flag::off, 0.3f},
                   Case{Flag::off, Flag::on, 0.3f}, Case{Flag::on, Flag::on, 0.4f}}) {
        StaticValues::carSound = c.car;
        StaticValues::musicOn = c.music;
        sound->PlayNearMiss({1, 2, 3});
        auto* go = engine::GameObject::Find("near miss sound");
        ASSERT_NE(go, nullptr);
        EXPECT_NEAR(go->GetComponent<engine::AudioSource>()->volume, c.volume, 1e-6);
        EXPECT_EQ(go->transform().position(), (engine::Vector3{1, 2, 3}));
        // Removed at once, since a leftover of the same name could be what Find returns in the
        // next pass.
        engine::Object::DestroyImmediate(go);
    }
    sound->PlayClick1();
    auto* click = engine::GameObject::Find("click1 sound");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->GetComponent<engine::AudioSource>()->priority, 0);
    EXPECT_TRUE(click->GetComponent<engine::AudioSource>()->isPlaying());
    Advance(1.9);
    EXPECT_EQ(Objects("click1 sound"), 1);
    Advance(0.2);
    EXPECT_EQ(Objects("click1 sound"), 0);  // gone after 2 s
    EXPECT_EQ(mixer->Played("click1").size(), 1u);

    sound->PlayCollision({0, 0, 0});
    EXPECT_FLOAT_EQ(engine::GameObject::Find("knockout sound")->GetComponent<engine::AudioSource>()
                        ->spatialBlend, 1.0f);

    StaticValues::enviromentSound = Flag::off;
    // Counting all live objects also catches one created under an unexpected name.
    const size_t before = engine::detail::LiveObjects().size();
    sound->PlayClick1();
    sound->PlayKnockOut({0, 0, 0});
    sound->PlaySlide();
    EXPECT_EQ(engine::detail::LiveObjects().size(), before);  // nothing created at all

    // The nitro sound lives until it is stopped, across scene loads.
    StaticValues::carSound = Flag::on;
    // enviromentSound is still off from above, yet the nitro sound is created, so that switch does
    // not govern it.
    sound->PlayNitroSound("Pars X");
    Advance(5);
    EXPECT_EQ(Objects("Pars X nitro sound"), 1);
    sound->StopNitroSound("Nobody");
    sound->StopNitroSound("Pars X");
    Step();
    EXPECT_EQ(Objects("Pars X nitro sound"), 0);
}

TEST_F(GameSoundControllerTest, ClickFiresOnAShortPressAndSlidesOfLockedModesStaySilent) {
    auto* go = engine::GameObject::Create("button");
    auto* button = go->AddComponent<engine::Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    auto* click = go->AddComponent<Click>();
    click->button = button;
    engine::PointerEventData e;
    engine::Input::mouseAsTouch = false;
    click->OnPointerDown(e);
    Advance(0.3);
    click->OnPointerUp(e);
    EXPECT_EQ(clicks, 1);
    click->OnPointerDown(e);
    Advance(0.55);
    click->OnPointerUp(e);
    EXPECT_EQ(clicks, 1);  // too long
    engine::Input::SetTouch(3, {10, 10}, true);
    Step();
    // This press has no length at all, so only the other finger can hold the click back.
    click->OnPointerDown(e);
    click->OnPointerUp(e);
    EXPECT_EQ(clicks, 1);  // a finger still down
    engine::Input::SetTouch(3, {10, 10}, false);
    engine::Input::mouseAsTouch = true;

    auto* player = engine::GameObject::Create("anim")->AddComponent<UISoundPlayer>();
    // This port puts the unlock of "timeTrail oneWay" at level 3 and that of other names at 0.
    // Career 2 is therefore silent for that mode and career 3 plays, which makes the bound
    // inclusive.
    UISoundPlayer::port().getUnlockLevel = [](int type, const std::string& name) {
        EXPECT_EQ(type, 1);
        return name == "timeTrail oneWay" ? 3 : 0;
    };
    StaticValues::careerNumber = 2;
    player->OnAnimationEvent("PlayJopJopTimeTrail");
    EXPECT_EQ(Objects("hud slide sound"), 0);
    player->OnAnimationEvent("PlayJopJopEndless");
    EXPECT_EQ(Objects("hud slide sound"), 1);
    StaticValues::careerNumber = 3;
    player->OnAnimationEvent("PlayJopJopTimeTrail");
    EXPECT_EQ(Objects("hud slide sound"), 2);
    EXPECT_FALSE(player->OnAnimationEvent("NoSuchMethod"));
}
