#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;

// Templates of objects ("prefabs"), each made by registered code the first time it is asked
// for. A template gets no callbacks and is never found; Instantiate copies it into a scene.
class Prefabs {
public:
    using Builder = std::function<void(GameObject& root)>;
    static void Register(const std::string& name, Builder builder);
    static bool Has(const std::string& name);
    // Every registered name, in name order.
    static std::vector<std::string> Names();
    // The template itself (built on first use), or null for an unknown name.
    static GameObject* Get(const std::string& name);
    // A live copy of the template.
    static GameObject* Instantiate(const std::string& name, Transform* parent = nullptr);
    static void Clear();
};

}  // namespace engine
