#pragma once

namespace engine::detail {

// Ids of meshes, materials and textures: a backend keys its uploaded copies by them.
int NextRenderId();

}  // namespace engine::detail
