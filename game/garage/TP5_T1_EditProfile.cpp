/*
 * Leads from an invitation to a profile editor built on demand. Update shows the invitation,
 * btnOK_Click closes it and creates the editor, and the editor's callback submits it. The three
 * flags mark these stages in order, and each handler checks the one it depends on.
 */
#include "game/garage/TP5_T1_EditProfile.h"

#include "engine/app/Debug.h"
#include "game/garage/MainMenu.h"
#include "game/garage/TutorialManager.h"

void TP5_T1_EditProfile::Awake() {
    MoveUnderManager();
    if (panel) panel->SetActive(false);
}

void TP5_T1_EditProfile::Update() {
    if (finished()) return;
    if (!shown_) {
        TutorialManager* manager = Manager();
        // A missing manager does not hold the step back; an active tutorial does.
        if (!MainMenu::instance() || (manager != nullptr && manager->isTutorialActived)) return;
        shown_ = true;
        if (panel) panel->SetActive(true);
        MarkActive();
        return;
    }
    // The editor closed by its own button: the step ends too, so nothing stays held back.
    if (editorShown_ && !profileEditer) {
        Finish();
        engine::Object::Destroy(gameObject());
    }
}

void TP5_T1_EditProfile::btnOK_Click() {
    if (!shown_ || closing_ || finished()) return;
    closing_ = true;
    StartCoroutine(CloseHandler());
}

engine::Routine TP5_T1_EditProfile::CloseHandler() {
    co_await CloseWindowRoutine();
    if (panel) panel->SetActive(false);
    auto& make = TutorialManager::port().makeProfileEditor;
    // The editor keeps this callback, so it holds a reference that is checked on use rather than a
    // bare pointer to the step.
    engine::Ref<TP5_T1_EditProfile> self = this;
    if (make) profileEditer = make(editProfilePanel ? editProfilePanel.get() : gameObject(), [self] {
        if (TP5_T1_EditProfile* step = self.get()) step->btnEditProfile_Click();
    });
    if (!profileEditer) {
        engine::Debug::LogWarning("tutorials: the profile editor is not in this build");
        Finish();
        engine::Object::Destroy(gameObject());
        co_return;
    }
    if (editProfilePanel) editProfilePanel->SetActive(true);
    // Set only once the editor exists; earlier, Update would take the empty reference for a closed
    // editor and end the step.
    editorShown_ = true;
}

void TP5_T1_EditProfile::btnEditProfile_Click() {
    if (!editorShown_ || finished()) return;
    StartCoroutine(SubmitHandler());
}

engine::Routine TP5_T1_EditProfile::SubmitHandler() {
    // Finishing first stops Update from ending the step early if submitting closes the editor, and
    // blocks a second submit.
    Finish();
    if (auto& submit = TutorialManager::port().submitProfileEditor; submit && profileEditer) submit(profileEditer.get());
    co_await engine::WaitForSecondsRealtime{0.3};
    engine::Object::Destroy(gameObject());
}
