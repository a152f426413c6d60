/*
 * Feeds the club board from two requests, random clubs and a search by name, which share OnRows
 * for their replies. The wait panel goes up before a request and comes down with the reply or when
 * the screen is disabled. The typed name passes through ClubTextFilter on each edit and again
 * before a search, and the search button follows whether anything is left.
 */
#include "game/social/SearchClubPanel.h"

#include "game/economy/MenuServices.h"
#include "game/net/InternetTaskExecuter.h"
#include "game/social/ClubMenu.h"
#include "game/social/ClubSearchBoard.h"
#include "game/social/ClubTextFilter.h"

namespace {

ClubMenu* Hub() { return ClubMenu::instance().get(); }

void Pressable(const engine::Ref<engine::Button>& b, bool on) {
    if (b) b->setInteractable(on);
}

}  // namespace

std::string SearchClubPanel::FieldText() const { return txtClubName ? txtClubName->text() : std::string(); }

void SearchClubPanel::OnEnable() {
    // A typed search keeps the list it found.
    if (FieldText().empty()) LoadRandomClubs();
}

void SearchClubPanel::OnDisable() {
    if (ClubMenu* hub = Hub()) hub->SetActive_WaitPanel(false);
}

void SearchClubPanel::LoadRandomClubs() {
    InternetTaskExecuter* net = InternetTaskExecuter::instance().get();
    // Leaving before the wait panel is raised matters, as no reply would come to lower it.
    if (net == nullptr) return;
    if (ClubMenu* hub = Hub()) hub->SetActive_WaitPanel(true);
    engine::Ref<SearchClubPanel> self(this);
    net->GetRandomClubs([self](const NetResponse<std::string>& r) {
        // A random list that arrives after the screen was left is dropped; OnDisable has lowered
        // the wait panel by then.
        if (self && self->gameObject()->activeInHierarchy()) self->OnRows(r);
    });
}

void SearchClubPanel::OnRows(const NetResponse<std::string>& response) {
    ClubMenu* hub = Hub();
    if (hub) hub->SetActive_WaitPanel(false);
    // On failure the board keeps the rows it had.
    if (!response.Successful) {
        if (hub) hub->SetActive_CannotConnectPanel(true);
        return;
    }
    if (boardController) boardController->AddItems(response.Body);
}

void SearchClubPanel::Filter() {
    if (!txtClubName) return;
    const std::string clean = ClubTextFilter::Filter(txtClubName->text());
    // Writing back just a changed text stops the handlers from repeating should setText raise the
    // change event.
    if (clean != txtClubName->text()) txtClubName->setText(clean);
    Pressable(btnSearchClub, !clean.empty());
}

void SearchClubPanel::txtClubName_ValueChange(const std::string&) { Filter(); }
void SearchClubPanel::txtClubName_ChangeFinished(const std::string&) { Filter(); }

void SearchClubPanel::btnSearchClub_Click() {
    MenuServices::PlayClick1();
    Pressable(btnDeleteFilter, true);
    Filter();
    // Read after Filter, so the request carries the cleaned name; a name filtered down to nothing
    // sends no request.
    const std::string name = FieldText();
    if (name.empty()) return;
    InternetTaskExecuter* net = InternetTaskExecuter::instance().get();
    if (net == nullptr) return;
    if (ClubMenu* hub = Hub()) hub->SetActive_WaitPanel(true);
    engine::Ref<SearchClubPanel> self(this);
    // The search's answer is shown even when the screen was left meanwhile.
    net->SearchClub(name, [self](const NetResponse<std::string>& r) {
        if (self) self->OnRows(r);
    });
}

void SearchClubPanel::btnDeleteFilter_Click() {
    MenuServices::PlayClick1();
    Pressable(btnDeleteFilter, false);
    Pressable(btnSearchClub, false);
    // The field is emptied in code, so the search button is switched off above without relying on
    // a change event.
    if (txtClubName) txtClubName->setText("");
    LoadRandomClubs();
}
