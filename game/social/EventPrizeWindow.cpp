/*
 * Shows one prize and credits it after the server confirms the claim. The button sends the prize
 * id, an "OK" reply adds the amounts to the wallet, and the window then closes and destroys
 * itself, which is what EventPrizeManager waits for. After any other reply the window stays open
 * and the claim can be sent again.
 */
#include "game/social/EventPrizeWindow.h"

#include "engine/app/Debug.h"
#include "game/core/SharedMenuData.h"
#include "game/core/StaticValues.h"
#include "game/economy/CoinManager.h"
#include "game/economy/MenuServices.h"
#include "game/net/InternetTaskExecuter.h"
#include "game/ui/DestroyPro.h"

void EventPrizeWindow::SetPanelData(const EventPrizeData& data) {
    // A copy is kept, so the amounts credited later are the ones shown here.
    prizeData = data;
    MenuServices::SetText(txtSilverCoin, CoinManager::FormatN0(data.silverCoinPrize));
    MenuServices::SetText(txtGlodCoin, CoinManager::FormatN0(data.goldCoinPrize));
    MenuServices::SetText(txtKey, CoinManager::FormatN0(data.keyPrize));
    MenuServices::SetText(txtMessage, data.message);
    MenuServices::SetText(txtTitle, data.title);
}

void EventPrizeWindow::btnGetPrize_Click() {
    // claiming blocks a second request while one is out; claimed blocks another after the credit,
    // while the window is still closing.
    if (claiming || claimed) return;
    InternetTaskExecuter* net = InternetTaskExecuter::instance().get();
    MenuServices::SetActive(cannotConnectPanel, false);
    if (!net) {
        MenuServices::SetActive(cannotConnectPanel, true);
        return;
    }
    claiming = true;
    MenuServices::SetActive(waitPanel, true);
    engine::Ref<EventPrizeWindow> self = this;
    net->EventPrizeRecieved(prizeData.prizeId, [self](const NetResponse<std::string>& r) {
        if (!self) return;
        self->claiming = false;
        MenuServices::SetActive(self->waitPanel, false);
        // Success alone is not enough: the body must be "OK" before the wallet is touched.
        if (!(r.Successful && r.Body == "OK")) {
            MenuServices::SetActive(self->cannotConnectPanel, true);
            return;
        }
        self->claimed = true;
        const EventPrizeData& p = self->prizeData;
        CoinManager::SetSilverCoinNumber(EventPrizeData::Plus(StaticValues::silverCoinNo, p.silverCoinPrize), false);
        CoinManager::SetGoldCoinNumber(EventPrizeData::Plus(StaticValues::goldCoinNo, p.goldCoinPrize), false);
        CoinManager::SetKeyNumber(EventPrizeData::Plus(StaticValues::keyNumber, p.keyPrize), false);
        engine::Debug::Log("event prize " + p.prizeId + " credited");
        self->CloseWindow();
    });
}

void EventPrizeWindow::btnOK_CannotConnectPanel() { MenuServices::SetActive(cannotConnectPanel, false); }

void EventPrizeWindow::CloseWindow() {
    // A second call must not restart the closing steps or restore the menu name again.
    if (closing_) return;
    closing_ = true;
    MenuServices::BlockClicks(0.2f);
    MenuServices::RefreshTopMenu();
    StartCoroutine(CloseHandler());
}

engine::Routine EventPrizeWindow::CloseHandler() {
    MenuServices::PlayClick2();
    MenuServices::Trigger(panelAnim, "deactive");
    SharedMenuData::state().topMenuName = SharedMenuData::state().previousMenuName;
    // The delay leaves the closing animation a quarter of a second before the object goes.
    DestroyPro::Destroy(gameObject(), 0.25f);
    co_return;
}
