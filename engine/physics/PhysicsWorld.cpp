#include "engine/physics/PhysicsWorld.h"

#include <btBulletCollisionCommon.h>

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_map>

#include "engine/app/Debug.h"
#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace detail {
// What the world keeps for one collider in it.
struct ColliderProxy {
    Collider* collider = nullptr;
    Ref<Collider> ref;
    btCollisionObject object;
    std::unique_ptr<btCollisionShape> shape;
    Rigidbody* body = nullptr;
    Transform* parentSeen = nullptr;
    int layer = 0;
    bool trigger = false;
    bool inWorld = false;
    int index = -1;
    // The shape as last built: kind, scaled sizes, direction, number of points.
    std::array<float, 6> shapeKey{};
    btTransform pose;
    // The world place, rotation and scale the pose was last looked at for, and the transform's
    // state number and the centre they were worked out from.
    Vector3 seenPosition;
    Quaternion seenRotation;
    Vector3 seenScale;
    Vector3 seenCenter;
    std::uint64_t seenState = 0;
    bool seen = false;
};
}  // namespace detail

namespace {


btVector3 Bt(const Vector3& v) { return {v.x, v.y, v.z}; }
Vector3 Vec(const btVector3& v) {
    return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}
btQuaternion Bt(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }

// World position, rotation and scale of a transform in one walk up the hierarchy.
void WorldPose(const Transform& t, const Vector3& localPoint, Vector3& pos, Quaternion& rot,
               Vector3& scale) {
    pos = localPoint;
    rot = Quaternion::identity();
    scale = Vector3::one();
    for (const Transform* p = &t; p; p = p->parent()) {
        pos = p->localPosition + p->localRotation * Vector3::Scale(p->localScale, pos);
        rot = p->localRotation * rot;
        scale = Vector3::Scale(scale, p->localScale);
    }
}

Vector3 Mask(const Vector3& v, RigidbodyConstraints c, bool rotation) {
    using RC = RigidbodyConstraints;
    Vector3 out = v;
    if (HasConstraint(c, rotation ? RC::FreezeRotationX : RC::FreezePositionX)) out.x = 0;
    if (HasConstraint(c, rotation ? RC::FreezeRotationY : RC::FreezePositionY)) out.y = 0;
    if (HasConstraint(c, rotation ? RC::FreezeRotationZ : RC::FreezePositionZ)) out.z = 0;
    return out;
}

bool Alive(const Collider* c) { return c && !c->IsDestroyed(); }

// Two colliders are touching when they are this close (the engine's contact offset).
constexpr btScalar kContactDistance = 0.01f;

}  // namespace

namespace {
// Keeps pairs out of the broadphase that can never report or push anything: two static
// colliders, two colliders of one body, layers the matrix keeps apart.
struct PairFilter : btOverlapFilterCallback {
    const PhysicsWorld* world = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        auto* oa = static_cast<btCollisionObject*>(a->m_clientObject);
        auto* ob = static_cast<btCollisionObject*>(b->m_clientObject);
        auto* pa = static_cast<detail::ColliderProxy*>(oa->getUserPointer());
        auto* pb = static_cast<detail::ColliderProxy*>(ob->getUserPointer());
        if (!pa || !pb) return true;  // query objects
        if (!pa->body && !pb->body) return false;
        if (pa->body && pa->body == pb->body) return false;
        return world->LayersMeet(pa->layer, pb->layer);
    }
};

bool QuerySees(const detail::ColliderProxy* p, int layerMask, QueryTriggerInteraction q) {
    if (!p || !Alive(p->collider)) return false;
    if (p->trigger && q == QueryTriggerInteraction::Ignore) return false;
    return (layerMask & (1 << p->layer)) != 0;
}

struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
    int mask;
    QueryTriggerInteraction q;
    SweepCallback(const btVector3& a, const btVector3& b, int m, QueryTriggerInteraction qi)
        : ClosestConvexResultCallback(a, b), mask(m), q(qi) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
        return QuerySees(static_cast<detail::ColliderProxy*>(o->getUserPointer()), mask, q);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        // A box that already overlaps a collider at the start does not hit it.
        if (r.m_hitFraction <= btScalar(1e-6)) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorld);
    }
};

struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    int mask;
    QueryTriggerInteraction q;
    std::vector<Collider*>* out;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
        return QuerySees(static_cast<detail::ColliderProxy*>(o->getUserPointer()), mask, q);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        if (cp.getDistance() > kContactDistance) return 0;
        for (const btCollisionObjectWrapper* w : {a, b}) {
            auto* p = static_cast<detail::ColliderProxy*>(w->getCollisionObject()->getUserPointer());
            if (!p) continue;
            if (std::find(out->begin(), out->end(), p->collider) == out->end())
                out->push_back(p->collider);
        }
        return 0;
    }
};
}  // namespace

namespace {
// The dispatcher, knowing the world it works for.
struct WorldDispatcher : btCollisionDispatcher {
    using btCollisionDispatcher::btCollisionDispatcher;
    PhysicsWorld::Impl* owner = nullptr;
};

// Whether two boxes (half extents, poses) overlap or stand closer than `slop`: the separating
// axis test over the 15 axes of two boxes.
bool BoxesTouch(const btVector3& ha, const btTransform& ta, const btVector3& hb, const btTransform& tb,
                btScalar slop) {
    const btMatrix3x3& ra = ta.getBasis();
    const btMatrix3x3& rb = tb.getBasis();
    btVector3 a[3] = {ra.getColumn(0), ra.getColumn(1), ra.getColumn(2)};
    btVector3 b[3] = {rb.getColumn(0), rb.getColumn(1), rb.getColumn(2)};
    const btVector3 d = tb.getOrigin() - ta.getOrigin();
    btScalar r[3][3], ar[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            r[i][j] = a[i].dot(b[j]);
            ar[i][j] = btFabs(r[i][j]) + btScalar(1e-6);
        }
    btScalar t[3] = {d.dot(a[0]), d.dot(a[1]), d.dot(a[2])};
    for (int i = 0; i < 3; ++i) {
        const btScalar rA = ha[i], rB = hb[0] * ar[i][0] + hb[1] * ar[i][1] + hb[2] * ar[i][2];
        if (btFabs(t[i]) > rA + rB + slop) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const btScalar rA = ha[0] * ar[0][j] + ha[1] * ar[1][j] + ha[2] * ar[2][j], rB = hb[j];
        if (btFabs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]) > rA + rB + slop) return false;
    }
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const int i1 = (i + 1) % 3, i2 = (i + 2) % 3, j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const btScalar rA = ha[i1] * ar[i2][j] + ha[i2] * ar[i1][j];
            const btScalar rB = hb[j1] * ar[i][j2] + hb[j2] * ar[i][j1];
            const btScalar dist = btFabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]);
            // An edge pair's axis has the length of the sine between the edges: the slop scales with it.
            const btScalar axisLength = btSqrt(btMax(btScalar(0), btScalar(1) - r[i][j] * r[i][j]));
            if (axisLength > btScalar(1e-4) && dist > rA + rB + slop * axisLength) return false;
        }
    return true;
}
}  // namespace

