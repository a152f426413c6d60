#pragma once

namespace engine {
class GameObject;
}

// The economy's scenes and windows, and its long-lived services on the "GameManager" object.
class EconomyScenes {
public:
    // Registers the store, daily race and window scenes and templates.
    static void Register();
    // Puts the price and unlock tables, the unlock service, the daily race and the billing
    // listener on the long-lived service object, and connects the car purchase.
    static void AddServices(engine::GameObject* manager);
    static void ConnectLayers();
};
