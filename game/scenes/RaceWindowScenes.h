#pragma once
#include <memory>

namespace engine {
class AnimatorController;
}

// The look of the race's pop-up windows, which the race makes by code as it needs them: the
// continue windows after a strike and after a time-up, and the finish board's rows.
class RaceWindowScenes {
public:
    // Gives the windows and rows their dressing as they are made (at every boot).
    static void Connect();
    // The finish menu's whole fade: it fades in over the stopped race as it opens, and stands
    // fully shown on "FadeIn" once the board has paid.
    static std::shared_ptr<engine::AnimatorController> FinishMenuController();
    // A finish board row: it comes in over 0.2 s ("TurnIn", then "Shown"), or stands shown
    // at once on "SkipAnim".
    static std::shared_ptr<engine::AnimatorController> ScoreItemController();
    // A continue window's countdown: its bar ("Bar") empties over `seconds` ("Run").
    static std::shared_ptr<engine::AnimatorController> CountdownController(float seconds);
};
