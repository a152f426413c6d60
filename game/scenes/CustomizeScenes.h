#pragma once

// The customisation screens: the category menu and its back bar, the rim, spoiler and decal
// carousels, the body, window and interior colours, the plate and the ride height, and the
// notice for cars whose suspension stays as built. Register builds their scenes and window
// templates; ConnectLayers gives the car model assembly the part painters.
class CustomizeScenes {
public:
    static void Register();
    static void ConnectLayers();
};
