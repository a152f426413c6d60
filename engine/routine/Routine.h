#pragma once
#include <concepts>
#include <coroutine>
#include <functional>
#include <memory>
#include <new>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Behaviour;
class Routine;

// What a routine waits for. Write them as `co_await WaitForSeconds{0.5};`.
struct WaitForSeconds {  // game time: stretched by the time scale
    double seconds;
};
struct WaitForSecondsRealtime {  // real time, whatever the time scale
    double seconds;
};
struct NextFrame {};
struct WaitForFrames {
    int frames;
};
struct WaitForFixedUpdate {};  // after the next physics step
struct WaitForEndOfFrame {};   // after every LateUpdate of this frame
namespace detail {

// True for the type of a lambda expression ("...::<lambda()>"), not for a template that
// merely has one among its arguments.
template <class T>
consteval bool IsClosureType() {
    std::string_view name = __PRETTY_FUNCTION__;  // "... [with T = f()::<lambda()>]"
    auto last = name.rfind("<lambda");
    return last != std::string_view::npos && name.ends_with(")>]") &&
           name.find('<', last + 1) == std::string_view::npos;
}

#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ < 13
// g++ 12 keeps two copies of a lambda written inside a co_await expression and destroys both,
// so a lambda with owning captures (`[name = std::string(...)]`, a shared_ptr) would release
// what it holds twice. The engine then leaves the copy it took alone: the compiler's own
// copy releases the captures, exactly once.
inline constexpr bool kCompilerDestroysInlineLambdasTwice = true;
#else
inline constexpr bool kCompilerDestroysInlineLambdasTwice = false;
#endif

// The condition of a WaitUntil or WaitWhile, owned by the wait itself.
class WaitCondition {
public:
    template <class F>
    explicit WaitCondition(F&& f) {
        using T = std::decay_t<F>;
        void* mem = ::operator new(sizeof(T), std::align_val_t(alignof(T)));
        try {
            object_ = ::new (mem) T(std::forward<F>(f));
        } catch (...) {
            ::operator delete(mem, std::align_val_t(alignof(T)));
            throw;
        }
        call_ = [](void* o) -> bool { return static_cast<bool>((*static_cast<T*>(o))()); };
        destroy_ = [](void* o, bool run) {
            if (run) static_cast<T*>(o)->~T();
            ::operator delete(o, std::align_val_t(alignof(T)));
        };
        inlineLambda_ = !std::is_lvalue_reference_v<F> && IsClosureType<T>();
    }
    WaitCondition(const WaitCondition&) = delete;
    WaitCondition& operator=(const WaitCondition&) = delete;
    ~WaitCondition() {
        if (object_) destroy_(object_, !leaveCaptures_);
    }
    bool operator()() const { return call_(object_); }
    // Called when the wait is awaited as a temporary, as in `co_await WaitUntil{[..] {..}}`.
    void AwaitedInline() {
        if (kCompilerDestroysInlineLambdasTwice && inlineLambda_) leaveCaptures_ = true;
    }

private:
    void* object_ = nullptr;
    bool (*call_)(void*) = nullptr;
    void (*destroy_)(void*, bool) = nullptr;
    bool inlineLambda_ = false;
    bool leaveCaptures_ = false;
};

template <class F>
concept Condition = std::is_invocable_r_v<bool, std::decay_t<F>&>;

}  // namespace detail

// Waits until the condition is true, asking it once a frame after Update. Write the condition
// inline: `co_await WaitUntil{[this] { return ready; }};` (the wait owns it until it is over).
struct WaitUntil {
    template <detail::Condition F>
    WaitUntil(F&& f) : condition(std::forward<F>(f)) {}
    detail::WaitCondition condition;
};
// Waits while the condition is true.
struct WaitWhile {
    template <detail::Condition F>
    WaitWhile(F&& f) : condition(std::forward<F>(f)) {}
    detail::WaitCondition condition;
};

