#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "game/ui/BaseMenu.h"

// Shown while the server marks the player as blocked: the player's name and code, the ways to
// reach support, the account deletion and quitting. The back key does nothing over it; the
// server client closes it when the block is lifted.
class BlockWindow : public BaseMenu {
    ENGINE_COMPONENT(BlockWindow)
public:
    static constexpr const char* kTag = "BlockWindow";
    // The mail's subject: "solving the blocked account problem".
    static constexpr const char* kMailSubject =
        "\u062d\u0644 \u0645\u0634\u06a9\u0644 \u0628\u0644\u0627\u06a9 \u0634\u062f\u0646 \u0627\u06a9\u0627\u0646\u062a";

    engine::Ref<engine::Text> txtUserName;
    engine::Ref<engine::Text> txtUserId;
    engine::Ref<engine::Animator> panelAnim;
    engine::Ref<engine::GameObject> deleteAccountWindow;

    void Start() override;

    void ChatInTelegram();
    void ChatInMail();
    void btnDeleteAccount_Click();
    void ExitGame();
    void CloseWindow();

    // The support mail link, its subject and (empty) body percent-encoded.
    static std::string MailLink();

private:
    engine::Routine Close();
    bool closing_ = false;
};
