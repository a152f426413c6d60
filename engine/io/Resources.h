#pragma once
#include <optional>
#include <string>

#include "engine/io/TextAsset.h"

namespace engine {

// Packaged resources under assets/Resources, found by path without extension
// ("TextFiles/Tarvel1" reads assets/Resources/TextFiles/Tarvel1.txt), and after them the
// resources the build makes (the sounds, "Sounds/click1").
class Resources {
public:
    static std::optional<TextAsset> LoadText(const std::string& path);
    // The resolved file of a resource path, or empty when there is none.
    static std::string Locate(const std::string& path);

    static const std::string& root();
    static void SetRoot(const std::string& dir);  // tests point this at their own files
};

}  // namespace engine
