#pragma once

// The settings panel's enumerations, shared by the whole game: the stored graphic level, the
// sound switches and the steering input. The settings panel component itself is built on this
// class by the user-interface code.
class Setting {
public:
    enum class GraphicLevel { low = 0, medium = 1, high = 2, unknown = 3 };
    enum class onOrOff { on = 0, off = 1 };
    enum class ControlType { tilt = 0, auto_tilt = 1, touch = 2, auto_touch = 3 };
};
