/*
 * Runs the finish of a race in fixed steps and then serves the menu's buttons. Start stops the
 * race, lets SetPlayerScoresHander settle the score and start the board, then stores odometer,
 * profile and play count through Save, so one failing step does not stop the next. Coroutines
 * beside it handle the bottom menu, the music and the time scale. playerScore, lastMaxScore and
 * newRecord carry the result between the steps.
 */
#include "game/race/FinishGameMenu.h"

#include "engine/app/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "game/core/StaticValues.h"
#include "game/race/CarViewController.h"
#include "game/race/FinishGameBoard.h"
#include "game/race/LevelController.h"
#include "game/race/PlayerScore.h"
#include "game/race/PlayerStrikeDetection.h"
#include "game/race/RaceAnimator.h"
#include "game/race/RaceOdometer.h"
#include "game/race/RaceText.h"
#include "game/world/CarDashboard.h"

using Mode = StaticValues::GameMode;

namespace {

void Show(engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// False when the scene cannot be loaded (the loader logs why).
bool LoadSingle(const std::string& name) {
    if (FinishGameMenu::port().loadSceneSingle) return FinishGameMenu::port().loadSceneSingle(name);
    return engine::SceneManager::LoadSceneAsync(name) != nullptr;
}

}  // namespace

// The old best has to be read, in step 3, before step 5 takes this race into the profile; the
// other way round the score would be compared with itself and no record found.
void FinishGameMenu::Start() {
    const Mode mode = StaticValues::gameMode;
    // 1. The race stands still.
    StaticValues::isGameRunning = false;
    if (LevelController* level = LevelController::instance().get())
        level->blackScreenSortingOrder = -1;
    // 2. The button bar.
    const bool clubOrCareer = mode == Mode::career || mode == Mode::clubEvent || mode == Mode::clubLocalEvent;
    Show(garagePanel, !clubOrCareer);
    Show(continuePanel, clubOrCareer);
    // These modes offer no replay: with replayInteractable false, btnReply_Clicked returns at
    // once.
    if (mode == Mode::dailyBonus || mode == Mode::clubEvent || mode == Mode::clubLocalEvent) {
        Show(doubleCashBtn, false);
        replayInteractable = false;
        Show(replayPanelDeactive, true);
    }
    const bool ad = port().hasAd && port().hasAd();
    // This line only hides the offer, so the modes above keep it hidden. Outside a career and with
    // an ad at hand, a roll of 50 or less leaves the button as it was.
    if (mode == Mode::career || !ad || engine::Random::Range(0, 100) >= 51) Show(doubleCashBtn, false);
    StartCoroutine(ShowMenuHandler());
    // 3. The score and the board.
    SetPlayerScoresHander();
    // 4. The cockpit stops.
    if (CarViewController* view = CarViewController::instance().get()) {
        if (view->carDashboardController) view->carDashboardController->SetGameEnded();
        if (view->sideSensor) view->sideSensor->SetActive(false);
    }
    // 5. The odometer and the profile, then the records they raised.
    if (mode != Mode::dailyBonus && playerScore) {
        Save("the odometer", [this] { RaceOdometer::Save(playerScore->totalDistance); });
        Save("the profile", [this] { StaticValues::UpdatePlayerProfile(*playerScore); });
    }
    // The upload reads the stored bests: it goes after the profile took this race in, so a
    // new record sends the new values.
    if (newRecord && port().updateRecords) Save("the new record's upload", [] { port().updateRecords(); });
    // 6.
    Save("the play count", [this] { SetMenuName("FinishGameMenu", false); });  // may queue the review prompt
    engine::Time::timeScale = 1;
    // 7.
    Save("the next mission pack", [] {
        if (port().missionPackCompletedWithAnother && port().missionPackCompletedWithAnother() && port().forceLoadNextMissionPack)
            port().forceLoadNextMissionPack();
    });
    // 8.
    if (mode == Mode::clubEvent) UploadClubEventData();
    else if (mode == Mode::clubLocalEvent &&
             !(port().isComeFromTestLocalEvent && port().isComeFromTestLocalEvent()))
        UploadClubLocalEventData();
    // 9.
    StartCoroutine(EncreaseTimeScaleHandler());
    StartCoroutine(MusicBack());
    started = true;
    if (notSaved) TellNotSaved();
}

engine::Routine FinishGameMenu::ShowMenuHandler() {
    co_await engine::WaitForSecondsRealtime{0.2};
    RaceAnimator::Trigger(downMenuAnim.get(), "active");
    if (port().showTopMenus) port().showTopMenus();
}

// Looks for the score on the tagged level object first, then takes the shared instance. With
// neither, the board is not started and Start skips odometer and profile. The last figures are
// committed before the record check and the board read the score.
void FinishGameMenu::SetPlayerScoresHander() {
    Save("the best score", [this] { lastMaxScore = StaticValues::GetLastMaxRecord(); });
    if (!playerScore)
        if (engine::GameObject* level = engine::GameObject::FindWithTag("LevelController"))
            playerScore = level->GetComponent<PlayerScore>();
    if (!playerScore) playerScore = PlayerScore::instance().get();
    if (!playerScore) return;
    playerScore->gameEnded = true;
    Save("the race's last figures", [this] { playerScore->CommitUnsavedData(); });
    Save("the missions", [this] { playerScore->SetMissionPlayerScore(); });
    // An equal score is no record. The board compares for itself, in a career with the stage's own
    // high score, so its mark can differ from the green score here.
    newRecord = playerScore->score > lastMaxScore;
    if (txtScore) {
        if (newRecord) txtScore->color = {0, 1, 0, 1};
        txtScore->setText(RaceText::N0(static_cast<long long>(playerScore->score)));
    }
    if (finishGameBoard) {
        finishGameBoard->timeScale = static_cast<float>(engine::Time::timeScale);
        finishGameBoard->btnSkip = btnSkip.get();
        finishGameBoard->txtTotalCash = txtTotalCash.get();
        // The board keeps this function and may outlive the menu, hence the Ref and its test; with
        // the menu gone, the work runs without Save's catch.
        engine::Ref<FinishGameMenu> self = this;
        finishGameBoard->save = [self](const char* what, const std::function<void()>& work) {
            if (self) return self->Save(what, work);
            work();
            return true;
        };
        finishGameBoard->StartCoroutine(finishGameBoard->SetScoreItems(playerScore, lastMaxScore));
    }
}

// Brings the music back in real-time steps: 0.1 after 8 seconds, 0.2 after 11 and 0.4 after 13.
engine::Routine FinishGameMenu::MusicBack() {
    co_await engine::WaitForSecondsRealtime{8};
    musicVolume = 0.1f;
    if (port().setMusicVolume) port().setMusicVolume(musicVolume);
    co_await engine::WaitForSecondsRealtime{3};
    musicVolume = 0.2f;
    if (port().setMusicVolume) port().setMusicVolume(musicVolume);
    co_await engine::WaitForSecondsRealtime{2};
    musicVolume = 0.4f;
    if (port().setMusicVolume) port().setMusicVolume(musicVolume);
}

// Repeats every tenth of a second, lifting a time scale below 1 and leaving a higher one. The wait
// is in real time, since a scaled one would not end at scale 0. The player is stopped once, when
// the instance is first found; strike then stays set.
engine::Routine FinishGameMenu::EncreaseTimeScaleHandler() {
    for (;;) {
        if (engine::Time::timeScale < 1) engine::Time::timeScale = 1;
        if (!strike && PlayerStrikeDetection::instance()) {
            strike = PlayerStrikeDetection::instance().get();
            strike->StopPlayer(true);
        }
        co_await engine::WaitForSecondsRealtime{0.1};
    }
}

// Nothing that work did before it threw is undone here.
bool FinishGameMenu::Save(const char* what, const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("finish: ") + what + " could not be saved: " + e.what());
    }
    notSaved = true;
    if (started) TellNotSaved();  // else once the menu is up, at the end of the start step
    return false;
}

