/*
 * Holds a size and depth setting, while the pixels come from the current backend at each read.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/render/Graphics.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Texture2D.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height, int depthBits) : depth_(depthBits) {
    // At least 1 x 1, which also keeps the clamp ranges in ReadPixel valid.
    width_ = std::max(1, width);
    height_ = std::max(1, height);
}

std::vector<Color32> RenderTexture::ReadPixels() const {
    // Sized beforehand, because the backend fills the elements it is given.
    std::vector<Color32> px(static_cast<std::size_t>(width_) * height_);
    Graphics::backend().ReadPixels(this, px);
    return px;
}

Color32 RenderTexture::ReadPixel(int x, int y) const {
    // Reads the whole picture for one pixel; for many pixels, call ReadPixels once. Coordinates
    // outside give the nearest edge pixel.
    auto px = ReadPixels();
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return px[static_cast<std::size_t>(y) * width_ + x];
}

std::shared_ptr<Texture2D> RenderTexture::ToTexture2D() const {
    auto t = std::make_shared<Texture2D>(width_, height_);
    t->SetPixels32(ReadPixels());
    return t;
}

}  // namespace engine
