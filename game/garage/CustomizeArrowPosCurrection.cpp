/*
 * Keeps a menu arrow on the screen point of a spot on the car model. FindPosition looks the spot
 * up by tag and category name and caches its world position; Update retries it each frame until it
 * succeeds. After that each frame projects the cached point, fits the arrow's height to the spot's
 * top point and shows or hides the arrow by the angle to the camera.
 */
#include "game/garage/CustomizeArrowPosCurrection.h"

#include <cmath>

#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "game/core/Car.h"
#include "game/core/SharedMenuData.h"

const char* CustomizeArrowPosCurrection::TypeName(ArrowType type) {
    // The order must follow ArrowType, whose value is used as the index. The names also have to
    // match the child objects FindPosition searches for.
    static const char* const kNames[] = {"Rim",        "Spoiler", "Decal",   "Color", "Plate",
                                         "Suspention", "Window",  "Intrior", "Lining"};
    return kNames[static_cast<int>(type)];
}

void CustomizeArrowPosCurrection::Start() {
    mainCamera = engine::Camera::main();
    FindPosition();
    if (!arrowTrans) arrowTrans = engine::RectTransform::Of(gameObject());
    defaultArrowSize = currentArrowSize = arrowTrans->sizeDelta;
}

void CustomizeArrowPosCurrection::FindPosition() {
    engine::GameObject* points = engine::GameObject::FindWithTag("CustomizeArrowPos");
    if (!points) return;
    engine::Transform* child = points->transform().Find(TypeName(arrowType));
    if (!child) return;
    positionTrans = child;
    position = child->position();
    if (arrowType == ArrowType::Rim) {
        if (Car* car = SharedMenuData::GetSelectedCar()) {
            // The height is added once, when the spot is found; a later change of carHeight does
            // not move the arrow.
            position.y += car->carHeight;
            engine::Debug::Log("Car Height is: " + std::to_string(car->carHeight) + " || " +
                               std::to_string(position.y));
        }
    }
    topPosition = child->Find("TopPoint");
}

void CustomizeArrowPosCurrection::Update() {
    if (!positionTrans) {
        FindPosition();
        return;
    }
    if (!mainCamera) mainCamera = engine::Camera::main();
    engine::Camera* camera = mainCamera.get();
    engine::RectTransform* arrow = arrowTrans.get();
    if (!camera || !arrow) return;
    const engine::Vector3 at = camera->WorldToScreenPoint(position);
    if (engine::RectTransform* parent = arrow->parentRect())
        arrow->setLocalPosition(parent->WorldToLocal({at.x, at.y}));
    if (topPosition) {
        // Dividing by the scale turns screen units into the arrow's own. An arrow hidden by zero
        // scale falls back to 1, which avoids dividing by zero.
        const float unit = arrow->worldScale().y > 0 ? arrow->worldScale().y : 1;
        const float h = (camera->WorldToScreenPoint(topPosition->position()).y - at.y) / unit;
        // With a default height of 100, h = 90 sets 90, and h = 60 is first taken and then raised
        // to the minimum of 75. An h of zero or less, or above 100, leaves the current size.
        if ((currentArrowSize.y > h && h > 0) ||
            (currentArrowSize.y < h && h <= defaultArrowSize.y))
            currentArrowSize = {currentArrowSize.x, h};
        if (currentArrowSize.y < 0.75f * defaultArrowSize.y)
            currentArrowSize = {defaultArrowSize.x, 0.75f * defaultArrowSize.y};
        arrow->sizeDelta = currentArrowSize;
    }
    const engine::Vector3 facing = positionTrans->forward();
    const engine::Vector3 toCamera = camera->transform().forward() * -1.0f;
    const float dot = engine::Vector3::Dot(facing.normalized(), toCamera.normalized());
    // Rounding can push the dot product slightly past 1, where acos gives NaN, hence the clamp.
    // The factor converts radians to degrees: a dot of 0.5 is 60 degrees and stays visible, 0 is
    // 90 and hides.
    angle = std::acos(std::fmax(-1.0f, std::fmin(1.0f, dot))) * 57.29578f;
    if (!arrowAnim) {
        arrow->gameObject()->transform().localScale =
            angle > 70 ? engine::Vector3{0, 0, 0} : engine::Vector3{1, 1, 1};
        return;
    }
    if (angle > 70) {
        // Testing the state first avoids setting the trigger again in each frame once the arrow is
        // hidden.
        if (!arrowAnim->IsCurrentState("Hide") && !arrowAnim->IsCurrentState("Init"))
            arrowAnim->SetTrigger("hide");
    } else if (!arrowAnim->IsCurrentState("Show")) {
        arrowAnim->SetTrigger("show");
    }
}
