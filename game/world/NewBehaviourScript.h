#pragma once
#include "engine/core/Behaviour.h"

// An empty component left on some scenery objects.
class NewBehaviourScript : public engine::Behaviour {
    ENGINE_COMPONENT(NewBehaviourScript)
};
