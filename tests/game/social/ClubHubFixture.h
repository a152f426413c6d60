#pragma once
// The club hub over the loopback server with its clubs: the economy's interface services, the
// club scenes registered and the player registered and logged in as user 17.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/core/StaticValues.h"
#include "game/scenes/ClubScenes.h"
#include "game/social/ClubData.h"
#include "game/social/ClubMemberBoard.h"
#include "game/social/ClubMemberItem.h"
#include "game/social/ClubMenu.h"
#include "game/social/MyClubPanel.h"
#include "tests/game/economy/EconomyUiFixture.h"
#include "tests/support/ClubServer.h"

class ClubHubFixture : public EconomyUiFixture {
protected:
    void SetUp() override {
        EconomyUiFixture::SetUp();
        ClubScenes::Register();
        StaticValues::userId = "17";
        StaticValues::username = "Me";
        StaticValues::level = 10;
    }

    using Item = ClubMenu::ClubItem;

    ClubMenu* OpenHub() {
        if (!Open("ClubMenu")) return nullptr;
        return ClubMenu::instance().get();
    }
    // Opens the hub and waits until the login and the first screen's load are over.
    ClubMenu* OpenHubAndWait() {
        ClubMenu* hub = OpenHub();
        if (hub == nullptr || !Idle(hub)) return nullptr;
        return hub;
    }
    // Waits until no wait panel shows and nothing is on the wire.
    bool Idle(ClubMenu* hub) {
        const bool ok = RunUntil([&] {
            return !Shown(hub->bigWaitPanel) && !Shown(hub->waitPanel) && engine::WebRequest::InFlight() == 0;
        });
        Settle(0.3);
        return ok && !Shown(hub->bigWaitPanel) && !Shown(hub->waitPanel);
    }

    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }
    static bool EntryShown(ClubMenu* hub, Item item) {
        auto* pack = hub->GetItemPack(item);
        return pack && pack->masterItem && pack->masterItem->activeSelf();
    }
    static bool ScreenShown(ClubMenu* hub, Item item) {
        auto* pack = hub->GetItemPack(item);
        return pack && pack->detailPanel && pack->detailPanel->activeSelf();
    }
    static std::string TextOf(const engine::Ref<PersianText>& t) { return t ? t->persianText : "<none>"; }

    // The rows a club screen shows, in display order.
    static std::vector<ClubMemberItem*> Rows(MyClubPanel* panel) {
        std::vector<ClubMemberItem*> out;
        if (!panel || !panel->boardController || !panel->boardController->sliderBoardContent) return out;
        for (auto* t : panel->boardController->sliderBoardContent->transform().children())
            if (auto* item = t->gameObject()->GetComponent<ClubMemberItem>())
                if (!t->gameObject()->IsBeingDestroyed()) out.push_back(item);
        return out;
    }

    GameServer::Reply Login(const std::string& text) { return GameServer::Framed(text); }

    ClubServer clubs{server};
};
