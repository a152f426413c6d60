/*
 * Answers lock queries from three lists of names and levels, and announces what a career stage has
 * opened. Mode entries are written as mode and direction, map entries as map and light, with a
 * blank between; the name tables here turn each half into an enumeration value.
 * ShowUnlockedItemsHandler goes through cars, modes and maps in that order, records the stage for
 * a type once it finds an entry, and waits for an open window to go before it shows the next.
 * ConnectBinder gives the game manager its way to find this service.
 */
#include "game/economy/LockManager.h"

#include <algorithm>
#include <cctype>

#include "engine/app/Debug.h"
#include "engine/scene/Prefabs.h"
#include "game/core/Car.h"
#include "game/core/GameManager.h"
#include "game/core/SharedMenuData.h"
#include "game/data/StoredKeys.h"
#include "game/data/ValueText.h"
#include "game/economy/ItemUnlockedWindow.h"

namespace {

// The character is taken as unsigned because std::tolower is undefined for negative values other
// than EOF, which a signed char can hold for non-ASCII bytes.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// A position in these tables is cast to and from the enumeration value, so each table must keep
// the order of its enumeration; a new enumerator needs its name at the same place.
const char* const kModeNames[] = {"random",    "career",         "endless",
                                  "timeTrail", "freeRide",       "dailyBonus",
                                  "clubEvent", "clubLocalEvent", "tutorial"};
const char* const kDirectionNames[] = {"oneWay", "twoWay"};
const char* const kMapNames[] = {"random", "map1", "map2", "map3", "map4"};
const char* const kLightNames[] = {"random", "day", "night"};

// The array size is deduced from the table, so a name added to a table is searched without further
// change. The position found is the enumeration's number: "Career" gives 1 in the mode table.
template <std::size_t N>
std::optional<int> IndexOf(const char* const (&names)[N], const std::string& name) {
    const std::string wanted = Lower(name);
    for (std::size_t i = 0; i < N; ++i)
        if (Lower(names[i]) == wanted) return static_cast<int>(i);
    return std::nullopt;
}

// Cuts at the first blank only: "career oneWay" gives "career" and "oneWay", while "dailyBonus"
// gives itself and an empty second half.
std::pair<std::string, std::string> SplitAtBlank(const std::string& name) {
    const auto at = name.find(' ');
    if (at == std::string::npos) return {name, ""};
    return {name.substr(0, at), name.substr(at + 1)};
}

}  // namespace

std::optional<StaticValues::GameMode> LockManager::ParseGameMode(const std::string& name) {
    if (auto i = IndexOf(kModeNames, name)) return static_cast<StaticValues::GameMode>(*i);
    return std::nullopt;
}
std::optional<StaticValues::GameModeDirection> LockManager::ParseDirection(
    const std::string& name) {
    if (auto i = IndexOf(kDirectionNames, name))
        return static_cast<StaticValues::GameModeDirection>(*i);
    return std::nullopt;
}
std::optional<SceneLoading::Map> LockManager::ParseMap(const std::string& name) {
    if (auto i = IndexOf(kMapNames, name)) return static_cast<SceneLoading::Map>(*i);
    return std::nullopt;
}
std::optional<SceneLoading::Light> LockManager::ParseLight(const std::string& name) {
    if (auto i = IndexOf(kLightNames, name)) return static_cast<SceneLoading::Light>(*i);
    return std::nullopt;
}
// The value indexes the table unchecked here and in the three functions below, so it must be one
// of the named enumerators.
std::string LockManager::GameModeName(StaticValues::GameMode mode) {
    return kModeNames[static_cast<int>(mode)];
}
std::string LockManager::DirectionName(StaticValues::GameModeDirection direction) {
    return kDirectionNames[static_cast<int>(direction)];
}
std::string LockManager::MapName(SceneLoading::Map map) { return kMapNames[static_cast<int>(map)]; }
std::string LockManager::LightName(SceneLoading::Light light) {
    return kLightNames[static_cast<int>(light)];
}

