/*
 * Turns PNG or JPEG bytes into RGBA pixels, paints on them and writes them out as PNG, with stb
 * doing the codec work. LoadFile only reads a file and works out a name, then leaves the rest to
 * Decode. Decode and Solid size the buffer to width * height * 4, and Blend and EncodePng address
 * it on that footing, so the three fields must change together.
 */
#include "engine/io/Picture.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/app/Debug.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

namespace engine {

std::shared_ptr<Picture> Picture::Decode(const std::string& bytes, const std::string& name) {
    // The upper limit also keeps the size within the int that stb takes below.
    if (bytes.empty() || bytes.size() > 64u * 1024 * 1024) {
        Debug::LogWarning("picture " + name + ": no usable data");
        return nullptr;
    }
    int w = 0, h = 0, n = 0;
    // The last argument asks for four channels whatever the source holds; n receives the source's
    // own count and is not used.
    unsigned char* data =
        stbi_load_from_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                              static_cast<int>(bytes.size()), &w, &h, &n, 4);
    if (!data) {
        Debug::LogWarning("picture " + name + ": not a PNG or JPEG picture");
        return nullptr;
    }
    auto p = std::make_shared<Picture>();
    p->name = name;
    p->width = w;
    p->height = h;
    // The pixels are copied because stb's buffer has to go back through stbi_image_free.
    p->pixels.assign(data, data + static_cast<size_t>(w) * h * 4);
    stbi_image_free(data);
    return p;
}

std::shared_ptr<Picture> Picture::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    std::stringstream ss;
    ss << in.rdbuf();
    std::string name = path;
    // The folder comes off before the extension, so a dot in a folder's name cuts nothing:
    // "art.v2/lamp.big.png" gives "lamp.big".
    if (auto slash = name.find_last_of('/'); slash != std::string::npos) name = name.substr(slash + 1);
    if (auto dot = name.find_last_of('.'); dot != std::string::npos) name = name.substr(0, dot);
    return Decode(ss.str(), name);
}

void Picture::Blend(int x, int y, float r, float g, float b, float alpha) {
    if (x < 0 || y < 0 || x >= width || y >= height || alpha <= 0) return;
    std::uint8_t* px = &pixels[static_cast<std::size_t>((y * width + x) * 4)];
    // Coverage 0.25 of black over a channel of 200 leaves 200 * 0.75 = 150, while the alpha byte
    // moves towards 255.
    const float a = std::min(1.0f, alpha);
    const float keep = 1 - a;
    px[0] = static_cast<std::uint8_t>(std::clamp(px[0] * keep + r * 255 * a, 0.0f, 255.0f));
    px[1] = static_cast<std::uint8_t>(std::clamp(px[1] * keep + g * 255 * a, 0.0f, 255.0f));
    px[2] = static_cast<std::uint8_t>(std::clamp(px[2] * keep + b * 255 * a, 0.0f, 255.0f));
    px[3] = static_cast<std::uint8_t>(std::clamp(px[3] * keep + 255 * a, 0.0f, 255.0f));
}

std::shared_ptr<Picture> Picture::Solid(int width, int height, std::uint32_t rgba,
                                        const std::string& name) {
    auto p = std::make_shared<Picture>();
    p->name = name;
    p->width = width;
    p->height = height;
    p->pixels.resize(static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < p->pixels.size(); i += 4) {
        // Red is the highest byte: 0xFF8000FF gives 255, 128, 0, 255.
        p->pixels[i] = (rgba >> 24) & 0xff;
        p->pixels[i + 1] = (rgba >> 16) & 0xff;
        p->pixels[i + 2] = (rgba >> 8) & 0xff;
        p->pixels[i + 3] = rgba & 0xff;
    }
    return p;
}

namespace {
// Adds by length, so zero bytes inside the PNG are kept.
void Append(void* ctx, void* data, int size) {
    static_cast<std::string*>(ctx)->append(static_cast<const char*>(data), size);
}
}  // namespace

std::string Picture::EncodePng() const {
    std::string out;
    if (width <= 0 || height <= 0) return out;
    // The last argument is the length of a row in bytes; rows have no padding.
    stbi_write_png_to_func(Append, &out, width, height, 4, pixels.data(), width * 4);
    return out;
}

}  // namespace engine
