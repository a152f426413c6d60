#pragma once

// Joins the club-event runs to the race: its traffic, near-miss time, clock, car, the loading
// scene's re-arm of a club-event race and the finish menu's result upload.
class EventLinks {
public:
    static void Connect();
};
