/*
 * Simulates particles on the CPU and rebuilds one mesh of camera-facing quads from them each
 * frame. PrepareFrame drives it: Simulate emits, moves and removes particles, then the survivors
 * are written into the mesh that DrawMesh hands out. Particles are stored in world space, so those
 * already born do not follow the object when it moves. The presets at the end only set fields and,
 * when there is none yet, a material.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/BillboardQuads.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"

namespace engine {

ParticleSystem::ParticleSystem() : mesh_(std::make_shared<Mesh>()) {
    mesh_->name = "Particles";
    particles_.reserve(64);
}

// Copies the settings but not the running state: the copy starts with no particles, its own mesh
// and the initial seed, and playOnAwake applies to it afresh.
ParticleSystem::ParticleSystem(const ParticleSystem& o)
    : Renderer(o),
      startLifetime(o.startLifetime),
      startSpeed(o.startSpeed),
      startSize(o.startSize),
      sizeGrowth(o.sizeGrowth),
      startColor(o.startColor),
      endColor(o.endColor),
      emissionRate(o.emissionRate),
      maxParticles(o.maxParticles),
      gravityModifier(o.gravityModifier),
      spread(o.spread),
      shapeSize(o.shapeSize),
      loop(o.loop),
      playOnAwake(o.playOnAwake),
      duration(o.duration),
      mesh_(std::make_shared<Mesh>()) {
    mesh_->name = "Particles";
}

float ParticleSystem::Rand() {
    // The top 24 bits of the state divided by 2^24 give a value from 0 up to but not including 1,
    // which a float holds exactly. The fixed starting seed makes each run repeat the same
    // sequence.
    seed_ = seed_ * 1664525u + 1013904223u;
    return (seed_ >> 8) / 16777216.0f;
}

void ParticleSystem::Play() {
    playing_ = true;
    // Stays set after Stop, so Simulate does not start the system again by itself.
    started_ = true;
    elapsed_ = 0;
}
void ParticleSystem::Stop() { playing_ = false; }
void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
    const Transform& t = transform();
    Vector3 origin = t.position();
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Vector3 local{(Rand() - 0.5f) * shapeSize.x, (Rand() - 0.5f) * shapeSize.y,
                      (Rand() - 0.5f) * shapeSize.z};
        // Spread sets how far the direction leans from +z: 0.35 allows about 19 degrees on each
        // sideways axis. Normalizing keeps the speed at startSpeed whatever the lean.
        Vector3 dir = Vector3{(Rand() * 2 - 1) * spread, (Rand() * 2 - 1) * spread, 1}.normalized();
        particles_.push_back({origin + t.rotation() * local, t.rotation() * dir * startSpeed, 0,
                              startLifetime * (0.8f + 0.4f * Rand()), startSize});
    }
}

void ParticleSystem::Simulate(float dt) {
    if (!started_ && playOnAwake) Play();
    if (playing_) {
        elapsed_ += dt;
        if (!loop && elapsed_ > duration) playing_ = false;
        // Carries the fraction of a particle over to the next step. At 25 a second and steps of
        // 0.016 s the debt goes 0.4, 0.8, 1.2; the third step emits one and keeps 0.2. Births
        // refused at maxParticles are dropped, not owed.
        emitDebt_ += emissionRate * dt;
        int n = static_cast<int>(emitDebt_);
        emitDebt_ -= static_cast<float>(n);
        Emit(n);
    }
    Vector3 g{0, -9.81f * gravityModifier, 0};
    // Runs whether or not the system is playing, so living particles finish after Stop and Emit
    // works on its own. Those born in this step are advanced too.
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity += g * dt;
        p.position += p.velocity * dt;
        p.size += sizeGrowth * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
}

const Mesh* ParticleSystem::DrawMesh() const { return particles_.empty() ? nullptr : mesh_.get(); }

void ParticleSystem::PrepareFrame() {
    Simulate(static_cast<float>(Time::deltaTime()));
    BillboardQuads::Clear(*mesh_);
    Camera* cam = Camera::main();
    // Without a main camera the quads face along the world axes.
    Vector3 right = cam ? cam->transform().right() : Vector3::right();
    Vector3 up = cam ? cam->transform().up() : Vector3::up();
    Vector3 back = cam ? -cam->transform().forward() : -Vector3::forward();
    for (const auto& p : particles_) {
        // Simulate has just removed particles whose age reached their life, so the life divided by
        // here is above zero.
        float k = std::clamp(p.age / p.life, 0.0f, 1.0f);
        Color col{startColor.r + (endColor.r - startColor.r) * k,
                  startColor.g + (endColor.g - startColor.g) * k,
                  startColor.b + (endColor.b - startColor.b) * k,
                  startColor.a + (endColor.a - startColor.a) * k};
        BillboardQuads::Add(*mesh_, p.position, p.size, right, up, back, col);
    }
    // The quads changed, so the bounds must be worked out again and the version raised for a
    // backend to upload them.
    mesh_->RecalculateBounds();
    mesh_->MarkModified();
}

namespace {
// A soft round spot, so particles read as puffs and flakes rather than squares.
std::shared_ptr<Texture2D> SoftSpot() {
    // Made on first use, then shared by all particle materials.
    static std::shared_ptr<Texture2D> t = [] {
        auto p = std::make_shared<Texture2D>(32, 32);
        p->name = "soft spot";
        p->wrapMode = TextureWrapMode::Clamp;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                float dx = (x + 0.5f) / 16 - 1, dy = (y + 0.5f) / 16 - 1;
                float a = std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
                // Alpha eases from 1 at the centre to 0 at the rim: halfway out it is 0.5, at
                // three quarters about 0.16. The corners lie outside the circle and stay clear.
                p->SetPixel(x, y, {1, 1, 1, a * a * (3 - 2 * a)});
            }
        p->Apply();
        return p;
    }();
    return t;
}

std::shared_ptr<Material> ParticleMaterial(const char* shader) {
    auto m = std::make_shared<Material>(shader);
    m->setMainTexture(SoftSpot());
    m->name = shader;
    return m;
}
}  // namespace

void ParticleSystem::MakeSmoke(ParticleSystem& ps) {
    ps.startLifetime = 1.6f;
    ps.startSpeed = 1.2f;
    ps.startSize = 0.35f;
    ps.sizeGrowth = 0.9f;
    ps.startColor = {0.75f, 0.75f, 0.75f, 0.55f};
    ps.endColor = {0.85f, 0.85f, 0.85f, 0};
    ps.emissionRate = 25;
    ps.spread = 0.35f;
    // Negative gravity makes smoke speed up upwards, by about 0.5 units per second squared.
    ps.gravityModifier = -0.05f;
    if (ps.sharedMaterials.empty()) ps.setSharedMaterial(ParticleMaterial("Particles/Alpha Blended"));
}

void ParticleSystem::MakeSnow(ParticleSystem& ps) {
    ps.startLifetime = 6;
    ps.startSpeed = 0.4f;
    ps.startSize = 0.12f;
    ps.startColor = {1, 1, 1, 0.9f};
    ps.endColor = {1, 1, 1, 0.6f};
    ps.emissionRate = 120;
    // 120 a second living about 6 seconds settles near 720 flakes, under this limit.
    ps.maxParticles = 900;
    ps.gravityModifier = 0.02f;
    ps.spread = 1;
    ps.shapeSize = {40, 0, 60};
    if (ps.sharedMaterials.empty()) ps.setSharedMaterial(ParticleMaterial("Particles/Alpha Blended"));
}

void ParticleSystem::MakeSparks(ParticleSystem& ps) {
    ps.startLifetime = 0.45f;
    ps.startSpeed = 6;
    ps.startSize = 0.08f;
    ps.startColor = {1, 0.85f, 0.3f, 1};
    ps.endColor = {1, 0.3f, 0, 0};
    // No steady flow and no start by itself: sparks appear only through Emit.
    ps.emissionRate = 0;
    ps.spread = 0.9f;
    ps.gravityModifier = 1;
    ps.loop = false;
    ps.playOnAwake = false;
    if (ps.sharedMaterials.empty()) ps.setSharedMaterial(ParticleMaterial("Particles/Additive"));
}

}  // namespace engine
