#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/data/GameContext.h"

class PersianText;

// The race loading screen ("SceneLoading") and the parts of a race scene's name
// ("map1-day-normal"); the game state holds the choice for the next race. The screen re-arms
// the run the race belongs to, shows the mode, a tip, the map, the light, the score factor
// and the current missions, loads the race scene on top, makes it active and unloads itself.
// Its steps are the race's (built with the race code).
class SceneLoading : public engine::Behaviour {
    ENGINE_COMPONENT(SceneLoading)

    enum class Map { random = 0, map1 = 1, map2 = 2, map3 = 3, map4 = 4 };
    enum class Light { random = 0, day = 1, night = 2 };
    enum class Weather { random = 0, normal = 1, rainy = 2 };

    static const std::array<std::string, 4> persianMapName;
    static const std::array<std::string, 2> persianWeatherName;
    static const std::array<std::string, 2> persianLightName;

    struct MissionData {
        engine::Ref<engine::GameObject> tick;
        engine::Ref<PersianText> txtDescription;
    };
    // One current mission as the loading screen shows it.
    struct MissionRow {
        bool completed = false;
        std::string description;
    };

    engine::Ref<engine::GameObject> map1Image, map2Image, map3Image, map4Image;
    engine::Ref<PersianText> txtGameMode, txtTip, txtMapName, txtLight, txtScoreFactor;
    std::vector<std::string> tips;
    std::vector<MissionData> missionData;
    int shownTip = -1;

    static int GetRandomMap();
    static int GetRandomLight();
    static std::string GetMapName(int map);
    static std::string GetLightName(int light);
    // The tip shown: any of the list, the last one included.
    static int TipIndex(int count);

    void Awake() override;
    void Start() override;

private:
    engine::Routine StartRoutine();
    engine::Routine LoadRaceScene();

public:
    // What this class asks of the later layers; they install it in the game context.
    struct Port {
        // ---- hooks to the runs and missions that join later -----------------------------------
        // Re-arms the active club event, career stage (after the analytics start event) or daily
        // race; nothing when none is active.
        std::function<void()> reloadClubEvent, reloadCareer, armDailyBonus;
        std::function<void(const std::string& stage)> careerStartEvent;

        // Moves to the next mission pack when the current one is completed and another exists.
        std::function<void()> advanceMissionPack;

        // Resets the current missions for the new run and answers them (none until the missions
        // connect it).
        std::function<std::vector<MissionRow>()> reloadCurrentMissions;

        // Hides the garage's car object.
        std::function<void()> hideGarageCar;
    };
    static Port& port() { return GameContext::Current().Port<Port>(); }
};
