/*
 * Picks the width once, in Awake: 1584 for the ratio "18.5-9", 1284 for any other value.
 */
#include "game/social/SetChatContentSize.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/StaticValues.h"

void SetChatContentSize::Awake() {
    auto* rect = engine::RectTransform::Of(gameObject());
    rect->sizeDelta.x = StaticValues::aspectRatio == "18.5-9" ? 1584.0f : 1284.0f;
}
