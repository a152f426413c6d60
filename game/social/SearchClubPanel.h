#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/net/NetResponse.h"

class ClubSearchBoard;

// The hub's club search: clubs by name, or a random choice suited to the player's level while
// nothing is typed.
class SearchClubPanel : public engine::Behaviour {
    ENGINE_COMPONENT(SearchClubPanel)
public:
    engine::Ref<engine::InputField> txtClubName;
    engine::Ref<engine::Button> btnSearchClub, btnDeleteFilter;
    engine::Ref<ClubSearchBoard> boardController;

    void OnEnable() override;
    void OnDisable() override;

    void btnSearchClub_Click();
    void btnDeleteFilter_Click();
    void txtClubName_ValueChange(const std::string& text);
    void txtClubName_ChangeFinished(const std::string& text);

    // The field's text now.
    std::string FieldText() const;

private:
    void LoadRandomClubs();
    void OnRows(const NetResponse<std::string>& response);
    void Filter();
};
