#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/TextMesh.h"

// Keeps the plates of the model on show readable: the font size follows the plate text's
// length through the table (a length past its end keeps the last size).
class PlateFontSetter : public engine::Behaviour {
    ENGINE_COMPONENT(PlateFontSetter)
public:
    engine::Ref<engine::TextMesh> textMesh;
    std::vector<int> fontSizes;
    int lastSize = 0;

    void Update() override;
    static int SizeFor(const std::vector<int>& fontSizes, std::size_t length);
};
