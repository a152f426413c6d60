#pragma once

// Starts a new game at every boot of the engine and ends it at shutdown. A game lives in its
// context (GameContext): the ports through which an earlier layer asks a later one, the
// components reached as `X.instance` and the state the services keep. A new game is a new
// context: the last one is destroyed with everything in it, and ConnectLayers, which sees
// every layer, installs each later layer's side of the ports in the new one. A port no layer
// implements yet answers "not available".
class GameState {
public:
    // Tells the engine the game's layers and paints, and has every boot and shutdown of the
    // engine call Reset; once per process, later calls do nothing.
    static void Install();
    // Ends the running game and starts a new one, its layers connected.
    static void Reset();

private:
    static void ConnectLayers();
};
