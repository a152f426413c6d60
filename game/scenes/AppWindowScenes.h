#pragma once

// The application core's own scenes and windows: the settings panel, the notice, exit and
// credits windows, and the start-up's connection to the phone services.
namespace engine {
class GameObject;
}
class SplashScreen;

class AppWindowScenes {
public:
    static void Register();
    // Gives one of the first scene's two message boxes (signed in to the games service, or
    // not) its panel, text, OK button and animator.
    static void DressMessageBox(engine::GameObject* box, bool signedIn, SplashScreen* splash);
    // The persistent services these windows need: the cloud save, the notice template.
    static void AddServices(engine::GameObject* manager);
    static void ConnectLayers();
};
