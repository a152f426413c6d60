/*
 * Lets the player edit the name, cleans what is typed and stores the result. Update filters the
 * field and sets the submit button on every frame; submitting filters once more, saves the name in
 * memory and in the stored data, then closes the window. Both ways out end in CloseRoutine, where
 * the game mode decides between finishing the tutorial and returning to the profile menu.
 */
#include "game/social/EditProfile.h"

#include "engine/core/GameObject.h"
#include "engine/core/Utf16.h"
#include "game/core/SceneManagerPro.h"
#include "game/core/SharedMenuData.h"
#include "game/core/StaticValues.h"
#include "game/data/StoredKeys.h"
#include "game/economy/MenuServices.h"
#include "game/social/GeneralProfileMenu.h"
#include "game/social/ProfilePictureManager.h"

namespace {

// Works on single UTF-16 units and accepts ASCII only, so accented or Persian letters and both
// halves of an emoji's surrogate pair are refused.
bool Allowed(char16_t c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ') return true;
    switch (c) {
        case 0x21: case 0x22: case 0x24: case 0x25: case 0x26: case 0x27: case 0x28: case 0x29:
        case 0x2B: case 0x2E: case 0x3C: case 0x3E: case 0x3F: case 0x5B: case 0x5F: case 0x60:
        case 0x7B: case 0x7D:
            return true;
        default:
            return false;
    }
}

bool Tutorial() { return StaticValues::gameMode == StaticValues::GameMode::tutorial; }

}  // namespace

std::string EditProfile::ValidateName(const std::string& text) {
    if (text == kDefaultName) return "";
    std::u16string units = engine::ToUtf16(text);
    // Runs from the end so that an erase shifts only units already checked. The decrement inside
    // the test stops the unsigned index at 0. "Ab,1" becomes "Ab1".
    for (std::size_t i = units.size(); i-- > 0;)
        if (!Allowed(units[i])) units.erase(i, 1);
    return engine::ToUtf8(units);
}

bool EditProfile::CanSubmit(const std::string& text) {
    return text.find_first_not_of(' ') != std::string::npos;
}

bool EditProfile::IsDefaultName(const std::string& name) {
    // A new game stores no name at all; older games stored the default word.
    return name.empty() || name == kDefaultName;
}

void EditProfile::Awake() {
    SetMenuName("EditProfileWindow", false);
    if (Tutorial() && closeButton) closeButton->gameObject()->SetActive(false);
    isFirstEditProfile = IsDefaultName(StaticValues::username);
    if (insertName) {
        insertName->characterLimit = kMaxNameLength;
        insertName->contentType = engine::InputField::ContentType::Standard;
        insertName->SetTextWithoutNotify(isFirstEditProfile ? "" : StaticValues::username);
    }
    if (submitBtn) submitBtn->setInteractable(insertName && CanSubmit(insertName->text()));
}

void EditProfile::Update() {
    BaseMenu::Update();
    if (!insertName) return;
    if (!insertName->text().empty()) {
        const std::string kept = ValidateName(insertName->text());
        if (kept != insertName->text()) insertName->setText(kept);
    }
    if (submitBtn) submitBtn->setInteractable(CanSubmit(insertName->text()));
}

void EditProfile::SubmitBtn_Clicked() {
    if (closing_) return;
    MenuServices::BlockClicks(0.2f);
    // Filtered again here because the field may have changed since the last Update.
    const std::string name = insertName ? ValidateName(insertName->text()) : "";
    if (!CanSubmit(name)) return;
    StaticValues::username = name;
    StaticValues::UpdateData(StoredKeys::username, name);
    if (ppm) ppm->SelectBtn_Clicked();
    if (GeneralProfileMenu* general = GeneralProfileMenu::instance().get()) general->SetMenu();
    CloseWindow();
}

// Only this way out is barred during the tutorial. CloseWindow makes no such check, since
// submitting has to pass through it.
void EditProfile::CloseMenu() {
    if (Tutorial()) return;
    CloseWindow();
}

void EditProfile::CloseWindow() {
    if (closing_) return;
    closing_ = true;
    MenuServices::BlockClicks(0.2f);
    MenuServices::PlayClick2();
    MenuServices::Trigger(panelAnim, "deactive");
    StartCoroutine(CloseRoutine());
}

engine::Routine EditProfile::CloseRoutine() {
    co_await engine::WaitForSeconds{0.25};
    // The mode is tested before it is changed, as Tutorial() reads the same gameMode. Completion
    // is set both in memory and in the stored data before the scene is loaded.
    if (Tutorial()) {
        StaticValues::gameMode = StaticValues::GameMode::random;
        StaticValues::tutorialCompleted = true;
        StaticValues::UpdateData(StoredKeys::tutorialCompleted, "True");
        SceneManagerPro::LoadScene("GarageSceneLoading", engine::LoadSceneMode::Single);
    } else {
        SharedMenuData::state().topMenuName = "ProfileMenu";
    }
    engine::Object::Destroy(gameObject());
}
