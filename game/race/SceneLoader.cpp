/*
 * Puts the player's car into the race scene and brings the start marker onto it. Start places the
 * marker, BuildCar picks the car's record and has the port create the object, and SpawnGlide then
 * moves the marker forward while HeightEase lowers or lifts it, until the marker becomes a child
 * of the car. These two routines span many physics steps in which the car or the marker may
 * disappear, so they test both again after waiting.
 */
#include "game/race/SceneLoader.h"

#include <cmath>

#include "engine/app/Debug.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "game/core/SharedMenuData.h"
#include "game/data/ExecDbQuery.h"
#include "game/race/CarViewController.h"
#include "game/race/LevelController.h"
#include "game/race/PlayerStrikeDetection.h"
#include "game/race/RaceOdometer.h"
#include "game/race/VehicleCameraController.h"
#include "game/world/DriveTrainView.h"
#include "game/world/WorldMath.h"

using engine::GameObject;
using engine::Vector3;

void SceneLoader::Awake() {
    instance() = this;
    StaticValues::isGameRunning = true;
    RaceOdometer::BeginRace();
}

void SceneLoader::OnDestroy() {
    // Another loader may have taken the slot since, so only the current holder clears it.
    if (instance().get() == this) instance() = nullptr;
}

DriveTrainView* SceneLoader::driveTrain() const {
    return engine::ComponentType::Cast<DriveTrainView>(playerDriveTrain.get());
}

int SceneLoader::RaceCarId(StaticValues::GameMode mode) {
    using Mode = StaticValues::GameMode;
    if ((mode == Mode::clubEvent || mode == Mode::clubLocalEvent) && port().clubEventCarId) {
        const int id = port().clubEventCarId();
        // A negative id falls through to the selected car.
        if (id >= 0) return id;
    }
    if (mode == Mode::tutorial) return 21;
    if (port().selectedCarId) return port().selectedCarId();
    return ExecDbQuery::GetSelectedCarId();
}

void SceneLoader::Start() {
    if (StaticValues::gameMode == StaticValues::GameMode::dailyBonus && port().applyDailyBonusGift)
        port().applyDailyBonusGift();
    GameObject* marker = GameObject::FindWithTag("PlayerPosition");
    if (!marker) return;  // a race scene always holds its start marker
    playerCarPosition = &marker->transform();
    Vector3 p = marker->transform().position();
    p.x = defaultXPos;
    marker->transform().setPosition(p);
    GameObject* carPos = GameObject::Create("CarPos");
    temp = carPos;
    // The car is placed 10 behind the marker on z, the gap SpawnGlide starts from.
    BuildCar(carPos, {defaultXPos, p.y, p.z - 10}, marker->transform().rotation(), true);
    if (player) {
        Vector3 m = marker->transform().position();
        m.y = player->transform().position().y + YDistance;
        marker->transform().setPosition(m);
    }
    StartCoroutine(SpawnGlide());
}

void SceneLoader::BuildCar(GameObject* carPos, const Vector3& position,
                           const engine::Quaternion& rotation, bool reloadCar) {
    const auto mode = StaticValues::gameMode;
    // A daily bonus without a record takes the next branch. With reloadCar false, the record
    // already in playerCar is used again.
    if (mode == StaticValues::GameMode::dailyBonus && port().dailyBonusCar &&
        port().dailyBonusCar()) {
        playerCar = *port().dailyBonusCar();  // the daily mission's record, as it is
    } else if (reloadCar) {
        try {
            Car c(RaceCarId(mode));
            c.LoadCar(true);
            // Assigned once loading has succeeded, so a throw leaves the earlier record untouched.
            playerCar = c;
        } catch (const std::exception& e) {
            // No record for the race car: the race cannot start.
            engine::Debug::LogError(std::string("race car not built: ") + e.what());
            return;
        }
    }
    SharedMenuData::state().ingameCar = playerCar;
    player = port().instanciateRaceCar
                 ? port().instanciateRaceCar(playerCar, carPos, position, rotation)
                 : nullptr;
    if (!player) return;
    player->transform().SetParent(nullptr);
    engine::SceneManager::MoveGameObjectToScene(
        player.get(), engine::SceneManager::GetSceneByName(StaticValues::GetSceneName()));
    player->tag = "PlayerCar";
    if (auto* c = DriveTrainView::ComponentOn(player.get())) playerDriveTrain = c;
    StartCoroutine(SetViewLater());
    if (port().setTrafficPlayer) port().setTrafficPlayer(&player->transform());
}

