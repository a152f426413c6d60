/*
 * Fills one row of a club list and keeps the club's id, so that a later press can ask the hub for
 * that club.
 */
#include "game/social/ClubSearchItem.h"

#include "game/economy/MenuServices.h"
#include "game/social/ClubData.h"
#include "game/social/ClubHeaderData.h"
#include "game/social/ClubMenu.h"
#include "game/social/ClubUserText.h"

void ClubSearchItem::SetClubData(int number, const ClubRowData& row) {
    MenuServices::SetText(txtNumber, std::to_string(number));
    clubId = row.clubId;
    clubStringId = row.clubStringId;
    ClubUserText::Show(txtClubName, row.clubName);
    MenuServices::SetText(txtClubType, ClubHeaderData::GetClubStateName(row.clubState));
    MenuServices::SetText(txtUserNumber, row.userNumber);
    MenuServices::SetText(txtMinLevel, row.minLevel);
}

void ClubSearchItem::btnShowClubInfo_Click() {
    MenuServices::PlayClick1();
    // The id is stored before the hub is called, and stays stored even when there is no hub.
    ClubData::state().requestedClubId = clubId;
    if (ClubMenu* hub = ClubMenu::instance().get()) hub->ShowClubInfo(clubId);
}
