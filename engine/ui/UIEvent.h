#pragma once
#include <functional>
#include <vector>

namespace engine {

// A list of listeners that a control calls (a button's click, a slider's new value). Scene
// builders and screens add listeners; Invoke calls them in the order they were added.
template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;
    void AddListener(Listener fn) { listeners_.push_back(std::move(fn)); }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }
    void Invoke(Args... args) const {
        auto copy = listeners_;  // a listener may change the list
        for (auto& fn : copy)
            if (fn) fn(args...);
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace engine
