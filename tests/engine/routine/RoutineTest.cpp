/*
 * Checks how the engine runs coroutines that are hosted on a Behaviour: when they resume, how
 * waits follow scaled or real time, and when their frames are released. The small routines here
 * write their progress into plain structs owned by the test, which then moves the engine on with
 * Step or Advance and reads them. StartCoroutine runs a routine up to its first wait, so counts
 * begin at one before any frame has passed. Several tests depend on exact frame counts, so adding
 * or moving a Step changes what they prove.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {
// Has no behaviour of its own; it gives the routines a component to be started on and to end with.
class Host : public Behaviour {
    ENGINE_COMPONENT(Host)
};

// Routines write here through a raw pointer, so it must outlive every step they can still take.
struct Flags {
    int steps = 0;
    bool done = false;
    // Stays at -1 until the wait has ended, so a wait that never finished cannot pass for one that
    // ended at time zero.
    double endedAtRealtime = -1;
};

Routine ScaledWait(Flags* f, double seconds) {
    // Set before the first wait, which lets a test see that this part ran inside StartCoroutine.
    f->steps = 1;
    co_await WaitForSeconds{seconds};
    f->done = true;
    f->endedAtRealtime = Time::realtimeSinceStartup();
}

Routine RealWait(Flags* f, double seconds) {
    co_await WaitForSecondsRealtime{seconds};
    f->done = true;
    f->endedAtRealtime = Time::realtimeSinceStartup();
}

// Has no end of its own, so the count stops growing only when something outside stops the routine.
Routine Counting(Flags* f) {
    for (;;) {
        ++f->steps;
        co_await NextFrame{};
    }
}

Routine Child(Flags* f) {
    co_await WaitForFrames{3};
    f->done = true;
}

Routine Parent(Flags* outer, Flags* inner) {
    co_await Child(inner);
    outer->done = true;
}

class RoutineTest : public EngineFixture {
protected:
    Host* host = nullptr;
    void SetUp() override {
        EngineFixture::SetUp();
        host = GameObject::Create("host")->AddComponent<Host>();
    }
};
}  // namespace

TEST_F(RoutineTest, FirstPartRunsAtOnce) {
    Flags f;
    host->StartCoroutine(ScaledWait(&f, 1));
    EXPECT_EQ(f.steps, 1);
    EXPECT_FALSE(f.done);
}

// A scaled wait lasts seconds / timeScale of real time; a real-time wait ignores the scale.
TEST_F(RoutineTest, ScaledWaitStretchesWithTimeScaleRealtimeDoesNot) {
    struct Case {
        double scale;
        double wait;
        double expectRealSeconds;
    };
    // The last column is wait / scale: 0.0005 / 0.001 = 0.5 and 0.15e-6 / 1e-6 = 0.15 real
    // seconds.
    const Case cases[] = {{1.0, 0.5, 0.5}, {0.001, 0.0005, 0.5}, {1e-6, 0.15e-6, 0.15}};
    for (const auto& c : cases) {
        // The end times below are compared as absolute values, so each case needs a clock that
        // starts again from zero. The old host belongs to the previous run, hence the new one.
        Restart();
        host = GameObject::Create("host")->AddComponent<Host>();
        Time::timeScale = c.scale;
        Flags scaled, real;
        host->StartCoroutine(ScaledWait(&scaled, c.wait));
        host->StartCoroutine(RealWait(&real, c.expectRealSeconds));
        // Stops at 80% of the wait and then goes on to 120%. For 0.5 s that is 0.4 s, still
        // waiting, and 0.6 s, done.
        Advance(c.expectRealSeconds * 0.8, 0.01);
        EXPECT_FALSE(scaled.done) << "scale " << c.scale;
        EXPECT_FALSE(real.done) << "scale " << c.scale;
        Advance(c.expectRealSeconds * 0.4, 0.01);
        EXPECT_TRUE(scaled.done) << "scale " << c.scale;
        EXPECT_TRUE(real.done) << "scale " << c.scale;
        // The tolerance is two of the 0.01 s frames, since a wait can end only on a frame.
        EXPECT_NEAR(scaled.endedAtRealtime, c.expectRealSeconds, 0.02) << "scale " << c.scale;
        EXPECT_NEAR(real.endedAtRealtime, c.expectRealSeconds, 0.02) << "scale " << c.scale;
    }
}

TEST_F(RoutineTest, TinyTimeScaleRunsAlmostNoPhysicsSteps) {
    class Counter : public Behaviour {
        ENGINE_COMPONENT(Counter)
        int fixed = 0;
        void FixedUpdate() override { ++fixed; }
    };
    auto* c = GameObject::Create("c")->AddComponent<Counter>();
    Time::timeScale = 1e-6;
    // Ten real seconds at this scale are only 0.00001 s of game time, too little for a single
    // physics step.
    Advance(10, 1.0 / 60);
    EXPECT_EQ(c->fixed, 0);
    Time::timeScale = 1;
    Advance(1, 1.0 / 60);
    // One second at normal scale gives about 50 steps, or 0.02 s each; the count may be off by one
    // at the edges.
    EXPECT_NEAR(c->fixed, 50, 1);
}

TEST_F(RoutineTest, RoutinesEndWithTheirObject) {
    Flags destroyed, deactivated, stopped;
    host->StartCoroutine(Counting(&destroyed));
    auto* other = GameObject::Create("other")->AddComponent<Host>();
    other->StartCoroutine(Counting(&deactivated));
    Coroutine c = other->StartCoroutine(Counting(&stopped));
    Step(2);
    // One step inside StartCoroutine plus one for each of the two frames.
    EXPECT_EQ(destroyed.steps, 3);

    // Destroy takes effect at the end of the frame, so this routine gets one more step, while
    // StopCoroutine below acts at once and leaves its count at 3.
    Object::Destroy(host->gameObject());
    other->StopCoroutine(c);
    Step(3);
    EXPECT_EQ(destroyed.steps, 4) << "the frame of the Destroy still ran it";
    EXPECT_TRUE(c.isDone());
    EXPECT_EQ(stopped.steps, 3);

    other->gameObject()->SetActive(false);
    // Read after the deactivation, so any growth from here on would mean that the routine still
    // runs.
    int before = deactivated.steps;
    Step(3);
    EXPECT_EQ(deactivated.steps, before);
    other->gameObject()->SetActive(true);
    Step(3);
    EXPECT_EQ(deactivated.steps, before) << "a deactivated object's routines do not come back";
}

TEST_F(RoutineTest, AwaitingAnotherRoutineWaitsForItsEnd) {
    Flags outer, inner;
    host->StartCoroutine(Parent(&outer, &inner));
    // The child waits three frames, counted from the start, so two frames must finish neither
    // routine and the third must finish both.
    Step(2);
    EXPECT_FALSE(inner.done);
    EXPECT_FALSE(outer.done);
    Step(1);
    EXPECT_TRUE(inner.done);
    EXPECT_TRUE(outer.done) << "the awaiting routine goes on in the frame its child ends";
}

namespace {
// A child that ends after one kind of wait; the frame it ended in, and the frame its parent
// went on in.
struct Ends {
    // Frame numbers, with -1 for a point that was not reached.
    long long child = -1, parent = -1;
    bool parentInFixed = false;
};
enum class ChildWait { Nothing, Frames, Seconds, Fixed, EndOfFrame, Grandchild };
Routine Ending(ChildWait w, Ends* e);
Routine Grandchild(Ends* e) {
    co_await WaitForFrames{2};
    e->child = Time::frameCount();
}
Routine Ending(ChildWait w, Ends* e) {
    switch (w) {
        // Ends without suspending at all, so the parent must go on inside StartCoroutine itself.
        case ChildWait::Nothing: break;
        case ChildWait::Frames: co_await WaitForFrames{2}; break;
        case ChildWait::Seconds: co_await WaitForSeconds{0.1}; break;
        case ChildWait::Fixed: co_await WaitForFixedUpdate{}; break;
        case ChildWait::EndOfFrame: co_await WaitForEndOfFrame{}; break;
        // Returns past the line below, so the frame stays the one the grandchild ended in. The
        // parent's frame is then compared across two hand-backs instead of one.
        case ChildWait::Grandchild: co_await Grandchild(e); co_return;
    }
    e->child = Time::frameCount();
}
Routine Awaiting(ChildWait w, Ends* e) {
    co_await Ending(w, e);
    e->parent = Time::frameCount();
    // Shows in which phase the parent resumed. After a fixed-update wait it must still be inside
    // the physics step, not merely in the same frame.
    e->parentInFixed = Time::inFixedTimeStep();
}
}  // namespace

TEST_F(RoutineTest, ANestedRoutineHandsBackInTheSameFrame) {
    for (ChildWait w : {ChildWait::Nothing, ChildWait::Frames, ChildWait::Seconds,
                        ChildWait::Fixed, ChildWait::EndOfFrame, ChildWait::Grandchild}) {
        Ends e;
        host->StartCoroutine(Awaiting(w, &e));
        // 12 frames of 0.02 s make 0.24 s, enough for the 0.1 s wait and for every wait counted in
        // frames.
        Step(12, 0.02);
        // Must come before the comparison: if nothing ran, both numbers would be -1 and count as
        // equal.
        ASSERT_GE(e.child, 0) << static_cast<int>(w);
        EXPECT_EQ(e.parent, e.child) << "wait kind " << static_cast<int>(w);
        EXPECT_EQ(e.parentInFixed, w == ChildWait::Fixed) << static_cast<int>(w);
    }
}

namespace {
// Owning captures of every kind, written inside the co_await as the game writes them.
Routine InlineConditions(std::shared_ptr<std::string> shared, int* passed) {
    // Every condition in this routine lets it pass when first checked, so the counter shows how
    // many awaits were built, tested and left.
    co_await WaitUntil{[shared] { return !shared->empty(); }};
    ++*passed;
    co_await WaitUntil{[name = std::string("a name long enough to live on the heap")] {
        return name.size() > 10;
    }};
    ++*passed;
    // Captures a copy of the text and the pointer together. The two texts are equal, so the
    // condition is false and the wait ends.
    co_await WaitWhile{[copy = *shared, shared] { return copy != *shared; }};
    ++*passed;
    auto moved = shared;
    // The pointer is moved into the condition. The count stays above one because the parameter and
    // the test still hold the same string.
    co_await WaitUntil{[m = std::move(moved)] { return m.use_count() > 1; }};
    ++*passed;
    std::function<bool()> kept = [shared] { return true; };
    co_await WaitUntil{kept};
    ++*passed;
    // Here the awaiter is a local of the routine and not a temporary, so it lives in the coroutine
    // frame until the routine ends.
    WaitWhile named{[shared] { return false; }};
    co_await named;
    ++*passed;
}
Routine StoppedWhileWaiting(std::shared_ptr<std::string> shared) {
    // Never true, so the routine can end only by being stopped, and the captures must be released
    // along with its frame.
    co_await WaitUntil{[shared, name = std::string("another name long enough for the heap")] {
        return false;
    }};
}
}  // namespace

TEST_F(RoutineTest, ConditionsWrittenInlineOwnTheirCapturesOnce) {
    auto shared = std::make_shared<std::string>("held by every condition below, on the heap");
    int passed = 0;
    host->StartCoroutine(InlineConditions(shared, &passed));
    Step(10);
    EXPECT_EQ(passed, 6);
    auto* other = GameObject::Create("other")->AddComponent<Host>();
    other->StartCoroutine(StoppedWhileWaiting(shared));
    Step(2);
    Object::Destroy(other->gameObject());
    Step(2);
    // The one reference left is the test's own. A missed release would leave more, and reading the
    // text below shows that it was not freed too early.
    EXPECT_EQ(shared.use_count(), 1) << "every capture released, and only once";
    EXPECT_EQ(*shared, "held by every condition below, on the heap");
}

TEST_F(RoutineTest, RoutineHostedOnALongLivedObjectOutlivesTheAsker) {
    auto* keeper = GameObject::Create("keeper")->AddComponent<Host>();
    Object::DontDestroyOnLoad(keeper);
    auto* asker = GameObject::Create("asker")->AddComponent<Host>();
    Flags f;
    // Hosted on keeper although asker stands for the object that wanted it; only the host's life
    // decides how long a routine runs.
    keeper->StartCoroutine(ScaledWait(&f, 0.1));
    Object::Destroy(asker->gameObject());
    Advance(0.2);
    EXPECT_TRUE(f.done);
}

TEST_F(RoutineTest, ARoutineThatThrowsIsLoggedAndEnds) {
    auto thrower = []() -> Routine {
        // Moves the throw out of StartCoroutine and into a later frame, where the engine's own
        // pass has to catch it.
        co_await NextFrame{};
        throw std::runtime_error("boom");
    };
    Coroutine c = host->StartCoroutine(thrower());
    Step(2);
    EXPECT_TRUE(c.isDone());
    EXPECT_TRUE(Logged("boom"));
}

TEST_F(RoutineTest, WaitUntilAndWhileCheckEveryFrame) {
    bool gate = false;
    Flags f;
    // Takes pointers as parameters instead of capturing: parameters are kept in the coroutine
    // frame, while a lambda's captures stay in the lambda object.
    auto r = [](bool* g, Flags* fl) -> Routine {
        co_await WaitUntil{[g] { return *g; }};
        fl->steps = 1;
        co_await WaitWhile{[g] { return *g; }};
        fl->done = true;
    };
    host->StartCoroutine(r(&gate, &f));
    Step(3);
    EXPECT_EQ(f.steps, 0);
    gate = true;
    // One frame is enough to see the open gate. The routine then waits for it to close, so the
    // next two frames must not finish it.
    Step();
    EXPECT_EQ(f.steps, 1);
    Step(2);
    EXPECT_FALSE(f.done);
    gate = false;
    Step();
    EXPECT_TRUE(f.done);
}

namespace {
// A parent that waits for a child started on the same host; the child can stop its host's
// routines or destroy its host from inside, and can end in the frame that happens.
struct Nest {
    // Serves as the leak check: the routines hold copies, and the use count shows whether all of
    // them were let go.
    std::shared_ptr<std::string> held = std::make_shared<std::string>("kept by both frames, on the heap");
    Host* host = nullptr;
    int childSteps = 0;
    bool childEnded = false;
    bool parentWentOn = false;
    bool stopInChild = false;
    bool destroyInChild = false;
    bool endAfterStop = false;  // the child ends in the frame it stops its host's routines
    // Step 1 runs inside StartCoroutine, so step 2 falls in the first frame after it.
    int stopAtStep = 2;
};
// The held parameter is not used in the body; it is there so that the child's frame owns a
// reference.
Routine NestChild(Nest* n, std::shared_ptr<std::string> held, std::function<void()> onEnd) {
    for (;;) {
        ++n->childSteps;
        if (n->childSteps == n->stopAtStep) {
            // Stops the routine that is running right now. Its frame has to stay alive until the
            // code reaches its next wait or its end.
            if (n->stopInChild) n->host->StopAllCoroutines();
            // The host is gone after this call, so the code below touches only the Nest, which
            // belongs to the test.
            if (n->destroyInChild) Object::DestroyImmediate(n->host->gameObject());
            if (n->endAfterStop) break;
        }
        co_await NextFrame{};
    }
    onEnd();
}
Routine NestParent(Nest* n, std::shared_ptr<std::string> held) {
    // A callback with owning captures is built before the co_await, never inside it.
    std::function<void()> onEnd = [n, held] { n->childEnded = true; };
    co_await NestChild(n, held, onEnd);
    // Reached only if the parent resumes, which no way of stopping in the test below may allow.
    n->parentWentOn = true;
}
}  // namespace

// However the routines of a parent waiting for its child are stopped, each frame is released
// once, nothing runs after the stop, and whatever the frames held is let go.
TEST_F(RoutineTest, StoppingAParentThatAwaitsItsChildReleasesBothOnce) {
    enum class How { StopAll, StopParent, Deactivate, Destroy, DestroyImmediate, StopInChild,
                     StopInChildThenEnd, DestroyInChild, ChildEndsAsParentStops, Shutdown };
    for (How how : {How::StopAll, How::StopParent, How::Deactivate, How::Destroy,
                    How::DestroyImmediate, How::StopInChild, How::StopInChildThenEnd,
                    How::DestroyInChild, How::ChildEndsAsParentStops, How::Shutdown}) {
        SCOPED_TRACE(static_cast<int>(how));
        Restart();
        Nest n;
        n.host = GameObject::Create("nest")->AddComponent<Host>();
        n.stopInChild = how == How::StopInChild || how == How::StopInChildThenEnd;
        n.endAfterStop = how == How::StopInChildThenEnd;
        n.destroyInChild = how == How::DestroyInChild;
        if (how == How::ChildEndsAsParentStops) {
            n.endAfterStop = true;  // the child ends on its second step...
            n.stopAtStep = 2;
        } else if (!n.stopInChild && !n.destroyInChild) {
            // Far beyond the few frames a case runs, so the child keeps going until it is stopped
            // from outside.
            n.stopAtStep = 1000;
        }
        Coroutine parent = n.host->StartCoroutine(NestParent(&n, n.held));
        EXPECT_EQ(n.childSteps, 1) << "the child's first part runs at once";
        if (how == How::ChildEndsAsParentStops) {
            // ... in the very frame the parent is stopped, before the routines' pass.
            n.host->StopCoroutine(parent);
        }
        // In the cases where the child acts by itself, this frame brings it to step 2. In the
        // others it just runs once more before the switch stops it.
        Step(1);
        switch (how) {
            case How::StopAll: n.host->StopAllCoroutines(); break;
            case How::StopParent: n.host->StopCoroutine(parent); break;
            case How::Deactivate: n.host->gameObject()->SetActive(false); break;
            case How::Destroy: Object::Destroy(n.host->gameObject()); break;
            case How::DestroyImmediate: Object::DestroyImmediate(n.host->gameObject()); break;
            case How::Shutdown: Restart(); break;
            default: break;
        }
        int steps = n.childSteps;
        Step(3);
        EXPECT_TRUE(parent.isDone());
        EXPECT_FALSE(n.parentWentOn) << "a stopped parent never goes on";
        // Destroy is left out of the equal count because it waits for the end of the frame, so the
        // child may still take a step.
        if (how == How::StopParent)
            EXPECT_GT(n.childSteps, steps) << "stopping the parent alone leaves the child running";
        else if (how != How::Destroy)
            EXPECT_EQ(n.childSteps, steps) << "the child stops with its host";
        // The child still runs in this case and would keep its references, so it has to be stopped
        // before the count is read.
        if (how == How::StopParent) n.host->StopAllCoroutines();
        Step(2);
        // While both wait, four copies exist besides the test's own: each routine's parameter and
        // the one captured in each routine's onEnd.
        EXPECT_EQ(n.held.use_count(), 1) << "both frames released what they held";
    }
}
