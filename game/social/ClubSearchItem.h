#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/social/ClubRowData.h"
#include "game/ui/PersianText.h"

// One club of a club list: number, name, how it takes members, member count and lowest level;
// pressing it opens the club.
class ClubSearchItem : public engine::Behaviour {
    ENGINE_COMPONENT(ClubSearchItem)
public:
    std::string clubId, clubStringId;
    engine::Ref<PersianText> txtNumber, txtClubName, txtClubType, txtUserNumber, txtMinLevel;

    void SetClubData(int number, const ClubRowData& row);
    void btnShowClubInfo_Click();
};
