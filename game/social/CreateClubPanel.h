#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/net/NetResponse.h"
#include "game/social/ClubHeaderData.h"
#include "game/ui/PersianText.h"

class ClubPictureManager;
class InternetTaskExecuter;

// The form of the hub's create-club and edit-club screens: name, description, the lowest level
// that may join, how the club takes members and its logo. A club costs 10 gold coins: checked
// before the request, spent once the server has made the club.
class CreateClubPanel : public engine::Behaviour {
    ENGINE_COMPONENT(CreateClubPanel)
public:
    static constexpr int kClubPrice = 10;
    // The logos are "CLUB PICS_0" to "CLUB PICS_88"; a new form draws one of them.
    static constexpr int kMaxRandomLogo = 88;

    ClubHeaderData clubData;
    ClubHeaderData::ClubState clubState = ClubHeaderData::ClubState::Public;
    std::string clubImageName;

    engine::Ref<engine::InputField> txtClubName, txtDescription;
    engine::Ref<engine::Text> txtDescriptionText;
    engine::Ref<engine::Text> txtMinLevel;
    engine::Ref<engine::Button> btnLevelUp, btnLevelDown, btnPublicJoin, btnPrivateJoin, btnCreateClub, btnEditClub;
    engine::Ref<engine::GameObject> levelUpDeactiver, levelDownDeactiver, publicJoinDiactiver, privateJoinDiactiver,
        createClubDeactiver, editClubDeactiver;
    engine::Ref<PersianText> txtJoinType;
    engine::Ref<engine::Image> imgClubImg;
    engine::Ref<engine::GameObject> clubLogoPack;
    engine::Ref<ClubPictureManager> cpm;
    std::string noCoinWindow = "NoCoinsWindow";

    // A club name keeps ASCII letters and digits, white space and ! " $ % & ' ( ) + _ . { } `
    // < > ? [; every other character goes (Persian letters, commas, hyphens, slashes, @ ] * # | ~
    // among them).
    static std::string FilterClubName(const std::string& text);
    // A name may be sent when it has more than three characters.
    static bool CanSendName(const std::string& trimmed);

    void OnEnable() override;
    void OnDisable() override;

    void btnCreateClub_Click();
    void btnEditClub_Click();
    void btnPrivate_Click();
    void btnPublic_Click();
    void btnLevelUp_Click();
    void btnLevelDown_Click();
    void btnChangeLogo_Click();
    void btnCloseClubLogo_Click();
    void btnSubmitLogo_Click();
    void txtClubName_ValueChange();
    void txtClubName_ChangeFinished();
    void OnTxtDescriptionValueChanged();

    // The record the create and edit requests send.
    ClubHeaderData RecordToSend() const;

private:
    void EmptyForm();
    void FillForm(const ClubHeaderData& record);
    void ShowState();
    void ShowLogo(const std::string& name);
    int ShownLevel() const;
    static void Pressable(const engine::Ref<engine::Button>& button, const engine::Ref<engine::GameObject>& cover,
                          bool pressable);
    void OnClubInfo(const NetResponse<std::string>& response);
    // Sends the form's record by `request` (the create or the edit) with the wait panel up;
    // `onReply` takes the answer. A name that cannot be sent goes nowhere; without the network
    // the hub says it cannot connect.
    void SendRecord(void (InternetTaskExecuter::*request)(const ClubHeaderData&, NetCallback),
                    void (CreateClubPanel::*onReply)(const ClubHeaderData&, const NetResponse<std::string>&));
    void OnCreated(const ClubHeaderData& sent, const NetResponse<std::string>& response);
    void OnEdited(const ClubHeaderData& sent, const NetResponse<std::string>& response);
    bool waiting_ = false;
};