namespace {
// A free list of equal-sized nodes: the contact maps take their nodes back from here after
// the first steps instead of from the heap. Anything else they ask for (their bucket arrays,
// which grow seldom) comes from the heap as usual.
class NodePool {
public:
    NodePool() = default;
    NodePool(const NodePool&) = delete;
    NodePool& operator=(const NodePool&) = delete;
    ~NodePool() {
        while (free_) {
            Free* next = free_->next;
            ::operator delete(free_);
            free_ = next;
        }
    }
    void* Take(size_t bytes) {
        if (size_ == 0) size_ = bytes;
        if (bytes != size_) return ::operator new(bytes);
        if (!free_) return ::operator new(bytes < sizeof(Free) ? sizeof(Free) : bytes);
        Free* f = free_;
        free_ = f->next;
        return f;
    }
    void Give(void* p, size_t bytes) {
        if (bytes != size_) return ::operator delete(p);
        auto* f = static_cast<Free*>(p);
        f->next = free_;
        free_ = f;
    }

    template <class T>
    struct Allocator {
        using value_type = T;
        NodePool* pool;
        explicit Allocator(NodePool* p) : pool(p) {}
        template <class U>
        Allocator(const Allocator<U>& o) : pool(o.pool) {}
        T* allocate(size_t n) {
            if (n == 1) return static_cast<T*>(pool->Take(sizeof(T) < sizeof(Free) ? sizeof(Free) : sizeof(T)));
            return static_cast<T*>(::operator new(n * sizeof(T)));
        }
        void deallocate(T* p, size_t n) {
            if (n == 1) return pool->Give(p, sizeof(T) < sizeof(Free) ? sizeof(Free) : sizeof(T));
            ::operator delete(p);
        }
        template <class U>
        bool operator==(const Allocator<U>& o) const { return pool == o.pool; }
        template <class U>
        bool operator!=(const Allocator<U>& o) const { return pool != o.pool; }
    };

private:
    struct Free {
        Free* next;
    };
    Free* free_ = nullptr;
    size_t size_ = 0;
};
}  // namespace

// Bullet's pools hold 4096 contact manifolds and pair algorithms up front (3.6 MB); a race
// has a few dozen touching pairs at a time, and a pool that runs out takes more from the heap.
static btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 512;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
}

