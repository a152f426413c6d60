#pragma once

namespace engine {
class GameObject;
}

// The club events: the kinds' run templates, the event manager and the prizes on the
// long-lived service object, the prize window, and the event screens of the club hub.
class EventScenes {
public:
    static void Register();
    static void AddServices(engine::GameObject* manager);
    static void ConnectLayers();
};
