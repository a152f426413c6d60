#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/ui/PersianText.h"

// The chat's count of messages not read yet.
class ClubOfflineMessageCount : public engine::Behaviour {
    ENGINE_COMPONENT(ClubOfflineMessageCount)
public:
    engine::Ref<PersianText> txtCount;

    static std::string CountText(long long count);
    void SetItemData(long long count);
};
