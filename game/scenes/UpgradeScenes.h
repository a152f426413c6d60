#pragma once

// The upgrade screens built by code: the scene "UpgradeMenu" with its four items, the
// delayed-upgrade and completed-upgrade windows, the statistics panel of the main menu, and
// the connections of the timed upgrades to the resource manager and the garage missions.
namespace engine {
class GameObject;
}
class MainMenu;

class UpgradeScenes {
public:
    static void Register();
    static void ConnectLayers();
    // The car statistics panel in the main menu's panels.
    static void AddStatisticsPanel(engine::GameObject* panels, MainMenu& menu);
};
