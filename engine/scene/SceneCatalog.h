#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Scene;

// The build's scene list: names in build order, each with the code that builds its objects.
class SceneCatalog {
public:
    using Builder = std::function<void(Scene&)>;

    // Adds a scene at the end of the build order; registering a name again replaces its builder.
    static void Register(const std::string& name, Builder builder);
    static bool Has(const std::string& name);
    static int IndexOf(const std::string& name);  // -1 when not in the build
    static const std::string& NameAt(int index);
    static int count();
    static const Builder* BuilderOf(const std::string& name);
    static void Clear();

private:
    struct Entry {
        std::string name;
        Builder builder;
    };
    static std::vector<Entry>& entries();
};

}  // namespace engine