namespace detail {

enum class WaitKind { None, Seconds, Realtime, Frames, Fixed, EndOfFrame, Until, While, Other };

struct RoutineEntry;

struct WaitState {
    WaitKind kind = WaitKind::None;
    double until = 0;                // for Seconds and Realtime
    long long frame = 0;             // frame in which the wait began
    long long phase = 0;             // scheduler phase in which the wait began
    int frames = 0;                  // for Frames
    std::function<bool()> predicate; // for Until and While
    std::shared_ptr<RoutineEntry> other;  // for Other
};

// One started routine, owned by the scheduler and by its host behaviour.
struct RoutineEntry : std::enable_shared_from_this<RoutineEntry> {
    std::coroutine_handle<> handle;
    Behaviour* host = nullptr;
    WaitState wait;
    // Routines awaiting this one: they resume as soon as it ends, in the same frame.
    std::vector<std::weak_ptr<RoutineEntry>> waiters;
    bool stopped = false;
    bool done = false;
    bool running = false;
    RoutineEntry() = default;
    RoutineEntry(const RoutineEntry&) = delete;
    RoutineEntry& operator=(const RoutineEntry&) = delete;
    ~RoutineEntry();
    bool finished() const { return done || stopped; }
};

WaitState MakeWait(WaitKind kind);
// Starts a routine on a host and returns its entry (for nested waits).
std::shared_ptr<RoutineEntry> StartOn(Behaviour* host, Routine&& r);
// Logs the error that ended a routine, naming its host.
void ReportRoutineException(const Behaviour* host) noexcept;

template <class T>
concept Pollable = requires(const T& t) {
    { t.isDone() } -> std::convertible_to<bool>;
};

}  // namespace detail

// The handle of a started routine: it can be stopped or waited for.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::shared_ptr<detail::RoutineEntry> e) : entry_(std::move(e)) {}
    bool valid() const { return entry_ != nullptr; }
    // True once the routine has ended or been stopped.
    bool isDone() const { return !entry_ || entry_->finished(); }
    const std::shared_ptr<detail::RoutineEntry>& entry() const { return entry_; }

private:
    std::shared_ptr<detail::RoutineEntry> entry_;
};

// A resumable routine: a C++20 coroutine that the engine advances once per frame.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct Awaiter {
        detail::WaitState state;
        promise_type* promise;
        bool ready = false;  // nothing to wait for: go on at once
        bool await_ready() const noexcept { return ready; }
        void await_suspend(std::coroutine_handle<>) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        detail::RoutineEntry* entry = nullptr;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept {
            detail::ReportRoutineException(entry ? entry->host : nullptr);
        }

        Awaiter await_transform(WaitForSeconds w);
        Awaiter await_transform(WaitForSecondsRealtime w);
        Awaiter await_transform(NextFrame);
        Awaiter await_transform(WaitForFrames w);
        Awaiter await_transform(WaitForFixedUpdate);
        Awaiter await_transform(WaitForEndOfFrame);
        // A wait written inline (`co_await WaitUntil{...}`) or kept in a variable.
        Awaiter await_transform(WaitUntil&& w);
        Awaiter await_transform(WaitUntil& w);
        Awaiter await_transform(WaitWhile&& w);
        Awaiter await_transform(WaitWhile& w);
        // Waits for another started routine to end.
        Awaiter await_transform(const Coroutine& c);
        // Starts a routine on the same host and waits for it to end. Pass it no lambda written
        // in the call (`co_await Child([p] {..})`): g++ 12 destroys such a temporary twice once
        // the awaiting routine ends or is stopped. Name the callable first; scripts/check-layers
        // refuses the inline form.
        Awaiter await_transform(Routine&& r);
        // Waits for anything that reports isDone(): scene loads, web requests.
        template <detail::Pollable T>
        Awaiter await_transform(std::shared_ptr<T> op) {
            auto st = detail::MakeWait(detail::WaitKind::Until);
            st.predicate = [op] { return !op || op->isDone(); };
            return Awaiter{std::move(st), this};
        }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Gives up ownership of the coroutine (the scheduler takes it).
    Handle release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }
    explicit operator bool() const { return static_cast<bool>(handle_); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

}  // namespace engine
