#include "game/scenes/GameState.h"
#include "game/scenes/CustomizeScenes.h"

#include "game/scenes/CareerScenes.h"

#include "engine/app/Engine.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "game/core/Car.h"
#include "game/core/GameManager.h"
#include "game/core/SharedMenuData.h"
#include "game/core/SplashScreen.h"
#include "game/core/StaticValues.h"
#include "game/data/ExecDbQuery.h"
#include "game/data/GameContext.h"
#include "game/data/GameUpdate.h"
#include "game/economy/CoinManager.h"
#include "game/economy/CostManager.h"
#include "game/net/InternetTaskExecuter.h"
#include "game/race/FinishGameMenu.h"
#include "game/race/PlayerScore.h"
#include "game/scenes/AppWindowScenes.h"
#include "game/scenes/EconomyScenes.h"
#include "game/scenes/GarageScenes.h"
#include "game/scenes/UpgradeScenes.h"
#include "game/scenes/InterfaceScenes.h"
#include "game/scenes/RaceMenuScenes.h"
#include "game/scenes/RaceScenes.h"
#include "game/scenes/RaceWindowScenes.h"
#include "game/scenes/SocialScenes.h"
#include "game/scenes/ClubScenes.h"
#include "game/scenes/ClubViewScenes.h"
#include "game/scenes/EventScenes.h"
#include "game/world/CarAssembly.h"
#include "game/world/RaceHooks.h"
#include "game/world/WorldLayers.h"
#include "platform/TrustedClock.h"

namespace {

// Waits until the garage's menus are up (a menu has set the previous-menu name), then shows
// the text in the notice window, as the server's notices are shown.
engine::Routine TellWhenTheMenusAreUp(std::string text) {
    while (SharedMenuData::state().previousMenuName.empty()) co_await engine::NextFrame{};
    StaticValues::notificationString = text;
    if (InternetTaskExecuter::port().showNotificationWindow)
        InternetTaskExecuter::port().showNotificationWindow();
}

// Shows the text in the notice window once the garage's menus are up.
void TellPlayer(const std::string& text) {
    engine::GameObject* root = engine::GameObject::FindWithTag("GameManager");
    GameManager* host = root != nullptr ? root->GetComponent<GameManager>() : nullptr;
    if (host != nullptr) host->StartCoroutine(TellWhenTheMenusAreUp(text));
}

}  // namespace

void GameState::Install() {
    static const int handler = [] {
        // What the engine must know of the game before the first scene: its layers and paints.
        WorldLayers::Configure();
        return engine::Engine::AddResetHandler(&GameState::Reset);
    }();
    (void)handler;
}

void GameState::Reset() {
    // A new game: the last one's context goes, and with it every port, service reference and
    // piece of state it held.
    GameContext::Replace(std::make_unique<GameContext>());
    // The game-wide fields the game keeps for the whole run start from their start values, and
    // the listener and the trusted clock the game sets start as the platform gives them.
    StaticValues::RestoreStartValues();
    engine::AudioListener::volume = 1;
    engine::AudioListener::pause = false;
    platform::TrustedClock::Reset();
    ConnectLayers();
}

void GameState::ConnectLayers() {
    // The race: the driving world's hooks and the services the race screens use.
    RaceMenuScenes::Connect();
    // The race's pop-up windows and the finish board's rows: their look.
    RaceWindowScenes::Connect();
    // The interface framework: service binders, window and sound hooks, the trusted clock.
    InterfaceScenes::ConnectLayers();
    // The price service: GameManager's binder and the car record's price lookup.
    CostManager::Connect();
    // The car record's garage build: the model assembly.
    CarAssembly::Connect();
    // The driving world and the race.
    RaceScenes::ConnectLayers();
    // Unlocks, the daily race and the car purchase.
    EconomyScenes::ConnectLayers();
    // The core's windows: analytics at start-up, the server notice.
    AppWindowScenes::ConnectLayers();
    // The career stages and the missions: what the race and the loading scene ask of them.
    CareerScenes::ConnectLayers();
    // The profile, the account and the leaderboards.
    SocialScenes::ConnectLayers();
    // The clubs: the club logos and the garage return to the hub.
    ClubScenes::ConnectLayers();
    // The club views and the account windows.
    ClubViewScenes::ConnectLayers();
    // The club events: what the race and the loading scene ask of the active run.
    EventScenes::ConnectLayers();
    // Start-up: what the player is told, the wallet's delegates and the server tasks.
    SplashScreen::port().tellPlayer = &TellPlayer;
    // The finish menu is up when it tells: the notice comes at once, and closing it goes back
    // to the menu on top.
    FinishGameMenu::port().tellPlayer = [](const std::string& text) {
        SharedMenuData::state().previousMenuName = SharedMenuData::state().topMenuName;
        StaticValues::notificationString = text;
        if (InternetTaskExecuter::port().showNotificationWindow) InternetTaskExecuter::port().showNotificationWindow();
    };
    SplashScreen::port().handOutWallet = &CoinManager::InitDelegates;
    SplashScreen::port().issueServerTasks = [] {
        InternetTaskExecuter* net = InternetTaskExecuter::instance().get();
        if (net == nullptr) return false;
        net->RegisterUser();
        net->Get_Update_Analitics();
        net->GetNotification();
        net->GetPlayerPrizes();
        net->GetQuery();
        return true;
    };
    // The garage: its bars and tabs for the earlier layers, the wallet's balances on the bar.
    GarageScenes::ConnectLayers();
    UpgradeScenes::ConnectLayers();
    CustomizeScenes::ConnectLayers();
}
