#pragma once
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/garage/ColorButton.h"
#include "game/ui/BaseMenu.h"
#include "game/ui/HorizontalScrollSnap.h"

class Car;

// What every colour screen shares: the carousel of swatches built from the colour table at
// the screen's start, one page a swatch, and the swatch highlight.
class ColorSwatchMenu : public BaseMenu {
public:
    std::vector<engine::Ref<engine::Animator>> colorButtons;
    engine::Ref<engine::GameObject> colorPanel;      // the carousel's area
    engine::Ref<engine::RectTransform> colorsPanel;  // the row the swatches stand in
    engine::Ref<HorizontalScrollSnap> colorPanelSnapScroll;
    engine::Ref<engine::GameObject> colorButtonPrefab;  // the swatch template (inactive)
    // The page width as a multiple of the swatch template's width.
    float swatchFactor = 1.9f;
    ColorButton::ColorButtonType swatchType = ColorButton::ColorButtonType::Body;

    // One swatch per colour row, in the table's order; a row that does not read is left out.
    void BuildSwatches();
    void DeselectAllColorButton(engine::Animator* except);
    void StockSelected();
    // Brings the swatch of `colorId` to the middle (nothing when no swatch has it).
    bool SelectSwatchOf(int colorId);
    ColorButton* SwatchAt(int page) const;
    // The colour of a part screen's browsed part: stored on its row and painted.
    virtual void ApplyPartColor(Car&, int) {}
};
