#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A decoded picture: RGBA pixels, 8 bits a channel, rows from the top. Pictures come from
// packaged PNG or JPEG files and from asset bundles; the renderer uploads them as textures.
class Picture {
public:
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4

    // Decodes PNG or JPEG bytes; null (with a logged reason) for anything else.
    static std::shared_ptr<Picture> Decode(const std::string& bytes, const std::string& name);
    static std::shared_ptr<Picture> LoadFile(const std::string& path);
    // A picture of one colour (drawn art and tests).
    static std::shared_ptr<Picture> Solid(int width, int height, std::uint32_t rgba,
                                          const std::string& name);
    // Lays colour (r, g, b in 0..1) over pixel (x, y) with coverage `alpha` (above 1 counts as
    // 1), as drawn art paints; a pixel outside the picture or no coverage changes nothing.
    void Blend(int x, int y, float r, float g, float b, float alpha);
    // Encodes as PNG (bundle writer and tools).
    std::string EncodePng() const;
};

}  // namespace engine
