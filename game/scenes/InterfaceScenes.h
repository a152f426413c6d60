#pragma once
#include <vector>

#include "game/core/AssetLoader.h"

namespace engine {
class GameObject;
}
class GameSoundController;

// The interface framework's part of the scene data: its services on the persistent
// "GameManager" object of the first scene (resource manager, window queue, click blocker,
// sound, event system, aspect-ratio chooser, billboard loader), the backdrop scene
// "BackgroundMenu", and the connections of its hooks to the other layers.
class InterfaceScenes {
public:
    // Registers the interface's scenes.
    static void Register();
    // The services, as children of the persistent object (the first scene's builder calls it
    // before the other parts add theirs, which may fill in the resource manager's templates).
    static void AddServices(engine::GameObject* manager);
    // The resource manager's list of the makers' badges, drawn by code.
    static std::vector<AssetLoader> CompanyLogos();
    // The sound service's clips: the packaged sounds the build makes ("Sounds/...").
    static void SetSoundAssets(GameSoundController& sound);
    // Fills the hooks that the interface framework and the layers before it declare.
    static void ConnectLayers();
};
