// The settings panel as the scene "SettingMenu" builds it, over a real database.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/core/SceneManagerPro.h"
#include "game/core/Setting.h"
#include "game/data/ExecDbQuery.h"
#include "game/scenes/AppWindowScenes.h"
#include "game/ui/PersianText.h"
#include "game/ui/SettingMenu.h"
#include "platform/LocalNotifications.h"
#include "tests/support/InterfaceFixture.h"
#include "tests/support/TempDatabase.h"

namespace {

// Each test gets its own temporary database, with the static settings loaded from it. Panels are
// opened by loading the scene and closed through the window, because closing is itself a step that
// stores values.
class SettingTest : public InterfaceFixture {
protected:
    // The order matters: the database must exist before Init connects to it, and LoadData reads
    // the settings through that connection.
    void SetUp() override {
        InterfaceFixture::SetUp();
        savedMemory_ = engine::SystemInfo::systemMemorySize;
        db_ = std::make_unique<testdb::TempDatabase>();
        ExecDbQuery::Init();
        StaticValues::LoadData();
        AppWindowScenes::Register();
    }
    // The ports are static, and one test's hook captures a local variable by reference, so they
    // are cleared before anything else is torn down. The database goes last, after the engine's
    // objects.
    void TearDown() override {
        Setting::port().topMenuButtonsRegistered = nullptr;
        SettingMenu::port().pressSettingTab = nullptr;
        engine::SystemInfo::systemMemorySize = savedMemory_;
        InterfaceFixture::TearDown();
        db_.reset();
    }
    // Gives null when no "Setting" object is there after two frames.
    Setting* Open() {
        engine::SceneManager::LoadScene("SettingMenu", engine::LoadSceneMode::Additive);
        Step(2);
        auto* go = engine::GameObject::Find("Setting");
        return go ? go->GetComponent<Setting>() : nullptr;
    }
    void Close() {
        engine::GameObject::Find("SettingMenu")->GetComponent<SettingMenu>()->CloseWindow(false);
        Advance(0.5);
    }
    // The fallback text tells a key that was never written from one that holds a value.
    std::string Stored(const std::string& key) {
        return ExecDbQuery::GetString("G", key, "<none>");
    }

    std::unique_ptr<testdb::TempDatabase> db_;

private:
    // The memory size is global to the engine and one test lowers it, so the value found at the
    // start is put back afterwards.
    int savedMemory_ = 0;
};

TEST_F(SettingTest, OpeningStoresNothingButReschedulesTheNotifications) {
    // Cleared first, so that any notification found later must have been scheduled by opening the
    // panel.
    platform::LocalNotifications::CancelAllNotifications();
    Setting* s = Open();
    ASSERT_NE(s, nullptr);
    for (const char* key : {"a1", "a2", "a3", "a4", "m3"}) EXPECT_EQ(Stored(key), "<none>") << key;
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("notification"));
    EXPECT_FALSE(platform::LocalNotifications::ScheduledNotifications().empty());
    EXPECT_EQ(s->txtMusicValue->persianText, "فعال");
    EXPECT_EQ(SharedMenuData::state().topMenuName, "SettingMenu");
}

TEST_F(SettingTest, TogglesAreStoredUnderTheirKeysAndReadBackAfterARestart) {
    Setting* s = Open();
    // Music starts switched on, so one press turns it off. The car sound is pressed twice to show
    // that a toggle also returns to its first value.
    s->btnMusic->Press();
    s->btnCarSound->Press();
    s->btnCarSound->Press();  // back on
    s->btnEnviromentSound->Press();
    s->btnControlType_Click(Setting::ControlType::auto_tilt);
    s->sliderSensivity->setValue(1.25f);
    s->btnNoficationSystem->Press();
    EXPECT_EQ(s->txtMusicValue->persianText, "غیرفعال");
    EXPECT_TRUE(platform::LocalNotifications::ScheduledNotifications().empty()) << "switched off";
    EXPECT_EQ(engine::PlayerPrefs::GetString("notification"), "False");
    s->btnNoficationSystem->Press();
    EXPECT_EQ(engine::PlayerPrefs::GetString("notification"), "True");
    EXPECT_FALSE(platform::LocalNotifications::ScheduledNotifications().empty())
        << "scheduled again";
    // A third press leaves notifications off. Off differs from the state of a fresh install, so
    // finding it after the restart proves that it was read back.
    s->btnNoficationSystem->Press();
    Close();  // leaving stores the slider
    // The sound switches are stored as 0 for on and 1 for off: a2 and a4 were pressed once, a3
    // twice. m3 holds the control type and p5 the slider value.
    EXPECT_EQ(Stored("a2"), "1");
    EXPECT_EQ(Stored("a3"), "0");
    EXPECT_EQ(Stored("a4"), "1");
    EXPECT_EQ(Stored("m3"), "1");
    EXPECT_EQ(Stored("p5"), "1.25");
    EXPECT_EQ(engine::PlayerPrefs::GetString("notification"), "False");

    Restart();  // a new run of the app reads them back
    // After the restart the connection and the static settings have to be set up again, in the
    // same order as in SetUp.
    ExecDbQuery::Init();
    StaticValues::LoadData();
    EXPECT_EQ(StaticValues::musicOn, Setting::onOrOff::off);
    EXPECT_EQ(StaticValues::carSound, Setting::onOrOff::on);
    EXPECT_EQ(StaticValues::enviromentSound, Setting::onOrOff::off);
    EXPECT_EQ(StaticValues::controlType, Setting::ControlType::auto_tilt);
    EXPECT_FLOAT_EQ(StaticValues::sensivity, 1.25f);
    EXPECT_EQ(engine::PlayerPrefs::GetString("notification"), "False");
    s = Open();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->txtMusicValue->persianText, "غیرفعال");
    EXPECT_EQ(s->txtNoficationSystemValue->persianText, "غیرفعال");
}

