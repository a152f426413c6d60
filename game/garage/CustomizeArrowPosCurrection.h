#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

// A category's pointer arrow on the customisation menu: it stands on the screen over its
// spot of the car model ("CustomizeArrowPos" and the child named after the category), its
// height follows the spot's "TopPoint", and it hides while the spot faces away.
class CustomizeArrowPosCurrection : public engine::Behaviour {
    ENGINE_COMPONENT(CustomizeArrowPosCurrection)
public:
    enum class ArrowType {
        Rim = 0,
        Spoiler = 1,
        Decal = 2,
        Color = 3,
        Plate = 4,
        Suspention = 5,
        Window = 6,
        Intrior = 7,
        Lining = 8
    };

    ArrowType arrowType = ArrowType::Rim;
    engine::Ref<engine::Animator> arrowAnim;
    engine::Ref<engine::RectTransform> arrowTrans;
    engine::Ref<engine::Transform> positionTrans;
    engine::Vector3 position;
    engine::Ref<engine::Transform> topPosition;
    engine::Vector2 defaultArrowSize, currentArrowSize;
    engine::Ref<engine::Camera> mainCamera;
    float angle = 0;

    void Start() override;
    void Update() override;
    void FindPosition();
    static const char* TypeName(ArrowType type);
};
