/*
 * Holds pixels in memory and converts them to and from PNG and JPEG with stb. Rows run bottom-up
 * here and top-down in stb, so decoding and encoding both pass through Flipped. Whole-picture
 * changes raise version_, by which a backend can notice new content. WriteImageFile encodes raw
 * pixels directly, without needing a texture.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/app/Debug.h"
#include "engine/io/SafeFile.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

namespace engine {
namespace {

// stb may deliver the encoded data in several pieces, so each is added to the end of the vector
// passed as context.
void Append(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<unsigned char>*>(context);
    auto* p = static_cast<unsigned char*>(data);
    out->insert(out->end(), p, p + size);
}

// stb counts rows from the top; the engine from the bottom.
std::vector<Color32> Flipped(int w, int h, const std::vector<Color32>& px) {
    std::vector<Color32> out(px.size());
    // Row y goes to h - 1 - y: with three rows, 0 and 2 swap and 1 stays. Applying it twice
    // restores the picture.
    for (int y = 0; y < h; ++y)
        std::copy_n(px.begin() + static_cast<long>(y) * w, w,
                    out.begin() + static_cast<long>(h - 1 - y) * w);
    return out;
}

std::vector<unsigned char> Encode(int w, int h, const std::vector<Color32>& px, bool jpeg,
                                  int quality) {
    std::vector<unsigned char> out;
    // The encoder reads w x h pixels without knowing the buffer's length, so the count must match.
    // An empty result means failure to the callers.
    if (w <= 0 || h <= 0 || px.size() != static_cast<std::size_t>(w) * h) return out;
    auto top = Flipped(w, h, px);
    int ok = jpeg ? stbi_write_jpg_to_func(Append, &out, w, h, 4, top.data(), quality)
                  : stbi_write_png_to_func(Append, &out, w, h, 4, top.data(), w * 4);
    // Drops partly written output, which would otherwise pass for a picture.
    if (!ok) out.clear();
    return out;
}

}  // namespace

Texture2D::Texture2D(int width, int height) { Resize(width, height); }

void Texture2D::Resize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    // The old picture is not kept: the pixels all become opaque white.
    pixels_.assign(static_cast<std::size_t>(width_) * height_, Color32{255, 255, 255, 255});
    ++version_;
}

std::shared_ptr<Texture2D> Texture2D::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Debug::LogError("cannot read the picture " + path);
        return nullptr;
    }
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
    auto t = std::make_shared<Texture2D>(0, 0);
    if (!t->LoadImage(bytes)) {
        Debug::LogError("the picture " + path + " is damaged or not PNG or JPEG");
        return nullptr;
    }
    t->name = path;
    return t;
}

bool Texture2D::LoadImage(const std::vector<unsigned char>& bytes) {
    // stb takes the length as an int, so larger input is refused before the cast.
    if (bytes.empty() || bytes.size() > 0x7fffffff) return false;
    int w = 0, h = 0, n = 0;
    // The final 4 asks for RGBA whatever the file holds; `n` only receives the file's own channel
    // count.
    unsigned char* data =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &n, 4);
    if (!data) return false;
    std::vector<Color32> px(static_cast<std::size_t>(w) * h);
    std::copy_n(data, px.size() * 4, reinterpret_cast<unsigned char*>(px.data()));
    stbi_image_free(data);
    // The members change only after decoding has succeeded, so a failed load leaves the old
    // picture whole.
    width_ = w;
    height_ = h;
    pixels_ = Flipped(w, h, px);
    ++version_;
    return true;
}

Color32 Texture2D::GetPixel32(int x, int y) const {
    if (width_ == 0 || height_ == 0) return {};
    // Coordinates outside take the nearest edge pixel: at width 4, x = 9 reads column 3.
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

// Points outside are ignored, not clamped as when reading. The version stays as it is, so call
// Apply once after a batch of changes.
void Texture2D::SetPixel(int x, int y, const Color& c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y) * width_ + x] = Color32::From(c);
}

void Texture2D::SetPixels32(std::vector<Color32> pixels) {
    // The size must be set beforehand, since the pixel list carries no width or height.
    if (pixels.size() != static_cast<std::size_t>(width_) * height_) {
        Debug::LogError("texture " + name + ": pixel count does not match its size");
        return;
    }
    pixels_ = std::move(pixels);
    ++version_;
}

std::vector<unsigned char> Texture2D::EncodeToPNG() const {
    // The quality argument has no effect for PNG.
    return Encode(width_, height_, pixels_, false, 0);
}
std::vector<unsigned char> Texture2D::EncodeToJPG(int quality) const {
    return Encode(width_, height_, pixels_, true, std::clamp(quality, 1, 100));
}

bool WriteImageFile(const std::string& path, int width, int height,
                    const std::vector<Color32>& pixels) {
    auto dot = path.find_last_of('.');
    // Only the part after the last dot decides: "a.JPG" is lowered to "jpg", while a name without
    // a dot gives PNG.
    std::string ext = dot == std::string::npos ? "" : path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), ::tolower);
    bool jpeg = ext == "jpg" || ext == "jpeg";
    auto bytes = Encode(width, height, pixels, jpeg, 90);
    // Covers a wrong pixel count as well as an encoder failure; the target file has not been
    // touched yet.
    if (bytes.empty()) {
        Debug::LogError("cannot encode the picture for " + path);
        return false;
    }
    // Written beside the target and renamed, so a reader never sees half a picture.
    std::string problem;
    if (!SafeFile::WriteWhole(
            path,
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
            &problem)) {
        Debug::LogError("cannot write the picture " + path + ": " + problem);
        return false;
    }
    return true;
}

}  // namespace engine
