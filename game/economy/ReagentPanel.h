#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/net/NetResponse.h"
#include "game/ui/BaseMenu.h"
#include "game/ui/PersianText.h"

// Lets a new player enter the six-character referral code of the player who invited them;
// the server checks it and answers with the prize, which the prize window pays.
class ReagentPanel : public BaseMenu {
    ENGINE_COMPONENT(ReagentPanel)
public:
    engine::Ref<engine::Animator> panelAnim;
    engine::Ref<engine::InputField> inputUserId;
    engine::Ref<engine::Button> btnCheckReagent;
    engine::Ref<engine::GameObject> understandPanel;
    engine::Ref<engine::Animator> understandPanelAnim;
    engine::Ref<PersianText> txtUnderstandDescription;
    engine::Ref<PersianText> txtUnderstandTitle;
    engine::Ref<engine::GameObject> waitPanel;
    // The prize window's template (ResourceManager.prizeWindow when not set).
    engine::Ref<engine::GameObject> prizeWindow;

    void Start() override;
    // The field's change: filtered, and the check button usable at six characters.
    void OnCodeChanged(const std::string& text);
    void btnCheckReagent_Click();
    void btnUnderstand_Click();
    void CloseWindow();
    void CloseMenu() override { CloseWindow(); }

private:
    void OnReply(const NetResponse<std::string>& response);
    void ShowMessage(const std::string& title, const std::string& text);
    engine::Routine CloseHandler();
    engine::Routine CloseMessageHandler();
};
