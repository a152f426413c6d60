#pragma once

// The club hub's scene "ClubMenu" with its screens, panels and row templates.
//
// Each screen of the hub is a template named "ClubMenu." + the screen's item name (for
// example "ClubMenu.createClub"); the hub puts a copy of it into that screen's place when the
// scene is built. Screens without a template get an empty place and their entry stays hidden.
// The hub's notices built elsewhere go the same way: "ClubMenu.upgradePanel" (the update
// notice) and "ClubMenu.workFinishedPanel" (the short notice).
class ClubScenes {
public:
    static void Register();
    static void ConnectLayers();
};
