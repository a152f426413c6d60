#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Places one object at the end of the laid-out map parts.
class MapPositionSetter : public engine::Behaviour {
    ENGINE_COMPONENT(MapPositionSetter)
    engine::Ref<engine::GameObject> g;

    void Start() override { StartCoroutine(Place()); }

private:
    engine::Routine Place();
};
