#pragma once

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
    // Registers the interface's scenes; run after the first scene is registered, since it
    // adds the services to that scene's persistent object.
    static void Register();
    // The services, as children of the persistent object.
    static void AddServices(engine::GameObject* manager);
    // The sound service's clips: the packaged sounds the build makes ("Sounds/...").
    static void SetSoundAssets(GameSoundController& sound);
    // Fills the hooks that the interface framework and the layers before it declare.
    static void ConnectLayers();
    // Puts the interface framework's static state back as the app starts.
    static void ResetState();
};
