/*
 * Sorts the contacts of the player's car into wall scrapes, light hits and strikes, and carries
 * each one through to its result. Contacts arrive from the physics callbacks, pass through the two
 * Handle methods and end in ExecuteCollisionEnterTask, a routine spread over several frames. A
 * strike raises isInCrashExecute, which blocks further traffic contacts until
 * ReturnPlayerCarHandler has put the car back on the road and lowers it. The car's layer follows
 * the same path: CrashedLayerOn takes it out of normal traffic and GhostPeriod brings it back once
 * no traffic car overlaps it. gameEnded overrides all this: once it is set, contacts are ignored
 * and a return in progress no longer sets the car moving.
 */
#include "game/race/PlayerStrikeDetection.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Debug.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneManager.h"
#include "game/race/AIControllerLink.h"
#include "game/race/CameraMoveStrike.h"
#include "game/race/CarViewController.h"
#include "game/race/ContinueGameAfterCrash.h"
#include "game/race/IngameMenu.h"
#include "game/race/LevelController.h"
#include "game/race/OpponentView.h"
#include "game/race/PerlinShake.h"
#include "game/race/PlayerScore.h"
#include "game/race/RaceNames.h"
#include "game/race/SceneLoader.h"
#include "game/world/DashboardHandController.h"
#include "game/world/DriveTrainView.h"
#include "game/world/WorldMath.h"

using engine::GameObject;
using engine::NextFrame;
using engine::Vector3;
using Mode = StaticValues::GameMode;

namespace {

// Scans the object's components in order and gives the first that casts to T, so T may be an
// interface such as OpponentView. A null object gives null, which lets callers pass a lookup
// result straight in.
template <class T>
T* FindOn(GameObject* go) {
    if (!go) return nullptr;
    for (auto& c : go->components())
        if (auto* t = engine::ComponentType::Cast<T>(c.get())) return t;
    return nullptr;
}

GameObject* ObjectOf(engine::Component* c) { return c ? c->gameObject() : nullptr; }

// Mirrors the crash state to the display; without a menu instance there is nothing to tell.
void SetDisplayCrash(bool on) {
    if (IngameMenu* menu = IngameMenu::instance().get()) menu->isInCrashExecute = on;
}

}  // namespace

// ---- the rules --------------------------------------------------------------------------

PlayerStrikeDetection::Contact PlayerStrikeDetection::ClassifyContact(float v, float trafficSpeed,
                                                                      bool oncoming) {
    // The sign of the traffic speed is dropped because direction comes from `oncoming`. With the
    // player at 30 and traffic at 20 going the same way, closing is 10, a light hit; at 33 it is
    // 13, a strike. Exactly 12 is still a light hit, and so is a negative closing speed.
    const float u = std::fabs(trafficSpeed);
    const float closing = oncoming ? v + u : v - u;
    return (closing > 12.0f || oncoming) ? Contact::strike : Contact::lightHit;
}

bool PlayerStrikeDetection::IsFromBehind(const Vector3& p, const Vector3& car, float width) {
    // The test runs along the world x and z axes and ignores the car's rotation. With the car at x
    // 0 and a width of 1.9, the contact's x must lie between -1.05 and 1.05, and its z may be up
    // to 0.05 ahead of the car's position.
    return p.x > car.x - width / 2 - 0.1f && p.x < car.x + width / 2 + 0.1f && p.z < car.z + 0.05f;
}

PlayerStrikeDetection::AfterStrike PlayerStrikeDetection::NextAfterStrike(Mode mode, bool shield) {
    // A shield gives the car back in every mode; without one, endless is the mode that goes to the
    // continue window.
    return (mode != Mode::endless || shield) ? AfterStrike::returnPlayer
                                             : AfterStrike::continueWindow;
}

int PlayerStrikeDetection::LayerOf(const std::string& name) {
    if (port().nameToLayer) return port().nameToLayer(name);
    return engine::LayerMask::NameToLayer(name);
}

