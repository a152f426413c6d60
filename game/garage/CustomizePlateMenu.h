#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"

// The plate screen's own object, holding its input.
class CustomizePlateMenu : public engine::Behaviour {
    ENGINE_COMPONENT(CustomizePlateMenu)
public:
    engine::Ref<engine::InputField> inputField;
};
