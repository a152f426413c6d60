/*
 * Asks the server for the player's messages when the screen opens and rebuilds the list from the
 * reply. OnEnable sends the request under a wait panel, OnReply lifts that panel and handles
 * failure, and ShowMessages splits the body into rows and adds them to the board. The hub is
 * optional throughout: without it the list still works, but no wait or connection panel appears.
 */
#include "game/social/SystemMessagePanel.h"

#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TextSplit.h"
#include "game/net/InternetTaskExecuter.h"
#include "game/social/ClubMenu.h"
#include "game/social/SystemMessageItem.h"

namespace {

ClubMenu* Hub() { return ClubMenu::instance().get(); }

// A missing hub counts as no badge, so a list that already has rows is then not asked for again.
bool BadgeShown() {
    ClubMenu* hub = Hub();
    return hub != nullptr && hub->imgNotif && hub->imgNotif->activeSelf();
}

bool IsNone(const std::string& body) {
    if (body.size() != 4) return false;
    std::string up;
    for (char c : body) up += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return up == "NONE";
}

}  // namespace

int SystemMessagePanel::RowCount() const {
    if (!boardController || !boardController->sliderBoardContent) return 0;
    return static_cast<int>(boardController->sliderBoardContent->transform().childCount());
}

void SystemMessagePanel::OnEnable() {
    if (RowCount() > 0 && !BadgeShown()) return;
    InternetTaskExecuter* net = InternetTaskExecuter::instance().get();
    ClubMenu* hub = Hub();
    if (net == nullptr) {
        if (hub) hub->SetActive_CannotConnectPanel(true);
        return;
    }
    if (hub) hub->SetActive_WaitPanel(true);
    // The reply may come after the panel is destroyed or hidden; it is then dropped, and OnDisable
    // has already lifted the wait panel.
    engine::Ref<SystemMessagePanel> self(this);
    net->GetSystemMessage([self](const NetResponse<std::string>& r) {
        if (self && self->gameObject()->activeInHierarchy()) self->OnReply(r);
    });
}

void SystemMessagePanel::OnDisable() {
    if (ClubMenu* hub = Hub()) hub->SetActive_WaitPanel(false);
}

void SystemMessagePanel::OnReply(const NetResponse<std::string>& response) {
    ClubMenu* hub = Hub();
    if (hub) hub->SetActive_WaitPanel(false);
    if (!response.Successful) {
        if (hub) hub->SetActive_CannotConnectPanel(true);
        return;
    }
    ShowMessages(response.Body);
}

int SystemMessagePanel::ShowMessages(const std::string& body) {
    // The return value is the number of rows on screen, so a kept list reports its present count,
    // not 0.
    if (IsNone(body) || !boardController) return RowCount();
    boardController->DeleteAllItems();
    std::vector<std::string> rows = engine::SplitText(body, '*');
    if (rows.size() > kMaxRows) {
        engine::Debug::LogWarning("system messages: " + std::to_string(rows.size()) + " rows, the first " +
                                  std::to_string(kMaxRows) + " are shown");
        rows.resize(kMaxRows);
    }
    int shown = 0;
    for (const std::string& row : rows) {
        // Tested before AddItem, so that an unreadable row leaves no blank entry on the board.
        if (!SystemMessageItem::ReadRow(row)) {
            engine::Debug::LogWarning("system messages: a row that does not read is left out");
            continue;
        }
        engine::GameObject* go = boardController->AddItem();
        auto* item = go ? go->GetComponent<SystemMessageItem>() : nullptr;
        if (item == nullptr) continue;
        item->SetMessageData(row);
        ++shown;
        ScrollDown();
    }
    return shown;
}

void SystemMessagePanel::ScrollDown() {
    // Position 0 is the bottom of the scroll view, where the row just added lies.
    if (boardController && boardController->sliderScrollRect)
        boardController->sliderScrollRect->setVerticalNormalizedPosition(0);
}
