#pragma once

// The tutorials' scenes built by code: the step overlays of the menu tutorial packs and the
// club tutorial (prefabs drawn over the real menus), the packs themselves on the persistent
// tutorial manager, the driving lessons' race, and the connections through which the menus,
// the window queue, the finish board and the level-up window reach the tutorials.
namespace engine {
class GameObject;
}

class TutorialScenes {
public:
    static void AddServices(engine::GameObject* manager);
    static void Register();
    static void ConnectLayers();
};