namespace {

// Asks the installed override first, then a BoxCollider, and uses the fallback for other component
// types. The collider's size is local, so it is multiplied by the world scale: a size of 2 under a
// scale of 0.5 counts as 1.
engine::Vector3 BoxSizeOf(engine::Component& c, const engine::Vector3& fallback) {
    if (PlayerStrikeDetection::port().boxSize) return PlayerStrikeDetection::port().boxSize(c);
    if (auto* box = engine::ComponentType::Cast<engine::BoxCollider>(&c)) {
        const engine::Vector3 s = box->transform().lossyScale();
        return {box->size.x * s.x, box->size.y * s.y, box->size.z * s.z};
    }
    return fallback;
}

// `dir` matters to the override alone. The physics query uses the identity rotation, so its box
// stays aligned with the world axes however the car is turned.
bool OpponentInBox(const engine::Vector3& at, const engine::Vector3& half,
                   const engine::Vector3& dir) {
    if (PlayerStrikeDetection::port().opponentInBox)
        return PlayerStrikeDetection::port().opponentInBox(at, half, dir);
    // A cast of length 0 is an overlap test.
    return !engine::Physics::OverlapBox(at, half, engine::Quaternion::identity(),
                                        engine::LayerMask::GetMask({"Opponent"}))
                .empty();
}

}  // namespace

void PlayerStrikeDetection::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.gameObject) return;
    // With no contact points the car's own position stands in, so the handlers always get a point
    // to work with.
    HandleCollisionEnter(*collision.gameObject, collision.contacts.empty()
                                                    ? transform().position()
                                                    : collision.contacts.front().point);
}

void PlayerStrikeDetection::OnCollisionStay(const engine::Collision& collision) {
    if (!collision.gameObject) return;
    HandleCollisionStay(*collision.gameObject, collision.contacts.empty()
                                                   ? transform().position()
                                                   : collision.contacts.front().point);
}

// ---- life ---------------------------------------------------------------------------------

void PlayerStrikeDetection::Awake() { instance() = this; }

// Clears the shared instance only while it still points here. If a newer car's Awake has already
// replaced it, the old car's destruction must not wipe the new entry.
void PlayerStrikeDetection::OnDestroy() {
    if (instance().get() == this) instance() = nullptr;
}

// The drive model is held as a plain component and cast on each call. The result can be null, so
// callers test it before use.
DriveTrainView* PlayerStrikeDetection::drive() const {
    return engine::ComponentType::Cast<DriveTrainView>(driveTrain.get());
}

OpponentView* PlayerStrikeDetection::Opponent() const {
    return engine::ComponentType::Cast<OpponentView>(oppController.get());
}

void PlayerStrikeDetection::Start() { StartCoroutine(StartRoutine()); }

// The links are filled in over three frames: drive model first, score keeper next, then the
// colliders and level controller. Until then they may be null, so the contact code checks them or
// falls back on defaults.
engine::Routine PlayerStrikeDetection::StartRoutine() {
    GameObject* root = transform().root()->gameObject();
    if (auto* c = DriveTrainView::ComponentOn(root)) driveTrain = c;
    co_await NextFrame{};
    playerScore = PlayerScore::instance().get();
    co_await NextFrame{};
    if (CarViewController* view = CarViewController::instance().get()) {
        collider1st = view->collider1st.get();
        collider3rd = view->collider3rd.get();
    }
    levelController = LevelController::instance().get();
    dashboardHandController = gameObject()->GetComponentInChildren<DashboardHandController>(true);
}

// ---- contacts -----------------------------------------------------------------------------

void PlayerStrikeDetection::HandleCollisionEnter(GameObject& other, const Vector3& contact) {
    StartCoroutine(ExecuteCollisionEnterTask(&other, contact));
    if ((other.CompareTag("Opponent") || other.CompareTag("Wall")) && drive()) {
        GameObject* cam = GameObject::FindWithTag("MainCamera");
        if (PerlinShake* shake = cam ? cam->GetComponent<PerlinShake>() : nullptr) {
            const float speed = drive()->m_speed();
            // At 30 m/s the duration is 0.5 and the shake speed 7.5. The duration reaches its cap
            // of 0.6 at 36 m/s and the shake speed its cap of 10 at 40 m/s.
            shake->duration = WorldMath::Clamp(speed / 60.0f, 0, 0.6f);
            shake->speed = WorldMath::Clamp(speed * 0.25f, 0, 10);
            shake->PlayShake();
        }
    }
}

