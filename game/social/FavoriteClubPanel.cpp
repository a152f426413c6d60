/*
 * Fills the favourites list when the panel is shown and takes the hub's wait panel down when it is
 * hidden. With favourites stored, it asks the server for rows unless those on show are still
 * current. The reply reaches OnRows, which hands the body to the board and keeps the row count
 * that the next opening tests.
 */
#include "game/social/FavoriteClubPanel.h"

#include "game/net/InternetTaskExecuter.h"
#include "game/social/ClubData.h"
#include "game/social/ClubMenu.h"
#include "game/social/ClubSearchBoard.h"

namespace {

ClubMenu* Hub() { return ClubMenu::instance().get(); }

}  // namespace

void FavoriteClubPanel::OnEnable() {
    auto& club = ClubData::state();
    if (club.favoriteClubId.empty()) {
        if (boardController) boardController->ClearRows();
        shownRows = 0;
        club.favoriteChanged = false;
        return;
    }
    if (!club.favoriteChanged && shownRows > 0) return;  // nothing changed since
    club.favoriteChanged = false;
    InternetTaskExecuter* net = InternetTaskExecuter::instance().get();
    if (net == nullptr) return;
    if (ClubMenu* hub = Hub()) hub->SetActive_WaitPanel(true);
    engine::Ref<FavoriteClubPanel> self(this);
    // A reply that lands after the panel is destroyed or hidden is dropped.
    net->GetFavoriteClubDetails(ClubData::GetFavoriteClubId(), [self](const NetResponse<std::string>& r) {
        if (self && self->gameObject()->activeInHierarchy()) self->OnRows(r);
    });
}

void FavoriteClubPanel::OnRows(const NetResponse<std::string>& response) {
    ClubMenu* hub = Hub();
    if (!response.Successful) {
        if (hub) {
            hub->SetActive_WaitPanel(false);
            hub->SetActive_CannotConnectPanel(true);
        }
        return;
    }
    if (hub) hub->SetActive_WaitPanel(false);
    shownRows = boardController ? boardController->AddItems(response.Body) : 0;
}

void FavoriteClubPanel::OnDisable() {
    if (ClubMenu* hub = Hub()) hub->SetActive_WaitPanel(false);
}
