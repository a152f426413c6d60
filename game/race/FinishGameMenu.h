#pragma once
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/ui/BaseMenu.h"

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

    // ---- hooks ----------------------------------------------------------------------------
    // Sends the stored records to the server (the gateway connects it); nothing when unset.
    static inline std::function<void()> updateRecords;
    static inline std::function<bool()> hasAd;
    static inline std::function<void(std::function<void(bool)>)> showNewVideo;
    // The club result uploads: each calls back once with success.
    static inline std::function<void(std::function<void(bool)>)> uploadClubEventData, uploadClubLocalEventData;
    static inline std::function<bool()> isComeFromTestLocalEvent;
    static inline std::function<void()> loadMission, forceLoadNextMissionPack, showTopMenus;
    static inline std::function<bool()> missionPackCompletedWithAnother;
    static inline std::function<void(float)> setMusicVolume, blockClicks;
    static inline std::function<void()> playClick1, playClick2;
    // Loads a scene in single mode, false when the scene cannot be loaded; until the scene
    // service connects it, the engine's loader.
    static inline std::function<bool(const std::string&)> loadSceneSingle;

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
};
