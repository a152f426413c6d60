/*
 * Wraps small calls to menu objects so that screens need no null checks: with the blocker, the
 * hook or the reference unset, the call does nothing. Replace works on text alone.
 */
#include "game/economy/MenuServices.h"

#include "game/core/GameManager.h"
#include "game/core/SharedMenuData.h"
#include "game/ui/BlockClickManager.h"

void MenuServices::BlockClicks(float seconds) {
    if (BlockClickManager* blocker = GameManager::state().blockClickManager.get())
        blocker->StartBlockClick_WithTime(seconds);
}

void MenuServices::RefreshTopMenu() {
    // Needs both a registered bar and a connected hook.
    if (SharedMenuData::state().topMenu && port().refreshTopMenu) port().refreshTopMenu();
}

void MenuServices::Trigger(const engine::Ref<engine::Animator>& animator,
                           const std::string& trigger) {
    if (animator) animator->SetTrigger(trigger);
}

void MenuServices::SetText(const engine::Ref<PersianText>& label, const std::string& text) {
    if (label) label->SetPersianText(text);
}

void MenuServices::SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->setText(text);
}

void MenuServices::SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

std::string MenuServices::Replace(std::string text, const std::string& mark,
                                  const std::string& value) {
    // The search resumes behind the inserted value, so a value that contains the mark is not
    // replaced again: "x" to "xx" ends after one pass. The mark must not be empty, since an empty
    // one matches at every position.
    for (auto at = text.find(mark); at != std::string::npos;
         at = text.find(mark, at + value.size()))
        text.replace(at, mark.size(), value);
    return text;
}
