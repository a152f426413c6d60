/*
 * Ids start at 1 and rise by one per call, from one counter.
 */
#include "engine/render/RenderIds.h"

namespace engine::detail {

int NextRenderId() {
    static int next = 0;
    return ++next;
}

}  // namespace engine::detail
