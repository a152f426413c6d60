/*
 * Adds leaderboard rows to the board's list and counts those present.
 */
#include "game/social/LeaderBoardController.h"

#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "game/social/LeaderBoardItem.h"

LeaderBoardItem* LeaderBoardController::AddNewItem(int number, const std::string& text) {
    // Tested before AddItem, so an unreadable row leaves no blank entry in the list.
    if (!LeaderBoardItem::ParseRow(text)) {
        engine::Debug::LogWarning("leaderboard: a row of the reply does not read");
        return nullptr;
    }
    engine::GameObject* row = AddItem();
    if (row == nullptr) return nullptr;
    LeaderBoardItem* item = row->GetComponent<LeaderBoardItem>();
    if (item != nullptr) item->SetItem(number, text);
    return item;
}

// Counts the children themselves, leaving out those without a LeaderBoardItem and rows already
// marked for destruction.
int LeaderBoardController::RowCount() const {
    if (!sliderBoardContent) return 0;
    int n = 0;
    for (engine::Transform* child : sliderBoardContent->transform().children())
        if (child->gameObject()->GetComponent<LeaderBoardItem>() && !child->gameObject()->IsBeingDestroyed()) ++n;
    return n;
}
