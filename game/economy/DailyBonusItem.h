/*
 * Declares a day slot's widgets and the data object that fills them. The caller works out the day,
 * prize and picture beforehand, so the slot needs no access to the daily race manager.
 */
#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/economy/DailyBonusPrize.h"
#include "game/ui/PersianText.h"

// One slot of the daily race menu's day strip: the day, its picture and its prize.
class DailyBonusItem : public engine::Behaviour {
    ENGINE_COMPONENT(DailyBonusItem)
public:
    class DailyBonusItemData {
    public:
        int dayNumber = 0;
        DailyBonusPrize prize;
        // With no picture chosen, the zero size and null sprite are still written to the image by
        // SetItemData.
        engine::Vector2 iconSize{0, 0};
        std::shared_ptr<engine::Sprite> iconSprite;
    };

    engine::Ref<PersianText> txtHeader;
    engine::Ref<engine::GameObject> coinPrizeObject;
    engine::Ref<engine::Text> txtCoinPrize;
    engine::Ref<engine::GameObject> keyPrizeObject;
    engine::Ref<engine::Text> txtKeyPrize;
    // Size and sprite are applied through separate references, and either may be left unset.
    engine::Ref<engine::RectTransform> itemImageSize;
    engine::Ref<engine::Image> itemImage;

    void SetItemData(const DailyBonusItemData& data);
};
