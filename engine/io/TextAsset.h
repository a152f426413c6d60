#pragma once
#include <string>

namespace engine {

// A packaged text resource.
struct TextAsset {
    std::string name;
    std::string text;
};

}  // namespace engine
