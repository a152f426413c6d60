/*
 * Builds, switches, finds, destroys and copies the objects of the scene hierarchy. The World owns
 * the objects, an object owns its components, and the links between transforms form the tree that
 * the recursive walks follow. Activity runs down that tree through RefreshActive, which sends the
 * enable and disable callbacks. Destruction marks first, then sends callbacks, then gives the
 * memory to the World to bury. Copying builds switched-off clones, links them, redirects
 * references and lets RefreshActive wake them. Callbacks can re-enter this code, so flags change
 * before they run.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <typeinfo>

#include "engine/app/Debug.h"
#include "engine/core/World.h"
#include "engine/scene/Scene.h"

namespace engine {
using detail::World;

namespace {
// Appends the object before its descendants, so a fresh list starts with the root. Clone relies on
// this when it takes copies.front() as the root and starts linking at index 1.
void CollectSubtree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (Transform* c : go->transform().children()) CollectSubtree(c->gameObject(), out);
}
}  // namespace

GameObject::GameObject(std::string n) : name(std::move(n)) {}
GameObject::~GameObject() = default;

// The transform is wired by hand and becomes the first component. The World takes ownership, so
// the returned pointer is borrowed.
GameObject* GameObject::Create(const std::string& name, GameObject* parent) {
    auto& world = World::Get();
    std::unique_ptr<GameObject> owned(new GameObject(name));
    GameObject* go = owned.get();
    go->scene_ = parent ? parent->scene_ : world.CreationScene();
    go->activeInHierarchy_ = true;
    auto t = std::make_unique<Transform>();
    go->transform_ = t.get();
    t->gameObject_ = go;
    go->components_.push_back(std::move(t));
    world.Add(std::move(owned));
    if (parent && parent->IsBeingDestroyed()) {
        // Made under an object that is being destroyed (from its OnDisable or OnDestroy): it
        // goes with its parent, without callbacks of its own.
        go->destroying_ = true;
        // Sharing the batch number lets the parent's DestroyNow pick this object up when it
        // collects the subtree again after the callbacks.
        go->dyingBatch_ = parent->dyingBatch_;
        go->transform_->parent_ = parent->transform_;
        parent->transform_->children_.push_back(go->transform_);
        go->activeInHierarchy_ = false;
        return go;
    }
    if (parent) go->transform_->SetParent(&parent->transform(), false);
    return go;
}

Scene GameObject::scene() const { return Scene(scene_ ? scene_->handle : 0); }

// The owner and the list entry are set before Wake, so a callback can already reach the object and
// its other components. On an inactive object the behaviour stays asleep until RefreshActive wakes
// it.
void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    if (IsBeingDestroyed() || !scene_ || scene_->assets || !activeInHierarchy_) return;
    if (auto* b = ComponentType::Cast<Behaviour>(raw)) World::Get().Wake(b);
}

void GameObject::SetSceneRecursive(detail::SceneData* s) {
    scene_ = s;
    for (Transform* c : transform_->children()) c->gameObject()->SetSceneRecursive(s);
}

// An object without a parent counts as having an active one. Switching on a child of an inactive
// parent changes activeSelf_ alone: true for itself and false for the parent still gives false, so
// RefreshActive sends nothing.
void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || IsBeingDestroyed()) return;
    activeSelf_ = active;
    Transform* p = transform_->parent();
    RefreshActive(p ? p->gameObject()->activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
    if (IsBeingDestroyed()) return;  // its destruction has sent or will send its last callbacks
    bool now = parentActive && activeSelf_;
    // An unchanged result ends the walk here, and the children are not visited.
    if (now == activeInHierarchy_) return;
    // Stored before the callbacks, so that they read the new state and a nested SetActive compares
    // against it.
    activeInHierarchy_ = now;
    bool callbacks = scene_ && !scene_->assets;
    auto& world = World::Get();
    // Components may be added by the callbacks: walk by index.
    for (size_t i = 0; callbacks && i < components_.size(); ++i) {
        auto* b = ComponentType::Cast<Behaviour>(components_[i].get());
        if (!b || b->IsBeingDestroyed()) continue;
        if (now) {
            // A behaviour that has never been awake goes through Wake. One that has been gets
            // OnEnable again, and is queued for Start if it was switched off before its Start ran.
            if (!b->awoken_) {
                world.Wake(b);
            } else if (b->enabled_) {
                World::Call(b, &Behaviour::OnEnable, "OnEnable");
                if (!b->started_) world.QueueStart(b);
            }
        } else if (b->awoken_) {
            // OnDisable goes to enabled behaviours, but routines are stopped on disabled ones too.
            if (b->enabled_) World::Call(b, &Behaviour::OnDisable, "OnDisable");
            b->StopRoutinesOnLeave();
        }
        if (IsBeingDestroyed()) return;  // a callback destroyed this object
        if (!activeInHierarchy_ && now) break;  // a callback turned us off again
    }
    // The children as they are now (a callback may move or destroy some while we walk), kept on
    // one list the nested calls share: each works on its own stretch at the end and gives it
    // back, so switching a car on or off asks the heap for nothing once the list has grown.
    static std::vector<Transform*> pending;
    const std::size_t from = pending.size();
    pending.insert(pending.end(), transform_->children().begin(), transform_->children().end());
    const std::size_t to = pending.size();
    // Nested calls may reallocate the list, so it is indexed, with no iterators held. With 3
    // children here the stretch is 0 to 3; a child with 2 of its own uses 3 to 5 and shrinks the
    // list back to 3. activeInHierarchy_ is read afresh for each child, so a callback that
    // switches this object back is respected for the rest.
    for (std::size_t i = from; i < to; ++i)
        if (Transform* c = pending[i]; !c->IsDestroyed()) c->gameObject()->RefreshActive(activeInHierarchy_);
    pending.resize(from);
}

void GameObject::DestroyNow() {
    if (IsBeingDestroyed()) return;
    auto& world = World::Get();
    // Tells this destruction apart from others that may be under way in the same tree.
    const int batch = world.NextId();
    // Everything in the hierarchy is marked as being destroyed before any callback runs: a
    // callback that asks to destroy this object, a parent or a child again is ignored for
    // what is already going, and nothing here gets a second OnDisable or OnDestroy. Parts of
    // the hierarchy already in another destruction (a child whose OnDisable destroys this
    // parent) are left to that one.
    std::vector<GameObject*> subtree;
    CollectSubtree(this, subtree);
    std::vector<GameObject*> mine;
    for (GameObject* go : subtree)
        if (!go->IsBeingDestroyed()) {
            go->destroying_ = true;
            go->dyingBatch_ = batch;
            mine.push_back(go);
        }
    bool callbacks = scene_ && !scene_->assets;
    // The state is recorded before any callback, so an OnDisable that changes another behaviour's
    // enabled flag does not alter who gets OnDisable.
    std::vector<std::pair<Behaviour*, bool>> behaviours;  // with "was active and enabled"
    for (GameObject* go : mine)
        for (auto& c : go->components_) {
            if (c->IsBeingDestroyed()) continue;  // a component in its own destruction
            c->destroying_ = true;
            if (auto* b = ComponentType::Cast<Behaviour>(c.get()))
                behaviours.push_back({b, b->awoken_ && b->enabled_ && go->activeInHierarchy_});
        }
    // Two passes: the OnDisable calls for the whole hierarchy finish before the first OnDestroy.
    for (auto& [b, wasOn] : behaviours) {
        if (callbacks && wasOn) World::Call(b, &Behaviour::OnDisable, "OnDisable");
        b->StopRoutinesOnLeave();
    }
    // A behaviour that never got Awake gets no OnDestroy either.
    for (auto& [b, wasOn] : behaviours)
        if (callbacks && b->awoken_) World::Call(b, &Behaviour::OnDestroy, "OnDestroy");
    // What this destruction takes: its own objects and any made under them by the callbacks.
    subtree.clear();
    CollectSubtree(this, subtree);
    std::vector<GameObject*> done;
    // With batch 9 here, a child already dying in batch 7 is left out and stays with its own
    // destruction.
    for (GameObject* go : subtree)
        if (go->dyingBatch_ == batch && !go->IsDestroyed()) done.push_back(go);
    for (GameObject* go : done) {
        for (auto& c : go->components_) {
            if (!c) continue;
            if (auto* b = ComponentType::Cast<Behaviour>(c.get())) {
                // Stops again what OnDisable or OnDestroy may have started since the first stop.
                b->StopRoutinesOnLeave();
                world.Unregister(b);
            }
            c->MarkDestroyed();
        }
        go->MarkDestroyed();
    }
    // The top object alone is cut from its parent; the links inside the subtree are left as they
    // are.
    if (Transform* p = transform_->parent()) {
        auto& s = p->children_;
        if (auto it = std::find(s.begin(), s.end(), transform_); it != s.end()) s.erase(it);
        transform_->parent_ = nullptr;
    }
    // Ownership moves last, as the steps above still use the objects.
    for (GameObject* go : done)
        if (auto owned = world.Take(go)) world.Bury(std::move(owned));
}

// A plain name matches an object at any depth. A path such as "/Car/Body" loses its leading slash
// and splits into head "Car", which must name a root, and rest "Body", which is looked up below
// that root.
GameObject* GameObject::Find(const std::string& nameOrPath) {
    std::string path = nameOrPath;
    if (!path.empty() && path[0] == '/') path.erase(0, 1);
    std::string head = path, rest;
    if (auto slash = path.find('/'); slash != std::string::npos) {
        head = path.substr(0, slash);
        rest = path.substr(slash + 1);
    }
    for (auto& o : World::Get().objects()) {
        GameObject* go = o.get();
        if (!go || go->IsDestroyed() || !go->activeInHierarchy_ || !go->scene_ ||
            go->scene_->assets)
            continue;
        if (rest.empty()) {
            if (go->name == path) return go;
        } else if (!go->transform_->parent() && go->name == head) {
            // A root with the right name but no active match does not end the search; a later root
            // of the same name may have one.
            if (Transform* t = go->transform_->Find(rest); t && t->gameObject()->activeInHierarchy_)
                return t->gameObject();
        }
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    for (auto& o : World::Get().objects()) {
        GameObject* go = o.get();
        if (go && !go->IsDestroyed() && go->activeInHierarchy_ && go->scene_ &&
            !go->scene_->assets && go->tag == tag)
            out.push_back(go);
    }
    return out;
}

// Collects the full list of matches and returns the first in the World's order, or null.
GameObject* GameObject::FindWithTag(const std::string& tag) {
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

namespace detail {
// Being a friend of GameObject, it gives the free functions here access to private members.
struct Cloner {
    struct Result {
        GameObject* root = nullptr;
        // Original to copy, for objects and components alike; InstantiateComponent uses it to find
        // its result.
        std::unordered_map<const Object*, Object*> map;
    };
    // Inactive objects count as live; objects in an assets scene do not.
    static bool Live(const GameObject* o) {
        return o && !o->IsDestroyed() && o->scene_ && !o->scene_->assets;
    }
    static Result Clone(const GameObject* original, Transform* parent);
    static void Attach(GameObject* go, std::unique_ptr<Component> c) { go->Attach(std::move(c)); }
};

std::vector<GameObject*> LiveObjects() {
    std::vector<GameObject*> out;
    for (auto& o : World::Get().objects())
        if (Cloner::Live(o.get())) out.push_back(o.get());
    return out;
}
}  // namespace detail

// ---- copying ----

detail::Cloner::Result detail::Cloner::Clone(const GameObject* original, Transform* parent) {
    auto& world = World::Get();
    Result result;
    std::vector<GameObject*> originals;
    CollectSubtree(const_cast<GameObject*>(original), originals);
    detail::SceneData* target = parent ? parent->gameObject()->scene_ : world.CreationScene();
    std::vector<GameObject*> copies;
    {
        // The context's scope closes before RefreshActive below can run callbacks.
        detail::CloneContext ctx;
        for (GameObject* o : originals) {
            std::unique_ptr<GameObject> owned(new GameObject(o->name));
            GameObject* go = owned.get();
            go->tag = o->tag;
            go->layer = o->layer;
            go->activeSelf_ = o->activeSelf_;
            go->activeInHierarchy_ = false;  // switched on below, which wakes the behaviours
            go->scene_ = target;
            ctx.Map(o, go);
            result.map[o] = go;
            for (auto& c : o->components_) {
                if (c->IsDestroyed()) continue;
                std::unique_ptr<Component> copy = c->CloneComponent();
                // The types differ when a class inherits CloneComponent from a concrete base: the
                // copy is then of the base class and lacks the derived fields.
                if (typeid(*copy) != typeid(*c))
                    Debug::LogError(std::string("component ") + typeid(*c).name() +
                                    " lacks ENGINE_COMPONENT; its copy is incomplete");
                // Component's copy constructor leaves the owner null, so it is set here.
                copy->gameObject_ = go;
                if (auto* t = dynamic_cast<Transform*>(copy.get())) go->transform_ = t;
                ctx.Map(c.get(), copy.get());
                result.map[c.get()] = copy.get();
                go->components_.push_back(std::move(copy));
            }
            copies.push_back(go);
            world.Add(std::move(owned));
        }
        // The same hierarchy among the copies.
        for (size_t i = 1; i < originals.size(); ++i) {
            // Past index 0 each original was reached through its parent, so the parent is in the
            // map.
            GameObject* op = originals[i]->transform_->parent()->gameObject();
            auto* cp = static_cast<GameObject*>(result.map[op]);
            copies[i]->transform_->parent_ = cp->transform_;
            cp->transform_->children_.push_back(copies[i]->transform_);
        }
        // Runs once all copies are mapped, since a reference may point to an object copied later
        // in the list.
        ctx.Remap();
    }
    GameObject* root = copies.front();
    root->name += "(Clone)";
    // Setting the links directly leaves the copied local pose untouched; Copy adjusts it when a
    // world pose is wanted.
    if (parent) {
        root->transform_->parent_ = parent;
        parent->children_.push_back(root->transform_);
    }
    result.root = root;
    // The copies start inactive, so this call sees a change and wakes them. In an assets scene the
    // root's flag is set without callbacks.
    if (!target->assets) root->RefreshActive(parent ? parent->gameObject()->activeInHierarchy_ : true);
    else root->activeInHierarchy_ = root->activeSelf_;
    return result;
}

namespace {
// The copy's wakes are held until it stands where it belongs.
GameObject* Copy(const GameObject* original, Transform* parent, bool worldSpace,
                 const Vector3* position, const Quaternion* rotation,
                 std::unordered_map<const Object*, Object*>* map) {
    if (!original || original->IsDestroyed()) {
        Debug::LogError("Instantiate: the object to copy is missing or destroyed");
        return nullptr;
    }
    if (parent && parent->gameObject()->IsBeingDestroyed()) {
        Debug::LogError("Instantiate: the parent is being destroyed");
        return nullptr;
    }
    World::WakeHold hold;
    const Transform& from = original->transform();
    const Vector3 worldPosition = from.position();
    const Quaternion worldRotation = from.rotation();
    const Vector3 worldScale = from.lossyScale();
    auto result = detail::Cloner::Clone(original, parent);
    GameObject* go = result.root;
    Transform& t = go->transform();
    if (parent && worldSpace) {
        t.setPosition(worldPosition);
        t.setRotation(worldRotation);
        Vector3 ps = parent->lossyScale();
        // Turns a world scale into a local one: 2 under a parent scaled by 4 becomes 0.5. A zero
        // parent scale keeps the world value and avoids dividing by zero.
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        t.localScale = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
    if (position) t.setPosition(*position);
    if (rotation) t.setRotation(*rotation);
    if (map) *map = std::move(result.map);
    return go;
}
}  // namespace

GameObject* Instantiate(const GameObject* original, Transform* parent) {
    return Copy(original, parent, false, nullptr, nullptr, nullptr);
}

GameObject* Instantiate(const GameObject* original, Transform* parent, bool instantiateInWorldSpace) {
    return Copy(original, parent, instantiateInWorldSpace, nullptr, nullptr, nullptr);
}

GameObject* Instantiate(const GameObject* original, const Vector3& position,
                        const Quaternion& rotation, Transform* parent) {
    return Copy(original, parent, false, &position, &rotation, nullptr);
}

Component* InstantiateComponent(const Component* original, Transform* parent,
                                bool instantiateInWorldSpace) {
    // Clone skips destroyed components, so one would have no entry in the map.
    if (!original || original->IsDestroyed()) return nullptr;
    std::unordered_map<const Object*, Object*> map;
    if (!Copy(original->gameObject(), parent, instantiateInWorldSpace, nullptr, nullptr, &map))
        return nullptr;
    return static_cast<Component*>(map[original]);
}

// No references are remapped here. Attach may wake the copy, so its callbacks can run before this
// returns.
Component* CopyComponentTo(const Component* original, GameObject* destination) {
    if (!original || !destination || destination->IsDestroyed()) return nullptr;
    std::unique_ptr<Component> copy = original->CloneComponent();
    Component* raw = copy.get();
    detail::Cloner::Attach(destination, std::move(copy));
    return raw;
}

}  // namespace engine
