#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/social/EventPrizeData.h"
#include "game/ui/BaseMenu.h"
#include "game/ui/PersianText.h"

// One club-event prize offered on the main menu: its amounts, message and title, and the claim
// that tells the server and credits the wallet.
class EventPrizeWindow : public BaseMenu {
    ENGINE_COMPONENT(EventPrizeWindow)
public:
    engine::Ref<engine::Animator> panelAnim;
    engine::Ref<engine::Text> txtSilverCoin, txtGlodCoin, txtKey;
    engine::Ref<PersianText> txtMessage, txtTitle;
    engine::Ref<engine::GameObject> waitPanel, cannotConnectPanel;
    EventPrizeData prizeData;
    // A claim is on its way or done: a second press sends nothing and credits nothing.
    bool claiming = false;
    bool claimed = false;

    void SetPanelData(const EventPrizeData& data);
    void btnGetPrize_Click();
    void btnOK_CannotConnectPanel();
    void CloseWindow();
    void CloseMenu() override { CloseWindow(); }

private:
    bool closing_ = false;
    engine::Routine CloseHandler();
};
