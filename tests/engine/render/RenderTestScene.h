/*
 * Builds the few objects a drawing test needs: a camera that renders into a given texture, boxes,
 * materials and a light. Each object helper creates a GameObject, adds and fills its components,
 * and hands back a raw pointer for further changes, without passing on ownership. Materials and
 * render targets travel as shared pointers, so one of them can serve several objects.
 */
#pragma once
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"

// Small fixture scenes for the drawing tests.
namespace render_test {

inline engine::Camera* MakeCamera(engine::Color clear, std::shared_ptr<engine::RenderTexture> target,
                                  engine::Vector3 at = {0, 0, -5}) {
    auto* go = engine::GameObject::Create("Camera");
    go->transform().localPosition = at;
    auto* cam = go->AddComponent<engine::Camera>();
    cam->clearFlags = engine::CameraClearFlags::SolidColor;
    cam->backgroundColor = clear;
    // Drawing goes to the caller's texture, so a test can look at the result there.
    cam->targetTexture = std::move(target);
    return cam;
}

inline engine::GameObject* MakeBox(const char* name, engine::Vector3 at, engine::Vector3 size,
                                   std::shared_ptr<engine::Material> mat) {
    engine::MeshBuilder b;
    // The mesh is built at the default origin and the transform carries the position, so moving
    // the object later moves the box.
    b.AddBox({}, size, engine::Color::white());
    auto* go = engine::GameObject::Create(name);
    go->transform().localPosition = at;
    go->AddComponent<engine::MeshFilter>()->sharedMesh = b.Build(name);
    go->AddComponent<engine::MeshRenderer>()->setSharedMaterial(std::move(mat));
    return go;
}

inline std::shared_ptr<engine::Material> Coloured(const char* shader, engine::Color c) {
    auto m = std::make_shared<engine::Material>(shader);
    m->setColor(c);
    return m;
}

inline engine::Light* MakeSun(engine::Vector3 eulerDegrees, float intensity = 1) {
    auto* go = engine::GameObject::Create("Sun");
    go->transform().localRotation =
        engine::Quaternion::Euler(eulerDegrees.x, eulerDegrees.y, eulerDegrees.z);
    auto* l = go->AddComponent<engine::Light>();
    // Only rotation and intensity are set; position and the light's other fields keep their
    // defaults.
    l->intensity = intensity;
    return l;
}

}  // namespace render_test
