#pragma once

// The garage's scenes built by code ("CarGarage" with its banner, the balances bar "TopMenu",
// the tab bar "TopMenu_Buttons", "MainMenu", "SelectGameModeMenu", "SelectMapMenu") and the
// connections through which the earlier layers reach the garage's screens.
namespace engine {
class GameObject;
}

class GarageScenes {
public:
    // The garage's long-lived services on the "GameManager" object: the showroom cameras.
    static void AddServices(engine::GameObject* manager);
    static void Register();
    static void ConnectLayers();
};
