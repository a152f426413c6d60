/*
 * Declares the handlers behind the category buttons, the settings they use and the routines that
 * move the camera. The handlers that take an arrow share one signature, though only the plate and
 * interior ones read a position from it. The static routines do not depend on the menu object and
 * can finish after it is gone, while CameraRoutine is started on the menu itself.
 */
#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/routine/Routine.h"
#include "game/garage/CustomizeArrowPosCurrection.h"
#include "game/ui/BaseMenu.h"

// The customisation category menu (scene "CustomizeMenu"): each category button opens its
// screen on top and closes this menu; the showroom camera turns to the category.
class CustomizeMenu : public BaseMenu {
    ENGINE_COMPONENT(CustomizeMenu)
public:
    // The prefab shown in place of the suspension screen for a class S car.
    std::string suspensionBlockedWindow = "SuspentionBlock";
    engine::Ref<engine::GameObject> changePlate;
    engine::Vector3 centerPosition;
    engine::Ref<engine::GameObject> cameraManager;
    // The root of the visible menu, switched off when the move into the interior begins.
    engine::Ref<engine::GameObject> menuParent;
    std::string positionName;

    void Awake() override;
    void Start() override;

    void btnCustomizeRim_Click(CustomizeArrowPosCurrection& arrow);
    void btnCustomizeSpoiler_Click(CustomizeArrowPosCurrection& arrow);
    void btnCustomizeColor_Click(CustomizeArrowPosCurrection& arrow);
    void btnCustomizeDecal_Click(CustomizeArrowPosCurrection& arrow);
    void btnCustomizeWindow_Click(CustomizeArrowPosCurrection& arrow);
    void btnCustomizeSuspention_Click(CustomizeArrowPosCurrection& arrow);
    void ChangePlateBtn_Clicked(CustomizeArrowPosCurrection& arrow);
    void btnIntrior_Click(CustomizeArrowPosCurrection& arrow);
    void btnCustomizeBodyKit_Click();

private:
    void Open(const std::string& scene);
    engine::Routine CameraRoutine();
    static engine::Routine WindowRoutine(engine::Vector3 center);
    static engine::Routine SuspensionRoutine();
    static engine::Routine IntriorRoutine(engine::Ref<engine::GameObject> menuParent,
                                          engine::Vector3 windowPoint);
};
