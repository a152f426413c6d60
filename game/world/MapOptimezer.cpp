/*
 * Applies the graphic level at Start and again when Update sees it differ from lastGraphicLevel,
 * so objects are switched only on a change.
 */
#include "game/world/MapOptimezer.h"

#include "game/core/StaticValues.h"

void MapOptimezer::Start() { Apply(StaticValues::graphicLevel); }

void MapOptimezer::Update() {
    if (StaticValues::graphicLevel != lastGraphicLevel) Apply(StaticValues::graphicLevel);
}

void MapOptimezer::Apply(Setting::GraphicLevel level) {
    lastGraphicLevel = level;
    auto set = [](std::vector<engine::Ref<engine::GameObject>>& list, bool on) {
        for (auto& o : list)
            if (o) o->SetActive(on);
    };
    auto cloth = [this](bool on) {
        for (auto& f : flags)
            if (f) f->setEnabled(on);
    };
    using GL = Setting::GraphicLevel;
    switch (level) {
    case GL::low: set(high, false); set(medium, false); cloth(false); break;
    case GL::medium: set(high, false); set(medium, true); cloth(true); break;
    case GL::high: set(high, true); set(medium, true); cloth(true); break;
    // Another level leaves the scenery as it is but is still remembered, so Update does not retry
    // every frame.
    default: break;
    }
}
