/*
 * Turns the carousel's position into a colour choice. Each swatch polls the scroll's selectedIndex
 * in Update, and when the page changes to its own positionIndex it calls ChooseColor, which paints
 * according to colorButtonType. A tap only moves the scroll through SetHSSIndex, so tapping and
 * dragging end in the same path. The counter in state() is shared by the swatches.
 */
#include "game/garage/ColorButton.h"

#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "game/core/Car.h"
#include "game/core/SharedMenuData.h"
#include "game/garage/ColorSwatchMenu.h"
#include "game/garage/CustomizeIntriorMenu.h"
#include "game/garage/CustomizeTools.h"
#include "game/ui/GameSoundController.h"
#include "game/world/CarAssembly.h"
#include "game/world/IntriorColorManager.h"

using T = CustomizeTools;

void ColorButton::Start() {
    state().n = 0;
    if (!hss)
        if (engine::Transform* parent = transform().parent())
            if (engine::Transform* grand = parent->parent())
                hss = grand->gameObject()->GetComponent<HorizontalScrollSnap>();
    // Table values run to 255 and image colours to 1, so 51 becomes 0.2; the alpha set on the
    // image is kept.
    if (image) image->color = {r / 255.0f, g / 255.0f, b / 255.0f, image->color.a};
}

void ColorButton::Update() {
    if (!hss) return;
    currentIndex = hss->selectedIndex;
    // lastIndex starts at 20, so with the carousel opening on page 3 the swatch of that page sees
    // 3 against 20 in its first frame and applies its colour without any scrolling.
    if (currentIndex != lastIndex) {
        if (positionIndex == currentIndex) ChooseColor();
        lastIndex = currentIndex;
    }
    if (!colorButtonAnim) return;
    if (hss->selectedIndex == positionIndex) {
        // The transition test keeps the trigger from being set again in each frame while the
        // animator is still leaving "Disabled".
        if (colorButtonAnim->IsCurrentState("Disabled") && !colorButtonAnim->IsInTransition())
            colorButtonAnim->SetTrigger("DragSelected");
    } else if (!colorButtonAnim->IsCurrentState("Disabled")) {
        colorButtonAnim->SetTrigger("Disabled");
    }
}

void ColorButton::ChooseColor() {
    if (colorButtonAnim && colorButtonAnim->IsCurrentState("Disabled"))
        colorButtonAnim->SetTrigger("DragSelected");
    // The swatch's own animator is passed as the exception, or it would be told to go back to
    // "Disabled" right after being selected.
    if (ColorSwatchMenu* m = menu.get()) m->DeselectAllColorButton(colorButtonAnim.get());
    // Read before the increment at the end, which stands outside the try block, so a choice that
    // throws still counts and the next one is heard.
    const bool sound = state().n > 0;
    GameSoundController* s = T::Sounds();
    Car* car = SharedMenuData::GetSelectedCar();
    try {
        switch (colorButtonType) {
            case ColorButtonType::Rim:
                if (sound && s) s->PlayCustomizeColor();
                if (car && menu) menu->ApplyPartColor(*car, id);
                break;
            case ColorButtonType::Spoiler:
                if (sound && s) s->PlayCustomizeColor();
                if (car && menu) menu->ApplyPartColor(*car, id);
                break;
            case ColorButtonType::Decal:
                if (sound && s) s->PlayCustomizeColor();
                if (car && menu) menu->ApplyPartColor(*car, id);
                break;
            case ColorButtonType::window:
                if (sound && s) s->PlayClick2();
                if (car) CarAssembly::ChangeWindowColor(*car, id, CarAssembly::kTransparentPaint);
                break;
            case ColorButtonType::Body:
                if (sound && s) s->PlayCustomizeColor();
                if (car) CarAssembly::ChangeColor(*car, id, CarAssembly::kOpaquePaint);
                break;
            case ColorButtonType::Intrior: {
                if (sound && s) s->PlayCustomizeIntrior();
                // SetSelectedColor decides which buttons the screen offers for this colour; the
                // painting itself goes to the browsed car below.
                if (auto* interior = dynamic_cast<CustomizeIntriorMenu*>(menu.get()))
                    interior->SetSelectedColor(id, gameObject());
                if (Car* browsed = IntriorColorManager::BrowsedCar())
                    CarAssembly::ChangeIntriorColor(*browsed, id);
                break;
            }
        }
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("customisation: the colour cannot be stored: ") +
                                e.what());
    }
    ++state().n;
}

void ColorButton::SetHSSIndex() {
    engine::Debug::Log("ColorId: " + std::to_string(id));
    if (hss) hss->SetTarget(positionIndex);
}
