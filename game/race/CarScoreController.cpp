/*
 * Turns the amounts passed to SetScoreBoard into short-lived labels, one slot for each side and
 * one for the dual amount. The current view picks which of two label sets a slot writes to, and
 * the game mode decides the unit and the penalty text. Every slot keeps the handle of its running
 * coroutine, so Replace has to come before Show: it ends the old timer before a new one is stored
 * in the same handle.
 */
#include "game/race/CarScoreController.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "game/core/StaticValues.h"
#include "game/race/RaceAnimator.h"

namespace {

constexpr engine::Color kGreen{0, 1, 0, 1};
constexpr engine::Color kRed{1, 0, 0, 1};

// True in the modes whose gains are shown in seconds. Time trial (timeTrail) is not among them,
// because TimeLabel adds the unit to its dual label itself.
bool TimeModes() {
    using Mode = StaticValues::GameMode;
    const Mode m = StaticValues::gameMode;
    return m == Mode::career || m == Mode::dailyBonus || m == Mode::clubEvent ||
           m == Mode::clubLocalEvent;
}

}  // namespace

void CarScoreController::OnDestroy() {
    // A newer controller may have registered already; its entry must survive the end of this one.
    if (instance().get() == this) instance() = nullptr;
}

std::string CarScoreController::Signed(float v) {
    char buf[32];
    // The plus sign is part of the format, not derived from the value, so the label methods pass
    // only amounts above zero.
    std::snprintf(buf, sizeof buf, "+%g", static_cast<double>(v));
    return buf;
}

engine::Text* CarScoreController::Label(Slot s) const {
    const bool fp = carView == CarViewController::CarView::firstPerson;
    switch (s) {
        case left: return fp ? txtFPLeftScore.get() : txtTPLeftScore.get();
        case right: return fp ? txtFPRightScore.get() : txtTPRightScore.get();
        default: return fp ? txtFPDualScore.get() : txtTPDualScore.get();
    }
}

engine::Coroutine& CarScoreController::Handle(Slot s) {
    return s == left ? leftScoreUp : (s == right ? rightScoreUp : dualScoreUp);
}

void CarScoreController::Replace(Slot s) {
    engine::Coroutine& h = Handle(s);
    // Without the stop, the old timer would hide the new text early: a second near miss 1.0 s
    // after the first would vanish after 0.2 s.
    if (h.valid() && !h.isDone()) {
        StopCoroutine(h);
        if (engine::Text* t = Label(s)) t->gameObject()->SetActive(false);
    }
    h = engine::Coroutine{};
}

void CarScoreController::Show(Slot s, const std::string& text) {
    engine::Text* t = Label(s);
    if (!t) return;
    Handle(s) = StartCoroutine(ShowRoutine(t, text));
}

engine::Routine CarScoreController::ShowRoutine(engine::Ref<engine::Text> label, std::string text) {
    if (!label) co_return;
    label->gameObject()->SetActive(true);
    label->setText(text);
    co_await engine::WaitForSeconds{1.2};
    // The label can be destroyed during the wait, so the reference is tested again.
    if (label) label->gameObject()->SetActive(false);
}

void CarScoreController::SetScoreBoard(float l, float r, float d, int) {
    SideLabel(left, l);
    SideLabel(right, r);
    if (StaticValues::gameMode == StaticValues::GameMode::timeTrail) TimeLabel(d);
    else DualLabel(d);
}

void CarScoreController::SideLabel(Slot s, float v) {
    if (v <= 0) return;
    Replace(s);
    std::string text = Signed(v);
    if (TimeModes()) {
        if (engine::Text* t = Label(s)) t->color = kGreen;
        text += " s";
    }
    Show(s, text);
}

void CarScoreController::DualLabel(float v) {
    // Zero means nothing to report. A negative amount only selects the penalty: the text is a
    // fixed "-10%", whatever the size.
    if (v == 0) return;
    Replace(dual);
    engine::Text* t = Label(dual);
    if (v > 0) {
        if (t) t->color = kGreen;
        Show(dual, Signed(v) + (TimeModes() ? " s" : ""));
    } else {
        if (t) t->color = kRed;
        Show(dual, "-10%");
    }
}

void CarScoreController::TimeLabel(float v) {
    if (v == 0) return;
    engine::Text* t = Label(dual);
    if (v > 0) {
        Replace(dual);
        if (t) t->color = kGreen;
        Show(dual, Signed(v) + " s");
    } else {
        // As in DualLabel, the sign alone selects the penalty, here a fixed five seconds.
        if (t) t->color = kRed;
        Replace(dual);
        Show(dual, "-5 s");
    }
}

void CarScoreController::SetDualScoreSpeed() {
    if (!FPDualScoreAnim || !TPDualScoreAnim) return;
    dualScoreAnimSpeed = 0.8f;
    RaceAnimator::Speed(FPDualScoreAnim.get(), dualScoreAnimSpeed);
    RaceAnimator::Speed(TPDualScoreAnim.get(), dualScoreAnimSpeed);
}