struct PhysicsWorld::Impl {
    btDefaultCollisionConfiguration config{PoolSizes()};
    WorldDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &config};
    PairFilter filter;
    std::vector<std::unique_ptr<detail::ColliderProxy>> proxies;
    std::vector<Rigidbody*> bodies;
    std::array<unsigned, 32> matrix{};  // bit j of row i: layers i and j meet
    bool attachDirty = false;
    // Colliders added since the last step or query: their builders may still be setting them up.
    std::vector<Ref<Collider>> fresh;
    double bulletSeconds = 0;
    bool measure = false;
    long long rays = 0, sweeps = 0, overlaps = 0;

    // One touching pair found in a step.
    struct Pair {
        Ref<Collider> a, b;
        Ref<Rigidbody> bodyA, bodyB;
        bool trigger = false;
        ContactPoint contact;  // seen from a
        Vector3 velocityA, velocityB;
    };
    // The pairs of this step and of the one before. Their nodes come from the world's own
    // free list, so that a steady race makes no heap allocation here; the maps (and so the
    // order in which the callbacks are sent) stay what they were.
    using PairMap = std::unordered_map<unsigned long long, Pair, std::hash<unsigned long long>,
                                       std::equal_to<unsigned long long>,
                                       NodePool::Allocator<std::pair<const unsigned long long, Pair>>>;
    NodePool pairNodes;
    PairMap previous{PairMap::allocator_type(&pairNodes)};
    PairMap current{PairMap::allocator_type(&pairNodes)};

    // Trigger boxes found overlapping in the step: trigger pairs need no contact points.
    std::vector<std::pair<detail::ColliderProxy*, detail::ColliderProxy*>> triggerTouches;

    Impl() {
        dispatcher.owner = this;
        dispatcher.setNearCallback(&Impl::NearCallback);
        world.setForceUpdateAllAabbs(false);
        // Moving bounds are widened along their motion, so that a car's leaf is not rebuilt
        // every step, and new pairs are found once per step rather than at every move.
        broadphase.setVelocityPrediction(0.5f);
        broadphase.m_deferedcollide = true;
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    }

    void Insert(detail::ColliderProxy& p) {
        if (p.inWorld) world.removeCollisionObject(&p.object);
        world.addCollisionObject(&p.object, 1, -1);
        p.inWorld = true;
    }

    // The nearest rigid body in the world on the collider's object or above it.
    static Rigidbody* FindBody(const Collider& c) {
        for (const Transform* t = &c.transform(); t; t = t->parent())
            if (auto* rb = t->gameObject()->GetComponent<Rigidbody>(); rb && rb->registered_)
                return rb;
        return nullptr;
    }

    void Attach(detail::ColliderProxy& p) {
        Rigidbody* rb = FindBody(*p.collider);
        p.parentSeen = p.collider->transform().parent();
        if (rb == p.body && p.inWorld) return;
        p.body = rb;
        // Static colliders sleep: Bullet then never tests two of them against each other,
        // and only moves their bounds when the world moves them.
        p.object.forceActivationState(rb ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
        Insert(p);
    }

    // Brings the Bullet object of a collider in line with its component and transform. With
    // `boundsLater`, the bounds of a collider on a body are left to the contact search that
    // follows (it works out the bounds of every moving object anyway).
    void Sync(detail::ColliderProxy& p, bool boundsLater = false) {
        Collider& c = *p.collider;
        if (c.transform().parent() != p.parentSeen) Attach(p);
        // A static collider whose transform, parents and centre are as they were keeps the pose
        // worked out last time: it is never worked out again while it stays put. A collider on
        // a body moves nearly every step, so its pose is worked out every time.
        const std::uint64_t state = p.body ? 0 : c.transform().state();
        const bool samePlace = !p.body && p.seen && state == p.seenState &&
                               std::memcmp(&c.center, &p.seenCenter, sizeof(Vector3)) == 0;
        Vector3 pos = p.seenPosition, scale = p.seenScale;
        Quaternion rot = p.seenRotation;
        if (!samePlace) {
            WorldPose(c.transform(), c.center, pos, rot, scale);
            p.seenState = state;
            p.seenCenter = c.center;
            p.seenScale = scale;
        }
        ColliderShape s = c.Shape();
        Vector3 sc{std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
        std::array<float, 6> key{static_cast<float>(s.kind), s.size.x * sc.x, s.size.y * sc.y,
                                 s.size.z * sc.z, static_cast<float>(s.direction),
                                 s.points ? static_cast<float>(s.points->size()) : 0.f};
        bool reinsert = false;
        if (!p.shape || key != p.shapeKey) {
            BuildShape(p, s, sc);
            p.shapeKey = key;
            reinsert = true;
        }
        int layer = c.gameObject()->layer & 31;
        if (layer != p.layer) {
            p.layer = layer;
            reinsert = true;
        }
        if (c.isTrigger != p.trigger) {
            p.trigger = c.isTrigger;
            int flags = p.object.getCollisionFlags();
            p.object.setCollisionFlags(p.trigger ? flags | btCollisionObject::CF_NO_CONTACT_RESPONSE
                                                 : flags & ~btCollisionObject::CF_NO_CONTACT_RESPONSE);
        }
        // A collider that stands where it stood at the last look keeps its pose as it is.
        bool moved = false;
        if (reinsert || (!samePlace && (!p.seen || !(pos == p.seenPosition) || !(rot == p.seenRotation)))) {
            p.seenPosition = pos;
            p.seenRotation = rot;
            p.seen = true;
            btTransform pose(Bt(rot), Bt(pos));
            moved = !(pose.getOrigin() == p.pose.getOrigin()) ||
                    !(pose.getRotation() == p.pose.getRotation());
            if (moved || reinsert) {
                p.pose = pose;
                p.object.setWorldTransform(pose);
            }
        }
        if (reinsert || !p.inWorld)
            Insert(p);
        else if (moved && !(boundsLater && p.object.isActive()))
            world.updateSingleAabb(&p.object);
    }

    void BuildShape(detail::ColliderProxy& p, const ColliderShape& s, const Vector3& sc) {
        std::unique_ptr<btCollisionShape> shape;
        switch (s.kind) {
        case ColliderShape::Kind::Box:
            shape = std::make_unique<btBoxShape>(
                btVector3(std::max(0.001f, s.size.x * sc.x * 0.5f),
                          std::max(0.001f, s.size.y * sc.y * 0.5f),
                          std::max(0.001f, s.size.z * sc.z * 0.5f)));
            // Thin boxes (walls, start volumes) keep their exact size.
            shape->setMargin(std::min<btScalar>(0.04f, std::min({s.size.x * sc.x, s.size.y * sc.y,
                                                                  s.size.z * sc.z}) * 0.25f));
            break;
        case ColliderShape::Kind::Sphere:
            shape = std::make_unique<btSphereShape>(
                std::max(0.001f, s.size.x * std::max({sc.x, sc.y, sc.z})));
            break;
        case ColliderShape::Kind::Capsule: {
            float axisScale = s.direction == 0 ? sc.x : (s.direction == 2 ? sc.z : sc.y);
            float other = s.direction == 0 ? std::max(sc.y, sc.z)
                          : s.direction == 2 ? std::max(sc.x, sc.y)
                                             : std::max(sc.x, sc.z);
            float r = std::max(0.001f, s.size.x * other);
            float h = std::max(0.f, s.size.y * axisScale - 2 * r);
            if (s.direction == 0)
                shape = std::make_unique<btCapsuleShapeX>(r, h);
            else if (s.direction == 2)
                shape = std::make_unique<btCapsuleShapeZ>(r, h);
            else
                shape = std::make_unique<btCapsuleShape>(r, h);
            break;
        }
        case ColliderShape::Kind::Convex: {
            auto hull = std::make_unique<btConvexHullShape>();
            if (s.points)
                for (const Vector3& v : *s.points)
                    hull->addPoint(btVector3(v.x * sc.x, v.y * sc.y, v.z * sc.z), false);
            if (hull->getNumPoints() == 0) hull->addPoint(btVector3(0, 0, 0), false);
            hull->recalcLocalAabb();
            shape = std::move(hull);
            break;
        }
        }
        p.object.setCollisionShape(shape.get());
        p.shape = std::move(shape);
    }

    void Integrate(double dtd) {
        float dt = static_cast<float>(dtd);
        for (Rigidbody* rb : bodies) {
            Transform& t = rb->transform();
            if (rb->isKinematic) {
                if (rb->hasMovePosition_) t.setPosition(rb->movePosition_);
                if (rb->hasMoveRotation_) t.setRotation(rb->moveRotation_);
            } else {
                float invMass = rb->mass > 0 ? 1.0f / rb->mass : 0.0f;
                (void)invMass;
                Vector3 v = rb->velocity + rb->pendingAcceleration_ * dt + rb->pendingVelocityChange_;
                if (rb->useGravity) v += Physics::gravity * dt;
                v *= 1.0f / (1.0f + rb->drag * dt);
                v = Mask(v, rb->constraints, false);
                Vector3 w = rb->angularVelocity + rb->pendingAngularAcceleration_ * dt +
                            rb->pendingAngularChange_;
                w *= 1.0f / (1.0f + rb->angularDrag * dt);
                w = Mask(w, rb->constraints, true);
                rb->velocity = v;
                rb->angularVelocity = w;
                if (rb->hasMovePosition_)
                    t.setPosition(rb->movePosition_);
                else if (v.x != 0 || v.y != 0 || v.z != 0)
                    t.setPosition(t.position() + v * dt);
                if (rb->hasMoveRotation_) {
                    t.setRotation(rb->moveRotation_);
                } else if (float speed = w.magnitude(); speed > 1e-6f) {
                    float degrees = speed * dt * 57.2957795f;
                    t.setRotation(Quaternion::AngleAxis(degrees, w / speed) * t.rotation());
                }
            }
            rb->pendingAcceleration_ = rb->pendingVelocityChange_ = Vector3::zero();
            rb->pendingAngularAcceleration_ = rb->pendingAngularChange_ = Vector3::zero();
            rb->hasMovePosition_ = rb->hasMoveRotation_ = false;
        }
    }

    static float InverseMass(const Rigidbody* rb) {
        if (!rb || rb->isKinematic || rb->mass <= 0) return 0;
        return 1.0f / rb->mass;
    }

    static unsigned long long Key(int a, int b, bool trigger) {
        auto lo = static_cast<unsigned long long>(static_cast<unsigned>(std::min(a, b)));
        auto hi = static_cast<unsigned long long>(static_cast<unsigned>(std::max(a, b)));
        return (hi << 32 | lo) ^ (trigger ? 0x8000000000000000ull : 0);
    }

    static void FreeAlgorithm(btBroadphasePair& pair, btCollisionDispatcher& d) {
        if (!pair.m_algorithm) return;
        pair.m_algorithm->~btCollisionAlgorithm();
        d.freeCollisionAlgorithm(pair.m_algorithm);
        pair.m_algorithm = nullptr;
    }

    // Bullet's contact search runs only for pairs that can report or push something: two
    // static colliders, colliders of one body and two bodies that cannot move each other are
    // passed over, and two boxes of which one is a trigger are tested for overlap alone.
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& d, const btDispatcherInfo& info) {
        auto* o0 = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
        auto* o1 = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
        auto* p0 = static_cast<detail::ColliderProxy*>(o0->getUserPointer());
        auto* p1 = static_cast<detail::ColliderProxy*>(o1->getUserPointer());
        if (p0 && p1) {
            const bool trigger = p0->trigger || p1->trigger;
            if (!CanReport(*p0, *p1)) {
                FreeAlgorithm(pair, d);
                return;
            }
            const btCollisionShape* s0 = o0->getCollisionShape();
            const btCollisionShape* s1 = o1->getCollisionShape();
            if (trigger && s0->getShapeType() == BOX_SHAPE_PROXYTYPE && s1->getShapeType() == BOX_SHAPE_PROXYTYPE) {
                FreeAlgorithm(pair, d);
                if (d.needsCollision(o0, o1) &&
                    BoxesTouch(static_cast<const btBoxShape*>(s0)->getHalfExtentsWithMargin(), o0->getWorldTransform(),
                               static_cast<const btBoxShape*>(s1)->getHalfExtentsWithMargin(), o1->getWorldTransform(),
                               kContactDistance))
                    static_cast<WorldDispatcher&>(d).owner->triggerTouches.emplace_back(p0, p1);
                return;
            }
        }
        btCollisionDispatcher::defaultNearCallback(pair, d, info);
    }

    // Whether two colliders can report or push anything: not two static ones, not two of one
    // body, and, unless one is a trigger, not two bodies that cannot move each other.
    static bool CanReport(const detail::ColliderProxy& a, const detail::ColliderProxy& b) {
        if (!a.body && !b.body) return false;
        if (a.body && a.body == b.body) return false;
        return a.trigger || b.trigger || InverseMass(a.body) != 0 || InverseMass(b.body) != 0;
    }

    // Notes a pair that reports this step; the first contact found for a pair is the one kept.
    void Note(unsigned long long key, detail::ColliderProxy* pa, detail::ColliderProxy* pb, bool trigger,
              const ContactPoint& contact) {
        auto [it, fresh] = current.try_emplace(key);
        if (!fresh) return;
        Pair& pair = it->second;
        pair.a = pa->ref;
        pair.b = pb->ref;
        pair.trigger = trigger;
        pair.bodyA = pa->body;
        pair.bodyB = pb->body;
        pair.contact = contact;
        pair.velocityA = pa->body ? pa->body->velocity : Vector3::zero();
        pair.velocityB = pb->body ? pb->body->velocity : Vector3::zero();
    }

    // Reads the contacts Bullet found, pushes touching bodies apart and notes every pair
    // that reports something this step.
    void Gather() {
        ++generation;
        current.clear();
        for (auto [pa, pb] : triggerTouches) {
            if (!Alive(pa->collider) || !Alive(pb->collider)) continue;
            const Vector3 point = (Vec(pa->object.getWorldTransform().getOrigin()) +
                                   Vec(pb->object.getWorldTransform().getOrigin())) * 0.5f;
            Note(Key(pa->collider->GetInstanceID(), pb->collider->GetInstanceID(), true), pa, pb, true,
                 {point, Vector3::zero(), 0, pa->collider, pb->collider});
        }
        triggerTouches.clear();
        int n = dispatcher.getNumManifolds();
        for (int i = 0; i < n; ++i) {
            btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            int pointIndex = -1;
            for (int k = 0; k < m->getNumContacts(); ++k)
                if (m->getContactPoint(k).getDistance() < kContactDistance) {
                    pointIndex = k;
                    break;
                }
            if (pointIndex < 0) continue;
            auto* pa = static_cast<detail::ColliderProxy*>(m->getBody0()->getUserPointer());
            auto* pb = static_cast<detail::ColliderProxy*>(m->getBody1()->getUserPointer());
            if (!pa || !pb || !Alive(pa->collider) || !Alive(pb->collider) || !CanReport(*pa, *pb)) continue;
            const bool trigger = pa->trigger || pb->trigger;
            const btManifoldPoint& cp = m->getContactPoint(pointIndex);
            Vector3 n = Vec(cp.m_normalWorldOnB);  // from b toward a
            unsigned long long key;
            if (trigger) {
                key = Key(pa->collider->GetInstanceID(), pb->collider->GetInstanceID(), true);
            } else {
                int ia = pa->body ? pa->body->GetInstanceID() : pa->collider->GetInstanceID();
                int ib = pb->body ? pb->body->GetInstanceID() : pb->collider->GetInstanceID();
                key = Key(ia, ib, false);
            }
            const Vector3 point = (Vec(cp.getPositionWorldOnA()) + Vec(cp.getPositionWorldOnB())) * 0.5f;
            Note(key, pa, pb, trigger, {point, n, static_cast<float>(cp.getDistance()), pa->collider, pb->collider});
            if (!trigger) Respond(pa->body, pb->body, n, static_cast<float>(cp.getDistance()));
        }
    }

    // Stops the bodies moving into each other and moves them out of the overlap, along the
    // axes their constraints leave free. No bounce, no friction.
    static void Respond(Rigidbody* a, Rigidbody* b, const Vector3& n, float distance) {
        float ia = InverseMass(a), ib = InverseMass(b);
        if (ia + ib <= 0) return;
        Vector3 va = a ? a->velocity : Vector3::zero();
        Vector3 vb = b ? b->velocity : Vector3::zero();
        float closing = Vector3::Dot(va - vb, n);
        if (closing < 0) {
            float j = -closing / (ia + ib);
            if (ia > 0) a->velocity = a->velocity + Mask(n * (j * ia), a->constraints, false);
            if (ib > 0) b->velocity = b->velocity - Mask(n * (j * ib), b->constraints, false);
        }
        float depth = -distance - 0.005f;
        if (depth > 0) {
            Vector3 push = n * (depth * 0.8f / (ia + ib));
            if (ia > 0) {
                Transform& t = a->transform();
                t.setPosition(t.position() + Mask(push * ia, a->constraints, false));
            }
            if (ib > 0) {
                Transform& t = b->transform();
                t.setPosition(t.position() - Mask(push * ib, b->constraints, false));
            }
        }
    }

    enum class Phase { Enter, Stay, Exit };
    // An event points at its pair in the maps, which stay as they are until the next step
    // (a reset of the engine or another step meanwhile ends the delivery).
    struct Event {
        Phase phase;
        const Pair* pair;
    };
    unsigned generation = 0;  // counts the steps and resets

    static Behaviour* AsBehaviour(Component* c) { return ComponentType::Cast<Behaviour>(c); }

    template <class Call>
    static void SendTo(GameObject* go, GameObject* skip, const char* what, const Call& call) {
        if (!go || go == skip) return;
        Ref<GameObject> keep(go);
        const auto& comps = go->components();
        for (size_t i = 0; i < comps.size() && keep; ++i) {
            Behaviour* b = AsBehaviour(comps[i].get());
            if (!b || !b->isActiveAndEnabled()) continue;
            try {
                call(*b);
            } catch (const std::exception& e) {
                Debug::LogError(std::string("error in ") + what + " of " + go->name + ": " + e.what());
            } catch (...) {
                Debug::LogError(std::string("error in ") + what + " of " + go->name);
            }
        }
    }

    static void Deliver(Phase phase, Collider* self, Collider* other, const Pair& pair,
                        bool selfIsA) {
        if (!Alive(self) || !Alive(other)) return;
        GameObject* own = self->gameObject();
        Rigidbody* ownBody = (selfIsA ? pair.bodyA : pair.bodyB).get();
        GameObject* bodyObject = ownBody ? ownBody->gameObject() : nullptr;
        if (pair.trigger) {
            static const char* names[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"};
            const char* what = names[static_cast<int>(phase)];
            Ref<Collider> otherRef(other);
            auto call = [&](Behaviour& b) {
                if (!otherRef) return;
                if (phase == Phase::Enter) b.OnTriggerEnter(*otherRef);
                else if (phase == Phase::Stay) b.OnTriggerStay(*otherRef);
                else b.OnTriggerExit(*otherRef);
            };
            SendTo(own, nullptr, what, call);
            SendTo(bodyObject, own, what, call);
            return;
        }
        static const char* names[] = {"OnCollisionEnter", "OnCollisionStay", "OnCollisionExit"};
        const char* what = names[static_cast<int>(phase)];
        Collision c;
        c.collider = other;
        c.rigidbody = (selfIsA ? pair.bodyB : pair.bodyA).get();
        c.gameObject = c.rigidbody ? c.rigidbody->gameObject() : other->gameObject();
        c.transform = &c.gameObject->transform();
        Vector3 selfV = selfIsA ? pair.velocityA : pair.velocityB;
        Vector3 otherV = selfIsA ? pair.velocityB : pair.velocityA;
        c.relativeVelocity = otherV - selfV;
        ContactPoint cp = pair.contact;
        if (!selfIsA) cp.normal = -cp.normal;
        cp.thisCollider = self;
        cp.otherCollider = other;
        if (phase != Phase::Exit) c.contacts.push_back(cp);
        auto call = [&](Behaviour& b) {
            if (phase == Phase::Enter) b.OnCollisionEnter(c);
            else if (phase == Phase::Stay) b.OnCollisionStay(c);
            else b.OnCollisionExit(c);
        };
        // With a rigid body the body's object hears about it (also for colliders below it).
        if (bodyObject) {
            SendTo(bodyObject, nullptr, what, call);
            SendTo(own, bodyObject, what, call);
        } else {
            SendTo(own, nullptr, what, call);
        }
    }

    void Dispatch() {
        events.clear();
        events.reserve(current.size() + previous.size());
        for (auto& [key, pair] : current)
            events.push_back({previous.count(key) ? Phase::Stay : Phase::Enter, &pair});
        for (auto& [key, pair] : previous) {
            if (current.count(key)) continue;
            // Only colliders still in the world hear that they parted.
            Collider* a = pair.a.get();
            Collider* b = pair.b.get();
            if (a && b && a->proxy_ && b->proxy_) events.push_back({Phase::Exit, &pair});
        }
        previous.swap(current);
        // The callbacks run on a copy of the list, so that the list can be kept for the next step.
        std::vector<Event> run;
        run.swap(events);
        unsigned seen = generation;
        for (const Event& e : run) {
            if (generation != seen) break;
            Deliver(e.phase, e.pair->a.get(), e.pair->b.get(), *e.pair, true);
            if (generation != seen) break;
            Deliver(e.phase, e.pair->b.get(), e.pair->a.get(), *e.pair, false);
        }
        run.clear();
        if (events.capacity() < run.capacity()) events.swap(run);
    }
    std::vector<Event> events;

    void SyncAll(bool boundsLater) {
        if (attachDirty) {
            attachDirty = false;
            for (auto& p : proxies) Attach(*p);
        }
        for (size_t i = 0; i < proxies.size(); ++i) Sync(*proxies[i], boundsLater);
        fresh.clear();
    }
    std::vector<btCollisionObject*> overlapScratch;
};

namespace {
// Adds the time spent inside Bullet to the world's count while the bench asks for it.
// The monotonic clock: cheap enough to read around every query.
struct Timer {
    PhysicsWorld::Impl& w;
    std::chrono::steady_clock::time_point t0;
    explicit Timer(PhysicsWorld::Impl& impl) : w(impl) {
        if (w.measure) t0 = std::chrono::steady_clock::now();
    }
    ~Timer() {
        if (w.measure)
            w.bulletSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
};
}  // namespace

void PhysicsWorld::MeasureBullet(bool on) { impl_->measure = on; }

PhysicsWorld& PhysicsWorld::Get() {
    static PhysicsWorld world;
    return world;
}

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {
    impl_->filter.world = this;
    ResetLayerMatrix();
    auto install = [] { Engine::SetPhysicsStep([](double dt) { PhysicsWorld::Get().Step(dt); }); };
    install();
    // Every run of the engine starts with the configured collision matrix and gravity, and
    // with this world as its physics step, whatever the previous run put in its place.
    Engine::AddResetHandler([install] {
        install();
        PhysicsWorld::Get().ResetLayerMatrix();
        Physics::gravity = Vector3(0, -9.81f, 0);
        ++PhysicsWorld::Get().impl_->generation;
        PhysicsWorld::Get().impl_->previous.clear();
    });
}

PhysicsWorld::~PhysicsWorld() {
    for (auto& p : impl_->proxies) {
        if (p->inWorld) impl_->world.removeCollisionObject(&p->object);
        p->collider->proxy_ = nullptr;
    }
    for (Rigidbody* rb : impl_->bodies) rb->registered_ = false;
}

namespace {
// The matrix the game configured; every pair meets until it does.
std::array<unsigned, 32>& ConfiguredMatrix() {
    static std::array<unsigned, 32> matrix = Physics::AllLayersMeet();
    return matrix;
}
}  // namespace

void PhysicsWorld::SetConfiguredMatrix(const std::array<unsigned, 32>& matrix) {
    ConfiguredMatrix() = matrix;
}

void PhysicsWorld::ResetLayerMatrix() {
    impl_->matrix = ConfiguredMatrix();
    // Pairs already found must be looked at again under the new matrix.
    for (auto& p : impl_->proxies)
        if (p->inWorld) impl_->Insert(*p);
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    if (ignore) {
        impl_->matrix[static_cast<size_t>(a)] &= ~(1u << b);
        impl_->matrix[static_cast<size_t>(b)] &= ~(1u << a);
    } else {
        impl_->matrix[static_cast<size_t>(a)] |= 1u << b;
        impl_->matrix[static_cast<size_t>(b)] |= 1u << a;
    }
    // Pairs already found must be looked at again under the new matrix.
    for (auto& p : impl_->proxies)
        if (p->inWorld && (p->layer == a || p->layer == b)) impl_->Insert(*p);
}

bool PhysicsWorld::LayersMeet(int a, int b) const {
    return (impl_->matrix[static_cast<size_t>(a & 31)] >> (b & 31) & 1u) != 0;
}

void PhysicsWorld::Add(Collider* c) {
    if (c->proxy_) return;
    auto p = std::make_unique<detail::ColliderProxy>();
    p->collider = c;
    p->ref = c;
    p->object.setUserPointer(p.get());
    p->layer = c->gameObject()->layer & 31;
    p->trigger = c->isTrigger;
    if (p->trigger)
        p->object.setCollisionFlags(p->object.getCollisionFlags() |
                                    btCollisionObject::CF_NO_CONTACT_RESPONSE);
    p->index = static_cast<int>(impl_->proxies.size());
    c->proxy_ = p.get();
    impl_->proxies.push_back(std::move(p));
    detail::ColliderProxy& ref = *impl_->proxies.back();
    ref.body = Impl::FindBody(*c);
    ref.parentSeen = c->transform().parent();
    ref.object.forceActivationState(ref.body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    impl_->Sync(ref);  // builds the shape and puts the collider in the world
    impl_->fresh.push_back(c);
}

void PhysicsWorld::Remove(Collider* c) {
    detail::ColliderProxy* p = c->proxy_;
    if (!p) return;
    if (p->inWorld) impl_->world.removeCollisionObject(&p->object);
    c->proxy_ = nullptr;
    auto& v = impl_->proxies;
    size_t i = static_cast<size_t>(p->index);
    if (i + 1 != v.size()) {
        std::swap(v[i], v.back());
        v[i]->index = static_cast<int>(i);
    }
    v.pop_back();
}

void PhysicsWorld::Add(Rigidbody* rb) {
    if (rb->registered_) return;
    rb->registered_ = true;
    impl_->bodies.push_back(rb);
    impl_->attachDirty = true;
}

void PhysicsWorld::Remove(Rigidbody* rb) {
    if (!rb->registered_) return;
    rb->registered_ = false;
    std::erase(impl_->bodies, rb);
    // Its colliders are static until they are attached again (they hold no stale body).
    for (auto& p : impl_->proxies)
        if (p->body == rb) {
            p->body = nullptr;
            p->object.forceActivationState(ISLAND_SLEEPING);
            impl_->Insert(*p);
        }
    impl_->attachDirty = true;
}

void PhysicsWorld::SyncTransforms() { impl_->SyncAll(false); }

void PhysicsWorld::Step(double dt) {
    impl_->Integrate(dt);
    impl_->SyncAll(true);
    {
        Timer timer(*impl_);
        impl_->world.performDiscreteCollisionDetection();
    }
    impl_->Gather();
    impl_->Dispatch();
}

namespace {
// The nearest hit of a ray: Bullet's broadphase finds the candidates; a box (the game's usual
// collider) is hit by an exact slab test, every other shape by Bullet's own ray test.
struct NearestRay : btBroadphaseRayCallback {
    btVector3 from, to, dir;
    float length = 0;
    int mask = -1;
    QueryTriggerInteraction q = QueryTriggerInteraction::Ignore;
    float best = 2;  // fraction of the length
    btVector3 normal;
    detail::ColliderProxy* hit = nullptr;

    NearestRay(const btVector3& a, const btVector3& b) : from(a), to(b) {
        dir = (b - a).normalized();
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = dir[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0.0;
        }
        length = static_cast<float>((b - a).length());
        m_lambda_max = dir.dot(b - a);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        auto* obj = static_cast<btCollisionObject*>(proxy->m_clientObject);
        auto* p = static_cast<detail::ColliderProxy*>(obj->getUserPointer());
        if (!QuerySees(p, mask, q)) return true;
        const btCollisionShape* shape = obj->getCollisionShape();
        if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
            const auto* box = static_cast<const btBoxShape*>(shape);
            btVector3 half = box->getHalfExtentsWithMargin();
            const btTransform& t = obj->getWorldTransform();
            btVector3 o = t.invXform(from);
            btVector3 d = t.getBasis().transpose() * (to - from);
            float enter = 0, leave = 1;
            int axis = -1;
            float sign = 0;
            for (int i = 0; i < 3; ++i) {
                if (std::fabs(d[i]) < 1e-12f) {
                    if (o[i] < -half[i] || o[i] > half[i]) return true;
                    continue;
                }
                float t0 = (-half[i] - o[i]) / d[i], t1 = (half[i] - o[i]) / d[i];
                float s = -1;
                if (t0 > t1) {
                    std::swap(t0, t1);
                    s = 1;
                }
                if (t0 > enter) {
                    enter = t0;
                    axis = i;
                    sign = s;
                }
                leave = std::min(leave, t1);
                if (enter > leave) return true;
            }
            // A ray that starts inside a box does not hit it (its surface faces away).
            if (axis < 0 || enter >= best) return true;
            btVector3 n(0, 0, 0);
            n[axis] = sign;
            best = enter;
            normal = t.getBasis() * n;
            hit = p;
            return true;
        }
        btCollisionWorld::ClosestRayResultCallback cb(from, to);
        btTransform a, b;
        a.setIdentity();
        a.setOrigin(from);
        b.setIdentity();
        b.setOrigin(to);
        btCollisionWorld::rayTestSingle(a, b, obj, shape, obj->getWorldTransform(), cb);
        if (cb.hasHit() && cb.m_closestHitFraction < best) {
            best = static_cast<float>(cb.m_closestHitFraction);
            normal = cb.m_hitNormalWorld;
            hit = p;
        }
        return true;
    }
};
}  // namespace

void PhysicsWorld::SyncFresh() {
    if (impl_->fresh.empty()) return;
    for (auto& c : impl_->fresh)
        if (c && c->proxy_) impl_->Sync(*c->proxy_);
    impl_->fresh.clear();
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                           float maxDistance, int layerMask, QueryTriggerInteraction q) {
    SyncFresh();
    Vector3 d = direction.normalized();
    if (d == Vector3::zero() || !(maxDistance > 0)) return false;
    float len = std::min(maxDistance, 1e5f);
    btVector3 from = Bt(origin), to = Bt(origin + d * len);
    NearestRay cb(from, to);
    cb.mask = layerMask;
    cb.q = q;
    ++impl_->rays;
    Timer timer(*impl_);
    // The world holds a few dozen colliders: the ray looks at each one's bounds in turn, which
    // costs less than walking Bullet's two bounds trees (with their widened leaves) for it.
    // Bounds apart from the box around the ray's segment are passed over with six compares.
    btVector3 segmentMin = from, segmentMax = from;
    segmentMin.setMin(to);
    segmentMax.setMax(to);
    for (const auto& proxy : impl_->proxies) {
        const btBroadphaseProxy* handle = proxy->inWorld ? proxy->object.getBroadphaseHandle() : nullptr;
        if (!handle || !TestAabbAgainstAabb2(segmentMin, segmentMax, handle->m_aabbMin, handle->m_aabbMax))
            continue;
        const btVector3 bounds[2] = {handle->m_aabbMin, handle->m_aabbMax};
        btScalar enter = 0;
        if (btRayAabb2(from, cb.m_rayDirectionInverse, cb.m_signs, bounds, enter, 0, cb.m_lambda_max))
            cb.process(handle);
    }
    if (!cb.hit) return false;
    hit.point = origin + d * (cb.best * len);
    hit.normal = Vec(cb.normal);
    hit.distance = cb.best * len;
    hit.collider = cb.hit->collider;
    hit.rigidbody = cb.hit->body;
    hit.transform = &cb.hit->collider->transform();
    return true;
}

bool PhysicsWorld::BoxCast(const Vector3& center, const Vector3& halfExtents,
                           const Vector3& direction, RaycastHit& hit,
                           const Quaternion& orientation, float maxDistance, int layerMask,
                           QueryTriggerInteraction q) {
    SyncFresh();
    Vector3 d = direction.normalized();
    if (d == Vector3::zero() || !(maxDistance > 0)) return false;
    float len = std::min(maxDistance, 1e5f);
    btBoxShape box(btVector3(std::max(0.001f, halfExtents.x), std::max(0.001f, halfExtents.y),
                             std::max(0.001f, halfExtents.z)));
    btTransform from(Bt(orientation), Bt(center)), to(Bt(orientation), Bt(center + d * len));
    SweepCallback cb(from.getOrigin(), to.getOrigin(), layerMask, q);
    ++impl_->sweeps;
    Timer timer(*impl_);
    impl_->world.convexSweepTest(&box, from, to, cb);
    if (!cb.hasHit()) return false;
    auto* p = static_cast<detail::ColliderProxy*>(cb.m_hitCollisionObject->getUserPointer());
    hit.point = Vec(cb.m_hitPointWorld);
    hit.normal = Vec(cb.m_hitNormalWorld);
    hit.distance = static_cast<float>(cb.m_closestHitFraction) * len;
    hit.collider = p->collider;
    hit.rigidbody = p->body;
    hit.transform = &p->collider->transform();
    return true;
}

namespace {
// Separating-axis test of two boxes (centres, axes as matrix columns, half sizes).
bool BoxesOverlap(const btVector3& ca, const btMatrix3x3& ra, const btVector3& ha, const btVector3& cb,
                  const btMatrix3x3& rb, const btVector3& hb) {
    btMatrix3x3 r = ra.transposeTimes(rb);  // b's axes in a's frame
    btVector3 t = ra.transpose() * (cb - ca);
    btMatrix3x3 absR;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) absR[i][j] = std::fabs(r[i][j]) + btScalar(1e-6);
    for (int i = 0; i < 3; ++i) {
        btScalar rb_ = hb[0] * absR[i][0] + hb[1] * absR[i][1] + hb[2] * absR[i][2];
        if (std::fabs(t[i]) > ha[i] + rb_) return false;
    }
    for (int j = 0; j < 3; ++j) {
        btScalar ra_ = ha[0] * absR[0][j] + ha[1] * absR[1][j] + ha[2] * absR[2][j];
        btScalar d = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::fabs(d) > ra_ + hb[j]) return false;
    }
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            int i1 = (i + 1) % 3, i2 = (i + 2) % 3, j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            btScalar ra_ = ha[i1] * absR[i2][j] + ha[i2] * absR[i1][j];
            btScalar rb_ = hb[j1] * absR[i][j2] + hb[j2] * absR[i][j1];
            btScalar d = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            if (std::fabs(d) > ra_ + rb_) return false;
        }
    return true;
}

