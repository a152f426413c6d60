#pragma once

namespace engine {
class GameObject;
class Camera;
}  // namespace engine

// The garage's showroom around the car on show (which stands at the origin facing +z): a
// lit round floor on a dark stage, a key light, two soft fill lights and the main camera
// ("MainCamera") looking at the car from the front left.
class ShowroomBuilder {
public:
    static engine::GameObject* Build(engine::GameObject* parent = nullptr);
    static engine::Camera* camera(engine::GameObject* showroom);
};
