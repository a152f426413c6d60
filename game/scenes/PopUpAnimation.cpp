/*
 * Gathers a pop-up's timing, scales and triggers through chained setters and turns them into an
 * animator controller. The setters only store values, so Controller() must end the chain; each
 * call to it creates a new controller.
 */
#include "game/scenes/PopUpAnimation.h"

#include <utility>

#include "engine/anim/AnimatorController.h"

PopUpAnimation::PopUpAnimation(std::string name) : name_(std::move(name)) {}

PopUpAnimation& PopUpAnimation::Opening(float seconds, float fromScale) {
    openSeconds_ = seconds;
    openScale_ = fromScale;
    return *this;
}

PopUpAnimation& PopUpAnimation::Closing(float seconds, float toScale) {
    closeSeconds_ = seconds;
    closeScale_ = toScale;
    return *this;
}

PopUpAnimation& PopUpAnimation::Fading() {
    fading_ = true;
    return *this;
}

PopUpAnimation& PopUpAnimation::HeldOpen() {
    held_ = true;
    return *this;
}

PopUpAnimation& PopUpAnimation::ClosesOn(const std::string& trigger) {
    moves_.push_back({"", "Close", trigger});
    return *this;
}

PopUpAnimation& PopUpAnimation::OpensOn(const std::string& trigger, const std::string& from) {
    moves_.push_back({from, "Open", trigger});
    return *this;
}

std::shared_ptr<engine::AnimatorController> PopUpAnimation::Controller() const {
    auto c = engine::AnimatorController::Create(name_);
    c->State("Open", openSeconds_)
        .Scale(0, {openScale_, openScale_, 1})
        .Scale(openSeconds_, {1, 1, 1});
    // Keys go to the state added last, so these must come before "Idle" is added.
    if (fading_) c->Alpha(0, 0).Alpha(openSeconds_, 1);
    c->State("Idle");
    if (held_) {
        c->Scale(0, {1, 1, 1});
        if (fading_) c->Alpha(0, 1);
    }
    c->State("Close", closeSeconds_)
        .Scale(0, {1, 1, 1})
        .Scale(closeSeconds_, {closeScale_, closeScale_, 1});
    if (fading_) c->Alpha(0, 1).Alpha(closeSeconds_, 0);
    // Exit time 1 means the full length of "Open".
    c->Transition("Open", "Idle").ExitTime(1);
    // ClosesOn("deactive") becomes a move from any state to "Close". Without a move added by
    // OpensOn, nothing leads out of "Close".
    for (const Move& m : moves_) c->Transition(m.from, m.to, m.trigger).OnTrigger(m.trigger);
    return c;
}
