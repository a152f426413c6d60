/*
 * Takes a referral code from the input field to the server and turns the reply into a message or a
 * prize. Each change of the field is filtered and decides whether the check button works; a click
 * sends the code, and OnReply handles every outcome, including a missing gateway. A prize is
 * handed over through StaticValues and the prize window's state, which must be filled before that
 * window is created. Both close routines trigger an animation and wait before removing what it
 * plays on.
 */
#include "game/economy/ReagentPanel.h"

#include "engine/app/Debug.h"
#include "game/core/GameManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/SharedMenuData.h"
#include "game/core/StaticValues.h"
#include "game/economy/MenuServices.h"
#include "game/economy/PrizeWindow.h"
#include "game/economy/ReagentCode.h"
#include "game/net/InternetTaskExecuter.h"

void ReagentPanel::Start() {
    SetMenuName("ReagentMenu", false);
    if (btnCheckReagent) btnCheckReagent->setInteractable(false);
    if (inputUserId) {
        // The listener holds a Ref and tests it on every call, so it does nothing once the panel
        // is no longer there.
        engine::Ref<ReagentPanel> self(this);
        inputUserId->onValueChanged.AddListener([self](const std::string& text) {
            if (self) self->OnCodeChanged(text);
        });
    }
}

void ReagentPanel::OnCodeChanged(const std::string& text) {
    const std::string kept = ReagentCode::Filter(text);
    // Written back without notifying, because a normal write would raise the change event and
    // enter this handler again; unchanged text is not rewritten at all.
    if (inputUserId && kept != text) inputUserId->SetTextWithoutNotify(kept);
    if (btnCheckReagent) btnCheckReagent->setInteractable(ReagentCode::IsComplete(kept));
}

void ReagentPanel::btnCheckReagent_Click() {
    const std::string code = inputUserId ? inputUserId->text() : "";
    // The player's own id is answered here, without a request to the server.
    if (ReagentCode::Trimmed(code) == StaticValues::userStringId) {
        ShowMessage("آیدی نادرست",
                    "آیدی وارد شده معتبر نیست  \n پس از بررسی آیدی دوباره تلاش نمایید.");
        return;
    }
    InternetTaskExecuter* net = InternetTaskExecuter::instance().get();
    // Shown before the gateway is tested, so that both paths end in OnReply, which hides it again.
    MenuServices::SetActive(waitPanel, true);
    if (net == nullptr) {
        OnReply(NetResponse<std::string>::Error("no server gateway"));
        return;
    }
    engine::Ref<ReagentPanel> self(this);
    net->CheckReagent(code, [self](const NetResponse<std::string>& r) {
        if (self) self->OnReply(r);
    });
}

void ReagentPanel::OnReply(const NetResponse<std::string>& response) {
    MenuServices::SetActive(waitPanel, false);
    ReagentCode::Prize prize;
    // A failed request is given the malformed answer without parsing its body, and the prize keeps
    // its zeros.
    const auto answer = response.Successful ? ReagentCode::ParseAnswer(response.Body, prize)
                                            : ReagentCode::Answer::malformed;
    if (!response.Successful || answer == ReagentCode::Answer::malformed) {
        if (response.Successful) engine::Debug::LogWarning("referral: the reply is not a prize");
        ShowMessage(
            "مشکل در ارتباط با سرور",
            "در حال حاضر امکان اتصال به سرور وجود ندارد.  \n لطفا کمي بعد مجددا تلاش نماييد.");
        return;
    }
    if (answer == ReagentCode::Answer::notRegistered) {
        MenuServices::SetActive(understandPanel, true);
        return;
    }
    // The prize window pays as soon as it exists, so these values have to be in place before
    // Instantiate. The gold prize travels in keyPrize; primaryKeyPrize is cleared so that a value
    // left from an earlier prize is not paid along with this one.
    StaticValues::coinPrize = prize.silver;
    StaticValues::keyPrize = prize.gold;
    StaticValues::primaryKeyPrize = 0;
    PrizeWindow::state().description = "تبریک!! جایزه معرفی رو دریافت کردی!";
    // Only starts the closing: the panel is destroyed after a wait of 0.25 seconds, so its fields
    // can still be read below.
    CloseWindow();
    engine::GameObject* templ = prizeWindow.get();
    if (templ == nullptr)
        if (ResourceManager* rm = GameManager::state().resourceManager.get())
            templ = rm->prizeWindow.get();
    if (templ == nullptr) {
        engine::Debug::LogError("referral: there is no prize window to pay the prize");
        return;
    }
    engine::Instantiate(templ);
}

// The same panel serves for errors and for an unregistered code; the texts are set before it is
// shown.
void ReagentPanel::ShowMessage(const std::string& title, const std::string& text) {
    MenuServices::SetText(txtUnderstandTitle, title);
    MenuServices::SetText(txtUnderstandDescription, text);
    MenuServices::SetActive(understandPanel, true);
}

void ReagentPanel::btnUnderstand_Click() {
    MenuServices::BlockClicks(0.2f);
    MenuServices::PlayClick1();
    StartCoroutine(CloseMessageHandler());
}

engine::Routine ReagentPanel::CloseMessageHandler() {
    MenuServices::Trigger(understandPanelAnim, "deactive");
    // Gives the closing animation time to play; hiding the panel at once would cut it off.
    co_await engine::WaitForSeconds{0.25};
    MenuServices::SetActive(understandPanel, false);
}

void ReagentPanel::CloseWindow() {
    MenuServices::BlockClicks(0.2f);
    MenuServices::PlayClick1();
    StartCoroutine(CloseHandler());
}

engine::Routine ReagentPanel::CloseHandler() {
    MenuServices::Trigger(panelAnim, "deactive");
    co_await engine::WaitForSeconds{0.25};
    // Names the main menu as the top menu again before the object, and this component with it, is
    // destroyed.
    SharedMenuData::state().topMenuName = "MainMenu";
    engine::Object::Destroy(gameObject());
}
