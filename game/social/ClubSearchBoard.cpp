/*
 * Refills the list from a reply: the old rows go first, then each club that parsed gets an item.
 */
#include "game/social/ClubSearchBoard.h"

#include <vector>

#include "game/social/ClubRowData.h"
#include "game/social/ClubSearchItem.h"

int ClubSearchBoard::AddItems(const std::string& rows) {
    ClearRows();
    int n = 0;
    for (const ClubRowData& row : ClubRowData::ParseList(rows)) {
        engine::GameObject* go = AddItem();
        ClubSearchItem* item = go ? go->GetComponent<ClubSearchItem>() : nullptr;
        if (item == nullptr) continue;
        // The number rises only when an item is filled, so numbering has no gaps and n ends as the
        // returned count.
        item->SetClubData(++n, row);
    }
    RefreshItems();
    return n;
}

void ClubSearchBoard::ClearRows() {
    if (!sliderBoardContent) return;
    std::vector<engine::GameObject*> rows;
    for (engine::Transform* child : sliderBoardContent->transform().children()) rows.push_back(child->gameObject());
    for (engine::GameObject* row : rows) engine::Object::DestroyImmediate(row);
    RefreshItems();
}
