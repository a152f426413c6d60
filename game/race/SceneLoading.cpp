/*
 * Fills the loading screen for the chosen race, then swaps it for the race scene. Awake lets the
 * hook of the current game mode prepare its data, and Start runs a coroutine that shows the map,
 * mode, tip and missions from StaticValues and the port. After a short wait it starts a second
 * coroutine, which loads the race scene beside this one, makes it active and unloads the loading
 * scene last. Hooks that are not connected are skipped.
 */
#include "game/core/SceneLoading.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneManager.h"
#include "game/core/StaticValues.h"
#include "game/ui/PersianText.h"

using Mode = StaticValues::GameMode;

// Map numbers start at 1 and the array at 0, so a lookup checks the range and subtracts 1: map 2
// reads entry 1.
const std::array<std::string, 4> SceneLoading::persianMapName = {"جنگلی", "شهری", "کوهستانی", "بیابانی"};
const std::array<std::string, 2> SceneLoading::persianWeatherName = {"آفتابی", "بارانی"};
const std::array<std::string, 2> SceneLoading::persianLightName = {"روز", "شب"};

// The upper bound is exclusive: this draws 1 to 4, the numbers GetMapName accepts.
int SceneLoading::GetRandomMap() { return engine::Random::Range(1, 5); }
int SceneLoading::GetRandomLight() { return engine::Random::Range(1, 3); }

std::string SceneLoading::GetMapName(int map) {
    if (map < 1 || map > 4) return "";
    return "جاده " + persianMapName[map - 1];
}

std::string SceneLoading::GetLightName(int light) {
    if (light < 1 || light > 2) return "";
    return persianLightName[light - 1];
}

int SceneLoading::TipIndex(int count) {
    // Every tip of the list can be drawn, the last one too.
    return count <= 1 ? 0 : engine::Random::Range(0, count);
}

void SceneLoading::Awake() {
    switch (StaticValues::gameMode) {
        case Mode::clubEvent:
            if (port().reloadClubEvent) port().reloadClubEvent();
            break;
        case Mode::career:
            if (port().careerStartEvent)
                port().careerStartEvent(std::to_string(StaticValues::careerNumber));
            if (port().reloadCareer) port().reloadCareer();
            break;
        case Mode::dailyBonus:
            if (port().armDailyBonus) port().armDailyBonus();
            break;
        default: break;
    }
}

void SceneLoading::Start() { StartCoroutine(StartRoutine()); }

engine::Routine SceneLoading::StartRoutine() {
    engine::Time::timeScale = 1;
    // Runs before the values below are read, so the screen shows whatever this hook changes.
    if (port().advanceMissionPack) port().advanceMissionPack();
    const int map = static_cast<int>(StaticValues::mapName);
    for (auto* img : {&map1Image, &map2Image, &map3Image, &map4Image})
        if (*img) (*img)->SetActive(false);
    // Numbers other than 1, 2 and 3 end at the fourth image, so one slot is picked whatever the
    // map.
    engine::Ref<engine::GameObject>& shown =
        map == 1 ? map1Image : (map == 2 ? map2Image : (map == 3 ? map3Image : map4Image));
    if (shown) shown->SetActive(true);
    const int mode = static_cast<int>(StaticValues::gameMode);
    if (txtGameMode && mode >= 1 && mode <= 8)
        txtGameMode->SetPersianText("مسابقه " + StaticValues::persianGameModeName[mode - 1]);
    if (!tips.empty()) {
        shownTip = TipIndex(static_cast<int>(tips.size()));
        if (txtTip) txtTip->SetPersianText(tips[shownTip]);
    }
    if (txtMapName && map >= 1 && map <= 4) txtMapName->SetPersianText(persianMapName[map - 1]);
    const int light = static_cast<int>(StaticValues::light);
    if (txtLight && light >= 1 && light <= 2) txtLight->SetPersianText(persianLightName[light - 1]);
    if (txtScoreFactor) txtScoreFactor->SetPersianText(std::to_string(StaticValues::missionNumber + 1));
    if (port().reloadCurrentMissions) {
        const std::vector<MissionRow> missions = port().reloadCurrentMissions();
        // Stops at the shorter list: with 3 missions and 2 rows, only rows 0 and 1 are filled.
        for (size_t i = 0; i < missions.size() && i < missionData.size(); ++i) {
            if (missionData[i].tick) missionData[i].tick->SetActive(missions[i].completed);
            if (missionData[i].txtDescription) missionData[i].txtDescription->SetPersianText(missions[i].description);
        }
    }
    co_await engine::WaitForSeconds{0.1};
    if (port().hideGarageCar) port().hideGarageCar();
    StartCoroutine(LoadRaceScene());
}

engine::Routine SceneLoading::LoadRaceScene() {
    const std::string name = StaticValues::GetSceneName();
    // Additive loading keeps this scene, and with it the running coroutine, alive until the race
    // scene is ready.
    auto op = engine::SceneManager::LoadSceneAsync(name, engine::LoadSceneMode::Additive);
    if (!op) co_return;  // not in the build: logged by the scene manager
    co_await op;
    engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByName(name));
    // Both scenes stay loaded for ten more frames; the unload takes this object with it, so it
    // comes last.
    co_await engine::WaitForFrames{10};
    engine::SceneManager::UnloadSceneAsync("SceneLoading");
}
