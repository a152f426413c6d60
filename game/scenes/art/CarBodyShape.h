#pragma once
#include <string>

// The shape and size of one car body: its silhouette and its measures in metres, from which
// the body's CarStatic values come. Ours: every car of the game gets one from its name and
// class (CarModelBuilder::ShapeFor), so the same car always looks the same.
struct CarBodyShape {
    enum class Silhouette { sedan, hatchback, suv, coupe };

    Silhouette silhouette = Silhouette::sedan;
    float length = 4.4f;
    float width = 1.78f;
    float height = 1.42f;
    float wheelBase = 2.6f;
    // CarStatic values.
    float rimRadius = 0.34f;
    float rimWidth = 0.24f;
    float wheelsY = 0.12f;
    float rearWheelScale = 1;
    int order = 0;
};
