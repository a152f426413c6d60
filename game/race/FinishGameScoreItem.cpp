/*
 * Builds a finish-board row from code and fills it with one result. Create makes the child
 * objects, with the key icon and the bonus object hidden, and SetItemData then writes the texts
 * and switches the parts that the item kind needs. Those switches go one way, so a row expects to
 * be filled for a single kind.
 */
#include "game/race/FinishGameScoreItem.h"

#include <cstdlib>

#include "game/race/RaceAnimator.h"

FinishGameScoreItem* FinishGameScoreItem::Create(engine::GameObject* parent) {
    using engine::GameObject;
    GameObject* row = GameObject::Create("FinishGameScoreItem", parent);
    auto* item = row->AddComponent<FinishGameScoreItem>();
    item->txtTitle = GameObject::Create("txtTitle", row)->AddComponent<PersianText>();
    item->txtSeconds = GameObject::Create("txtSeconds", row)->AddComponent<PersianText>();
    item->txtScore_Value = GameObject::Create("txtScore_Value", row)->AddComponent<engine::Text>();
    item->txtScore = GameObject::Create("txtScore", row)->AddComponent<engine::Text>();
    GameObject* bonus = GameObject::Create("bonusObject", row);
    item->bonusObject = bonus;
    item->txtKeyBonus = GameObject::Create("txtKeyBonus", bonus)->AddComponent<engine::Text>();
    bonus->SetActive(false);
    item->coinIcon = GameObject::Create("coinIcon", row);
    item->keyIcon = GameObject::Create("keyIcon", row);
    item->keyIcon->SetActive(false);
    item->itemAnim = row;
    // The hook runs last because it receives the whole row and may use any of its children.
    if (port().dressRow) port().dressRow(*item);
    return item;
}

void FinishGameScoreItem::SetItemData(const std::string& title, const std::string& value,
                                      const std::string& price, ItemType kind, bool noMode) {
    if (txtScore) txtScore->setText(price);
    if (noMode) {
        if (txtSeconds) txtSeconds->gameObject()->SetActive(false);
        if (txtScore_Value) txtScore_Value->setText(value);
    } else if (txtSeconds) {
        txtSeconds->SetPersianText(value);
    }
    if (txtTitle) txtTitle->SetPersianText(title);
    switch (kind) {
        case ItemType::DailyBonus_Key:
            if (txtSeconds) txtSeconds->SetPersianText("");
            if (coinIcon) coinIcon->SetActive(false);
            if (keyIcon) keyIcon->SetActive(true);
            break;
        case ItemType::CareerPrize: {
            if (txtSeconds) txtSeconds->SetPersianText("");
            char* end = nullptr;
            const long bonus = std::strtol(value.c_str(), &end, 10);
            // The bonus shows only when the entire text is a positive number: "3" passes, while
            // "3x", "0" and an empty text leave it hidden.
            if (!value.empty() && end && *end == '\0' && bonus > 0 && bonusObject) {
                bonusObject->SetActive(true);
                if (txtKeyBonus) txtKeyBonus->setText(value);
            }
            break;
        }
        default: break;
    }
}

void FinishGameScoreItem::SetSkipAnim(bool skip) {
    // Passing false changes nothing; a skip that was already requested stays in force.
    if (!skip) return;
    skipped = true;
    RaceAnimator::Trigger(itemAnim.get(), "SkipAnim");
}
