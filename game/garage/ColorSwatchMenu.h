#pragma once
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/garage/ColorButton.h"
#include "game/ui/BaseMenu.h"
#include "game/ui/HorizontalScrollSnap.h"

class Car;
class PartManager;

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
    virtual void ApplyPartColor(Car& car, int colorId);

    // Brings a carousel straight to `page` (laying it out first when it has not been yet).
    static void ShowPage(HorizontalScrollSnap& scroll, int page);
    // Brings the swatch of `colorId` among `buttons` to the middle of `scroll` (when there is
    // one); false when no swatch has it.
    static bool SelectSwatchOf(const std::vector<engine::Ref<engine::Animator>>& buttons,
                               HorizontalScrollSnap* scroll, int colorId);
    // Shows the stock choice on every swatch of `buttons`.
    static void StockSelected(const std::vector<engine::Ref<engine::Animator>>& buttons);

protected:
    // The part screen's carousel manager (none on a colour-only screen).
    virtual PartManager* Parts() { return nullptr; }
    // A part screen's opening: its swatches, the fitted part on show, the screen's name for
    // the menus and the camera on the part.
    void OpenPartScreen(const char* menuName, const char* cameraPosition);
};
