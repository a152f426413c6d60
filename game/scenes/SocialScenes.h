#pragma once

namespace engine {
class GameObject;
}

// The profile's, the account's and the leaderboards' scenes and windows.
class SocialScenes {
public:
    static void Register();
    // The player-details builder on the long-lived service object.
    static void AddServices(engine::GameObject* manager);
    static void ConnectLayers();
};
