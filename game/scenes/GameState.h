#pragma once

// The one owner of the game's global state. The game keeps its state in static fields, as
// its classes were designed (StaticValues, SharedMenuData, GameManager's service references,
// the database connection, the delegates and hooks between layers); this class puts all of it
// back as the app starts whenever the engine boots or shuts down, and then connects the layers
// again: an earlier layer declares a hook for what a later one provides, and ConnectLayers,
// which sees every layer, fills the hooks in. A class with static state adds its ResetState
// here; a hook between layers gets its connection in ConnectLayers.
class GameState {
public:
    // Has every boot and shutdown of the engine call Reset; once per process, later calls do
    // nothing.
    static void Install();
    // Every class's state as the app starts, then the layers connected.
    static void Reset();

private:
    static void ConnectLayers();
};