// A lasting contact matters for walls alone; passing false keeps the collision sound from playing
// again while the car scrapes along.
void PlayerStrikeDetection::HandleCollisionStay(GameObject& other, const Vector3& contact) {
    CheckWallCollision(other, contact, false);
}

void PlayerStrikeDetection::CheckWallCollision(GameObject& other, const Vector3& contact,
                                               bool enter) {
    if (!other.CompareTag("Wall") || gameEnded || !drive()) return;
    if (enter && port().playCollision) port().playCollision(transform().position());
    // The side is the one the contact lies on in world x: a wall contact at x 3 with the car at x
    // 2 passes right. An equal x passes left.
    drive()->SetSteerDisable(contact.x > transform().position().x
                                 ? DriveTrainView::SteerDisable::right
                                 : DriveTrainView::SteerDisable::left);
}

// The object comes as a Ref and the point by value because the routine outlives the call that
// started it; a plain reference to the caller's point could dangle after the first wait.
engine::Routine PlayerStrikeDetection::ExecuteCollisionEnterTask(engine::Ref<GameObject> other,
                                                                 Vector3 contact) {
    // Walls are handled before the crash check, so a wall contact still counts while a strike is
    // being played out.
    if (other) CheckWallCollision(*other, contact, true);
    if (isInCrashExecute || gameEnded || !other || !other->CompareTag("Opponent")) co_return;
    GameObject* oppRoot = other->transform().root()->gameObject();
    // The traffic view is looked for on the root first, then on the object that was hit. If
    // neither has one but the root has an AIController, a link component is added there to act as
    // the view.
    OpponentView* opp = FindOn<OpponentView>(oppRoot);
    if (!opp) opp = FindOn<OpponentView>(other.get());
    if (!opp)
        if (auto* ai = oppRoot->GetComponent<AIController>()) {
            auto* link = oppRoot->AddComponent<AIControllerLink>();
            link->ai = ai;
            opp = link;
        }
    if (!opp) co_return;
    // Kept as a component reference so that Opponent() can fetch the view again after the waits
    // below.
    oppController = dynamic_cast<engine::Component*>(opp);
    // A traffic car counts once: both the light hit and the strike mark it, and later contacts
    // with it stop here.
    if (opp->getHittedByPlayer()) co_return;

    const float v = drive() ? drive()->m_speed() : 0.0f;
    // A car counts as oncoming when the y part of its root's local rotation is above zero; a car
    // with no turn goes the player's way.
    const bool oncoming = oppRoot->transform().localRotation.y > 0;
    if (ClassifyContact(v, opp->GetSpeed(), oncoming) == Contact::lightHit) {
        // Marked before the first wait, so a second contact with the same car during the next two
        // frames is dropped by the check above.
        opp->SetHittedByPlayer();
        if (port().playCollision) port().playCollision(transform().position());
        opp->HoldBody();
        co_await NextFrame{};
        const Vector3 car = transform().position();
        Vector3 size = defaultBoxSize;
        // With no level controller the third-person view is assumed. The box belongs to the
        // current view, and defaultBoxSize remains when that collider is not known.
        const bool third =
            !levelController || levelController->carView == CarViewController::CarView::thirdPerson;
        engine::Component* box = third ? collider3rd.get() : collider1st.get();
        if (box) size = BoxSizeOf(*box, defaultBoxSize);
        co_await NextFrame{};
        // The view is fetched again because two frames have passed since it was found; if it is
        // gone, the rest of the light hit is dropped.
        OpponentView* o = Opponent();
        if (!o) co_return;
        // Being run into from behind costs the player nothing; other light hits bring the crash
        // penalty. In that case a traffic car at a greater x than the player gets SetLeftCrash,
        // otherwise SetRightCrash.
        if (IsFromBehind(contact, car, size.x)) {
            o->SetBackCrash();
        } else {
            if (playerScore) playerScore->ApplyCrashPenalty();
            const auto* oc = dynamic_cast<engine::Component*>(o);
            if (oc && oc->transform().position().x > car.x)
                o->SetLeftCrash();
            else
                o->SetRightCrash();
        }
        // Both kinds of light hit end with the brake factor at 1.
        if (drive()) drive()->SetBrakeFactor(1);
        co_return;
    }

    // A strike.
    isInCrashExecute = true;
    // isInCrashExecute was raised before any wait, so a pile-up of contacts in the following
    // frames adds one strike, not several.
    strikeNo += 1;
    // Read now because the shield may run out during the two waits below; what counts is its state
    // at the moment of impact.
    const bool shieldAtStrike = isShieldActive;
    if (port().playKnockOut) port().playKnockOut(transform().position());
    SetCrashedCar_CameraParams(v);
    co_await NextFrame{};
    SetCrashedCars_MoveParams(oppRoot);
    co_await NextFrame{};
    // The return path waits a second before rebuilding the car. The other path opens the continue
    // window and leaves isInCrashExecute raised, so the car stays in its crashed state for now.
    if (NextAfterStrike(StaticValues::gameMode, shieldAtStrike) == AfterStrike::returnPlayer) {
        ReturnPlayer(true);
        co_return;
    }
    crashTime = static_cast<float>(engine::Time::time());
    ContinueGameAfterCrash::Create();
    co_await NextFrame{};
    if (port().playAfterCrash) port().playAfterCrash();
}

