/*
 * Stamps the time at pointer down and compares it at pointer up; a press of exactly 0.5 s is
 * already too long.
 */
#include "game/ui/Click.h"

#include "engine/app/Debug.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

void Click::OnPointerDown(engine::PointerEventData&) {
    pointerDownTime = static_cast<float>(engine::Time::time());
}

void Click::OnPointerUp(engine::PointerEventData&) {
    if (engine::Input::touchCount() != 0) return;
    if (engine::Time::time() - pointerDownTime >= 0.5) return;
    engine::Debug::Log("Pointer is Up");
    if (button) button->onClick.Invoke();
}
