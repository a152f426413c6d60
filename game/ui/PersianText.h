#pragma once
#include <string>

#include "engine/ui/Text.h"

// The label of nearly every screen and window: shows a Persian text shaped by PersianFix,
// broken into lines of at most `pLength` characters where words allow.
class PersianText : public engine::Text {
    ENGINE_COMPONENT(PersianText)

    // The source text in reading order.
    std::string persianText;
    // The line limit in characters, set per label in its scene.
    int pLength = 40;

    // Stores the text and shows it shaped.
    void SetPersianText(const std::string& newText);
    // Shows `persianText` shaped. `addAutoSpace` has no effect.
    void SetText(bool addAutoSpace = false);

    // Keeps the shown text the shaped form of `persianText` once a scene has set it.
    void OnValidate() override;
};
