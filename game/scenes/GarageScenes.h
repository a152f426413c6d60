#pragma once

// The garage's scenes built by code ("CarGarage" with its banner, the balances bar "TopMenu",
// the tab bar "TopMenu_Buttons", "MainMenu", "SelectGameModeMenu", "SelectMapMenu") and the
// connections through which the earlier layers reach the garage's screens.
class GarageScenes {
public:
    static void Register();
    static void ConnectLayers();
};
