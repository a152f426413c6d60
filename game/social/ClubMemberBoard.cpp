/*
 * Fills the member list from a reply and keeps its rows numbered. AddItems resets what the last
 * fill left, then builds one row per visible member, keeping `members` in display order and
 * `membersData` in reply order.
 */
#include "game/social/ClubMemberBoard.h"

#include <vector>

#include "engine/core/TextSplit.h"
#include "game/core/StaticValues.h"
#include "game/social/ClubMemberItem.h"

std::vector<ClubMemeberData> ClubMemberBoard::AddItems(const std::string& rows, ClubData::UserRole role) {
    members.clear();
    userRemoved = true;
    membersData.clear();
    staleOwnRole.reset();
    ownRequestAccepted = false;
    ClearRows();
    std::size_t read = 0;
    for (const auto& row : engine::SplitText(rows, '*')) {
        // Only rows that parse count towards the limit, so unreadable ones take no place.
        if (read >= kMaxRows) break;
        auto data = ClubMemeberData::Parse(row);
        if (!data) continue;
        ++read;
        if (data->userId == StaticValues::userId) userRemoved = false;
        // Hidden members keep their data but get no row.
        if (data->role == ClubData::UserRole::ghost) {
            membersData.push_back(*data);
            continue;
        }
        engine::GameObject* go = AddItem();
        ClubMemberItem* item = go ? go->GetComponent<ClubMemberItem>() : nullptr;
        if (item == nullptr) {
            membersData.push_back(*data);
            continue;
        }
        item->board = this;
        ClubMemeberData shown;
        // A true result puts the row first, both on screen and in `members`, so the last such row
        // of the reply ends up on top.
        if (item->SetMemberData(static_cast<int>(read), *data, role, shown)) {
            go->transform().SetSiblingIndex(0);
            members.insert(members.begin(), engine::Ref<ClubMemberItem>(item));
        } else {
            members.emplace_back(item);
        }
        membersData.push_back(shown);
    }
    RefreshItems();
    // Rows moved to the front have shifted the others, so numbers are given again once the order
    // is final.
    Renumber();
    return membersData;
}

void ClubMemberBoard::Renumber() {
    int n = 1;
    for (auto& item : members)
        if (item) item->SetNumber(n++);
}

void ClubMemberBoard::DeleteItem(engine::GameObject* row) {
    if (row == nullptr) return;
    engine::Object::DestroyImmediate(row);
    RefreshItems();
}

void ClubMemberBoard::ClearRows() {
    if (!sliderBoardContent) return;
    // The children are copied first, because destroying a row changes the list being walked.
    std::vector<engine::GameObject*> rows;
    for (engine::Transform* child : sliderBoardContent->transform().children()) rows.push_back(child->gameObject());
    for (engine::GameObject* row : rows) engine::Object::DestroyImmediate(row);
    RefreshItems();
}
