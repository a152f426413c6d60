/*
 * Runs the mode screen: it restores the last mode and road direction, draws them and opens the
 * screen that follows. A mode press goes through CheckLocks, CheckGameModeIsUnlocked and SetMenu
 * in that order, since the second reads what the first refreshed and may switch the direction that
 * the third draws. The choice lives in lastGameMode and lastGameModeDirection and is copied to
 * StaticValues when the player goes on. The next, club and back buttons all leave through
 * CloseMenuHandler. Update follows the daily gift's state about once a second.
 */
#include "game/garage/SelectGameMode.h"

#include <cstdio>

#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "game/core/Car.h"
#include "game/core/GameManager.h"
#include "game/core/SceneManagerPro.h"
#include "game/core/SharedMenuData.h"
#include "game/economy/DailyBonusManager.h"
#include "game/economy/DailyBonusMission.h"
#include "game/economy/DailyBonusTimeManager.h"
#include "game/economy/GameModeLockController.h"
#include "game/economy/LockManager.h"
#include "game/garage/GarageMenuLook.h"
#include "game/garage/SelectGameModeEnum.h"
#include "game/ui/BackgroundMenu.h"
#include "game/ui/BlockClickManager.h"
#include "game/ui/GameSoundController.h"

using Mode = StaticValues::GameMode;
using Direction = StaticValues::GameModeDirection;

namespace {

// Career level at which the named mode opens; without a lock manager it is 0, which holds nothing
// back.
int UnlockLevel(const std::string& name) {
    LockManager* locks = GameManager::state().lockManager.get();
    return locks != nullptr ? locks->GetUnlockLevel(LockManager::LockType::gameMode, name) : 0;
}

// A careerNumber of 0 hides the tile whatever its unlock level. With an unlock level of 5, career
// 4 hides the tile and career 5 shows it.
bool TileShown(const std::string& lockName) {
    return StaticValues::careerNumber != 0 && StaticValues::careerNumber >= UnlockLevel(lockName);
}

}  // namespace

void SelectGameMode::Start() {
    instance() = this;
    SetMenuName("SelectGameMode", false);
    if (DailyBonusManager* daily = GameManager::state().dailyBonusManager.get()) timeManager = daily->timeManager;
    garagelook::Show(dailyBonusParent, TileShown("dailyBonus"));
    garagelook::Show(freeRideParent, TileShown("freeRide oneWay"));
    garagelook::Show(timeTrailParent, TileShown("timeTrail oneWay"));
    garagelook::Show(endlessParent, TileShown("endless oneWay"));
    lastGameMode = static_cast<Mode>(lastStoredGameMode());
    StaticValues::gameMode = lastGameMode;
    lastGameModeDirection = engine::PlayerPrefs::GetInt("LastGameModeDirection", 0) == 1 ? Direction::twoWay : Direction::oneWay;
    StaticValues::gameModeDirection = lastGameModeDirection;
    // The daily race is restored only while its gift is available; otherwise the menu opens on
    // career. lastStoredGameMode is left alone, so the daily race can come back the next time the
    // menu opens.
    if (lastGameMode == Mode::dailyBonus &&
        (!timeManager || timeManager->giftState != DailyBonusTimeManager::GiftState::GiftAvailable))
        lastGameMode = Mode::career;
    CheckLocks(lastGameMode);
    const bool open = CheckGameModeIsUnlocked();
    SetMenu(lastGameMode, lastGameModeDirection, open);
    auto& d = SharedMenuData::state();
    d.menuName = "SelectGameMode";
    d.previousMenuName = "SelectGameMode";
}

void SelectGameMode::OnDestroy() {
    // Clears the shared reference only if it still points here, so a menu that started later keeps
    // its own.
    if (instance().get() == this) instance() = nullptr;
}

void SelectGameMode::CheckLocks(Mode mode) {
    if (oneWayLockController) oneWayLockController->CheckGameModeLockState(mode);
    if (twoWayLockController) twoWayLockController->CheckGameModeLockState(mode);
}

// Settles on a direction that is open for the chosen mode. The current direction wins if it is
// unlocked; otherwise the other one is taken and saved, and with both locked the direction stays
// and the result is false. For example, with twoWay chosen, two-way locked and one-way open, the
// direction becomes oneWay, 0 is saved and true is returned. A missing lock controller counts as
// unlocked. SetMenu may later replace the button look chosen here for the daily race.
bool SelectGameMode::CheckGameModeIsUnlocked() {
    const bool oneLocked = oneWayLockController && oneWayLockController->isLocked;
    const bool twoLocked = twoWayLockController && twoWayLockController->isLocked;
    bool open = false;
    if (lastGameModeDirection == Direction::oneWay) {
        if (!oneLocked) open = true;
        else if (!twoLocked) {
            lastGameModeDirection = Direction::twoWay;
            engine::PlayerPrefs::SetInt("LastGameModeDirection", 1);
            open = true;
        }
    } else {
        if (!twoLocked) open = true;
        else if (!oneLocked) {
            lastGameModeDirection = Direction::oneWay;
            engine::PlayerPrefs::SetInt("LastGameModeDirection", 0);
            open = true;
        }
    }
    garagelook::Show(btnNextStep, open);
    garagelook::Show(btnNextStepDiactive, !open);
    return open;
}

