#pragma once
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/data/GameContext.h"
#include "game/ui/PersianText.h"

// One row of the finish board: a title, a value and the coins it earned.
class FinishGameScoreItem : public engine::Behaviour {
    ENGINE_COMPONENT(FinishGameScoreItem)

    enum class ItemType { normal = 0, CareerPrize = 1, DailyBonus_Coin = 2, DailyBonus_Key = 3 };

    engine::Ref<PersianText> txtTitle, txtSeconds;
    engine::Ref<engine::Text> txtScore_Value, txtScore, txtKeyBonus;
    engine::Ref<engine::GameObject> bonusObject, coinIcon, keyIcon, itemAnim;
    bool skipped = false;

    // Builds a row's objects under a parent.
    static FinishGameScoreItem* Create(engine::GameObject* parent);

    void SetItemData(const std::string& title, const std::string& value, const std::string& price,
                     ItemType kind, bool noMode);
    void SetSkipAnim(bool skip);
    void DeSelectItem() {}

public:
    // What this class asks of the later layers; they install it in the game context.
    struct Port {
        // Gives a new row its look (labels placed in the row, icons, the row's animation); without
        // it the row works undrawn.
        std::function<void(FinishGameScoreItem&)> dressRow;
    };
    static Port& port() { return GameContext::Current().Port<Port>(); }
};
