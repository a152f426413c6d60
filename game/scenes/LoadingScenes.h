#pragma once

// The loading screen "SceneLoading", built by code: the chosen map's picture, the mode, map,
// light and score factor, a tip and the three current missions, over a dark backdrop.
class LoadingScenes {
public:
    static void Register();
};
