#pragma once
#include <functional>
#include <memory>

#include "engine/core/Time.h"

namespace engine {

// The main loop. One Step is one frame, in this order:
//   1. the clocks: the frame's real length, and its game length (real × timeScale, at most
//      Time::maximumDeltaTime = 1/3 s, so a stall does not run a burst of physics steps);
//   2. scene unloads asked for last frame, then scene loads due (each builder runs, then the
//      scene's objects get Awake and OnEnable, then the scene-loaded listeners);
//   3. per-frame services (web requests);
//   4. Start of behaviours that have not started;
//   5. physics steps, as many as fit the game time that has passed (0.02 s each): each runs
//      every FixedUpdate, the physics world's step with its collision and trigger callbacks,
//      then the routines waiting for a fixed step; all of it reads the step's clock
//      (Time::deltaTime is the fixed step, Time::time is on the step's grid);
//   6. Update;
//   7. routines (a routine awaiting another that ends here resumes at once);
//   8. LateUpdate;
//   9. routines waiting for the end of the frame;
//  10. destruction due this frame, then release of destroyed objects;
//  11. saving changed preferences.
// Every call into game code is guarded (engine/core/Guard.h): an error is logged with its
// object, component and call, and the frame goes on. Step itself never throws.
class Engine {
public:
    // Starts from a clean state on the given clock (the real one by default).
    static void Boot(std::shared_ptr<Clock> clock = nullptr);
    static void Step();
    // The app is quitting: OnApplicationPause(true) (unless already paused), OnApplicationQuit,
    // then every object is destroyed with its OnDisable and OnDestroy (open scenes first, the
    // persistent objects last), then preferences are saved and the state is reset.
    static void Shutdown();
    static bool booted();
    static Clock& clock();

    // Per-frame services, called early in every frame; they stay across boots.
    static int AddPump(std::function<void()> fn);
    static void RemovePump(int id);
    // The physics world's step, called once per fixed step after every FixedUpdate.
    static void SetPhysicsStep(std::function<void(double)> step);

    // The app went to the background (true) or came back (false): every live behaviour gets
    // OnApplicationPause. Sent only on a change, so a focus loss followed by a minimise pauses
    // once. The window sends it on minimise and focus loss; tests call it directly.
    static void SendApplicationPause(bool paused);
    // The window gained or lost the input focus: OnApplicationFocus, then the pause above.
    static void SendApplicationFocus(bool focused);
    static bool paused();

    // Called by Boot after the engine's own state is reset, and by Shutdown after everything
    // is destroyed: the owner of the game's global state clears it here, so every boot starts
    // from nothing. Handlers stay across boots.
    static int AddResetHandler(std::function<void()> fn);
    static void RemoveResetHandler(int id);

private:
    static void RunFrame();
};

}  // namespace engine
