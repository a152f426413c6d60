#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/ui/PersianText.h"

class ClubMemberItem;

// The club hub's dialog: one frame (with or without a close button) around one of its bodies:
// the leave confirmations, the remove-member confirmation, the level-is-low, car-limit and
// club-removed notices, a notice with a message of its own, and the entry fees of the events.
// The caller shows the panel's object first, then one body.
class ClubApplyPanel : public engine::Behaviour {
    ENGINE_COMPONENT(ClubApplyPanel)
public:
    std::string noCoinWindow;  // the template of the not-enough-coins window
    engine::Ref<engine::GameObject> panelWithCloseButton, panelWithoutCloseButton;
    engine::Ref<engine::GameObject> userWantToRemovePanel, adminWantToRemovePanel, adminWantToRemoveUserPanel,
        levelIsLowPanel, carLimitPanel, clubRemovedPanel, createLocalEventPanel, underestandPanel;
    engine::Ref<PersianText> txtUnderstandMessage;
    engine::Ref<engine::GameObject> eventEnterCoinPanel;
    engine::Ref<PersianText> txtEventEnterCoinMessage, txtCoinCount;
    engine::Ref<engine::Image> imgSilver, imgGold;
    engine::Ref<engine::GameObject> localEventEnterCoinPanel;
    engine::Ref<PersianText> txtLocalEventEnterCoinMessage, txtLocalCoinCount;
    engine::Ref<engine::Image> imgLocalSilver, imgLocalGold;

    engine::Ref<ClubMemberItem> memberItem;
    bool needAction = false;

    enum class CoinType { silver, gold };

    void ShowUserWantToRemoveClub() { ShowBody(userWantToRemovePanel); }
    void ShowAdminWantToRemoveClub() { ShowBody(adminWantToRemovePanel); }
    void ShowAdminWantToRemoveUser(ClubMemberItem* item);
    void ShowLevelIsLowPanel() { ShowBody(levelIsLowPanel); }
    void ShowUnderstandPanel(const std::string& message, bool action);
    void ShowCarLimitPanel();
    void ShowClubRemovedPanel() { ShowBody(clubRemovedPanel); }
    void ShowEventEnterCoinPanel(const std::string& coinMessage);
    void ShowLocalEventEnterCoinPanel(CoinType coinType, int amount);
    void ShowCreateLocalEventPanel() { ShowBody(createLocalEventPanel); }

    void btnUserWantToRemove_OK_Click();
    void btnAdminWantToRemoveClub_OK_Click();
    void btnAdminWantToRemoveUser_OK_Click();
    void btnGotoGarage_Click();
    void btnClubRemoved_OK_Click();
    void btnPayClubEvent_Click();
    void btnClose_ClicK();
    void btnCreateLocalEvent_Click();
    void btnJoinToLocalEvent_Click();

    // The body shown now, or null.
    engine::GameObject* ShownBody() const;

    static constexpr const char* kEventEnterCoinMessage =
        "تعداد دفعاتی که می تونی رایگان رکورد بزنی تموم شده. اگه میخوای بازم رکورد بزنی باید  \n X پرداخت کنی.";
    static constexpr const char* kLocalEventEnterCoinMessage = "برای ورود به مسابقه باید  \n X پرداخت کنی";

private:
    void Reset();
    void ShowBody(const engine::Ref<engine::GameObject>& body);
    void Hide();
    bool lockGarage_ = false;
};
