#pragma once
#include "engine/app/Debug.h"
#include "engine/core/Behaviour.h"

// An editor build helper: building writes "Script" to the log.
class ObjectBuilderScript : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectBuilderScript)
    void BuildObject() { engine::Debug::Log("Script"); }
};
