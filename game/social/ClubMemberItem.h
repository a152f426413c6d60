#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/net/NetResponse.h"
#include "game/social/ClubData.h"
#include "game/social/ClubMemeberData.h"
#include "game/ui/PersianText.h"

class ClubMemberBoard;

// One member row of a club screen: number, name, level and role title, and the controls the
// viewing player's role allows on it (confirm a join request; remove a user; change a role).
class ClubMemberItem : public engine::Behaviour {
    ENGINE_COMPONENT(ClubMemberItem)
public:
    ClubData::UserRole role = ClubData::UserRole::user;
    std::string userId, userStringId;
    ClubMemeberData memberData;
    engine::Ref<PersianText> txtNumber, txtUserName, txtUserLevel, txtUserType, txtCreatorUserType;
    engine::Ref<engine::Image> imgUser;
    engine::Ref<engine::GameObject> userModeObject, requestModeObject, adminModeObject, creatorModeObject;
    engine::Ref<ClubMemberBoard> board;

    static constexpr engine::Color kOwnColor{0.9607843f, 0.5764706f, 0.11372549f, 1};
    static constexpr engine::Color kOtherColor{1, 1, 1, 1};

    // The title of a role on a row.
    static std::string RoleTitle(ClubData::UserRole role);

    // Fills the row; true when the row goes first (a pending request the player may confirm).
    bool SetMemberData(int number, const ClubMemeberData& data, ClubData::UserRole myRole, ClubMemeberData& out);
    void SetNumber(int n);
    void ApplyDeleteUser();

    void ShowUserProfile();
    void btnDeleteUser_Click();
    void btnConfirmUser_Click();
    void btnChangeUserRole_Click();

    // Which control group shows: 0 plain, 1 request, 2 admin, 3 creator.
    int ShownControls() const;

private:
    void ShowControls(const engine::Ref<engine::GameObject>& group);
    void SetColor(const engine::Color& c);
    void ReloadOwnClub();
    void OnActionDone(const NetResponse<std::string>& response);
};
