#pragma once
// The engine's own bookkeeping of live objects, behaviours and routines. Game code does not
// include this.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine::detail {

struct SceneData {
    int handle = 0;
    std::string name;
    int buildIndex = -1;
    bool loaded = false;
    bool dontDestroyOnLoad = false;  // the scene that keeps persistent objects
    bool assets = false;             // templates: no callbacks, never found
    bool closing = false;            // its objects are being destroyed
};

// While an Instantiate copies a hierarchy, every Ref copied is noted so that it can be pointed
// at the copy of its target afterwards.
class CloneContext {
public:
    static CloneContext* current();
    CloneContext();
    ~CloneContext();
    void Note(RefBase* r) { refs_.insert(r); }
    void Forget(RefBase* r) { refs_.erase(r); }
    void Map(const Object* from, const Object* to) { map_[from->handle().get()] = to->handle(); }
    void Remap();

private:
    CloneContext* previous_;
    std::unordered_set<RefBase*> refs_;
    std::unordered_map<Handle*, std::shared_ptr<Handle>> map_;
};

class World {
public:
    static World& Get();
    void Reset();  // destroys everything without callbacks (engine shutdown)

    // Objects.
    void Add(std::unique_ptr<GameObject> go);
    void Bury(std::unique_ptr<Object> obj) { graveyard_.push_back(std::move(obj)); }
    std::unique_ptr<GameObject> Take(GameObject* go);
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    int NextId() { return ++lastId_; }

    // Behaviours.
    void Register(Behaviour* b);
    void Unregister(Behaviour* b);
    void QueueStart(Behaviour* b);
    // Sends Awake, then OnEnable when enabled, to a behaviour whose object is alive and active;
    // while wakes are held, at the end of the hold instead.
    void Wake(Behaviour* b);
    // Holds back Awake and OnEnable while a scene builder or an Instantiate is still setting
    // up the objects; the outermost hold's end sends them in the order the behaviours came.
    class WakeHold {
    public:
        WakeHold();
        ~WakeHold();
        WakeHold(const WakeHold&) = delete;
        WakeHold& operator=(const WakeHold&) = delete;
    };

    // Routines.
    void AddRoutine(std::shared_ptr<RoutineEntry> e) { routines_.push_back(std::move(e)); }
    long long phase() const { return phase_; }
    void Resume(RoutineEntry& e);
    // Asks a WaitUntil (or WaitWhile) condition through the guard: true when the wait is over.
    // A condition that throws ends its routine.
    bool Condition(RoutineEntry& e, bool until);

    // Destruction requests.
    void DestroyAtEndOfFrame(Object* obj, double delay);

    // Scenes.
    SceneData* NewScene(const std::string& name, int buildIndex);
    SceneData* FindScene(int handle);
    std::vector<std::unique_ptr<SceneData>>& scenes() { return scenes_; }
    SceneData* dontDestroyScene();
    SceneData* assetScene();
    SceneData* activeScene = nullptr;
    SceneData* buildTarget = nullptr;  // the scene whose builder is running
    SceneData* CreationScene();

    // Frame phases.
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void RunRoutines(WaitKind only);  // None: the ordinary per-frame pass
    void ProcessDestroys();
    void EndFrame();  // compaction and release of destroyed objects
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();
    // Destroys every object with its callbacks: the open scenes' objects first, the persistent
    // ones last (so that scene objects can still reach the managers on their way out).
    void DestroyAll();

    // Calls one of a behaviour's callbacks through the engine's guard.
    static void Call(Behaviour* b, void (Behaviour::*fn)(), const char* name);

private:
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<std::unique_ptr<Object>> graveyard_;
    std::vector<Behaviour*> live_;
    // Per pass (FixedUpdate, Update, LateUpdate) the live behaviours whose class has something
    // for it, in the order they came alive; a class found to have nothing leaves the list.
    std::vector<Behaviour*> passes_[3];
    bool passesDirty_ = false;
    std::vector<Behaviour*> pendingStart_;
    std::vector<Behaviour*> startScratch_;
    std::vector<std::shared_ptr<RoutineEntry>> routines_;
    struct TimedDestroy {
        std::shared_ptr<Handle> handle;
        double due;
    };
    std::vector<TimedDestroy> timedDestroys_;
    std::vector<std::shared_ptr<Handle>> endOfFrameDestroys_;
    std::vector<std::unique_ptr<SceneData>> scenes_;
    SceneData* dontDestroy_ = nullptr;
    SceneData* assets_ = nullptr;
    int lastId_ = 0;
    int lastSceneHandle_ = 0;
    long long phase_ = 0;
    bool liveDirty_ = false;
    bool objectsDirty_ = false;  // an object left its slot: the list is compacted at the frame's end
    template <class F>
    void ForLivePass(int pass, unsigned char quietBit, F f);
    int wakeHolds_ = 0;
    std::vector<std::shared_ptr<Handle>> heldWakes_;
    void ReleaseWakes();
};

}  // namespace engine::detail
