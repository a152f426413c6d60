#pragma once

namespace engine {

// A behaviour that places its object's limbs: after the animator has written its tracks each
// frame it calls OnAnimatorIK, where the behaviour sets the goals and weights; the animator
// then moves the limbs toward them.
class AnimatorIKReceiver {
public:
    virtual ~AnimatorIKReceiver() = default;
    virtual void OnAnimatorIK(int layerIndex) = 0;
};

}  // namespace engine
