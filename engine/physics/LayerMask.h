#pragma once
#include <array>
#include <initializer_list>
#include <string>

namespace engine {

// The 32 named layers and masks over them. The engine names its own five ("Default",
// "TransparentFX", "Ignore Raycast", "Water", "UI"); the game names the rest at start-up
// (Physics::Configure), and its names stay for the whole run, across engine resets.
class LayerMask {
public:
    int value = -1;

    LayerMask() = default;
    LayerMask(int v) : value(v) {}
    operator int() const { return value; }

    // The layer number of a name, or -1 when no layer has it.
    static int NameToLayer(const std::string& name);
    // The name of a layer, or "" for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // The mask of the named layers (unknown names add nothing).
    static int GetMask(std::initializer_list<std::string> names);

    // The names of all 32 layers ("" for an unnamed one), as set by Physics::Configure.
    static void SetNames(const std::array<std::string, 32>& names);
    // The engine's own names alone.
    static const std::array<std::string, 32>& EngineNames();
};

}  // namespace engine
