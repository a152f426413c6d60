/*
 * Fills one board row from comma-separated text and decides where a press on it leads. Ranked rows
 * come through SetItemData and the player's own standing through SetMyItemData, which differ in
 * field order. Both record the item type and id, which btnItem_Click later uses to choose between
 * a profile, a club's page and its member list.
 */
#include "game/social/ClubEventLeaderBoardItem.h"

#include <cmath>

#include "engine/core/TextSplit.h"
#include "game/core/StaticValues.h"
#include "game/data/ValueText.h"
#include "game/economy/MenuServices.h"
#include "game/race/RaceText.h"
#include "game/social/ClubData.h"
#include "game/social/ClubEventDetailPanel.h"
#include "game/social/ClubMenu.h"

namespace {
const engine::Color kMine{245 / 255.0f, 147 / 255.0f, 29 / 255.0f, 1};
const engine::Color kMedals[] = {{0.98f, 0.78f, 0.2f, 1}, {0.78f, 0.8f, 0.84f, 1}, {0.8f, 0.5f, 0.25f, 1}};
void Set(const engine::Ref<engine::Text>& t, const std::string& s) {
    if (t) t->setText(s);
}
}  // namespace

std::string ClubEventLeaderBoardItem::ScoreText(float score) {
    if (!std::isfinite(score)) return "0";
    // The bound keeps the cast within long long. A score of 12.5 is not whole and takes the
    // two-decimal form, "12.50"; infinities and NaN have already become "0".
    if (std::floor(score) == score && std::fabs(score) < 9e15) return RaceText::N0(static_cast<long long>(score));
    return RaceText::Fixed(score, 2);
}

void ClubEventLeaderBoardItem::SetMedal(int r) {
    if (!imgMedal) return;
    imgMedal->gameObject()->SetActive(r >= 1 && r <= 3);
    // The range test also guards the index: ranks 1 to 3 map to entries 0 to 2.
    if (r >= 1 && r <= 3) imgMedal->color = kMedals[r - 1];
}

void ClubEventLeaderBoardItem::MarkIfMine() {
    // Global rows carry club ids and the other types user ids, so the id to compare with depends
    // on the type.
    const std::string mine = itemType == ItemType::global ? ClubData::clubId() : StaticValues::userId;
    if (!id.empty() && id == mine) {
        if (txtName) txtName->color = kMine;
        if (txtScore) txtScore->color = kMine;
        if (txtRank) txtRank->color = kMine;
    }
}

bool ClubEventLeaderBoardItem::SetItemData(const std::string& row, int r, ItemType type) {
    const auto f = engine::SplitText(row, ',');
    // Tested before any member is written, so a refused row keeps its former content.
    if (f.size() < 3) return false;
    itemType = type;
    rawData = row;
    rank = r;
    id = f[0];
    score = f[2];
    Set(txtRank, std::to_string(r));
    MenuServices::SetText(txtName, f[1]);
    Set(txtScore, ScoreText(ValueText::ParseFloat(f[2]).value_or(0)));
    SetMedal(r);
    MarkIfMine();
    return true;
}

void ClubEventLeaderBoardItem::SetMyItemData(const std::string& row, ItemType type) {
    const auto f = engine::SplitText(row, ',');
    itemType = type;
    if (f.size() < 2) return;
    // A score that cannot be parsed becomes -1 and is treated like a negative one, so "12,-1"
    // changes no label.
    const float s = ValueText::ParseFloat(f[1]).value_or(-1);
    if (s < 0) return;
    rank = ValueText::ParseInt(f[0]).value_or(0);
    Set(txtRank, std::to_string(rank));
    SetMedal(rank);
    Set(txtScore, ScoreText(s));
    score = f[1];
    if (type == ItemType::global) {
        MenuServices::SetText(txtName, f.size() > 2 ? f[2] : "");
        // The row text is not kept in rawData here; a press finds the player's own club by this id
        // instead.
        id = ClubData::clubId();
    } else {
        MenuServices::SetText(txtName, StaticValues::username);
        id = StaticValues::userId;
    }
}

void ClubEventLeaderBoardItem::SetPlaceholder() {
    // This rank text is also the mark IsPlaceholder looks for, so the two must stay the same.
    Set(txtRank, kNoRank);
    Set(txtScore, kNoRank);
    if (txtName) {
        txtName->persianText = "";
        txtName->setText(kNoRecord);
    }
    SetMedal(0);
    id.clear();
}

bool ClubEventLeaderBoardItem::IsPlaceholder() const { return txtRank && txtRank->text() == kNoRank; }

void ClubEventLeaderBoardItem::btnItem_Click() {
    // The id is tested as well because a row without a rank label never counts as a placeholder.
    if (IsPlaceholder() || id.empty()) return;
    ClubMenu* hub = ClubMenu::instance().get();
    if (!hub) return;
    MenuServices::PlayClick1();
    if (itemType == ItemType::local || itemType == ItemType::club) {
        if (itemType == ItemType::club)
            ClubEventDetailPanel::state().isInShowState = false;
        hub->ShowUserProfile(id);
        return;
    }
    ClubEventDetailPanel* detail = GetComponentInParent<ClubEventDetailPanel>();
    if (!detail) return;
    if (id != ClubData::clubId()) {
        detail->ShowClubUsersRecord(id, rawData, rank, score);
        return;
    }
    const ClubHeaderData& own = ClubData::state().myClubHeaderData;
    // Without loaded details of the player's own club there is nothing to build a row from, so its
    // page opens instead.
    if (own.clubId.empty() || own.clubId == "0") {
        hub->ShowClubInfo(ClubData::clubId());
        return;
    }
    // Rebuilds the field order ShowClubUsersRecord reads, with "00" filling the score slot so that
    // the logo stays at index 3.
    const std::string row = own.clubId + "," + own.clubName + ",00," + std::to_string(own.clubLogoId) + "," +
                            std::to_string(static_cast<int>(own.clubState)) + "," + std::to_string(own.minLevel) +
                            "," + std::to_string(own.userNumber);
    detail->ShowClubUsersRecord(id, row, rank, score);
}
