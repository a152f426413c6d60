#pragma once
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

class Mesh;

// A small particle system: particles born at `emissionRate` a second (and by Emit) inside a
// box `shapeSize` around the object, flying along its +z at `startSpeed` with `spread`
// (0 straight, 1 any direction), pulled by gravity × `gravityModifier`, growing from
// `startSize` by `sizeGrowth` a second and fading to `endColor` over `startLifetime` seconds of
// game time. Drawn as quads facing the main camera, in world space. Presets make the game's
// smoke, snow and sparks.
class ParticleSystem : public Renderer {
    ENGINE_COMPONENT(ParticleSystem)
    ParticleSystem();
    ParticleSystem(const ParticleSystem& o);

    float startLifetime = 2;
    float startSpeed = 2;
    float startSize = 0.3f;
    float sizeGrowth = 0;
    Color startColor = Color::white();
    Color endColor{1, 1, 1, 0};
    float emissionRate = 10;
    int maxParticles = 300;
    float gravityModifier = 0;
    float spread = 0.2f;
    Vector3 shapeSize{0, 0, 0};
    bool loop = true;
    bool playOnAwake = true;
    float duration = 5;

    void Play();
    void Stop();  // no new particles; the living ones run out
    void Clear();
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    static void MakeSmoke(ParticleSystem& ps);
    static void MakeSnow(ParticleSystem& ps);
    static void MakeSparks(ParticleSystem& ps);

    const Mesh* DrawMesh() const override;
    Matrix4x4 DrawMatrix() const override { return {}; }
    void PrepareFrame() override;
    // Advances the particles by `dt` seconds (the frame does this with its game time).
    void Simulate(float dt);

private:
    struct Particle {
        Vector3 position, velocity;
        float age, life, size;
    };
    std::vector<Particle> particles_;
    std::shared_ptr<Mesh> mesh_;
    bool playing_ = false;
    bool started_ = false;
    float emitDebt_ = 0, elapsed_ = 0;
    unsigned seed_ = 12345;
    float Rand();
};

}  // namespace engine
