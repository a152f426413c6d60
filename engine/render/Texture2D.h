#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Color32.h"
#include "engine/render/Texture.h"

namespace engine {

// A picture in memory (RGBA, 8 bits a channel, the first row at the bottom as the engine
// counts rows), read from PNG or JPEG with stb or made by code.
class Texture2D : public Texture {
public:
    Texture2D(int width, int height);

    // Reads a PNG or JPEG file; null, with a logged reason, when it cannot.
    static std::shared_ptr<Texture2D> Load(const std::string& path);
    // Replaces the picture with the decoded bytes; false (the picture kept) when they are no
    // picture stb can read.
    bool LoadImage(const std::vector<unsigned char>& bytes);

    Color32 GetPixel32(int x, int y) const;
    Color GetPixel(int x, int y) const { return GetPixel32(x, y).ToColor(); }
    void SetPixel(int x, int y, const Color& c);
    const std::vector<Color32>& GetPixels32() const { return pixels_; }
    // Must hold width x height pixels; anything else is refused with a log line.
    void SetPixels32(std::vector<Color32> pixels);
    void Resize(int width, int height);
    // Marks the picture changed, so a backend uploads it again.
    void Apply() { ++version_; }

    std::vector<unsigned char> EncodeToPNG() const;
    std::vector<unsigned char> EncodeToJPG(int quality = 90) const;

private:
    std::vector<Color32> pixels_;
};

// Writes rows of RGBA pixels (first row at the bottom) to a PNG or JPEG file, chosen by the
// file's extension (.jpg/.jpeg for JPEG, PNG otherwise). False, logged, when it cannot.
bool WriteImageFile(const std::string& path, int width, int height,
                    const std::vector<Color32>& pixels);

}  // namespace engine
