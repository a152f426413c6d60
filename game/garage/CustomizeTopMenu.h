#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/ui/BaseMenu.h"

class Car;

// The customisation back bar (scene "CustomizeTopMenu"): back from a screen to the category
// menu, and from the category menu to the main menu. Every way back reloads the car from the
// database and refits and repaints the model, which drops whatever was only previewed.
class CustomizeTopMenu : public BaseMenu {
    ENGINE_COMPONENT(CustomizeTopMenu)
public:
    engine::Ref<engine::Animator> menuAnim;
    std::string lastMenuName;

    void Start() override;
    void btnBack_Click(const std::string& lastMenuNameValue);
    void CloseMenu() override { btnBack_Click(""); }
    void OpenCustomizeMwnu();
    void SetMenu() override {}

    // Reloads the car on show and repaints its model from what is stored.
    static void RevertPreviews();

private:
    engine::Routine OpenMainMenu();
    engine::Routine OpenCustomizeMenuRoutine();
};
