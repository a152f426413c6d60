/*
 * Sets up the garage's stage: one mesh for floor and backdrop, three lights and a camera, all
 * under one root. Build also overwrites the ambient light and switches off the fog in the current
 * render settings, which reach beyond the objects it creates. The camera is not returned by Build;
 * camera() finds it again below the root.
 */
#include "game/scenes/art/ShowroomBuilder.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/RenderSettings.h"
#include "game/scenes/art/ArtMaterials.h"
#include "game/scenes/art/ArtObjects.h"

using engine::Color;
using engine::GameObject;

GameObject* ShowroomBuilder::Build(GameObject* parent) {
    auto* root = GameObject::Create("Showroom", parent);
    auto& rs = engine::RenderSettings::current();
    rs.ambientLight = {0.32f, 0.33f, 0.36f, 1};
    rs.fog = false;

    engine::MeshBuilder floor;
    // A round stage with a lighter rim, on a dark floor.
    const int sides = 40;
    const float kPi = 3.14159265f;
    // Each of the 40 slices spans 9 degrees, and the last one ends at the full circle, which
    // closes the stage.
    for (int i = 0; i < sides; ++i) {
        float a0 = 2 * kPi * i / sides, a1 = 2 * kPi * (i + 1) / sides;
        auto P = [](float r, float a, float y) { return engine::Vector3{r * std::cos(a), y, r * std::sin(a)}; };
        // The stage lies 2 cm above the ground at y = 0; at equal height the two surfaces would
        // flicker through each other.
        floor.AddTriangle(P(0, 0, 0.02f), P(4.2f, a1, 0.02f), P(4.2f, a0, 0.02f), {0.55f, 0.56f, 0.6f, 1});
        floor.AddQuad(P(4.2f, a0, 0.02f), P(4.2f, a1, 0.02f), P(4.5f, a1, 0.02f), P(4.5f, a0, 0.02f),
                      {0.8f, 0.8f, 0.84f, 1});
    }
    floor.AddGround(-30, -30, 30, 30, 0, {0.12f, 0.12f, 0.14f, 1});
    // A backdrop wall behind the car.
    floor.AddBox({0, 6, 14}, {60, 12, 0.5f}, {0.18f, 0.19f, 0.22f, 1});
    ArtObjects::MeshObject("Floor", root, floor.Build("showroom floor"), ArtMaterials::Lit());

    auto* key = GameObject::Create("KeyLight", root);
    key->transform().localRotation = engine::Quaternion::Euler(45, 35, 0);
    auto* kl = key->AddComponent<engine::Light>();
    kl->color = {1, 0.97f, 0.92f, 1};
    kl->intensity = 0.9f;
    for (int i = 0; i < 2; ++i) {
        auto* fill = GameObject::Create(i == 0 ? "FillLeft" : "FillRight", root);
        // The cool light stands at the left and the warm one at the right. A range of 12 covers
        // the whole stage, whose farthest point is about 10 m from either.
        fill->transform().localPosition = {i == 0 ? -4.0f : 4.0f, 3.5f, i == 0 ? -3.0f : 2.0f};
        auto* l = fill->AddComponent<engine::Light>();
        l->type = engine::LightType::Point;
        l->color = i == 0 ? Color{0.75f, 0.85f, 1, 1} : Color{1, 0.9f, 0.8f, 1};
        l->intensity = 0.7f;
        l->range = 12;
    }

    auto* camGo = GameObject::Create("Main Camera", root);
    camGo->tag = "MainCamera";
    camGo->transform().localPosition = {-4.2f, 1.7f, 5.4f};
    // From (-4.2, 5.4) a yaw of 142 degrees points at the origin. Pitched down by 10 degrees over
    // 6.8 m, the view passes about 0.5 m above it, so moving the camera means working out both
    // angles again.
    camGo->transform().localRotation = engine::Quaternion::Euler(10, 142, 0);
    auto* cam = camGo->AddComponent<engine::Camera>();
    cam->clearFlags = engine::CameraClearFlags::SolidColor;
    cam->backgroundColor = {0.07f, 0.075f, 0.09f, 1};
    cam->fieldOfView = 45;
    cam->farClipPlane = 200;
    return root;
}

engine::Camera* ShowroomBuilder::camera(GameObject* showroom) {
    // A null showroom gives null, so callers must test the result.
    return showroom ? showroom->GetComponentInChildren<engine::Camera>() : nullptr;
}
