/*
 * Fills the engine's scene catalogue and builds the opening scene. RegisterAll hands the catalogue
 * a builder function under the name "SplashScreen", then lets each scene group add its own
 * entries. Registering that builder does not run it; the objects appear when the scene is built.
 * The builder makes two separate trees: the manager with its services, and the splash screen with
 * its message boxes.
 */
#include "game/scenes/GameScenes.h"
#include "game/scenes/CustomizeScenes.h"
#include "game/scenes/RaceMenuScenes.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneCatalog.h"
#include "game/core/CloudSave.h"
#include "game/core/GameManager.h"
#include "game/core/SplashScreen.h"
#include "game/economy/CostManager.h"
#include "game/net/InternetTaskExecuter.h"
#include "game/scenes/RaceScenes.h"
#include "game/scenes/AppWindowScenes.h"
#include "game/scenes/CareerScenes.h"
#include "game/scenes/ArtScenes.h"
#include "game/scenes/EconomyScenes.h"
#include "game/scenes/GarageScenes.h"
#include "game/scenes/UpgradeScenes.h"
#include "game/scenes/InterfaceScenes.h"
#include "game/scenes/LoadingScenes.h"
#include "game/scenes/SocialScenes.h"
#include "game/scenes/ClubScenes.h"
#include "game/scenes/ClubViewScenes.h"
#include "game/scenes/EventScenes.h"

namespace {

// The first scene: the persistent "GameManager" object with the long-lived services, and the
// start-up sequence.
void BuildSplashScreen(engine::Scene&) {
    using engine::GameObject;
    GameObject* manager = GameObject::Create("GameManager");
    // GameState's TellPlayer finds this object by tag, not by name; without the tag its lookup
    // gives null and the notice is silently dropped.
    manager->tag = "GameManager";
    manager->AddComponent<GameManager>();
    GameObject::Create("CostManager", manager)->AddComponent<CostManager>();
    GameObject::Create("InternetTaskExecuter", manager)->AddComponent<InternetTaskExecuter>();
    GameObject::Create("CloudSave", manager)->AddComponent<CloudSave>();
    InterfaceScenes::AddServices(manager);
    EconomyScenes::AddServices(manager);
    CareerScenes::AddServices(manager);
    GarageScenes::AddServices(manager);
    SocialScenes::AddServices(manager);
    ClubViewScenes::AddServices(manager);
    EventScenes::AddServices(manager);

    GameObject* splash = GameObject::Create("SplashScreen");
    auto* start = splash->AddComponent<SplashScreen>();
    // The splash component holds a bare pointer into the child, so CarCenter must live as long as
    // the pointer is used.
    start->carCenter = &GameObject::Create("CarCenter", splash)->transform();
    // The true pass fills the two authenticated fields, the false pass the two others; both fields
    // of a pair point to the same box.
    for (bool signedIn : {true, false}) {
        GameObject* box = GameObject::Create(signedIn ? "MessageBoxAuthenticated"
                                                      : "MessageBoxNotAuthenticated",
                                             splash);
        // Both boxes start hidden.
        box->SetActive(false);
        (signedIn ? start->messageBoxAuthenticated : start->messageBoxNotAuthenticated) = box;
        (signedIn ? start->messageBoxAnimAuthenticated : start->messageBoxNotAnimAuthenticated) =
            box;
    }
}

}  // namespace

void GameScenes::RegisterAll() {
    using engine::SceneCatalog;
    // Stays first, because the first registered scene opens at start-up and this one creates the
    // manager.
    SceneCatalog::Register("SplashScreen", BuildSplashScreen);
    EconomyScenes::Register();
    // The garage, its menus and the way back from a race.
    GarageScenes::Register();
    UpgradeScenes::Register();
    RaceScenes::Register();
    AppWindowScenes::Register();
    InterfaceScenes::Register();
    ArtScenes::Register();
    RaceMenuScenes::Register();
    CareerScenes::Register();
    LoadingScenes::Register();
    SocialScenes::Register();
    ClubScenes::Register();
    ClubViewScenes::Register();
    CustomizeScenes::Register();
    // Call order is build order, so a group inserted higher up shifts the position of every scene
    // after it.
    EventScenes::Register();
}
