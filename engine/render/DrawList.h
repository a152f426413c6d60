#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/render/Color32.h"
#include "engine/render/Matrix4x4.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Rect.h"

namespace engine {

class Material;
class Mesh;
class RenderTexture;
class Texture;

// One mesh part to draw with one material.
struct DrawItem {
    const Mesh* mesh = nullptr;
    int submesh = 0;
    const Material* material = nullptr;
    Matrix4x4 model;
    float distance = 0;  // from the camera, for blended back-to-front order
    int queue = 2000;
    int order = 0;
};

// The lights one camera draws with: every directional light (up to four) and the point and
// spot lights nearest the camera (up to eight).
struct FrameLight {
    int type = 0;  // 0 directional, 1 point, 2 spot
    Vector3 position, direction;
    Color color;  // times intensity
    float range = 10, spotCos = 0;
};

// What a camera draws this frame, in the order to draw it: opaque items sorted by queue and
// material (so a backend changes state once per material), then blended items back to front.
struct DrawList {
    std::vector<DrawItem> opaque;
    std::vector<DrawItem> blended;
    std::vector<FrameLight> lights;
    void Clear() {
        opaque.clear();
        blended.clear();
        lights.clear();
    }
    std::size_t size() const { return opaque.size() + blended.size(); }
};

// The camera's part of a draw.
struct CameraDraw {
    Matrix4x4 view, projection;
    Vector3 position;
    Rect viewport;  // pixels of the target
    int clearFlags = 0;  // CameraClearFlags
    Color background;
    const RenderTexture* target = nullptr;
    RenderSettings settings;
    float motionBlur = 0;  // share of the earlier frames kept (MotionBlur)
};

// Interface drawing: quads in screen pixels (origin bottom-left) with a texture (null: plain
// colour), each batch clipped to a rectangle when `clipped`.
struct UiVertex {
    float x, y, u, v;
    Color32 color;
};
struct UiBatch {
    const Texture* texture = nullptr;
    bool alphaTexture = false;  // the texture's red channel is the coverage (glyph atlas)
    bool clipped = false;
    Rect clip;
    std::uint32_t first = 0, count = 0;  // indices
};
struct UiDrawList {
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<UiBatch> batches;
    void Clear() {
        vertices.clear();
        indices.clear();
        batches.clear();
    }
};

}  // namespace engine
