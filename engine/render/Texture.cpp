/*
 * Takes a new render id for a copy too, which keeps size and sampling settings but restarts at
 * version 1.
 */
#include "engine/render/Texture.h"

#include "engine/render/RenderIds.h"

namespace engine {

Texture::Texture() : id_(detail::NextRenderId()) {}
Texture::Texture(const Texture& o)
    : name(o.name),
      filterMode(o.filterMode),
      wrapMode(o.wrapMode),
      mipMapBias(o.mipMapBias),
      width_(o.width_),
      height_(o.height_),
      id_(detail::NextRenderId()) {}

}  // namespace engine