std::string LockManager::PersianMapName(SceneLoading::Map map) {
    switch (map) {
        case SceneLoading::Map::map1:
            return "جنگلی";
        case SceneLoading::Map::map2:
            return "شهری";
        case SceneLoading::Map::map3:
            return "کوهستانی";
        case SceneLoading::Map::map4:
            return "بیابانی";
        // The random map has no name of its own and gives an empty text.
        default:
            return "";
    }
}

std::string LockManager::PersianLightName(SceneLoading::Light light) {
    switch (light) {
        case SceneLoading::Light::day:
            return "روز";
        case SceneLoading::Light::night:
            return "شب";
        default:
            return "";
    }
}

const std::vector<LockManager::ItemUnlockData>* LockManager::List(LockType type) const {
    switch (type) {
        case LockType::car:
            return &carsUnlockData;
        case LockType::gameMode:
            return &gameModesUnlockData;
        case LockType::map:
            return &mapsUnlockData;
    }
    return nullptr;
}

int LockManager::GetUnlockLevel(LockType type, const std::string& name) const {
    const auto* list = List(type);
    if (list == nullptr) return -1;
    // The comparison is exact, letter case included, unlike the parsing of the enumeration names
    // above.
    for (const ItemUnlockData& d : *list)
        if (d.name == name) return d.unlockLevel;
    return 0;
}

int LockManager::GetUnlockLevel(int type, const std::string& name) const {
    // The range is checked before the cast, so a number such as 3 gives -1 and never reaches the
    // lists.
    if (type < 0 || type > 2) return -1;
    return GetUnlockLevel(static_cast<LockType>(type), name);
}

// No entry at the level gives nullopt, which callers read as nothing to announce. An empty string
// is a different answer, given for a type that has no list.
std::optional<std::string> LockManager::GetUnlockedItemName(LockType type, int unlockLevel) const {
    const auto* list = List(type);
    if (list == nullptr) return std::string();
    for (const ItemUnlockData& d : *list)
        if (d.unlockLevel == unlockLevel) return d.name;
    return std::nullopt;
}

std::string LockManager::GetLockText(LockType type) const {
    switch (type) {
        case LockType::car:
            return carLockText;
        case LockType::gameMode:
            return gameModeLockText;
        case LockType::map:
            return mapLockText;
    }
    return "";
}

// The pointer refers to the entry in the shared car list, so the caller does not own it and must
// not keep it beyond changes to that list.
Car* LockManager::FindUnlockedCar(const std::string& name) {
    for (Car& c : SharedMenuData::state().cars)
        if (c.GetCarName() == name) return &c;
    return nullptr;
}

void LockManager::ShowUnlockedItems() { StartCoroutine(ShowUnlockedItemsHandler()); }

void LockManager::OpenWindow(int lockType, const std::string& description) {
    engine::GameObject* window = engine::Prefabs::Instantiate(itemUnlockedWindow);
    if (window == nullptr) {
        engine::Debug::LogError("unlocks: no announcement window \"" + itemUnlockedWindow + "\"");
        return;
    }
    // Remembered so that the announcement routine can tell that a window is still open.
    openUnlockWindow = window;
    if (auto* w = window->GetComponent<ItemUnlockedWindow>()) {
        ItemUnlockedWindow::ItemUnlockData data;
        data.lockType = static_cast<LockType>(lockType);
        data.description = description;
        w->SetItemData(data);
    }
}

