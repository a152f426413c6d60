#pragma once
#include <initializer_list>
#include <string>

namespace engine {

// The 32 named layers of the game and masks over them. Layer names are fixed at build time:
// the engine's own first five, then the game's.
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
};

}  // namespace engine