// Redraws the screen for one mode: the borders and icons of all modes are hidden first, then the
// switch shows the ones that belong to this mode. The unlocked flag decides only whether the
// direction and the high score may be seen.
void SelectGameMode::SetMenu(Mode mode, Direction direction, bool unlocked) {
    using garagelook::Show;
    for (auto* border : {&careerBorder, &endlessBorder, &timeTrailBorder, &freeRideBorder, &dailyBonusBorder})
        Show(*border, false);
    for (auto* icon : {&careerIcon, &endleesIcon, &timeTrailIcon, &freeRideIcon, &dailyBonusIcon}) Show(*icon, false);
    Show(dailyBonusPrizeObject, false);
    Show(map_light_parent, false);
    const Car* car = SharedMenuData::GetSelectedCar();
    // Each direction has its own record, so pressing the other direction button also changes the
    // score shown.
    auto best = [&](const StaticValues::GameModeScore& score) {
        Show(highScoreObject, true);
        const auto& record = direction == Direction::oneWay ? score.oneWay : score.twoWay;
        if (txtHighScore) txtHighScore->setText(garagelook::N0(record.maxScore));
    };
    auto directionRow = [&](bool shown) {
        Show(gameModeDirectionObject, shown);
        Show(leftGameModeDirectionObject, shown);
    };
    switch (mode) {
        case Mode::career:
            Show(careerBorder, true), Show(careerIcon, true);
            garagelook::SetPersian(txtGameMode, "مرحله ای");
            directionRow(false);
            Show(highScoreObject, false);
            break;
        case Mode::endless:
            Show(endlessBorder, true), Show(endleesIcon, true);
            garagelook::SetPersian(txtGameMode, "بی پایان");
            directionRow(true);
            best(StaticValues::endlessScore);
            break;
        case Mode::timeTrail:
            Show(timeTrailBorder, true), Show(timeTrailIcon, true);
            garagelook::SetPersian(txtGameMode, "زمان دار");
            directionRow(true);
            best(StaticValues::timeTrailScore);
            break;
        case Mode::freeRide:
            Show(freeRideBorder, true), Show(freeRideIcon, true);
            garagelook::SetPersian(txtGameMode, "تفریحی");
            directionRow(true);
            Show(highScoreObject, false);
            break;
        case Mode::dailyBonus: {
            Show(dailyBonusBorder, true), Show(dailyBonusIcon, true);
            garagelook::SetPersian(txtGameMode, "روزانه");
            directionRow(false);
            Show(highScoreObject, false);
            DailyBonusManager* daily = GameManager::state().dailyBonusManager.get();
            // An active mission brings its own car, direction, map and light, which take the place
            // of the player's choice. A direction, map or light that cannot be parsed leaves the
            // previous value standing.
            if (DailyBonusMission* mission = daily ? daily->GetActiveDailyBonusMission() : nullptr) {
                car = &mission->car;
                if (auto d = LockManager::ParseDirection(mission->def.direction)) {
                    // The local copy changes too, because the direction highlights after the
                    // switch are drawn from it.
                    direction = *d;
                    StaticValues::gameModeDirection = lastGameModeDirection = *d;
                }
                if (auto m = garagelook::ParseMap(mission->def.map)) StaticValues::mapName = *m;
                if (auto l = garagelook::ParseLight(mission->def.light)) StaticValues::light = *l;
            }
            if (timeManager && timeManager->giftState > DailyBonusTimeManager::GiftState::TimerOn) {
                Show(btnNextStep, false);
                Show(btnNextStepDiactive, true);
            }
            break;
        }
        default:
            break;
    }
    // Comes after the switch because it hides the high score that endless and time trial have just
    // shown.
    if (!unlocked) {
        Show(oneWayBorder, false), Show(twoWayBorder, false);
        Show(imgOneWayDirection, false), Show(imgTwoWayDirection, false);
        Show(highScoreObject, false);
        if (txtGameModeDirection) txtGameModeDirection->setEnabled(false);
    } else {
        if (txtGameModeDirection) txtGameModeDirection->setEnabled(true);
        const bool two = direction == Direction::twoWay;
        Show(oneWayBorder, !two), Show(twoWayBorder, two);
        Show(imgOneWayDirection, !two), Show(imgTwoWayDirection, two);
        garagelook::SetPersian(txtGameModeDirection, two ? "دو طرفه" : "یک طرفه");
    }
    garagelook::CarBox(car, carLogo, carName, txtCarPower);
}

