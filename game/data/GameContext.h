#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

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
        ports_[std::type_index(typeid(P))] = std::move(holder);
        return port;
    }
    // Puts `next` in the place of port `P` (null: not installed) and hands back what was there.
    template <class P>
    std::shared_ptr<P> Swap(std::shared_ptr<P> next) {
        const std::type_index key(typeid(P));
        std::shared_ptr<P> previous;
        if (auto it = ports_.find(key); it != ports_.end()) {
            previous = std::static_pointer_cast<P>(it->second);
            ports_.erase(it);
        }
        if (next) ports_[key] = std::move(next);
        return previous;
    }
    template <class P>
    bool Installed() const {
        return ports_.count(std::type_index(typeid(P))) != 0;
    }
    // The installed port `P`. One nobody installed answers with its defaults; unless the
    // context allows that, the miss is reported first (once per port).
    template <class P>
    P& Port() {
        auto it = ports_.find(std::type_index(typeid(P)));
        if (it != ports_.end()) return *static_cast<P*>(it->second.get());
        if (!defaultsAllowed_) ReportMissing(typeid(P).name());
        return Install<P>();
    }

    // The slot of component `T`'s one live instance (`T.instance`), empty until set.
    template <class T>
    engine::Ref<T>& Instance() {
        auto& slot = instances_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<engine::Ref<T>>();
        return *static_cast<engine::Ref<T>*>(slot.get());
    }

    // A value of type `T` that lives as long as this game: built on first use.
    template <class T>
    T& State() {
        auto& slot = state_[std::type_index(typeid(T))];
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

    bool defaultsAllowed_ = true;
    std::function<void(const std::string&)> onMissing_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> ports_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> instances_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> state_;
};