// Colliders whose bounds meet the probe's, from Bullet's broadphase; boxes are tested exactly
// here, other shapes by Bullet's contact test.
struct OverlapCandidates : btBroadphaseAabbCallback {
    std::vector<btCollisionObject*> found;
    bool process(const btBroadphaseProxy* proxy) override {
        found.push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
};
}  // namespace

std::vector<Collider*> PhysicsWorld::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                                const Quaternion& orientation, int layerMask,
                                                QueryTriggerInteraction q) {
    std::vector<Collider*> out;
    OverlapBox(center, halfExtents, orientation, out, layerMask, q);
    return out;
}

void PhysicsWorld::OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation,
                              std::vector<Collider*>& out, int layerMask, QueryTriggerInteraction q) {
    SyncFresh();
    out.clear();
    btVector3 half(std::max(0.001f, halfExtents.x), std::max(0.001f, halfExtents.y),
                   std::max(0.001f, halfExtents.z));
    btBoxShape box(half);
    btTransform pose(Bt(orientation), Bt(center));
    btCollisionObject probe;
    probe.setCollisionShape(&box);
    probe.setWorldTransform(pose);
    btVector3 lo, hi;
    box.getAabb(pose, lo, hi);
    ++impl_->overlaps;
    Timer timer(*impl_);
    OverlapCandidates candidates;
    candidates.found.swap(impl_->overlapScratch);  // the list keeps its room between queries
    candidates.found.clear();
    impl_->broadphase.aabbTest(lo, hi, candidates);
    for (btCollisionObject* obj : candidates.found) {
        auto* p = static_cast<detail::ColliderProxy*>(obj->getUserPointer());
        if (!QuerySees(p, layerMask, q)) continue;
        const btCollisionShape* shape = obj->getCollisionShape();
        bool overlaps;
        if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
            const btTransform& t = obj->getWorldTransform();
            overlaps = BoxesOverlap(pose.getOrigin(), pose.getBasis(), half, t.getOrigin(), t.getBasis(),
                                    static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin());
        } else {
            std::vector<Collider*> one;
            OverlapCallback cb;
            cb.mask = layerMask;
            cb.q = q;
            cb.out = &one;
            impl_->world.contactPairTest(&probe, obj, cb);
            overlaps = !one.empty();
        }
        if (overlaps && std::find(out.begin(), out.end(), p->collider) == out.end()) out.push_back(p->collider);
    }
    candidates.found.swap(impl_->overlapScratch);
}

double PhysicsWorld::bulletSeconds() const { return impl_->bulletSeconds; }
long long PhysicsWorld::queryCount() const { return impl_->rays + impl_->sweeps + impl_->overlaps; }
long long PhysicsWorld::rayCount() const { return impl_->rays; }
int PhysicsWorld::colliderCount() const { return static_cast<int>(impl_->proxies.size()); }

}  // namespace engine
