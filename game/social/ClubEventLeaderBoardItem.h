#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/PersianText.h"

// One row of a club-event board: a member of the player's club (local), a club (global) or a
// member of another club (club). Pressing it opens the member's profile or the club's members.
class ClubEventLeaderBoardItem : public engine::Behaviour {
    ENGINE_COMPONENT(ClubEventLeaderBoardItem)
public:
    enum class ItemType { local = 0, global = 1, club = 2 };

    engine::Ref<engine::Text> txtRank, txtScore;
    engine::Ref<PersianText> txtName;
    engine::Ref<engine::Image> imgMedal;
    engine::Ref<engine::Image> background;
    ItemType itemType = ItemType::local;
    std::string rawData;
    int rank = 0;
    std::string score;
    std::string id;

    // "No record yet", already in right-to-left presentation form.
    static constexpr const char* kNoRecord =
        " \u0647\uFEAA\uFEB8\uFEE7 \uFE96\uFE92\uFE9B \u064A\u062F\u0631\uFEEE\uFEDB\u0631 ";
    static constexpr const char* kNoRank = "---";

    // A row of the reply, ranked; false (the row shows nothing) when it has too few fields.
    virtual bool SetItemData(const std::string& row, int rank, ItemType type);
    // The player's own standing: "rank,score[,name or tries]"; a negative score leaves the
    // placeholder.
    virtual void SetMyItemData(const std::string& row, ItemType type);
    virtual void SetPlaceholder();
    bool IsPlaceholder() const;
    void btnItem_Click();

    // A score as the boards show it: grouped when whole, two decimals otherwise.
    static std::string ScoreText(float score);

protected:
    void SetMedal(int rank);
    void MarkIfMine();
};
