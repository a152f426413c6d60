/*
 * Fills in the notice's texts, then runs a coroutine that shows it, hides it and destroys its own
 * object.
 */
#include "game/career/MissionCompleteWindow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void MissionCompleteWindow::SetWindowData(const std::string& description, const std::string& header) {
    // An empty header keeps the header text already there.
    if (!header.empty() && txtHeader) txtHeader->SetPersianText(header);
    if (txtDescription) txtDescription->SetPersianText(description);
    StartCoroutine(ShowWindowHandler());
}

engine::Routine MissionCompleteWindow::ShowWindowHandler() {
    if (windowAnim) windowAnim->SetTrigger("showWindow");
    // Scaled once, as the wait starts: 2.5 at a timeScale of 0.5 waits 1.25.
    co_await engine::WaitForSeconds{showTime * engine::Time::timeScale};
    if (windowAnim) windowAnim->SetTrigger("hideWindow");
    co_await engine::WaitForSeconds{0.15 * engine::Time::timeScale};
    engine::Object::Destroy(gameObject());
}
