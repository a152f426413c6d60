#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "game/ui/PersianText.h"

// Shows a text another player wrote (a club's name or description, a member's name): shaped
// and laid out right to left when it holds Persian letters, else as written, so a Latin name
// of several words keeps its order.
class ClubUserText {
public:
    static bool HasPersian(const std::string& text);
    static void Show(const engine::Ref<PersianText>& label, const std::string& text);
};
