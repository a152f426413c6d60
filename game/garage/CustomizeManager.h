#pragma once
#include <string>

#include "engine/core/Behaviour.h"

// The base of the customisation screens that sell something (rims, spoilers, decals, the
// plate and the suspension): each counts its purchases since the counter was last reset, and
// the customise-car missions read and reset that count.
class CustomizeManager : public engine::Behaviour {
public:
    // The level-up window template (a prefab name), queued when a purchase's experience
    // reaches a new level.
    std::string levelUpWindow = "LevelUpWindow";

    virtual int GetBoughtItemNumber() { return 0; }
    virtual void ResetBoughtItemNumber() {}
    void ShowLevelUpWindow();
};
