/*
 * Keeps a program-wide list of live renderers and gives each one its materials, draw matrix and
 * world box. Constructors add to the list and the destructor removes, so the list holds plain
 * pointers and owns nothing. Materials stay shared until material() or materials() is called,
 * which swaps in copies and marks them in ownCopy_.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

long long Renderer::currentFrame_ = 0;

namespace {
std::vector<Renderer*>& Registry() {
    static std::vector<Renderer*> r;
    return r;
}
}  // namespace

Renderer::Renderer() { Registry().push_back(this); }
// ownCopy_ is left out on purpose of the copy: both renderers now hold the same materials, so the
// new one must make its own on first request.
Renderer::Renderer(const Renderer& o)
    : Component(o), sharedMaterials(o.sharedMaterials), sortingOrder(o.sortingOrder),
      enabled_(o.enabled_) {
    Registry().push_back(this);
}
Renderer::~Renderer() { std::erase(Registry(), this); }

const std::vector<Renderer*>& Renderer::All() { return Registry(); }

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return sharedMaterials.empty() ? nullptr : sharedMaterials[0];
}

void Renderer::setSharedMaterial(std::shared_ptr<Material> m) {
    if (sharedMaterials.empty())
        sharedMaterials.push_back(std::move(m));
    else
        sharedMaterials[0] = std::move(m);
    // The new material is shared again; with the flag still set, material() would hand it out as a
    // private copy.
    if (!ownCopy_.empty()) ownCopy_[0] = false;
}

std::shared_ptr<Material> Renderer::material() {
    if (sharedMaterials.empty() || !sharedMaterials[0]) return nullptr;
    if (ownCopy_.size() < sharedMaterials.size()) ownCopy_.resize(sharedMaterials.size(), false);
    if (!ownCopy_[0]) {
        auto copy = std::make_shared<Material>(*sharedMaterials[0]);
        copy->name += " (Instance)";
        sharedMaterials[0] = copy;
        ownCopy_[0] = true;
    }
    return sharedMaterials[0];
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    if (ownCopy_.size() < sharedMaterials.size()) ownCopy_.resize(sharedMaterials.size(), false);
    // Slots already copied are kept, and a null slot stays unmarked.
    for (std::size_t i = 0; i < sharedMaterials.size(); ++i)
        if (!ownCopy_[i] && sharedMaterials[i]) {
            auto copy = std::make_shared<Material>(*sharedMaterials[i]);
            copy->name += " (Instance)";
            sharedMaterials[i] = copy;
            ownCopy_[i] = true;
        }
    return sharedMaterials;
}

Matrix4x4 LocalToWorldMatrix(const Transform& t) {
    Matrix4x4 local = Matrix4x4::TRS(t.localPosition, t.localRotation, t.localScale);
    // The child's own matrix applies first: a child at x 1 under an unrotated parent at x 10 with
    // scale 2 lands at 12.
    return t.parent() ? LocalToWorldMatrix(*t.parent()) * local : local;
}

// Worked out again only when the object or one above it moved since the last time.
Matrix4x4 Renderer::DrawMatrix() const {
    const std::uint64_t s = transform().state();
    if (s != matrixState_) {
        matrix_ = LocalToWorldMatrix(transform());
        matrixState_ = s;
    }
    return matrix_;
}

Bounds Renderer::bounds() const {
    const Mesh* m = DrawMesh();
    if (!m) return Bounds(transform().position(), {});
    return m->bounds().Transformed(DrawMatrix());
}

}  // namespace engine
