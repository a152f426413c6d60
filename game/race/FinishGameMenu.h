#pragma once
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/ui/BaseMenu.h"
#include "game/data/GameContext.h"

class PlayerScore;
class FinishGameBoard;
class PlayerStrikeDetection;

// The root of the finish scene, over the still-open race scene: freezes the race, saves the
// odometer and the profile statistics, sends a new best score and club results, advances the
// mission pack, fills the finish board and leads to a new race or the garage. It keeps the
// menu base's empty close, so the back key does nothing over it.
class FinishGameMenu : public BaseMenu {
    ENGINE_COMPONENT(FinishGameMenu)

    engine::Ref<engine::Text> txtScore, txtTotalCash;
    engine::Ref<FinishGameBoard> finishGameBoard;
    engine::Ref<engine::GameObject> downMenuAnim, btnSkip, doubleCashBtn, continuePanel, garagePanel,
        btnReplay, replayPanelDeactive, waitPanel, cannotConnectPanel;
    bool replayInteractable = true;
    engine::Ref<PlayerScore> playerScore;
    float lastMaxScore = 0;
    engine::Ref<PlayerStrikeDetection> strike;
    int n = 0;  // 1 once replay or garage has a scene load on its way
    bool newRecord = false;
    float musicVolume = -1;
    bool started = false;       // the start step has run
    bool notSaved = false;      // a step failed to store what it should
    bool notSavedTold = false;

    // "The race could not be saved; the device's storage may be full."
    static constexpr const char* kNotSaved =
        "\u0645\u0633\u0627\u0628\u0642\u0647 \u0630\u062e\u06cc\u0631\u0647 \u0646\u0634\u062f\u061b "
        "\u0634\u0627\u06cc\u062f \u062d\u0627\u0641\u0638\u0647 \u062f\u0633\u062a\u06af\u0627\u0647 "
        "\u067e\u0631 \u0627\u0633\u062a";

    // Runs one step of the finish that stores something. A failure (a full disk, a locked
    // database) is logged and told to the player once per finish, and the finish goes on, so the
    // race stays stopped, the time scale comes back and the menu can be used. False when it failed.
    bool Save(const char* what, const std::function<void()>& work);

    void Start() override;

    void btnReply_Clicked();
    void btnGarage_Click();
    void btnX2_Click();
    void SetSkipAnimation();
    void btnTryAgainUpload_Click();
    void btnNothanks_Click();
    void UploadClubEventData();
    void UploadClubLocalEventData();

private:
    engine::Routine ShowMenuHandler();
    engine::Routine MusicBack();
    engine::Routine EncreaseTimeScaleHandler();
    void SetPlayerScoresHander();
    void Upload(bool local);
    void TellNotSaved();

public:
    // What this class asks of the later layers; they install it in the game context.
    struct Port {
        // ---- hooks ----------------------------------------------------------------------------
        // Sends the stored records to the server (the gateway connects it); nothing when unset.
        std::function<void()> updateRecords;
        std::function<bool()> hasAd;
        std::function<void(std::function<void(bool)>)> showNewVideo;

        // The club result uploads: each calls back once with success.
        std::function<void(std::function<void(bool)>)> uploadClubEventData, uploadClubLocalEventData;
        std::function<bool()> isComeFromTestLocalEvent;
        std::function<void()> loadMission, forceLoadNextMissionPack, showTopMenus;
        std::function<bool()> missionPackCompletedWithAnother;
        std::function<void(float)> setMusicVolume, blockClicks;
        std::function<void()> playClick1, playClick2;

        // Loads a scene in single mode, false when the scene cannot be loaded; until the scene
        // service connects it, the engine's loader.
        std::function<bool(const std::string&)> loadSceneSingle;

        // Tells the player a text in the notice window, over the menu on top; nothing while unset.
        std::function<void(const std::string&)> tellPlayer;
    };
    static Port& port() { return GameContext::Current().Port<Port>(); }
};
