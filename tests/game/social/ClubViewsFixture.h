#pragma once
// The club hub over the loopback server's clubs: the interface services, the wallet, the hub's
// scene with every club screen registered, and helpers to open it and to wait for the server.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/core/StaticValues.h"
#include "game/scenes/ClubScenes.h"
#include "game/scenes/ClubViewScenes.h"
#include "game/social/ClubData.h"
#include "game/social/ClubMenu.h"
#include "tests/game/economy/EconomyUiFixture.h"
#include "tests/support/ClubServer.h"

class ClubViewsFixture : public EconomyUiFixture {
protected:
    void SetUp() override {
        EconomyUiFixture::SetUp();
        ClubScenes::Register();
        ClubViewScenes::Register();
        ClubViewScenes::ConnectLayers();
        clubs = std::make_unique<ClubServer>(server);
        StaticValues::level = 8;
    }
    void TearDown() override {
        clubs.reset();
        EconomyUiFixture::TearDown();
    }
    // Opens the hub and waits until the login has been answered.
    ClubMenu* OpenHub() {
        if (!Open("ClubMenu")) return nullptr;
        ClubMenu* hub = ClubMenu::instance().get();
        if (hub == nullptr) return nullptr;
        RunUntil([hub] { return !hub->bigWaitPanel || !hub->bigWaitPanel->activeSelf(); });
        Settle(0.3);
        return ClubMenu::instance().get();
    }
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }
    // The screen the hub shows for an item.
    static engine::GameObject* Screen(ClubMenu* hub, ClubMenu::ClubItem item) {
        ClubMenu::ClubItemPack* pack = hub->GetItemPack(item);
        return pack ? pack->detailPanel.get() : nullptr;
    }
    template <class T>
    static T* ScreenOf(ClubMenu* hub, ClubMenu::ClubItem item) {
        engine::GameObject* screen = Screen(hub, item);
        return screen ? screen->GetComponentInChildren<T>(true) : nullptr;
    }

    std::unique_ptr<ClubServer> clubs;
};
