#pragma once
#include <memory>
#include <vector>

#include "engine/render/Color32.h"
#include "engine/render/Texture.h"

namespace engine {

class Texture2D;

// A texture a camera draws into (its `targetTexture`). Drawn on request with Camera::Render
// (or every frame while a camera targets it); its pixels can be read back. With the null
// backend nothing is drawn and the pixels read back as transparent black.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, int depthBits = 24);

    int depth() const { return depth_; }
    // The pixels as the backend last drew them, first row at the bottom.
    std::vector<Color32> ReadPixels() const;
    Color32 ReadPixel(int x, int y) const;
    // The pixels in a new picture.
    std::shared_ptr<Texture2D> ToTexture2D() const;

private:
    int depth_;
};

}  // namespace engine
