/*
 * Starts coroutines on a host behaviour and turns each co_await into a WaitState for the scheduler
 * in World. StartOn moves the coroutine handle out of a Routine into a RoutineEntry, which then
 * owns the frame. An await_transform overload builds the wait, and await_suspend stamps it and
 * stores it in the entry.
 */
#include "engine/routine/Routine.h"

#include <exception>

#include "engine/app/Debug.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace detail {

// A coroutine may be destroyed only while it is suspended, so the frame of a running one is left
// alone.
RoutineEntry::~RoutineEntry() {
    if (handle && !running) handle.destroy();
}

WaitState MakeWait(WaitKind kind) {
    WaitState s;
    s.kind = kind;
    return s;
}

// An exception leaving a noexcept function ends the program, so a failure while making the report
// is swallowed.
void ReportRoutineException(const Behaviour* host) noexcept {
    try {
        Guard::Report(Guard::Describe(host, "a routine"));
    } catch (...) {
    }
}

std::shared_ptr<RoutineEntry> StartOn(Behaviour* host, Routine&& r) {
    // From here the Routine no longer frees the frame, so every path must destroy h or give it to
    // an entry.
    Routine::Handle h = r.release();
    if (!h) return nullptr;
    if (!host || host->IsBeingDestroyed() || !host->gameObject() ||
        !host->gameObject()->activeInHierarchy()) {
        Debug::LogWarning("a routine cannot start on a destroyed or inactive object");
        // The coroutine suspends before its first statement, so none of the refused routine's body
        // has run.
        h.destroy();
        return nullptr;
    }
    auto e = std::make_shared<RoutineEntry>();
    e->handle = h;
    e->host = host;
    // Must be set before Resume, because the first co_await stores its wait through this pointer.
    h.promise().entry = e.get();
    host->routines_.push_back(e);
    // Entries that have gone leave expired references in the host's list; they are swept only once
    // it holds more than 32, so most short lists need no scan.
    if (host->routines_.size() > 32)
        std::erase_if(host->routines_, [](auto& w) { return w.expired(); });
    World::Get().AddRoutine(e);
    // The body begins to run here, so the returned entry may already be finished; OtherWait checks
    // for that.
    World::Get().Resume(*e);
    return e;
}

}  // namespace detail

using detail::MakeWait;
using detail::WaitKind;

void Routine::Awaiter::await_suspend(std::coroutine_handle<>) noexcept {
    state.frame = Time::frameCount();
    state.phase = detail::World::Get().phase();
    detail::RoutineEntry* self = promise->entry;
    if (!self) return;
    // The waiter is added before the move below, which takes state.other away. The reference is
    // weak, so being in this list does not keep a waiting routine alive.
    if (state.kind == WaitKind::Other && state.other)
        state.other->waiters.push_back(self->weak_from_this());
    self->wait = std::move(state);
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

Routine::Awaiter Routine::promise_type::await_transform(WaitForSeconds w) {
    auto s = MakeWait(WaitKind::Seconds);
    // The deadline is fixed when the co_await is reached: at time 10, a wait of 0.5 gives 10.5.
    s.until = Time::time() + w.seconds;
    return {std::move(s), this};
}
Routine::Awaiter Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    auto s = MakeWait(WaitKind::Realtime);
    s.until = Time::realtimeSinceStartup() + w.seconds;
    return {std::move(s), this};
}
Routine::Awaiter Routine::promise_type::await_transform(NextFrame) {
    auto s = MakeWait(WaitKind::Frames);
    s.frames = 1;
    return {std::move(s), this};
}
Routine::Awaiter Routine::promise_type::await_transform(WaitForFrames w) {
    auto s = MakeWait(WaitKind::Frames);
    // Zero and negative counts become 1, so the wait is then the same as NextFrame.
    s.frames = w.frames < 1 ? 1 : w.frames;
    return {std::move(s), this};
}
Routine::Awaiter Routine::promise_type::await_transform(WaitForFixedUpdate) {
    return {MakeWait(WaitKind::Fixed), this};
}
Routine::Awaiter Routine::promise_type::await_transform(WaitForEndOfFrame) {
    return {MakeWait(WaitKind::EndOfFrame), this};
}
// The wait object lives in the routine's frame until the routine goes on past the co_await
// (or is destroyed), so the scheduler asks the condition where it is.
namespace {
Routine::Awaiter ConditionWait(WaitKind kind, detail::WaitCondition& c, Routine::promise_type* p) {
    auto s = MakeWait(kind);
    // WaitCondition cannot be copied while std::function needs a copyable callable, so the lambda
    // holds a pointer to it.
    s.predicate = [cond = &c] { return (*cond)(); };
    return {std::move(s), p};
}
Routine::Awaiter OtherWait(std::shared_ptr<detail::RoutineEntry> other, Routine::promise_type* p) {
    auto s = MakeWait(WaitKind::Other);
    // Tested before the move below empties the pointer. Null, meaning no routine was started,
    // counts as over.
    bool over = !other || other->finished();
    s.other = std::move(other);
    Routine::Awaiter a{std::move(s), p};
    a.ready = over;  // a routine that has already ended holds nothing up
    return a;
}
}  // namespace

Routine::Awaiter Routine::promise_type::await_transform(WaitUntil&& w) {
    w.condition.AwaitedInline();
    return ConditionWait(WaitKind::Until, w.condition, this);
}
Routine::Awaiter Routine::promise_type::await_transform(WaitUntil& w) {
    return ConditionWait(WaitKind::Until, w.condition, this);
}
Routine::Awaiter Routine::promise_type::await_transform(WaitWhile&& w) {
    w.condition.AwaitedInline();
    return ConditionWait(WaitKind::While, w.condition, this);
}
Routine::Awaiter Routine::promise_type::await_transform(WaitWhile& w) {
    return ConditionWait(WaitKind::While, w.condition, this);
}
Routine::Awaiter Routine::promise_type::await_transform(const Coroutine& c) {
    return OtherWait(c.entry(), this);
}
Routine::Awaiter Routine::promise_type::await_transform(Routine&& r) {
    // If the child is refused, or ends without waiting, the awaiting routine goes on without
    // suspending.
    return OtherWait(detail::StartOn(entry ? entry->host : nullptr, std::move(r)), this);
}

}  // namespace engine
