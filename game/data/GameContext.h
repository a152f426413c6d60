#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Ref.h"

// The one owner of a running game's connections and service instances. An earlier layer
// declares a port, a set of what it asks of a later one (each member empty until a later
// layer fills it); the later layer installs its implementation in the context at start-up.
// An empty member answers "not available" the way the caller's own failure path does. The
// components that the game reaches as `X.instance` keep their references here as well, so
// a new game starts from a new context and nothing of the last one is left behind.
//
// `GameState` builds a context at every boot and destroys it at shutdown. A test builds its
// own (TestContext) and installs what it needs; there, reaching a port nobody installed is
// reported as a failure unless the test allows the defaults.
class GameContext {
public:
    GameContext();
    ~GameContext();
    GameContext(const GameContext&) = delete;
    GameContext& operator=(const GameContext&) = delete;

    // The running game's context. Before any game has started it is an empty context that
    // answers every port with its defaults.
    static GameContext& Current();
    // Makes `next` the running context and hands back the one it replaces (which the caller
    // destroys, or puts back later).
    static std::unique_ptr<GameContext> Replace(std::unique_ptr<GameContext> next);

    // Installs port `P` with every member empty and returns it to be filled; a port already
    // installed is replaced.
    template <class P>
    P& Install() {
        auto holder = std::make_shared<P>();
        P& port = *holder;
        At(ports_, SlotOf<P>()) = std::move(holder);
        return port;
    }
    // Puts `next` in the place of port `P` (null: not installed) and hands back what was there.
    template <class P>
    std::shared_ptr<P> Swap(std::shared_ptr<P> next) {
        std::shared_ptr<void>& slot = At(ports_, SlotOf<P>());
        std::shared_ptr<P> previous = std::static_pointer_cast<P>(std::move(slot));
        slot = std::move(next);
        return previous;
    }
    template <class P>
    bool Installed() const {
        const std::size_t i = SlotOf<P>();
        return i < ports_.size() && ports_[i] != nullptr;
    }
    // The installed port `P`. One nobody installed answers with its defaults; unless the
    // context allows that, the miss is reported first (once per port).
    template <class P>
    P& Port() {
        const std::size_t i = SlotOf<P>();
        if (i < ports_.size() && ports_[i]) return *static_cast<P*>(ports_[i].get());
        if (!defaultsAllowed_) ReportMissing(typeid(P).name());
        return Install<P>();
    }

    // The slot of component `T`'s one live instance (`T.instance`), empty until set.
    template <class T>
    engine::Ref<T>& Instance() {
        std::shared_ptr<void>& slot = At(instances_, SlotOf<engine::Ref<T>>());
        if (!slot) slot = std::make_shared<engine::Ref<T>>();
        return *static_cast<engine::Ref<T>*>(slot.get());
    }

    // A value of type `T` that lives as long as this game: built on first use.
    template <class T>
    T& State() {
        std::shared_ptr<void>& slot = At(state_, SlotOf<T>());
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

    // Whether a port nobody installed may answer with its defaults without a report (the
    // game's own context: the layers not built yet answer "not available").
    void AllowDefaults(bool allowed) { defaultsAllowed_ = allowed; }
    bool DefaultsAllowed() const { return defaultsAllowed_; }
    // Who hears of a port reached without being installed (a test's failure); without one
    // the miss is logged as an error.
    void OnMissingPort(std::function<void(const std::string& port)> handler) {
        onMissing_ = std::move(handler);
    }

private:
    void ReportMissing(const char* mangledName);

    // Each type's place in the slot lists, the same in every context (given on first use).
    static std::size_t NextSlot();
    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t slot = NextSlot();
        return slot;
    }
    static std::shared_ptr<void>& At(std::vector<std::shared_ptr<void>>& slots, std::size_t i) {
        if (slots.size() <= i) slots.resize(i + 1);
        return slots[i];
    }

    bool defaultsAllowed_ = true;
    std::function<void(const std::string&)> onMissing_;
    std::vector<std::shared_ptr<void>> ports_;
    std::vector<std::shared_ptr<void>> instances_;
    std::vector<std::shared_ptr<void>> state_;
};
