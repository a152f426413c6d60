#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/io/Picture.h"
#include "engine/ui/Rect.h"

namespace engine {

// A picture, or one area of a sprite sheet, as an Image shows it.
struct Sprite {
    std::string name;
    std::shared_ptr<Picture> texture;
    Rect rect;  // pixels of the texture, origin at the lower left

    static std::shared_ptr<Sprite> Create(std::shared_ptr<Picture> picture);
    // Every sprite of a packaged picture (resource path without extension): the areas listed
    // in a sheet file beside it ("<file>.sheet", lines "name x y width height"), or the whole
    // picture as one sprite named after the file. Empty when there is no picture.
    static std::vector<std::shared_ptr<Sprite>> LoadAll(const std::string& resourcePath);
};

}  // namespace engine