// The crash camera: the follow point stays where it is and the camera glides on from the
// car's speed at the strike.
void PlayerStrikeDetection::SetCrashedCar_CameraParams(float speed) {
    LevelController* level = LevelController::instance().get();
    if (!level) return;
    playerPos = level->playerPos.get();
    // Detached from the car so that it no longer moves with it; ReturnPlayerCarHandler attaches a
    // follow point to the car again.
    if (playerPos) playerPos->SetParent(nullptr, true);
    levelController = level;
    cameraMove = level->cameraMove.get();
    // The vibration and the black screen belong to the first-person view. ReturnPlayerCarHandler
    // hides the screen again when blackScreenActived is set.
    if (level->carView == CarViewController::CarView::firstPerson) {
        level->StartCrashVibrateAnim();
        level->SetTimeTrailBlackScreen();
    }
    if (cameraMove && drive()) {
        cameraMove->gameObject()->SetActive(true);
        cameraMove->setEnabled(true);
        cameraMove->StartMoveCamera(speed, 8.33f);
    }
}

// The frame after a strike: the car stops hard, the display shows the crash, and the traffic
// car that was struck (taken from the other object's root when not yet known) stops too.
void PlayerStrikeDetection::SetCrashedCars_MoveParams(GameObject* otherRoot) {
    // A hard stop: the body turns kinematic at once instead of braking to a halt.
    StopPlayer(false);
    SetDisplayCrash(true);
    if (!Opponent() && otherRoot)
        if (OpponentView* found = FindOn<OpponentView>(otherRoot))
            oppController = dynamic_cast<engine::Component*>(found);
    if (OpponentView* o = Opponent()) {
        o->SetHittedByPlayer();
        o->SetCrashed();
        o->StopOpponent();
    }
}

// ---- stopping -----------------------------------------------------------------------------

void PlayerStrikeDetection::StopPlayer(bool softStop) {
    // Both kinds of stop cut the player's input and apply the brake. A soft stop leaves the body
    // to the physics, so the car rolls out until ReleaseBrakeAfterStop fixes it in place.
    try {
        SetCrashedCar_Layer(true);
        if (DriveTrainView* d = drive()) {
            d->SetInputControllerEnabled(false);
            d->SetFactors(0, 1, 0);
            if (!softStop) d->SetKinematic(true);
        }
        StartCoroutine(ReleaseBrakeAfterStop());
    } catch (...) {
        // Stopping the car never fails the race.
    }
}

// Polls once per frame until the speed falls to 0.5 m/s (1.8 km/h), then fixes the body and
// releases the brake, keeping the steering as it is. The drive model is looked up on each pass and
// may vanish, in which case the routine simply ends.
engine::Routine PlayerStrikeDetection::ReleaseBrakeAfterStop() {
    while (drive() && drive()->m_speed() > 0.5f) co_await NextFrame{};
    if (DriveTrainView* d = drive()) {
        d->SetKinematic(true);
        d->SetFactors(0, 0, d->steerFactor());
    }
}

