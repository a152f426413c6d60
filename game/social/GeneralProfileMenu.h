#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GameContext.h"
#include "game/net/NetResponse.h"
#include "game/ui/ScreenShot.h"

// The general page of the profile: avatar, name, player code and the main totals; the switch
// to the detail page, and the referral share.
class GeneralProfileMenu : public engine::Behaviour {
    ENGINE_COMPONENT(GeneralProfileMenu)
public:
    static engine::Ref<GeneralProfileMenu>& instance() {
        return GameContext::Current().Instance<GeneralProfileMenu>();
    }

    engine::Ref<engine::GameObject> generalPanel;
    engine::Ref<engine::GameObject> detailPanel;
    engine::Ref<engine::GameObject> reagentWindow;
    engine::Ref<engine::GameObject> waitPanel;
    engine::Ref<engine::GameObject> cannotConnectPanel;
    engine::Ref<engine::GameObject> deleteProfileWindow;
    engine::Ref<ScreenShot> screenShot;

    engine::Ref<engine::Image> avatar;
    engine::Ref<engine::Text> txtUsername, txtUserStringId, txtOwnedCars, txtSilverCoins, txtGoldCoins, txtKeys,
        txtLevel, txtScoreFactor, txtCareerNumber, txtEndlessOneWay, txtEndlessTwoWay, txtTimeTrailOneWay,
        txtTimeTrailTwoWay, txtMaxDistance, txtMaxContinuousNearMiss, txtTotalDoubleNearMiss;

    void Start() override;
    void SetMenu();

    void btnDeleteAccountWindow_Click();
    void btnDetailView_Click();
    void btnGeneralView_Click();
    void btnShowReagent_Click();
    void btnCloseReagentWindow_Click();
    void btnOK_CannotConnect_ClicK();
    void btnCreateReagent_Click();

    // The back key: closes the first open of the cannot-connect notice, the referral notice and
    // the detail page; false when none was open.
    bool CloseInner();

private:
    void OnReagentReply(const NetResponse<std::string>& response);
    void Press();
};
