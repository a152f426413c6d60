#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/net/NetResponse.h"
#include "game/social/ClubData.h"
#include "game/social/ClubHeaderData.h"
#include "game/social/ClubMemeberData.h"
#include "game/ui/PersianText.h"

class ClubMemberBoard;

// A club's screen in the hub: its header, its members by role with the controls the player's
// role allows, and the buttons to join, leave, keep as a favourite and copy the club's id. The
// hub has two: the player's own club and a club visited as a viewer.
class MyClubPanel : public engine::Behaviour {
    ENGINE_COMPONENT(MyClubPanel)
public:
    bool comeForFirstLogin = false;
    std::string clubId = "-1";
    ClubData::UserRole userRole = ClubData::UserRole::viewer;
    ClubHeaderData clubData;
    std::vector<ClubMemeberData> members;

    engine::Ref<engine::Image> imgClubLogo;
    std::shared_ptr<engine::Sprite> defaultSprite;
    engine::Color defaultColor{0.5f, 0.5f, 0.55f, 1};
    engine::Ref<PersianText> txtClubName, txtClubId, txtClubDescription, txtClubType, txtUserNumber, txtMinLevel;
    engine::Ref<engine::Button> btnJoinClub, btnLeaveClub;
    engine::Ref<PersianText> txtLeaveText;
    engine::Ref<engine::GameObject> waitForAdminConfirm;
    engine::Ref<engine::Button> btnAddToFavorite, btnRemoveFromFavorite;
    engine::Ref<ClubMemberBoard> boardController;

    // The most members a club holds.
    static constexpr int kMaxMembers = 20;
    static constexpr const char* kClubFullText =
        "ظرفیت این گروه تکمیل شده است.  \n امکان عضویت در این گروه وجود ندارد.";
    static constexpr const char* kClubClosedText = "این گروه بسته شده است.  \n امکان عضویت در این گروه وجود ندارد.";
    static constexpr const char* kClubRemovedText = "این گروه حذف شده است.  \n از بخش جستجو وارد کلوپ دیگری شوید.";

    void OnEnable() override;
    void OnDisable() override;

    void LoadClubInfo(const std::string& id, ClubData::UserRole role, bool isMyClubPanel);
    // Shows a club info reply; false (nothing shown) for a reply of the wrong shape.
    bool SetMyClubData(const std::string& data, ClubData::UserRole role, bool isMyClub);
    void ExecuteUserConfirmedTasks(ClubData::UserRole role);
    void ApplyDeleteUser();
    void SetButtons();

    void btnAddUserToClub_Click();
    void btnDeleteUser_Click();
    void btnAddToFavoriteClub_Click();
    void btnRemoveClubFromFavorite_Click();
    void btnCopyClubId_Click();

    // Whether this is the hub's own-club screen.
    bool isMyClubPanel = false;

private:
    void OnClubInfo(const NetResponse<std::string>& response, int serial);
    void OnJoin(const NetResponse<std::string>& response);
    void OnLeave(const NetResponse<std::string>& response);
    int loadSerial_ = 0;
};