// ---- layers -------------------------------------------------------------------------------

void PlayerStrikeDetection::SetCrashedCar_Layer(bool setToCrashedCar) {
    // The two directions are not symmetrical: going to the crashed layer starts right away, while
    // coming back goes through GhostPeriod and takes at least two seconds.
    StartCoroutine(setToCrashedCar ? CrashedLayerOn() : GhostPeriod());
}

// The object itself changes at once and its descendants one frame later, hence the second null
// check. The explicit stack reaches children at any depth, and as the loop has no wait in it, the
// raw pointers it holds are used within a single frame.
engine::Routine PlayerStrikeDetection::ChangeCarLayer(engine::Ref<GameObject> go, int layer) {
    if (!go) co_return;
    go->layer = layer;
    co_await NextFrame{};
    if (!go) co_return;
    std::vector<engine::Transform*> stack(go->transform().children().begin(),
                                          go->transform().children().end());
    while (!stack.empty()) {
        engine::Transform* t = stack.back();
        stack.pop_back();
        t->gameObject()->layer = layer;
        for (engine::Transform* c : t->children()) stack.push_back(c);
    }
}

// Changes the car object and the first-person collider. The callers move the third-person collider
// and the wheels one frame later, so a full change of layer spans several frames.
void PlayerStrikeDetection::SetCarLayer(int layer) {
    gameObject()->layer = layer;
    if (CarViewController* view = CarViewController::instance().get())
        StartCoroutine(ChangeCarLayer(ObjectOf(view->collider1st.get()), layer));
}

engine::Routine PlayerStrikeDetection::CrashedLayerOn() {
    if (drive()) drive()->SetFindCrashedCar(true);
    const int layer = LayerOf("CrashedCar");
    SetCarLayer(layer);
    co_await NextFrame{};
    if (CarViewController* view = CarViewController::instance().get()) {
        StartCoroutine(ChangeCarLayer(ObjectOf(view->collider3rd.get()), layer));
        StartCoroutine(ChangeCarLayer(view->wheels.get(), layer));
    }
}

engine::Routine PlayerStrikeDetection::GhostPeriod() {
    // Real time, so the period passes even if game time is slowed or stopped.
    // ReturnPlayerCarHandler moves the car a frame after starting this routine, so the overlap
    // test below sees the new place.
    co_await engine::WaitForSecondsRealtime{2};
    for (;;) {
        // True while a traffic car still overlaps the player's box and the car has to stay on the
        // crashed layer.
        finded = false;
        GameObject* box = nullptr;
        if (CarViewController* view = CarViewController::instance().get())
            box = ObjectOf(view->collider3rd.get());
        const Vector3 at =
            (box ? box->transform().position() : transform().position()) + Vector3{0, 5, 0};
        Vector3 size = defaultBoxSize;
        if (CarViewController* view = CarViewController::instance().get())
            if (view->collider3rd) size = BoxSizeOf(*view->collider3rd, defaultBoxSize);
        // The box is centred 5 m above the car with a half height of 10, so it reaches from 5 m
        // below to 15 m above. With the default size its half width is 0.95 and its half length
        // 2.2.
        const Vector3 half{size.x / 2, 10, size.z / 2};
        if (!OpponentInBox(at, half, transform().forward())) break;
        finded = true;
        // 0.1 s of real time at any time scale.
        co_await engine::WaitForSeconds{0.1 * engine::Time::timeScale};
    }
    // Reached only when the box is free of traffic; restoring the layer earlier could make the car
    // collide with one it is standing in.
    if (drive()) drive()->SetFindCrashedCar(false);
    const int layer = LayerOf("car");
    SetCarLayer(layer);
    co_await NextFrame{};
    if (CarViewController* view = CarViewController::instance().get()) {
        StartCoroutine(ChangeCarLayer(ObjectOf(view->collider3rd.get()), layer));
        StartCoroutine(ChangeCarLayer(view->wheels.get(), layer));
    }
}

// ---- back on the road ---------------------------------------------------------------------

void PlayerStrikeDetection::SetReturnPlayer() {
    // Counts the returns asked for through this method; the automatic return after a strike calls
    // ReturnPlayer directly and leaves keyNo alone.
    keyNo += 1;
    ReturnPlayer(false);
}

