#pragma once
#include <string>
#include <vector>

namespace engine {
class GameObject;
}
class MissionManager;

// The career's and the missions' scene data: the mission manager with its packs among the
// long-lived services, the career manager of every race scene, and the connect step.
class CareerScenes {
public:
    static void ConnectLayers();
    static void AddServices(engine::GameObject* manager);
    static void AddRaceObjects();
    // Registers the career map's scene ("CareerMenu").
    static void Register();
    // The career stages' parent: the one already loaded (the garage's), else a new one in the
    // scene being built with the packaged stages and their pins.
    static engine::GameObject* Careers();
    // Reads the packaged mission packs into prefabs and the manager's list; the refused lines
    // are logged and left out.
    static void LoadMissionPacks(MissionManager& manager, const std::string& text);
};
