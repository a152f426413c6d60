#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/BaseBoardItem.h"

// One row of a leaderboard (rank, name, record and a medal for the first three), or the
// player's own standing under the list.
class LeaderBoardItem : public BaseBoardItem {
    ENGINE_COMPONENT(LeaderBoardItem)
public:
    int number = 0;
    std::string userId;
    std::string userName;
    float record = 0;
    engine::Ref<engine::Image> medal;
    engine::Ref<engine::Text> userNameTXT;
    engine::Ref<engine::Text> numberTXT;
    engine::Ref<engine::Text> recordTXT;
    // The medals of the first three ranks and the colour of the player's own row (made by the
    // scene).
    std::shared_ptr<engine::Sprite> goldMedal, silverMedal, bronzeMedal;
    engine::Color lightGreen{0.55f, 0.95f, 0.45f, 1};

    // A row of the reply: user id, user name and record (a decimal number), "," between them.
    struct Row {
        std::string userId;
        std::string userName;
        float record = 0;
    };
    // Nothing for a row without its three fields or whose record is not a finite number.
    static std::optional<Row> ParseRow(const std::string& text);
    // The record as shown: cut to a whole number, in groups of three ("1,234").
    static std::string RecordText(float record);

    // Fills the row; false (and the row left as it was) for a row that does not read.
    bool SetItem(int n, const std::string& text);
    // The player's standing: rank and record, "," between them; rank "0" is no record yet.
    void SetPlayerItem(const std::string& text);
    void SetDefaultData() { SetPlayerItem("0,0"); }

    // What the own standing shows without a record (already shaped for display).
    static constexpr const char* kNoRecordText = "هﺪﺸﻧ ﺖﺒﺛ يدرﻮﻛر";
    // Longest name a row shows, in characters.
    static constexpr std::size_t kMaxNameLength = 32;
};
