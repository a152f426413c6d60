#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace engine {

class InputField;

// The caret and the selection of an input field, drawn just behind its label (the field makes
// it beside the label when first focused). It takes no pointer.
class InputFieldCaret : public Graphic {
    ENGINE_COMPONENT(InputFieldCaret)
public:
    InputFieldCaret() { raycastTarget = false; }
    Ref<InputField> field;

    void OnPopulateMesh(VertexHelper& vh, const Color& tint) override;
    // The x of each caret position of the shown line (its UTF-16 positions), and the line's
    // extent; false when the field has no label or font to measure with.
    static bool Stops(const InputField& field, std::vector<float>& xs, float& bottom, float& top);
};

}  // namespace engine
