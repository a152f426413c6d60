/*
 * Translates between layer names, numbers and bit masks through one table for the whole program,
 * which starts as the engine's names and is replaced whole by SetNames.
 */
#include "engine/physics/LayerMask.h"

#include <array>

namespace engine {
namespace {
std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = LayerMask::EngineNames();
    return names;
}
}  // namespace

const std::array<std::string, 32>& LayerMask::EngineNames() {
    // Layers 6 to 31 are not listed and so start as empty strings.
    static const std::array<std::string, 32> names = {"Default", "TransparentFX", "Ignore Raycast",
                                                      "",        "Water",         "UI"};
    return names;
}

void LayerMask::SetNames(const std::array<std::string, 32>& names) { Names() = names; }

int LayerMask::NameToLayer(const std::string& name) {
    // Unnamed layers hold empty strings, so without this check an empty name would match the first
    // of them.
    if (name.empty()) return -1;
    const auto& n = Names();
    for (int i = 0; i < 32; ++i)
        if (n[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= 32) return "";
    return Names()[static_cast<size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string> names) {
    int mask = 0;
    for (const auto& n : names) {
        int l = NameToLayer(n);
        // "Default" (0) and "Water" (4) give 1 | 16 = 17.
        if (l >= 0) mask |= 1 << l;
    }
    return mask;
}

}  // namespace engine
