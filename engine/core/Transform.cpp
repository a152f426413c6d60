/*
 * Keeps the tree of parents and children and converts between local and world space by walking
 * that tree at each call. Only local values are stored: world getters recurse up to the root, and
 * world setters convert their argument into the parent's space and write the local field.
 * SetParent keeps both ends of a link in step, the parent_ pointer and the entry in the parent's
 * children_, and other methods search children_ counting on that.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <bit>

#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"

namespace engine {

// parent_, children_ and the seen values take their defaults, so state_ is 0 and the copy gets a
// number of its own when first asked.
Transform::Transform(const Transform& o)
    : Component(o), localPosition(o.localPosition), localRotation(o.localRotation),
      localScale(o.localScale) {}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// The walk starts at this transform itself, so a transform counts as a child of itself.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

Transform* Transform::Find(const std::string& path) const {
    std::string head = path, rest;
    if (auto slash = path.find('/'); slash != std::string::npos) {
        head = path.substr(0, slash);
        rest = path.substr(slash + 1);
    }
    // Matches the first name against direct children only. When several share it, a failed search
    // below one goes on with the next: with two children "a", "a/b" finds the b under the second
    // if the first has none.
    for (Transform* c : children_) {
        if (c->gameObject()->name != head) continue;
        if (rest.empty()) return c;
        if (Transform* found = c->Find(rest)) return found;
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::find(s.begin(), s.end(), this));
    // The index counts places after the removal: in A, B, C, moving A to 1 gives B, A, C.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}
// The huge index is clamped to the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale;
    // Multiplies the scales axis by axis and leaves rotations out, so under a rotated, unevenly
    // scaled parent it is an approximation.
    for (const Transform* p = parent_; p; p = p->parent_) s = Vector3::Scale(s, p->localScale);
    return s;
}

namespace {
// Equal bit for bit (so -0 differs from 0, and a NaN equals itself only when its bits do).
inline std::uint32_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }
inline bool SameBits(const Vector3& a, const Vector3& b) {
    // XOR leaves a zero only for equal bits, and OR joins the results so that all components are
    // compared without a branch.
    return ((Bits(a.x) ^ Bits(b.x)) | (Bits(a.y) ^ Bits(b.y)) | (Bits(a.z) ^ Bits(b.z))) == 0;
}
inline bool SameBits(const Quaternion& a, const Quaternion& b) {
    return ((Bits(a.x) ^ Bits(b.x)) | (Bits(a.y) ^ Bits(b.y)) | (Bits(a.z) ^ Bits(b.z)) |
            (Bits(a.w) ^ Bits(b.w))) == 0;
}
// One counter serves all transforms and starts at 1, so a number is not handed out twice and 0
// stays free for "never looked at".
std::uint64_t NextState() {
    static std::uint64_t last = 0;
    return ++last;
}
}  // namespace

std::uint64_t Transform::state() const {
    // The parent refreshes its own number first, so a change high in the tree travels down through
    // this call.
    const std::uint64_t above = parent_ ? parent_->state() : 0;
    const bool same = SameBits(localPosition, seenPosition_) & SameBits(localRotation, seenRotation_) &
                      SameBits(localScale, seenScale_);
    // The parent pointer is compared as well as its number, so a move to another parent always
    // gives a new number.
    if (!same || state_ == 0 || above != seenParentState_ || parent_ != seenParent_) {
        seenPosition_ = localPosition;
        seenRotation_ = localRotation;
        seenScale_ = localScale;
        seenParent_ = parent_;
        seenParentState_ = above;
        state_ = NextState();
    }
    return state_;
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation : localRotation;
}

void Transform::setRotation(const Quaternion& world) {
    // Solves parent * local = world for local by multiplying with the parent's inverse on the
    // left.
    localRotation = parent_ ? parent_->rotation().Inverse() * world : world;
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    // Scale first, then rotation, then offset; InverseTransformPoint undoes these in the opposite
    // order.
    Vector3 p = localPosition + localRotation * Vector3::Scale(localScale, local);
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition) : localPosition;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    // Ancestors are undone first, from the root down, which brings the point into the space
    // localPosition is measured in.
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vector3 d = localRotation.Inverse() * (p - localPosition);
    // An axis scaled to 0 has no inverse; its coordinate comes out as 0 instead of infinity or
    // NaN.
    auto inv = [](float v) { return v == 0 ? 0.0f : 1.0f / v; };
    return {d.x * inv(localScale.x), d.y * inv(localScale.y), d.z * inv(localScale.z)};
}

void Transform::setPosition(const Vector3& world) {
    localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

void Transform::Rotate(const Vector3& e) {
    localRotation = localRotation * Quaternion::Euler(e.x, e.y, e.z);
}

void Transform::SetParent(Transform* p, bool worldPositionStays) {
    if (p == parent_) return;
    if (gameObject()->IsBeingDestroyed() || (p && p->gameObject()->IsBeingDestroyed())) {
        Debug::LogWarning("cannot move " + name() + ": it or its new parent is being destroyed");
        return;
    }
    // Refuses a loop, which would make the walks up to the root endless. Since IsChildOf counts
    // the transform itself, this also catches p == this.
    if (p && p->IsChildOf(this)) {
        Debug::LogError("cannot put " + name() + " under its own descendant");
        return;
    }
    // The world place has to be read before parent_ changes, as both are worked out through the
    // old parent.
    Vector3 wp = position();
    Quaternion wr = rotation();
    if (parent_) {
        auto& s = parent_->children_;
        s.erase(std::find(s.begin(), s.end(), this));
    }
    parent_ = p;
    if (p) p->children_.push_back(this);
    // Only position and rotation are restored; localScale stays as it is, so the size in the world
    // may change with the new parent.
    if (worldPositionStays) {
        setPosition(wp);
        setRotation(wr);
    }
    GameObject* go = gameObject();
    // An object that becomes a root stays in the scene it was in.
    if (p) go->SetSceneRecursive(p->gameObject()->scene_);
    go->RefreshActive(p ? p->gameObject()->activeInHierarchy() : true);
}

}  // namespace engine
