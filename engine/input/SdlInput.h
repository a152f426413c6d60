#pragma once

union SDL_Event;

namespace engine {

// Turns the window's SDL events into the engine's input: keys by their place on the
// keyboard (so WASD works on any layout), the mouse with its y counted from the bottom, the
// wheel, typed text, and game controllers (left stick and d-pad steer, right trigger drives,
// left trigger brakes, south button jumps, east button is the back key). Losing focus lets
// go of everything held.
class SdlInput {
public:
    // True when the event was input (the window need not look at it).
    static bool Handle(const SDL_Event& event);
    // Closes the controllers opened so far.
    static void CloseControllers();
};

}  // namespace engine
