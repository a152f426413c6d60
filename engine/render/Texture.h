#pragma once
#include <cstdint>
#include <string>

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp };

// What every texture has: a size, how it is sampled, and an id a backend keys it by.
class Texture {
public:
    Texture();
    Texture(const Texture&);
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture() = default;

    std::string name;
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
    // Mip-map bias, read from a material's "_Mipmap" where a scene sets it.
    float mipMapBias = 0;

    int width() const { return width_; }
    int height() const { return height_; }
    int id() const { return id_; }
    std::uint64_t version() const { return version_; }

protected:
    int width_ = 0, height_ = 0;
    std::uint64_t version_ = 1;

private:
    int id_;
};

}  // namespace engine
