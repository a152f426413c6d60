#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/core/SceneLoading.h"
#include "game/core/StaticValues.h"

class Car;

// Cars, game modes (with their direction) and map-and-light pairs open as the career
// advances: an item is unlocked once StaticValues::careerNumber reaches its level. A long-lived
// service on the "GameManager" object; after a race it announces what the new career stage
// opened, one window at a time.
class LockManager : public engine::Behaviour {
    ENGINE_COMPONENT(LockManager)
public:
    enum class LockType { car = 0, gameMode = 1, map = 2 };

    class ItemUnlockData {
    public:
        std::string name;
        int unlockLevel = 0;
    };

    // The announcement window's template (a registered prefab).
    std::string itemUnlockedWindow = "ItemUnlockedWindow";
    std::string carLockText;
    std::string gameModeLockText;
    std::string mapLockText;
    std::vector<ItemUnlockData> carsUnlockData;
    std::vector<ItemUnlockData> gameModesUnlockData;
    std::vector<ItemUnlockData> mapsUnlockData;

    bool gameModeUnlocked = false;
    StaticValues::GameMode gameMode = StaticValues::GameMode::random;
    StaticValues::GameModeDirection gameModeDirection = StaticValues::GameModeDirection::oneWay;
    engine::Ref<engine::GameObject> openUnlockWindow;

    // The level of the first entry of the type's list with this exact name; 0 (free) when
    // none has it, -1 for a type outside the three.
    int GetUnlockLevel(LockType type, const std::string& name) const;
    int GetUnlockLevel(int type, const std::string& name) const;
    // The name of the first entry of the type's list at exactly this level.
    std::optional<std::string> GetUnlockedItemName(LockType type, int unlockLevel) const;
    std::string GetLockText(LockType type) const;
    // The first car of the garage's list with this name.
    static Car* FindUnlockedCar(const std::string& name);

    // Announces what the career stage just reached has opened (called by the finish board).
    void ShowUnlockedItems();
    engine::Routine ShowUnlockedItemsHandler();

    // Enumeration names as the unlock tables write them (letter case ignored when read).
    static std::optional<StaticValues::GameMode> ParseGameMode(const std::string& name);
    static std::optional<StaticValues::GameModeDirection> ParseDirection(const std::string& name);
    static std::optional<SceneLoading::Map> ParseMap(const std::string& name);
    static std::optional<SceneLoading::Light> ParseLight(const std::string& name);
    static std::string GameModeName(StaticValues::GameMode mode);
    static std::string DirectionName(StaticValues::GameModeDirection direction);
    static std::string MapName(SceneLoading::Map map);
    static std::string LightName(SceneLoading::Light light);
    // The Persian names of the maps and lights.
    static std::string PersianMapName(SceneLoading::Map map);
    static std::string PersianLightName(SceneLoading::Light light);

    // Connects GameManager's binder of this service.
    static void ConnectBinder();

private:
    const std::vector<ItemUnlockData>* List(LockType type) const;
    void OpenWindow(int lockType, const std::string& description);
};
