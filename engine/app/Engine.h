#pragma once
#include <functional>
#include <memory>

#include "engine/core/Time.h"

namespace engine {

// The main loop. One Step is one frame:
//   scene loads and unloads, per-frame services (web requests), Start of new behaviours,
//   physics steps (FixedUpdate, the physics world, routines waiting for a fixed step),
//   Update, routines, LateUpdate, routines waiting for the end of the frame,
//   destruction due this frame, release of destroyed objects, saving changed preferences.
class Engine {
public:
    // Starts from a clean state on the given clock (the real one by default).
    static void Boot(std::shared_ptr<Clock> clock = nullptr);
    static void Step();
    // OnApplicationQuit, then everything is destroyed and preferences are saved.
    static void Shutdown();
    static bool booted();
    static Clock& clock();

    // Per-frame services, called early in every frame; they stay across boots.
    static int AddPump(std::function<void()> fn);
    static void RemovePump(int id);
    // The physics world's step, called once per fixed step after every FixedUpdate.
    static void SetPhysicsStep(std::function<void(double)> step);

    static void SendApplicationPause(bool paused);

    // Called by Boot after the engine's own state is reset, and by Shutdown after everything
    // is destroyed: the owner of the game's global state clears it here, so every boot starts
    // from nothing. Handlers stay across boots.
    static int AddResetHandler(std::function<void()> fn);
    static void RemoveResetHandler(int id);
};

}  // namespace engine