engine::Routine SceneLoader::SetViewLater() {
    co_await engine::NextFrame{};
    if (CarViewController::instance() && LevelController::instance())
        CarViewController::instance()->SetCarView(LevelController::instance()->carView);
}

engine::Routine SceneLoader::SpawnGlide() {
    LevelController* level = LevelController::instance().get();
    // Outside views stop following velocity during the glide; the end of this routine turns it on
    // again.
    if (level && level->carView != CarViewController::CarView::firstPerson && level->camera3rd)
        level->camera3rd->smoothFollowSettings.followVelocity = false;
    heightEase_ = StartCoroutine(HeightEase());
    float ramp = 0, speed = 0, gap = 10;
    const double start = engine::Time::time();
    for (;;) {
        // The 3 second limit ends the glide even if the gap never closes.
        if (gap <= 0.01f || engine::Time::time() - start >= 3.0 || !player || !playerCarPosition)
            break;
        co_await engine::WaitForFixedUpdate{};
        if (!player || !playerCarPosition) break;
        const float dt = static_cast<float>(engine::Time::fixedDeltaTime);
        // Two chained eases give a soft start: ramp nears 2 and sets how quickly speed nears 8.33.
        // With a step of 0.02, the first pass gives ramp 0.026 and speed about 0.004.
        ramp = WorldMath::Lerp(ramp, 2, 0.65f * dt);
        speed = WorldMath::Lerp(speed, 8.33f, ramp * dt);
        engine::Transform& m = *playerCarPosition;
        m.setPosition(m.position() + m.forward() * (speed * dt));
        gap = std::fabs(player->transform().position().z - m.position().z);
    }
    // Must stop before the parenting below, or HeightEase would keep writing world heights and
    // pull the marker off the car's origin.
    if (!heightEase_.isDone()) StopCoroutine(heightEase_);
    if (player && playerCarPosition) {
        playerCarPosition->SetParent(&player->transform(), false);
        playerCarPosition->localPosition = Vector3::zero();
    }
    // Looked up again because the level controller may have changed during the waits.
    level = LevelController::instance().get();
    if (level && level->camera3rd) level->camera3rd->smoothFollowSettings.followVelocity = true;
}

engine::Routine SceneLoader::HeightEase() {
    co_await engine::WaitForSecondsRealtime{0.4};
    if (!playerCarPosition || !player) co_return;
    float h = playerCarPosition->position().y;
    float ramp = 0;
    // The car's height is read anew on each step, so the target follows a car that is still
    // settling.
    while (player && playerCarPosition &&
           std::fabs(h - player->transform().position().y) > 0.005f) {
        co_await engine::WaitForFixedUpdate{};
        if (!player || !playerCarPosition) co_return;
        const float dt = static_cast<float>(engine::Time::fixedDeltaTime);
        ramp = WorldMath::Lerp(ramp, 4, 2.3f * dt);
        h = WorldMath::Lerp(h, player->transform().position().y, ramp * dt);
        // Changes the height alone, leaving x and z to SpawnGlide, which moves the same marker.
        Vector3 p = playerCarPosition->position();
        p.y = h;
        playerCarPosition->setPosition(p);
    }
}

void SceneLoader::ReBuildPlayerCar(bool needWait) { StartCoroutine(ReBuildRoutine(needWait)); }

// Creates no car itself: after one frame it asks the current car's strike detection to return the
// player, and does nothing if either is absent.
engine::Routine SceneLoader::ReBuildRoutine(bool needWait) {
    co_await engine::NextFrame{};
    if (player)
        if (auto* strike = player->GetComponent<PlayerStrikeDetection>())
            strike->ExecuteReturnPlayerTaskOnNewCar(needWait);
}

// BuildCar detached the car from its CarPos object, so destroying one does not take the other
// along.
void SceneLoader::DeletePlayerCar() {
    if (player) engine::Object::Destroy(player.get());
    if (temp) engine::Object::Destroy(temp.get());
}