void SelectGameMode::Update() {
    BaseMenu::Update();
    const float now = static_cast<float>(engine::Time::time());
    // Goes on only when more than one second has passed: after a check at 12.0, a frame at 12.9
    // returns and one at 13.1 continues.
    if (now - lastCheckTime <= 1.0f) return;
    lastCheckTime = now;
    if (!timeManager) return;
    // State 0 lights the glow, 1 shows neither sign, and 2 or above shows the connecting sign and,
    // in daily mode, blocks the next step.
    const int state = static_cast<int>(timeManager->giftState);
    garagelook::Show(dailyBonusGlow, state == 0);
    garagelook::Show(connectingToServer, state >= 2);
    if (lastGameMode == Mode::dailyBonus) {
        garagelook::Show(btnNextStep, state < 2);
        garagelook::Show(btnNextStepDiactive, state >= 2);
    }
}

void SelectGameMode::btnGameMode_Click(const SelectGameModeEnum& tile) {
    if (GameSoundController* s = GameManager::state().soundManager.get()) s->PlayClick1();
    lastGameMode = tile.gameMode;
    CheckLocks(lastGameMode);
    // Kept outside the menu object, so the choice is still there when Start runs in a new one.
    lastStoredGameMode() = static_cast<int>(lastGameMode);
    const bool open = CheckGameModeIsUnlocked();
    SetMenu(lastGameMode, lastGameModeDirection, open);
}

void SelectGameMode::btnGameModeDirection_Click(const SelectGameModeEnum& button) {
    if (GameSoundController* s = GameManager::state().soundManager.get()) s->PlayClick1();
    lastGameModeDirection = button.gameModeDirection;
    engine::PlayerPrefs::SetInt("LastGameModeDirection", static_cast<int>(lastGameModeDirection));
    SetMenu(lastGameMode, lastGameModeDirection, true);
}

void SelectGameMode::btnNextStep_Click() {
    if (lockClick) return;
    // Set before the coroutine starts, so a second press during its waits is dropped instead of
    // loading the next screen twice.
    lockClick = true;
    StaticValues::gameMode = lastGameMode;
    StaticValues::gameModeDirection = lastGameModeDirection;
    StartCoroutine(NextStepHandler());
}

void SelectGameMode::btnClub_Click() { StartCoroutine(CloseMenuHandler(true, true)); }

void SelectGameMode::btnBack_Click() {
    if (lockClick) return;
    lockClick = true;
    StartCoroutine(CloseMenuHandler(false, false));
}

void SelectGameMode::CloseMenu() {
    // Acts only while this is the top menu, so a close request meant for another menu leaves it
    // open.
    if (SharedMenuData::state().topMenuName == "SelectGameMode") btnBack_Click();
}

engine::Routine SelectGameMode::NextStepHandler() {
    StaticValues::gameMode = lastGameMode;
    StaticValues::gameModeDirection = lastGameModeDirection;
    if (GameSoundController* s = SharedMenuData::state().gameSoundController.get()) s->PlayClick1();
    co_await CloseMenuHandler(true, false);
}

// Going forward or to the club waits 0.2 s. Going back waits 0.25 s, unloads the background and
// waits 0.2 s more, 0.45 s in all; one further frame passes in both cases before the next screen
// is loaded.
engine::Routine SelectGameMode::CloseMenuHandler(bool forward, bool club) {
    if (GameSoundController* s = GameManager::state().soundManager.get()) s->PlayClick1();
    if (BlockClickManager* b = GameManager::state().blockClickManager.get()) b->StartBlockClick_WithTime(0.2f);
    // Remembered so that the setting can be put back after the waits; without the restore it would
    // stay off.
    const Setting::onOrOff sound = StaticValues::enviromentSound;
    StaticValues::enviromentSound = Setting::onOrOff::off;
    if (forward) {
        co_await engine::WaitForSecondsRealtime{0.2f};
    } else {
        co_await engine::WaitForSecondsRealtime{0.25f};
        if (BackgroundMenu* back = BackgroundMenu::instance().get()) back->UnloadMenu();
        else SceneManagerPro::UnloadScene("BackgroundMenu");
        co_await engine::WaitForSecondsRealtime{0.2f};
    }
    StaticValues::enviromentSound = sound;
    co_await engine::NextFrame{};
    if (club) {
        garagelook::LoadScreen("ClubMenu");
    } else if (forward) {
        // Reads the mode that btnNextStep_Click has written. Modes other than career and the daily
        // race go on to choose a map.
        if (StaticValues::gameMode == Mode::career) garagelook::LoadScreen("CareerMenu");
        else if (StaticValues::gameMode == Mode::dailyBonus) garagelook::LoadScreen("DailyBonusMenu");
        else garagelook::LoadScreen("SelectMapMenu");
    } else {
        garagelook::LoadScreen("TopMenu_Buttons");
        garagelook::LoadScreen("MainMenu");
    }
    SceneManagerPro::UnloadScene("SelectGameModeMenu");
}
