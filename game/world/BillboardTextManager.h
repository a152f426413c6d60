#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/ui/PersianText.h"

// A road-side billboard that shows a new tip every 7 s, never the same twice in a row.
class BillboardTextManager : public engine::Behaviour {
    ENGINE_COMPONENT(BillboardTextManager)
    std::vector<std::string> tips;
    engine::Ref<engine::GameObject> billboard;
    engine::Ref<PersianText> txtBillboardText;
    int lastNo = -1;

    void OnEnable() override { StartCoroutine(ShowTips()); }

private:
    engine::Routine ShowTips();
};
