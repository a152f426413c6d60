/*
 * Keeps the source text apart from the shown one, so every redraw starts from unshaped text.
 */
#include "game/ui/PersianText.h"

#include "game/ui/PersianFix.h"

void PersianText::SetPersianText(const std::string& newText) {
    persianText = newText;
    SetText(false);
}

void PersianText::SetText(bool /*addAutoSpace*/) {
    SetShownText(PersianFix::Fix(persianText, pLength));
}

void PersianText::OnValidate() { SetText(false); }
