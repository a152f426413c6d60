/*
 * Keeps one shared list of the LensFlare objects in existence: both constructors append the new
 * object, the destructor erases it, and All() returns the list itself.
 */
#include "engine/render/LensFlare.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<LensFlare*>& Registry() {
    static std::vector<LensFlare*> r;
    return r;
}
}  // namespace

LensFlare::LensFlare() { Registry().push_back(this); }
LensFlare::LensFlare(const LensFlare& o) : Behaviour(o), color(o.color), brightness(o.brightness) {
    Registry().push_back(this);
}
LensFlare::~LensFlare() { std::erase(Registry(), this); }
const std::vector<LensFlare*>& LensFlare::All() { return Registry(); }

}  // namespace engine
