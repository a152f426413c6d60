/*
 * Sets the font size of the assigned text and of the shown model's "Plate" texts on each update,
 * by text length.
 */
#include "game/garage/PlateFontSetter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Utf16.h"
#include "game/garage/CustomizeTools.h"

int PlateFontSetter::SizeFor(const std::vector<int>& sizes, std::size_t length) {
    if (sizes.empty()) return 0;
    // With sizes 60, 50, 40, length 1 gives 50 and length 7 gives 40.
    return sizes[length < sizes.size() ? length : sizes.size() - 1];
}

void PlateFontSetter::Update() {
    std::vector<engine::TextMesh*> plates;
    if (textMesh) plates.push_back(textMesh.get());
    if (engine::GameObject* model = CustomizeTools::SelectedModel())
        for (auto* t : model->GetComponentsInChildren<engine::TextMesh>(true))
            if (t->gameObject()->CompareTag("Plate")) plates.push_back(t);
    for (engine::TextMesh* t : plates) {
        const int size = SizeFor(fontSizes, engine::Utf16Length(t->text()));
        // An empty table yields 0, which leaves the font unchanged.
        if (size <= 0) continue;
        t->fontSize = size;
        lastSize = size;
    }
}
