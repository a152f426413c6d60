#pragma once
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A handle to a loaded (or once loaded) scene; reads as invalid once the scene is gone.
class Scene {
public:
    Scene() = default;
    explicit Scene(int handle) : handle_(handle) {}

    bool IsValid() const;
    std::string name() const;
    int buildIndex() const;
    bool isLoaded() const;
    int handle() const { return handle_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const { return static_cast<int>(GetRootGameObjects().size()); }

    bool operator==(const Scene& o) const { return handle_ == o.handle_; }

private:
    int handle_ = 0;
};

}  // namespace engine