void PlayerStrikeDetection::ReturnPlayer(bool needWait) {
    StartCoroutine(ReturnPlayerRoutine(needWait));
}

engine::Routine PlayerStrikeDetection::ReturnPlayerRoutine(bool needWait) {
    if (needWait) co_await engine::WaitForSecondsRealtime{1};
    // When the career stage is about to end, the car is not rebuilt. The stage is told so, and the
    // crash state stays as it is.
    if (StaticValues::gameMode == Mode::career && port().careerTimeNearlyUp &&
        port().careerTimeNearlyUp()) {
        if (port().careerSetCarNotBuilt) port().careerSetCarNotBuilt();
        co_return;
    }
    if (SceneLoader* loader = SceneLoader::instance().get()) loader->ReBuildPlayerCar(needWait);
}

void PlayerStrikeDetection::ExecuteReturnPlayerTaskOnNewCar(bool needWait) {
    // Set here as well because a newly built car's component starts with the flag down, and
    // contacts must not count before the return is complete.
    isInCrashExecute = true;
    SetDisplayCrash(true);
    StartCoroutine(ReturnPlayerCarHandler(needWait));
}

engine::Routine PlayerStrikeDetection::ReturnPlayerCarHandler(bool needWait) {
    // Taken from the loader so that the steps below need not wait for StartRoutine to find the
    // drive model.
    if (SceneLoader* loader = SceneLoader::instance().get())
        driveTrain = loader->playerDriveTrain.get();
    co_await NextFrame{};
    SetCrashedCar_Layer(true);
    isInCrashExecute = true;
    // With needWait the pause is one second of real time. Otherwise the routine holds until the
    // crash camera's `inited` flag drops, or goes on at once if there is no such camera.
    if (needWait) {
        co_await engine::WaitForSecondsRealtime{1};
        co_await NextFrame{};
    } else {
        if (LevelController* level = LevelController::instance().get())
            cameraMove = level->cameraMove.get();
        while (cameraMove && cameraMove->inited) co_await NextFrame{};
    }
    co_await NextFrame{};
    // The race may have ended during the waits; then the car gets neither its input nor its
    // freedom to move back.
    if (!gameEnded) {
        if (DriveTrainView* d = drive()) {
            d->SetInputControllerEnabled(true);
            // Motion is cleared while the body is still held, so freeing it does not release speed
            // or spin left from the crash.
            d->SetVelocity(0, 0, 0);
            d->StopRotation();
            d->SetKinematic(false);
        }
        if (!levelController) levelController = LevelController::instance().get();
        if (CarViewController* view = CarViewController::instance().get())
            view->StartCrashCarView();
        SetCrashedCar_Layer(false);
        if (DriveTrainView* d = drive()) {
            // The car rejoins rolling along its own forward direction at 8.33 m/s, about 30 km/h,
            // rather than standing still in traffic. This follows the release of the body above.
            const Vector3 f = transform().forward() * 8.33f;
            d->SetVelocity(f.x, f.y, f.z);
        }
    }
    // cameraMove may be unset here, since the needWait branch above does not look it up; the level
    // controller's camera then takes its place.
    CameraMoveStrike* cam = cameraMove
                                ? cameraMove.get()
                                : (levelController ? levelController->cameraMove.get() : nullptr);
    if (cam) {
        cam->StopAllCoroutines();
        cam->setEnabled(false);
    }
    co_await NextFrame{};
    if (SceneLoader* loader = SceneLoader::instance().get())
        playerPos = loader->playerCarPosition.get();
    if (playerPos) {
        const Vector3 p = playerPos->position();
        // Only x and z come from the follow point. Height comes from the drive model's initial
        // value: a point at (5, 1.2, 300) and an initial height of 0.4 put the car at (5, 0.4,
        // 300).
        const float y = drive() ? drive()->initialYPos() : transform().position().y;
        transform().setPosition({p.x, y, p.z});
    }
    if (dashboardHandController) dashboardHandController->SetCarCrashed();
    // The point is attached only after the car has been moved to it. Attached earlier, it would be
    // carried along by the move; now a zero offset sets it on the car's origin.
    if (playerPos) {
        playerPos->SetParent(&transform(), true);
        playerPos->localPosition = Vector3::zero();
    }
    co_await NextFrame{};
    // Endless mode shows the counter and leaves the time scale alone; the other modes go back to
    // normal speed here, provided the game is running.
    if (StaticValues::gameMode == Mode::endless) {
        if (IngameMenu* menu = IngameMenu::instance().get()) menu->ShowCounter();
    } else if (StaticValues::isGameRunning) {
        engine::Time::timeScale = 1;
    }
    gameObject()->SetActive(true);
    co_await NextFrame{};
    // Traffic contacts count again from here, even if GhostPeriod is still holding the car on the
    // crashed layer.
    isInCrashExecute = false;
    SetDisplayCrash(false);
    if (port().playAfterCrashResume) port().playAfterCrashResume();
    // After the end of the race the return counts no life and does not set the game running.
    if (gameEnded) co_return;
    if (levelController && levelController->blackScreenActived) levelController->HideBlackScreen();
    lifeNo += 1;
    if (!drive())
        if (SceneLoader* loader = SceneLoader::instance().get())
            driveTrain = loader->playerDriveTrain.get();
    const Mode mode = StaticValues::gameMode;
    if (mode == Mode::career || mode == Mode::dailyBonus) {
        // The hook clears the flag it reports, so it must be called once per return. With no hook
        // installed the game is set running.
        if (!(port().careerTakeCarNotBuilt && port().careerTakeCarNotBuilt()))
            StaticValues::isGameRunning = true;
    } else if (mode == Mode::freeRide || mode == Mode::timeTrail) {
        StaticValues::isGameRunning = true;
    }
    if (drive()) drive()->SetFindCrashedCar(false);
    co_await engine::WaitForSeconds{0.4};
}

