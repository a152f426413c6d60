#pragma once

namespace engine {

// A scene load or unload under way. A load's progress runs to 0.9 and holds there while
// `allowSceneActivation` is false; activation brings it to 1 and sets isDone.
class AsyncOperation {
public:
    bool allowSceneActivation = true;
    int priority = 0;

    float progress() const { return progress_; }
    bool isDone() const { return done_; }

private:
    friend class SceneManager;
    float progress_ = 0;
    bool done_ = false;
};

}  // namespace engine
