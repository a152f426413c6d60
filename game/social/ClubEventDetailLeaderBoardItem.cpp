/*
 * Adds a tries column to the base board row: the base fills or resets its own labels, then the
 * tries are written.
 */
#include "game/social/ClubEventDetailLeaderBoardItem.h"

#include "engine/core/TextSplit.h"
#include "game/data/ValueText.h"
#include "game/race/RaceText.h"

bool ClubEventDetailLeaderBoardItem::SetItemData(const std::string& row, int r, ItemType type) {
    if (!ClubEventLeaderBoardItem::SetItemData(row, r, type)) return false;
    const auto f = engine::SplitText(row, ',');
    if (txtTryNumber) txtTryNumber->setText(RaceText::N0(f.size() > 3 ? ValueText::ParseInt(f[3]).value_or(0) : 0));
    return true;
}

void ClubEventDetailLeaderBoardItem::SetMyItemData(const std::string& row, ItemType type) {
    const auto f = engine::SplitText(row, ',');
    // For "3,1200,5" the base gets "3,1200" and the 5 is shown as tries.
    ClubEventLeaderBoardItem::SetMyItemData(f.size() > 2 ? f[0] + "," + f[1] : row, type);
    // When the base kept the placeholder, for example on a negative score, the tries keep their
    // dashes as well.
    if (IsPlaceholder() || !txtTryNumber) return;
    txtTryNumber->setText(RaceText::N0(f.size() > 2 ? ValueText::ParseInt(f[2]).value_or(0) : 0));
}

void ClubEventDetailLeaderBoardItem::SetPlaceholder() {
    ClubEventLeaderBoardItem::SetPlaceholder();
    if (txtTryNumber) txtTryNumber->setText(kNoRank);
}
