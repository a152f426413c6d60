/*
 * Builds a carousel of colour swatches from the colour table and moves it to a wanted colour.
 * BuildSwatches has to run first, since it fills colorButtons, which the selecting and
 * highlighting methods search. Those methods treat an index in that list as a carousel page, and
 * moving the scroll to a page is what lets the ColorButton there apply its colour. Screens with
 * parts hand the same scroll and list to their PartManager.
 */
#include "game/garage/ColorSwatchMenu.h"

#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/data/ExecDbQuery.h"
#include "game/core/SharedMenuData.h"
#include "game/data/ValueText.h"
#include "game/garage/CameraManager.h"
#include "game/garage/CustomizeTools.h"
#include "game/garage/PartManager.h"

using T = CustomizeTools;

// Meant to run once per screen: swatches and colorButtons are only added here, so a second call
// would append a second set.
void ColorSwatchMenu::BuildSwatches() {
    if (!colorsPanel || !colorButtonPrefab) return;
    DbRows rows;
    try {
        rows = ExecDbQuery::GetColorsList();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("customisation: the colours cannot be read: ") +
                                e.what());
    }
    struct Swatch {
        int id;
        float r, g, b;
    };
    std::vector<Swatch> list;
    for (const DbRow& row : rows) {
        auto id = T::PlainInt(row, 0);
        auto r = T::Clear(row, 1), g = T::Clear(row, 2), b = T::Clear(row, 3);
        auto fr = r ? ValueText::ParseFloat(*r) : std::nullopt;
        auto fg = g ? ValueText::ParseFloat(*g) : std::nullopt;
        auto fb = b ? ValueText::ParseFloat(*b) : std::nullopt;
        // Unreadable rows are dropped before pages are numbered, so positionIndex runs without
        // gaps: with the second of three rows refused, the others get pages 0 and 1.
        if (!id || !fr || !fg || !fb) {
            engine::Debug::LogError("customisation: a colour row does not read; it is left out");
            continue;
        }
        list.push_back({*id, *fr, *fg, *fb});
    }
    const float templateWidth = engine::RectTransform::Of(colorButtonPrefab.get())->sizeDelta.x;
    // The spacing of the pages: a template 100 wide with factor 1.9 gives 190, so five swatches
    // make a row 950 wide and stand at -380, -190, 0, 190 and 380. The halving below is an integer
    // one, so four swatches start at -2 pages and end at +1.
    const float s = templateWidth * swatchFactor;
    const int count = static_cast<int>(list.size());
    colorsPanel->sizeDelta = {0, colorsPanel->sizeDelta.y};
    colorsPanel->sizeDelta = {s * static_cast<float>(count), colorsPanel->sizeDelta.y};
    for (int k = 0; k < count; ++k) {
        engine::GameObject* go =
            engine::Instantiate(colorButtonPrefab.get(), &colorsPanel->transform());
        go->name = "Swatch" + std::to_string(k);
        go->transform().localScale = {1, 1, 1};
        // Each swatch stands on its page, so the page the carousel centres shows it in the middle.
        engine::RectTransform::Of(go)->anchoredPosition = {
            (static_cast<float>(k) - static_cast<float>(count / 2)) * s, 0};
        auto* swatch = go->GetComponent<ColorButton>();
        if (!swatch) swatch = go->AddComponent<ColorButton>();
        swatch->colorButtonType = swatchType;
        swatch->id = list[static_cast<std::size_t>(k)].id;
        swatch->positionIndex = k;
        swatch->r = list[static_cast<std::size_t>(k)].r;
        swatch->g = list[static_cast<std::size_t>(k)].g;
        swatch->b = list[static_cast<std::size_t>(k)].b;
        swatch->matcap = 1;
        swatch->reflectionAmount = 0.2f;
        swatch->menu = this;
        swatch->hss = colorPanelSnapScroll;
        if (!swatch->image) swatch->image = go->GetComponent<engine::Image>();
        swatch->colorButtonAnim = go->GetComponent<engine::Animator>();
        // Only swatches with an Animator enter the list, so list index and positionIndex agree as
        // long as the template carries one.
        if (swatch->colorButtonAnim) colorButtons.push_back(swatch->colorButtonAnim);
        if (auto* button = go->GetComponent<engine::Button>()) {
            engine::Ref<ColorButton> ref = swatch;
            // The listener holds a Ref and looks it up at the click, so a swatch that is gone by
            // then is passed over.
            button->onClick.AddListener([ref] {
                if (ColorButton* b = ref.get()) b->SetHSSIndex();
            });
        }
        // Activation comes last, when id, page, menu and scroll are all filled in for Start and
        // Update to use.
        go->SetActive(true);
    }
    // An empty or unreadable table still leaves the carousel one page.
    if (colorPanelSnapScroll) colorPanelSnapScroll->Screens = count > 0 ? count : 1;
}

