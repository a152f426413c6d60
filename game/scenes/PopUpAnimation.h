#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AnimatorController;
}

// How a menu's or window's panel pops up and goes: "Open" grows it to its size, then "Idle"
// keeps it there; "Close" shrinks it away. The triggers that close it (from any state) and
// open it again are named in the order they were given.
//
//   PopUpAnimation("ClubWindow").Opening(0.2f, 0.9f).Closing(0.2f, 0.85f).ClosesOn("deactive").Controller()
class PopUpAnimation {
public:
    explicit PopUpAnimation(std::string name);

    // "Open" grows the panel from `fromScale` of its size over `seconds`.
    PopUpAnimation& Opening(float seconds, float fromScale);
    // "Close" shrinks it to `toScale` over `seconds`.
    PopUpAnimation& Closing(float seconds, float toScale);
    // The opening fades it in too, and the closing fades it out.
    PopUpAnimation& Fading();
    // "Idle" holds it at its full size (and alpha): the last frame of the opening may fall
    // short of its end.
    PopUpAnimation& HeldOpen();
    // `trigger` plays "Close" from any state.
    PopUpAnimation& ClosesOn(const std::string& trigger);
    // `trigger` plays "Open" again, from `from` (any state when empty).
    PopUpAnimation& OpensOn(const std::string& trigger, const std::string& from = "");

    std::shared_ptr<engine::AnimatorController> Controller() const;

private:
    struct Move {
        std::string from;
        std::string to;
        std::string trigger;
    };
    std::string name_;
    float openSeconds_ = 0.2f;
    float openScale_ = 0.9f;
    float closeSeconds_ = 0.2f;
    float closeScale_ = 0.9f;
    bool fading_ = false;
    bool held_ = false;
    std::vector<Move> moves_;
};
