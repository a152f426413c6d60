/*
 * Destroys its object on enabling when the key's stored value parses as true; an absent or
 * unreadable value counts as false, and the button stays.
 */
#include "game/economy/SocialNetworkPrizeEnabler.h"

#include "engine/core/GameObject.h"
#include "game/core/StaticValues.h"
#include "game/data/ValueText.h"

void SocialNetworkPrizeEnabler::OnEnable() {
    if (ValueText::ParseBool(StaticValues::GetString(key, "false")).value_or(false))
        engine::Object::Destroy(gameObject());
}