ColorButton* ColorSwatchMenu::SwatchAt(int page) const {
    if (page < 0 || page >= static_cast<int>(colorButtons.size()) ||
        !colorButtons[static_cast<std::size_t>(page)])
        return nullptr;
    return colorButtons[static_cast<std::size_t>(page)]->gameObject()->GetComponent<ColorButton>();
}

void ColorSwatchMenu::DeselectAllColorButton(engine::Animator* except) {
    for (auto& a : colorButtons)
        if (a && a.get() != except) a->SetTrigger("Disabled");
}

void ColorSwatchMenu::StockSelected() { StockSelected(colorButtons); }

// Setting both indices to -1 makes the next Update see a page change, so the swatch on the current
// page chooses its colour again.
void ColorSwatchMenu::StockSelected(const std::vector<engine::Ref<engine::Animator>>& buttons) {
    for (auto& a : buttons)
        if (a)
            if (auto* swatch = a->gameObject()->GetComponent<ColorButton>())
                swatch->SetStockSelected();
}

void ColorSwatchMenu::ShowPage(HorizontalScrollSnap& scroll, int page) {
    // selectedIndex counts from zero and StartingScreen gets one more, so page 3 sets 3 and 4.
    // Both are set before StartExecute, which lays out a carousel that has not been started yet.
    scroll.selectedIndex = page;
    scroll.StartingScreen = page + 1;
    if (!scroll.inited) scroll.StartExecute();
    scroll.SetTarget(page);
}

bool ColorSwatchMenu::SelectSwatchOf(int colorId) {
    return SelectSwatchOf(colorButtons, colorPanelSnapScroll.get(), colorId);
}

// The first match wins when several swatches share an id. The result tells whether a swatch was
// found, so it is true even when there is no scroll to move.
bool ColorSwatchMenu::SelectSwatchOf(const std::vector<engine::Ref<engine::Animator>>& buttons,
                                     HorizontalScrollSnap* scroll, int colorId) {
    for (int k = 0; k < static_cast<int>(buttons.size()); ++k) {
        engine::Animator* a = buttons[static_cast<std::size_t>(k)].get();
        ColorButton* swatch = a ? a->gameObject()->GetComponent<ColorButton>() : nullptr;
        if (!swatch || swatch->id != colorId) continue;
        if (scroll) ShowPage(*scroll, k);
        return true;
    }
    return false;
}

void ColorSwatchMenu::ApplyPartColor(Car& car, int colorId) {
    if (PartManager* m = Parts()) m->ApplyColor(car, colorId);
}

void ColorSwatchMenu::OpenPartScreen(const char* menuName, const char* cameraPosition) {
    BuildSwatches();
    // The swatches must exist by now, because the part manager is handed the list they were put
    // in.
    if (PartManager* m = Parts()) m->SetDefault(colorPanelSnapScroll, &colorButtons);
    SharedMenuData::state().menuName = menuName;
    if (CameraManager* cameras = T::Cameras()) cameras->SetCameraPosition(cameraPosition, true);
}
