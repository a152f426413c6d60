#pragma once
#include <string>

namespace engine {

// A component that animation events can call by method name.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    // True when this component has the method (and ran it).
    virtual bool OnAnimationEvent(const std::string& functionName) = 0;
};

}  // namespace engine
