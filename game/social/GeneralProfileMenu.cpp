/*
 * Fills the profile page from the totals in StaticValues and switches between its panels. Start
 * registers the instance and fills the labels through SetMenu. The invitation runs from
 * btnCreateReagent_Click through the server request to OnReagentReply, which ends either in the
 * share or in the cannot-connect notice. CloseInner serves the back key, one layer at a time.
 */
#include "game/social/GeneralProfileMenu.h"

#include <cmath>

#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "game/core/StaticValues.h"
#include "game/data/ExecDbQuery.h"
#include "game/economy/MenuServices.h"
#include "game/net/InternetTaskExecuter.h"
#include "game/race/RaceText.h"
#include "game/social/ProfileAvatars.h"
#include "game/ui/ScreenShot.h"

namespace {

void Put(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->setText(text);
}
bool IsShown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }

}  // namespace

void GeneralProfileMenu::Start() {
    instance() = engine::Ref<GeneralProfileMenu>(this);
    SetMenu();
}

void GeneralProfileMenu::SetMenu() {
    using S = StaticValues;
    auto n0 = [](long long v) { return RaceText::N0(v); };
    if (avatar) avatar->sprite = ProfileAvatars::Find(S::profilePictureName);
    Put(txtUsername, S::username);
    // "none" marks a player the server has not registered yet: there is no code to show.
    Put(txtUserStringId, S::userStringId == "none" ? std::string() : S::userStringId);
    int owned = 0;
    // A failed count is logged and shown as 0, so the rest of the page still fills.
    try {
        owned = ExecDbQuery::GetOwnedCarNumber();
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("profile: the owned cars could not be counted: ") + e.what());
    }
    Put(txtOwnedCars, std::to_string(owned));
    // Shows the balance together with what was spent: 300 in hand and 1200 spent give 1,500. The
    // cast comes before the addition so that the sum is made in 64 bits; gold and keys work the
    // same way.
    Put(txtSilverCoins, n0(static_cast<long long>(S::silverCoinNo) + S::totalSpendedSilverCoin));
    Put(txtGoldCoins, n0(static_cast<long long>(S::goldCoinNo) + S::totalSpendedGoldCoin));
    Put(txtKeys, n0(static_cast<long long>(S::keyNumber) + S::totalSpendedKey));
    Put(txtLevel, n0(S::level));
    // One above the mission number, so mission 0 shows a factor of 1.
    Put(txtScoreFactor, n0(static_cast<long long>(S::missionNumber) + 1));
    Put(txtCareerNumber, n0(S::careerNumber));
    Put(txtEndlessOneWay, n0(S::endlessScore.oneWay.maxScore));
    Put(txtEndlessTwoWay, n0(S::endlessScore.twoWay.maxScore));
    Put(txtTimeTrailOneWay, n0(S::timeTrailScore.oneWay.maxScore));
    Put(txtTimeTrailTwoWay, n0(S::timeTrailScore.twoWay.maxScore));
    const float longest = S::GetMaxDistance();
    // Casting infinity or NaN to a whole number is undefined, so such a distance shows as 0. A
    // finite one loses its fraction: 1234.9 shows 1,234.
    Put(txtMaxDistance, n0(std::isfinite(longest) ? static_cast<long long>(longest) : 0));
    Put(txtMaxContinuousNearMiss, n0(S::maxContinuousNearMiss));
    Put(txtTotalDoubleNearMiss, n0(S::totalDoubleNearMiss));
}

// The common start of the button handlers. btnCreateReagent_Click calls it only after its check of
// the player code.
void GeneralProfileMenu::Press() {
    MenuServices::BlockClicks(0.3f);
    MenuServices::PlayClick1();
}

void GeneralProfileMenu::btnDeleteAccountWindow_Click() {
    Press();
    if (!deleteProfileWindow) {
        engine::Debug::LogWarning("profile: the account deletion window is not in this build");
        return;
    }
    engine::Instantiate(deleteProfileWindow.get());
}

void GeneralProfileMenu::btnDetailView_Click() {
    Press();
    MenuServices::SetActive(detailPanel, true);
    MenuServices::SetActive(generalPanel, false);
}

void GeneralProfileMenu::btnGeneralView_Click() {
    Press();
    MenuServices::SetActive(generalPanel, true);
    MenuServices::SetActive(detailPanel, false);
}

void GeneralProfileMenu::btnShowReagent_Click() {
    Press();
    MenuServices::SetActive(reagentWindow, true);
}

void GeneralProfileMenu::btnCloseReagentWindow_Click() {
    Press();
    MenuServices::SetActive(reagentWindow, false);
}

void GeneralProfileMenu::btnOK_CannotConnect_ClicK() {
    Press();
    MenuServices::SetActive(cannotConnectPanel, false);
}

void GeneralProfileMenu::btnCreateReagent_Click() {
    // Without a player code there is nothing to invite with, so the notice appears and no request
    // is sent.
    if (StaticValues::userStringId == "none" || StaticValues::userStringId.empty()) {
        MenuServices::SetActive(reagentWindow, false);
        MenuServices::SetActive(cannotConnectPanel, true);
        return;
    }
    Press();
    MenuServices::SetActive(reagentWindow, false);
    MenuServices::SetActive(waitPanel, true);
    InternetTaskExecuter* net = InternetTaskExecuter::instance().get();
    if (net == nullptr) {
        // Uses the same path as a failed reply, which also hides the wait panel shown just above.
        OnReagentReply(NetResponse<std::string>::Error("no server gateway"));
        return;
    }
    // The reply may come after the menu is gone; the Ref lets the callback notice that and do
    // nothing.
    engine::Ref<GeneralProfileMenu> self(this);
    net->CreateReagentRequest([self](const NetResponse<std::string>& r) {
        if (self) self->OnReagentReply(r);
    });
}

void GeneralProfileMenu::OnReagentReply(const NetResponse<std::string>& response) {
    MenuServices::SetActive(waitPanel, false);
    // A reply that arrived but says something other than "OK" counts as a failure too.
    if (response.Successful && response.Body == "OK") {
        // The assigned ScreenShot comes first; the scene is searched only when none is set.
        ScreenShot* share = screenShot ? screenShot.get() : engine::GameObject::FindObjectOfType<ScreenShot>();
        if (share != nullptr) {
            share->ShareFriendReagent();
            return;
        }
        engine::Debug::LogWarning("profile: there is no share service for the invitation");
    }
    // Reached both by a failed request and by an accepted one that found no share service.
    MenuServices::SetActive(reagentWindow, false);
    MenuServices::SetActive(cannotConnectPanel, true);
}

// Closes one layer per call. With the notice over the detail page, the first call hides the
// notice, the second goes back to the general page and the third returns false.
bool GeneralProfileMenu::CloseInner() {
    if (IsShown(cannotConnectPanel)) {
        MenuServices::SetActive(cannotConnectPanel, false);
        return true;
    }
    if (IsShown(reagentWindow)) {
        MenuServices::SetActive(reagentWindow, false);
        return true;
    }
    if (IsShown(detailPanel)) {
        // The two pages replace each other, so hiding this one must bring the general page back.
        MenuServices::SetActive(detailPanel, false);
        MenuServices::SetActive(generalPanel, true);
        return true;
    }
    return false;
}