// The flag is set before the notice goes out, so odometer and profile both failing still give one
// notice.
void FinishGameMenu::TellNotSaved() {
    if (notSavedTold) return;
    notSavedTold = true;
    if (port().tellPlayer) port().tellPlayer(kNotSaved);
}

void FinishGameMenu::UploadClubEventData() { Upload(false); }
void FinishGameMenu::UploadClubLocalEventData() { Upload(true); }

// The wait panel shows until done is called, and a false answer puts up the panel for another try.
// done holds a Ref because the answer can come after the menu is gone.
void FinishGameMenu::Upload(bool local) {
    Show(waitPanel, true);
    const auto& send = local ? port().uploadClubLocalEventData : port().uploadClubEventData;
    engine::Ref<FinishGameMenu> self = this;
    auto done = [self](bool ok) {
        if (!self) return;
        Show(self->waitPanel, false);
        if (ok) engine::Debug::Log("Club result uploaded");
        else Show(self->cannotConnectPanel, true);
    };
    if (send) send(done);
    else done(false);  // no club service: the upload cannot be made
}

void FinishGameMenu::btnTryAgainUpload_Click() {
    Show(cannotConnectPanel, false);
    if (StaticValues::gameMode == Mode::clubLocalEvent) UploadClubLocalEventData();
    else UploadClubEventData();
}

void FinishGameMenu::btnNothanks_Click() { Show(cannotConnectPanel, false); }

// n is shared with btnGarage_Click, so the first accepted press of either blocks both until a
// failed load sets it back to 0.
void FinishGameMenu::btnReply_Clicked() {
    if (n != 0 || !replayInteractable) return;
    n = 1;
    if (port().blockClicks) port().blockClicks(0.2f);
    if (port().loadMission) port().loadMission();
    engine::Time::timeScale = 1;
    if (port().playClick1) port().playClick1();
    if (!LoadSingle("SceneLoading")) n = 0;  // nothing on its way: the buttons stay free
}

void FinishGameMenu::btnGarage_Click() {
    if (n != 0) return;
    n = 1;
    if (port().blockClicks) port().blockClicks(0.2f);
    engine::Time::timeScale = 1;
    if (port().playClick1) port().playClick1();
    if (!LoadSingle("GarageSceneLoading")) n = 0;  // nothing on its way: the buttons stay free
}

void FinishGameMenu::btnX2_Click() {
    if (port().blockClicks) port().blockClicks(0.2f);
    if (port().playClick2) port().playClick2();
    if (!port().showNewVideo) return;
    engine::Ref<FinishGameMenu> self = this;
    // An unwatched video leaves the button up for another try; a watched one credits the gift and
    // hides it.
    port().showNewVideo([self](bool watched) {
        if (!self || !watched) return;
        if (self->finishGameBoard) self->finishGameBoard->ApplyDoubleCoin();
        Show(self->doubleCashBtn, false);
    });
}

// The board's coroutine is not stopped: it reads the flag before each wait, so a wait under way
// still ends first and the remaining rows follow without pauses.
void FinishGameMenu::SetSkipAnimation() {
    if (finishGameBoard) finishGameBoard->skipAnim = true;
    Show(btnSkip, false);
}