// ---- the end of the race -------------------------------------------------------------------

void PlayerStrikeDetection::SetFinishingGameMenu(PlayerScore*) {
    // Raised before the scenes change, so contacts during the unloading and loading are already
    // ignored.
    gameEnded = true;
    auto unload = [](const std::string& n) {
        if (port().unloadScene)
            port().unloadScene(n);
        else
            engine::SceneManager::UnloadSceneAsync(n);
    };
    // Without a hook, a scene that the catalog does not list is skipped instead of being requested
    // from the scene manager.
    auto load = [](const std::string& n) {
        if (port().loadSceneAdditive)
            port().loadSceneAdditive(n);
        else if (engine::SceneCatalog::Has(n))
            engine::SceneManager::LoadSceneAsync(n, engine::LoadSceneMode::Additive);
    };
    unload(RaceNames::DisplaySceneName());
    load("TopMenu");
    load("TopMenu_Buttons");
    load("FinishGameMenu");
}

void PlayerStrikeDetection::SetCarCrashed() {
    // Blocks a second run, which would unload the display and load the finish menus again. The
    // other race endings set the same flag, so a crash after them does nothing.
    if (carCrashedSetted) return;
    SetCrashedCar_Layer(true);
    SetFinishingGameMenu();
    carCrashedSetted = true;
}

void PlayerStrikeDetection::SetCareerFinished() {
    gameEnded = true;
    // A soft stop, so the car brakes to rest behind the finish menu instead of freezing on the
    // spot.
    StopPlayer(true);
    carCrashedSetted = true;
    SetFinishingGameMenu();
}

void PlayerStrikeDetection::SetCareerTimeUp() { SetCareerFinished(); }

void PlayerStrikeDetection::EndTimeTrailTime(PlayerScore*) {
    StopPlayer(true);
    carCrashedSetted = true;
    SetFinishingGameMenu();
}

int PlayerStrikeDetection::CalculateLineNumber(const GameObject& car) {
    // The cast applies before the division, so both steps work on whole numbers: x 9.0 gives 6.7,
    // then 6, then lane 2. Both cuts go towards zero, so x 1.0 gives -1.3, then -1, then lane 0.
    return static_cast<int>(car.transform().position().x - 2.3f) / 3;
}

void PlayerStrikeDetection::SetOpponentMeshRenderer() {
    if (OpponentView* o = Opponent()) o->SetOpponentMeshRenderer();
}
