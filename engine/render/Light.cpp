/*
 * Keeps one shared list of the Light objects in existence, in order of construction. The copy
 * constructor must register too, or copied lights would be missing from All().
 */
#include "engine/render/Light.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<Light*>& Registry() {
    static std::vector<Light*> r;
    return r;
}
}  // namespace

Light::Light() { Registry().push_back(this); }
Light::Light(const Light& o)
    : Behaviour(o),
      type(o.type),
      color(o.color),
      intensity(o.intensity),
      range(o.range),
      spotAngle(o.spotAngle),
      cullingMask(o.cullingMask) {
    Registry().push_back(this);
}
Light::~Light() { std::erase(Registry(), this); }
const std::vector<Light*>& Light::All() { return Registry(); }

}  // namespace engine
