#include "game/social/ClubUserText.h"

bool ClubUserText::HasPersian(const std::string& text) {
    // The Arabic-script blocks start at U+0600: lead bytes 0xD8 to 0xDB, and the presentation
    // forms at U+FB50 and U+FE70 (lead byte 0xEF).
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b >= 0xD8 && b <= 0xDB) return true;
        if (b == 0xEF && i + 1 < text.size()) {
            const auto n = static_cast<unsigned char>(text[i + 1]);
            if (n >= 0xAD && n <= 0xBB) return true;
        }
    }
    return false;
}

void ClubUserText::Show(const engine::Ref<PersianText>& label, const std::string& text) {
    if (!label) return;
    if (HasPersian(text)) {
        label->SetPersianText(text);
        return;
    }
    label->persianText = text;
    label->setText(text);
}
