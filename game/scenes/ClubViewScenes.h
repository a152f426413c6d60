#pragma once

namespace engine {
class GameObject;
}

// The club screens' views (the member car viewer, the chat views, club creation, the system
// messages) and the account windows around the player's standing with the server (deletion,
// blocked account, the update notice).
class ClubViewScenes {
public:
    static void Register();
    // The blocked-account template on the resource manager.
    static void AddServices(engine::GameObject* manager);
    static void ConnectLayers();
};
