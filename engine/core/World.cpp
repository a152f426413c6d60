/*
 * Owns the game objects and scenes and runs callbacks, routines and destruction in phases of a
 * frame. Waking a behaviour puts it in the live list and the pass lists and queues its Start; the
 * passes then call it from those lists. Callbacks may add or remove behaviours during a pass, so
 * lists are walked by index, removals leave null slots, and EndFrame closes the gaps and renumbers
 * the stored indices. Destroyed objects are reached through handles that read null, and the
 * graveyard is emptied last.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <exception>

#include "engine/app/Debug.h"
#include "engine/core/Guard.h"
#include "engine/core/Time.h"

namespace engine::detail {

// ---- clone context ----

namespace {
CloneContext* g_cloneContext = nullptr;
}

CloneContext* CloneContext::current() { return g_cloneContext; }
// Contexts nest like a stack: each remembers the one before it and puts it back, so they must end
// in the reverse order of their creation.
CloneContext::CloneContext() : previous_(g_cloneContext) { g_cloneContext = this; }
CloneContext::~CloneContext() { g_cloneContext = previous_; }

void CloneContext::Remap() {
    for (RefBase* r : refs_) {
        if (!r->handle_) continue;
        auto it = map_.find(r->handle_.get());
        // A handle that is not in the map belongs to something outside the cloned hierarchy, and
        // the reference goes on pointing there.
        if (it != map_.end()) r->handle_ = it->second;
    }
    refs_.clear();
}

// ---- world ----

World& World::Get() {
    static World w;
    return w;
}

// Every plain callback goes through Guard with its name, so calls are handled in one place.
void World::Call(Behaviour* b, void (Behaviour::*fn)(), const char* name) {
    Guard::Call(b, name, [b, fn] { (b->*fn)(); });
}

void World::Reset() {
    for (auto& e : routines_) {
        e->stopped = true;
        // A coroutine may be destroyed only while it is suspended, so the frame of one that is
        // running now is left alone; the stopped flag still marks it as finished with.
        if (e->handle && !e->running) {
            e->handle.destroy();
            e->handle = {};
        }
    }
    routines_.clear();
    live_.clear();
    for (auto& list : passes_) list.clear();
    passesDirty_ = false;
    pendingStart_.clear();
    heldWakes_.clear();
    timedDestroys_.clear();
    endOfFrameDestroys_.clear();
    objects_.clear();
    graveyard_.clear();
    scenes_.clear();
    dontDestroy_ = assets_ = activeScene = buildTarget = nullptr;
    liveDirty_ = false;
    objectsDirty_ = false;
}

void World::Add(std::unique_ptr<GameObject> go) {
    // The object remembers its slot, so Take finds it without a search.
    go->worldIndex_ = static_cast<int>(objects_.size());
    objects_.push_back(std::move(go));
}

std::unique_ptr<GameObject> World::Take(GameObject* go) {
    int i = go->worldIndex_;
    // The slot must still hold this very object; a stale index or a second Take gives null instead
    // of another object.
    if (i < 0 || i >= static_cast<int>(objects_.size()) || objects_[i].get() != go) return nullptr;
    go->worldIndex_ = -1;
    objectsDirty_ = true;
    return std::move(objects_[i]);  // leaves a null slot, compacted at the end of the frame
}

void World::Register(Behaviour* b) {
    // A liveIndex_ of 0 or more means already registered, so a repeated call adds no second entry.
    if (b->liveIndex_ >= 0) return;
    b->liveIndex_ = static_cast<int>(live_.size());
    live_.push_back(b);
    static const unsigned char bits[3] = {Behaviour::kQuietFixedUpdate, Behaviour::kQuietUpdate,
                                          Behaviour::kQuietLateUpdate};
    // The order of the bits is the order of passes_: 0 for FixedUpdate, 1 for Update, 2 for
    // LateUpdate. A behaviour known to be quiet for a pass is left out of its list.
    for (int k = 0; k < 3; ++k)
        if (!(b->quiet_ & bits[k])) {
            b->passIndex_[k] = static_cast<int>(passes_[k].size());
            passes_[k].push_back(b);
        }
}

void World::Unregister(Behaviour* b) {
    if (b->liveIndex_ >= 0 && b->liveIndex_ < static_cast<int>(live_.size()) &&
        live_[b->liveIndex_] == b) {
        // The slot is emptied, not erased, since a pass may be walking this list and erasing would
        // shift the entries after it.
        live_[b->liveIndex_] = nullptr;
        liveDirty_ = true;
    }
    b->liveIndex_ = -1;
    for (int k = 0; k < 3; ++k) {
        int i = b->passIndex_[k];
        if (i >= 0 && i < static_cast<int>(passes_[k].size()) && passes_[k][i] == b) {
            passes_[k][i] = nullptr;
            passesDirty_ = true;
        }
        b->passIndex_[k] = -1;
    }
}

void World::QueueStart(Behaviour* b) {
    if (b->queuedForStart_ || b->started_) return;
    b->queuedForStart_ = true;
    pendingStart_.push_back(b);
}

// Holds nest by counting; only the end of the outermost one lets the held behaviours wake.
World::WakeHold::WakeHold() { ++World::Get().wakeHolds_; }
World::WakeHold::~WakeHold() {
    auto& w = World::Get();
    if (--w.wakeHolds_ == 0) w.ReleaseWakes();
}

void World::ReleaseWakes() {
    // Awake may make more objects: those wake at once (no hold is left), or are held again
    // by an Instantiate and released with it.
    auto held = std::move(heldWakes_);
    heldWakes_.clear();
    for (auto& h : held) {
        // The handle reads null when the object was destroyed during the hold, and the cast then
        // gives null too.
        auto* b = dynamic_cast<Behaviour*>(h->object);
        if (!b) continue;
        b->wakeHeld_ = false;
        GameObject* go = b->gameObject();
        // Conditions are checked again, as the object may have been switched off or moved since.
        // One that fails stays unawoken, and with wakeHeld_ cleared a later Wake can still take
        // it.
        if (go && go->activeInHierarchy() && go->scene_ && !go->scene_->assets) Wake(b);
    }
}

void World::Wake(Behaviour* b) {
    if (b->awoken_ || b->IsBeingDestroyed()) return;
    if (wakeHolds_ > 0) {
        if (!b->wakeHeld_) {
            b->wakeHeld_ = true;
            heldWakes_.push_back(b->handle());
        }
        return;
    }
    // Set before Awake runs, so that a Wake reached from inside the callback returns at once.
    b->awoken_ = true;
    Register(b);
    Call(b, &Behaviour::Awake, "Awake");
    // Awake may have destroyed its own behaviour, and OnEnable may do so too, hence the check
    // again before Start is queued.
    if (b->IsBeingDestroyed()) return;
    if (b->enabled_ && b->gameObject()->activeInHierarchy()) Call(b, &Behaviour::OnEnable, "OnEnable");
    // A disabled behaviour is queued as well; RunStarts keeps it waiting until it is active and
    // enabled.
    if (!b->IsBeingDestroyed()) QueueStart(b);
}

void World::DestroyAtEndOfFrame(Object* obj, double delay) {
    // The due moment is on the game clock: a delay of 2.5 asked for at time 10 falls due at 12.5.
    // A delay of zero or less goes to the end-of-frame list.
    if (delay > 0)
        timedDestroys_.push_back({obj->handle(), Time::time() + delay});
    else
        endOfFrameDestroys_.push_back(obj->handle());
}

// ---- scenes ----

SceneData* World::NewScene(const std::string& name, int buildIndex) {
    auto s = std::make_unique<SceneData>();
    s->handle = ++lastSceneHandle_;
    s->name = name;
    s->buildIndex = buildIndex;
    scenes_.push_back(std::move(s));
    // Scenes are held by unique_ptr, so this pointer stays valid when scenes_ grows.
    return scenes_.back().get();
}

SceneData* World::FindScene(int handle) {
    for (auto& s : scenes_)
        if (s->handle == handle) return s.get();
    return nullptr;
}

SceneData* World::dontDestroyScene() {
    // Made at first use and then kept, so callers share one scene until Reset clears the pointer.
    if (!dontDestroy_) {
        dontDestroy_ = NewScene("DontDestroyOnLoad", -1);
        dontDestroy_->loaded = true;
        dontDestroy_->dontDestroyOnLoad = true;
    }
    return dontDestroy_;
}

SceneData* World::assetScene() {
    if (!assets_) {
        assets_ = NewScene("(templates)", -1);
        assets_->loaded = true;
        assets_->assets = true;
    }
    return assets_;
}

SceneData* World::CreationScene() {
    // A scene being built comes first, then the active one; with neither, an empty scene is made
    // so that the result is never null.
    if (buildTarget) return buildTarget;
    if (!activeScene) {
        activeScene = NewScene("Untitled", -1);
        activeScene->loaded = true;
    }
    return activeScene;
}

// ---- frame phases ----

void World::RunStarts() {
    // Behaviours woken by a Start get theirs in the same pass.
    for (int round = 0; round < 64 && !pendingStart_.empty(); ++round) {
        // The batch and the list swap their room, so that waiting behaviours cost no memory.
        std::vector<Behaviour*> batch = std::move(startScratch_);
        batch.clear();
        // After the swap pendingStart_ is empty and takes whatever the callbacks queue, while the
        // batch being walked stays unchanged.
        batch.swap(pendingStart_);
        bool any = false;
        for (Behaviour* b : batch) {
            if (b->IsDestroyed()) continue;
            if (b->started_) {
                b->queuedForStart_ = false;
                continue;
            }
            if (b->isActiveAndEnabled()) {
                // Set before the call, so that a QueueStart from within Start does nothing and
                // Start runs once.
                b->started_ = true;
                b->queuedForStart_ = false;
                any = true;
                Call(b, &Behaviour::Start, "Start");
            } else {
                // Not active yet: goes back on the list with queuedForStart_ still set, so
                // QueueStart does not add it twice.
                pendingStart_.push_back(b);
            }
        }
        batch.clear();
        startScratch_ = std::move(batch);
        // A round without a Start leaves only behaviours that cannot start now; going on would
        // just move them between the lists until the limit.
        if (!any) break;
    }
}

namespace {
// Unlike the per-frame passes, this also reaches behaviours whose Start has not run yet.
template <class F>
void ForLive(std::vector<Behaviour*>& live, F f) {
    const size_t n = live.size();  // behaviours added during the pass wait for the next frame
    for (size_t i = 0; i < n; ++i) {
        // The entry is read anew by index each time, as a callback may empty slots or make the
        // vector move its storage.
        Behaviour* b = live[i];
        if (b && b->enabled() && !b->IsBeingDestroyed() && b->gameObject()->activeInHierarchy())
            f(b);
    }
}
}  // namespace

// One of the per-frame passes: behaviours whose class has nothing for it are passed over,
// and leave the pass's list once their first call shows it.
template <class F>
void World::ForLivePass(int pass, unsigned char quietBit, F f) {
    auto& list = passes_[pass];
    const size_t n = list.size();  // behaviours added during the pass wait for the next frame
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = list[i];
        // Requiring started_ keeps each of these callbacks from running before Start.
        if (!b || !b->started_ || !b->enabled() || b->IsBeingDestroyed() || !b->gameObject()->activeInHierarchy())
            continue;
        f(b);
        // Its memory stays until the end of the frame even if the call destroyed it.
        if ((b->quiet_ & quietBit) && i < list.size() && list[i] == b) {
            // Reached only if the slot still holds this behaviour; had the call unregistered it,
            // the slot would be null already.
            list[i] = nullptr;
            b->passIndex_[pass] = -1;
            passesDirty_ = true;
        }
    }
}

void World::RunFixedUpdate() {
    ForLivePass(0, Behaviour::kQuietFixedUpdate, [](Behaviour* b) { Call(b, &Behaviour::FixedUpdate, "FixedUpdate"); });
}
void World::RunUpdate() {
    ForLivePass(1, Behaviour::kQuietUpdate, [](Behaviour* b) { Call(b, &Behaviour::Update, "Update"); });
}
void World::RunLateUpdate() {
    ForLivePass(2, Behaviour::kQuietLateUpdate, [](Behaviour* b) { Call(b, &Behaviour::LateUpdate, "LateUpdate"); });
}

void World::SendApplicationPause(bool paused) {
    ForLive(live_, [paused](Behaviour* b) {
        Guard::Call(b, "OnApplicationPause", [b, paused] { b->OnApplicationPause(paused); });
    });
}

void World::SendApplicationFocus(bool focused) {
    ForLive(live_, [focused](Behaviour* b) {
        Guard::Call(b, "OnApplicationFocus", [b, focused] { b->OnApplicationFocus(focused); });
    });
}

void World::DestroyAll() {
    // Callbacks may make new objects on the way out: a few rounds take those too.
    for (int round = 0; round < 8; ++round) {
        // Handles are gathered before anything is destroyed, because callbacks may add to objects_
        // while it would be walked, and a handle shows when an earlier destruction already took
        // its object.
        std::vector<std::shared_ptr<Handle>> roots, persistent;
        for (auto& o : objects_) {
            if (!o || o->IsBeingDestroyed() || o->transform().parent()) continue;
            if (!o->scene_ || o->scene_->assets) continue;
            (o->scene_->dontDestroyOnLoad ? persistent : roots).push_back(o->handle());
        }
        if (roots.empty() && persistent.empty()) return;
        // Ordinary scenes go first, so objects kept across loads are still there while the others
        // run their last callbacks.
        for (auto* list : {&roots, &persistent})
            for (auto& h : *list)
                if (h->object) Object::DestroyImmediate(h->object);
    }
}

void World::SendApplicationQuit() {
    ForLive(live_, [](Behaviour* b) { Call(b, &Behaviour::OnApplicationQuit, "OnApplicationQuit"); });
}

void World::Resume(RoutineEntry& e) {
    if (!e.handle || e.finished() || e.running) return;
    // Marks the routine while its body runs, so that a nested Resume or RunRoutines passes it over
    // and Reset does not destroy its frame.
    e.running = true;
    // The old wait is cleared before resuming, so that a wait set by the body during resume is not
    // overwritten afterwards.
    e.wait = WaitState{};
    e.handle.resume();
    e.running = false;
    if (!e.handle.done()) return;
    e.done = true;
    // Routines awaiting this one go on now, in the same frame.
    auto waiters = std::move(e.waiters);
    // The list is moved out first, so the walk does not depend on an entry that the resumed
    // routines may change.
    e.waiters.clear();
    for (auto& w : waiters)
        if (auto p = w.lock())
            if (p->wait.kind == WaitKind::Other && p->wait.other.get() == &e) Resume(*p);
}

bool World::Condition(RoutineEntry& e, bool until) {
    const WaitState& w = e.wait;
    // With nothing to ask, the wait counts as over.
    if (!w.predicate) return true;
    // Starts as the answer that keeps the routine waiting: false for until, true for while.
    bool value = !until;
    bool ok = Guard::Call(e.host, until ? "the WaitUntil condition of a routine"
                                        : "the WaitWhile condition of a routine",
                          [&] { value = w.predicate(); });
    if (!ok) {
        // A condition that cannot be asked never comes true: the routine ends here.
        e.stopped = true;
        return false;
    }
    return until ? value : !value;
}

void World::RunRoutines(WaitKind only) {
    const long long phase = ++phase_;
    const long long frame = Time::frameCount();
    // Routines added during the pass lie beyond n and are not visited in it.
    const size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        // A copy of the pointer keeps the entry alive even if the resumed routine adds others and
        // the vector moves its storage.
        std::shared_ptr<RoutineEntry> e = routines_[i];
        // A wait stamped with this pass's number or a later one is left for a following pass, so a
        // routine does not go through several waits in one.
        if (e->finished() || e->running || e->wait.phase >= phase) continue;
        const WaitState& w = e->wait;
        bool ready = false;
        if (only != WaitKind::None) {
            // Called with a kind, the pass resumes just the routines waiting for that kind; called
            // with None, it tests the condition of each other kind.
            ready = w.kind == only;
        } else {
            switch (w.kind) {
                case WaitKind::None: ready = true; break;
                // The frame test makes even a wait of zero seconds last until a later frame.
                case WaitKind::Seconds: ready = w.frame < frame && Time::time() >= w.until; break;
                case WaitKind::Realtime:
                    ready = w.frame < frame && Time::realtimeSinceStartup() >= w.until;
                    break;
                // With w.frame at 100 and 3 frames to wait, the routine is ready from frame 103
                // on.
                case WaitKind::Frames: ready = frame >= w.frame + w.frames; break;
                case WaitKind::Until: ready = Condition(*e, true); break;
                case WaitKind::While: ready = Condition(*e, false); break;
                case WaitKind::Other: ready = !w.other || w.other->finished(); break;
                // These two are resumed only by a pass that names their kind.
                case WaitKind::Fixed:
                case WaitKind::EndOfFrame: break;
            }
        }
        if (ready) Resume(*e);
    }
}

void World::ProcessDestroys() {
    if (!timedDestroys_.empty()) {
        std::vector<TimedDestroy> keep;
        // Entries that are due are set apart before any is destroyed, since a callback may add to
        // timedDestroys_ during the walk.
        std::vector<std::shared_ptr<Handle>> due;
        for (auto& t : timedDestroys_) {
            // Drops the request when its object has been destroyed by other means.
            if (!t.handle->object) continue;
            if (Time::time() >= t.due)
                due.push_back(t.handle);
            else
                keep.push_back(t);
        }
        timedDestroys_.swap(keep);
        for (auto& h : due)
            if (h->object) Object::DestroyImmediate(h->object);
    }
    // Destruction callbacks may ask for more destruction: run until none is left.
    while (!endOfFrameDestroys_.empty()) {
        std::vector<std::shared_ptr<Handle>> batch;
        // New requests from callbacks collect in the emptied list and are taken by the next turn
        // of the loop.
        batch.swap(endOfFrameDestroys_);
        for (auto& h : batch)
            if (h->object) Object::DestroyImmediate(h->object);
    }
}

void World::EndFrame() {
    // Routines that ended or were stopped release their frames.
    size_t w = 0;
    for (size_t r = 0; r < routines_.size(); ++r) {
        auto& e = routines_[r];
        // A finished routine whose body is still running keeps its entry, as its frame cannot be
        // destroyed yet.
        if (e->finished() && !e->running) {
            if (e->handle) {
                e->handle.destroy();
                e->handle = {};
            }
            continue;
        }
        routines_[w++] = std::move(e);
    }
    routines_.resize(w);

    if (liveDirty_) {
        size_t k = 0;
        for (Behaviour* b : live_)
            if (b) {
                // The stored index must follow the move, or Unregister would not find the slot and
                // would leave a pointer behind.
                b->liveIndex_ = static_cast<int>(k);
                live_[k++] = b;
            }
        live_.resize(k);
        liveDirty_ = false;
    }
    if (passesDirty_) {
        for (int pass = 0; pass < 3; ++pass) {
            auto& list = passes_[pass];
            size_t k = 0;
            for (Behaviour* b : list)
                if (b) {
                    b->passIndex_[pass] = static_cast<int>(k);
                    list[k++] = b;
                }
            list.resize(k);
        }
        passesDirty_ = false;
    }
    // Reads the behaviours themselves, so it has to come before the graveyard is emptied.
    std::erase_if(pendingStart_, [](Behaviour* b) { return b->IsDestroyed(); });

    if (objectsDirty_) {
        objectsDirty_ = false;
        size_t k = 0;
        for (auto& o : objects_)
            if (o) {
                // Closes the null slots left by Take and renumbers the rest, keeping their order.
                o->worldIndex_ = static_cast<int>(k);
                objects_[k++] = std::move(o);
            }
        objects_.resize(k);
    }
    // Comes last: by now the lists above have been cleared of entries for what is freed here.
    graveyard_.clear();
}

}  // namespace engine::detail