TEST_F(SettingTest, GraphicLevelCyclesAndALowMemoryDeviceStaysLow) {
    // The levels run low, medium, high and back to low, so a single press from high tests the
    // wrap. Low is stored as "0" and sets quality level 6.
    StaticValues::graphicLevel = Setting::GraphicLevel::high;
    Setting* s = Open();
    s->btnGraphicLevel->Press();
    EXPECT_EQ(StaticValues::graphicLevel, Setting::GraphicLevel::low);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 6);
    EXPECT_EQ(Stored("a1"), "0");
    Close();

    // With 1024 MB the presses go medium to high, then high to low, and there the cycle ends: a
    // further press keeps low and shows the notice instead.
    engine::SystemInfo::systemMemorySize = 1024;
    StaticValues::graphicLevel = Setting::GraphicLevel::medium;
    s = Open();
    s->btnGraphicLevel->Press();
    EXPECT_EQ(StaticValues::graphicLevel, Setting::GraphicLevel::high);
    s->btnGraphicLevel->Press();
    EXPECT_EQ(StaticValues::graphicLevel, Setting::GraphicLevel::low);
    EXPECT_FALSE(s->graphicLevelNotif->activeSelf());
    s->btnGraphicLevel->Press();
    EXPECT_EQ(StaticValues::graphicLevel, Setting::GraphicLevel::low);
    EXPECT_EQ(Stored("a1"), "0");
    ASSERT_TRUE(s->graphicLevelNotif->activeSelf());
    // The notice closes by hiding itself and can come again.
    engine::GameObject::Find("OK")->GetComponent<engine::Button>()->Press();
    // Leaves the notice time to close before its state is checked.
    Advance(0.3);
    EXPECT_FALSE(s->graphicLevelNotif->activeSelf());
    s->btnGraphicLevel->Press();
    EXPECT_TRUE(s->graphicLevelNotif->activeSelf());
}

TEST_F(SettingTest, TouchHidesTheSensitivityAndTiltShowsIt) {
    Setting* s = Open();
    // Touch comes first and tilt second, so the sensitivity panel is seen both hiding and coming
    // back.
    s->btnControlType_Click(Setting::ControlType::touch);
    EXPECT_FALSE(s->sensivityPanel->activeSelf());
    EXPECT_TRUE(s->touchBorder->activeSelf());
    EXPECT_FALSE(s->tiltBorder->activeSelf());
    s->btnControlType_Click(Setting::ControlType::auto_tilt);
    EXPECT_TRUE(s->sensivityPanel->activeSelf());
    EXPECT_TRUE(s->auto_tiltBorder->activeSelf());
    EXPECT_FALSE(s->touchBorder->activeSelf());
}

TEST_F(SettingTest, BackKeyReturnsTheTopToThePauseMenuInARaceAndToTheMainMenuInTheGarage) {
    Open();
    // The window has to close although the scaled clock hardly moves.
    engine::Time::timeScale = 1e-6;  // the paused race
    PressBack();
    Advance(0.3);
    engine::Time::timeScale = 1;
    EXPECT_EQ(SharedMenuData::state().topMenuName, "PauseGameMenu");
    EXPECT_FALSE(SceneManagerPro::isSceneOpen("SettingMenu"));

    // This hook's answer decides the route: when it says true, the back key goes through the
    // setting tab and the top returns to "MainMenu" instead of "PauseGameMenu".
    Setting::port().topMenuButtonsRegistered = [] { return true; };
    bool tabPressed = false;
    SettingMenu::port().pressSettingTab = [&](bool force) {
        // Becomes true only if the hook is called with force false, so the flag checks the
        // argument as well as the call.
        tabPressed = !force;
        engine::GameObject::Find("SettingMenu")->GetComponent<SettingMenu>()->CloseWindow(false);
    };
    Open();
    PressBack();
    Advance(0.3);
    EXPECT_TRUE(tabPressed);
    EXPECT_EQ(SharedMenuData::state().topMenuName, "MainMenu");
    EXPECT_FALSE(SceneManagerPro::isSceneOpen("SettingMenu"));
}

}  // namespace
