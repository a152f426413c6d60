#pragma once
#include <vector>

namespace engine {
class GameObject;
}

// The traffic's cars: eight kinds that a player tells apart at a glance, in many colours.
// Each faces +z with the ground at y = 0 and has these children, which the traffic code's
// light and shadow controllers switch:
//   "Model"            the body (lit, vertex colours)
//   "FrontLights", "RearLights"   the night lamps (glowing; a light cone on the road ahead)
//   "BrakeLight", "LeftSignal", "RightSignal", "HeadLight" (the flash)
//   "DayShadow", "DayShadowReverse", "NightShadow"   blob shadows for the sun's side or night
class TrafficCarBuilder {
public:
    enum class Kind { sedan, hatchback, suv, taxi, van, pickup, truck, bus };
    static constexpr int kKinds = 8;
    static constexpr int kColours = 10;

    struct Parts {
        engine::GameObject* root = nullptr;
        engine::GameObject* model = nullptr;
        engine::GameObject *frontLights = nullptr, *rearLights = nullptr, *brakeLight = nullptr,
                           *leftSignal = nullptr, *rightSignal = nullptr, *headLight = nullptr;
        engine::GameObject *dayShadow = nullptr, *dayShadowReverse = nullptr,
                           *nightShadow = nullptr;
        float length = 4.4f, width = 1.8f, height = 1.5f;
    };

    // `colour` picks one of kColours paints (taxis are always yellow).
    static Parts Build(Kind kind, int colour, engine::GameObject* parent = nullptr);
    // Kind and colour from a running number, so a row of cars is varied.
    static Parts BuildVaried(int index, engine::GameObject* parent = nullptr);
};