engine::Routine LockManager::ShowUnlockedItemsHandler() {
    // The stage is held in a local because the routine can pause for many frames; all three checks
    // then speak of the same stage even if the career number changes meanwhile.
    const int c = StaticValues::careerNumber;
    if (c <= 0) co_return;

    // A car of exactly this stage.
    if (StaticValues::lastCarUnlockNotif < c) {
        if (auto name = GetUnlockedItemName(LockType::car, c)) {
            // The stage is recorded before the car is looked at, so a car that is already
            // unlocked, or not in the garage's list, is passed over for good without a window.
            // With no entry at this stage nothing is recorded.
            StaticValues::lastCarUnlockNotif = c;
            StaticValues::UpdateData(StoredKeys::lastCarUnlockNotif, ValueText::FormatInt(c));
            Car* car = FindUnlockedCar(*name);
            if (car != nullptr && !car->unlocked) OpenWindow(0, *name);
        }
    }

    // A game mode (with its direction) of exactly this stage.
    if (StaticValues::lastGameModeUnlockNotif < c) {
        // Cleared for each new stage, so the flag does not carry over from an earlier
        // announcement.
        gameModeUnlocked = false;
        if (auto name = GetUnlockedItemName(LockType::gameMode, c)) {
            while (openUnlockWindow) co_await engine::NextFrame{};
            // Recorded only after the wait, when the announcement's turn has come, but before the
            // name is parsed: an entry that cannot be read logs its error once for the stage, not
            // on each call.
            StaticValues::lastGameModeUnlockNotif = c;
            StaticValues::UpdateData(StoredKeys::lastGameModeUnlockNotif, ValueText::FormatInt(c));
            auto [modeText, directionText] = SplitAtBlank(*name);
            auto mode = ParseGameMode(modeText);
            if (!mode) {
                engine::Debug::LogError("unlocks: unknown game mode \"" + *name + "\"");
            } else {
                gameMode = *mode;
                bool directionKnown = true;
                // The daily bonus has no direction, so its entry is a single word and the empty
                // second half is no error.
                if (gameMode != StaticValues::GameMode::dailyBonus) {
                    auto direction = ParseDirection(directionText);
                    directionKnown = direction.has_value();
                    if (direction) gameModeDirection = *direction;
                }
                if (!directionKnown) {
                    engine::Debug::LogError("unlocks: unknown direction in \"" + *name + "\"");
                } else {
                    // A two-way mode still gets its window below but leaves the flag false; only
                    // the daily bonus and one-way modes set it.
                    gameModeUnlocked = gameMode == StaticValues::GameMode::dailyBonus ||
                                       gameModeDirection == StaticValues::GameModeDirection::oneWay;
                    std::string description =
                        StaticValues::GetGameModeName(static_cast<int>(gameMode));
                    if (gameMode != StaticValues::GameMode::dailyBonus)
                        description += " " + StaticValues::GetGameModeDirectionName(
                                                 static_cast<int>(gameModeDirection));
                    OpenWindow(1, description);
                }
            }
        }
    }

    // A map and light of exactly this stage.
    if (StaticValues::lastMapUnlockNotif < c) {
        if (auto name = GetUnlockedItemName(LockType::map, c)) {
            while (openUnlockWindow) co_await engine::NextFrame{};
            StaticValues::lastMapUnlockNotif = c;
            StaticValues::UpdateData(StoredKeys::lastMapUnlockNotif, ValueText::FormatInt(c));
            auto [mapText, lightText] = SplitAtBlank(*name);
            auto map = ParseMap(mapText);
            auto light = ParseLight(lightText);
            // Both halves must be known: an entry without a light, such as "map2", is logged and
            // gets no window.
            if (!map || !light) {
                engine::Debug::LogError("unlocks: unknown map \"" + *name + "\"");
            } else {
                // The announcement names the map as the loading screen does: "the road of" and
                // the map's name, then the light.
                OpenWindow(2, SceneLoading::GetMapName(static_cast<int>(*map)) + " " +
                                  SceneLoading::GetLightName(static_cast<int>(*light)));
            }
        }
    }
}

void LockManager::ConnectBinder() {
    // The binder looks among the children as well as on the object itself, and a null manager
    // clears the reference, after which tiles see level 0.
    GameManager::port().bindLockManager = [](engine::GameObject* manager) {
        GameManager::state().lockManager =
            manager != nullptr ? manager->GetComponentInChildren<LockManager>() : nullptr;
    };
}
