#pragma once
// A test's own game context, and a test's own implementation of one port.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/data/GameContext.h"

namespace testcontext {

// A game context of the test's own, running while this lives. The test installs every port
// the code under test reaches; reaching one it did not install fails the test, unless the test
// lets the rest answer with their defaults (AllowDefaults).
class TestContext {
public:
    TestContext() {
        auto own = std::make_unique<GameContext>();
        own->AllowDefaults(false);
        own->OnMissingPort([](const std::string& port) {
            ADD_FAILURE() << "the test reached " << port << ", which it did not install";
        });
        own_ = own.get();
        previous_ = GameContext::Replace(std::move(own));
    }
    ~TestContext() {
        // A boot or shutdown since then has started a game of its own; that one stays.
        if (&GameContext::Current() == own_) GameContext::Replace(std::move(previous_));
    }
    TestContext(const TestContext&) = delete;
    TestContext& operator=(const TestContext&) = delete;

    template <class P>
    P& Install() {
        return own_->Install<P>();
    }
    void AllowDefaults() { own_->AllowDefaults(true); }
    GameContext& game() { return *own_; }

private:
    GameContext* own_ = nullptr;
    std::unique_ptr<GameContext> previous_;
};

// The test's own implementation of port `P` in the running game: it starts as a copy of the
// running one (empty when none is installed), and the test replaces the members it records.
// The port it replaced comes back when this goes: declared in a test's body, it ends before
// the fixture's shutdown, so no callable of the test outlives the locals it holds.
template <class P>
class FakePort {
public:
    FakePort() : game_(&GameContext::Current()) {
        auto fake =
            game_->Installed<P>() ? std::make_shared<P>(game_->Port<P>()) : std::make_shared<P>();
        port_ = fake.get();
        previous_ = game_->Swap<P>(std::move(fake));
    }
    ~FakePort() {
        if (&GameContext::Current() == game_) game_->Swap<P>(std::move(previous_));
    }
    FakePort(const FakePort&) = delete;
    FakePort& operator=(const FakePort&) = delete;

    P& operator*() { return *port_; }
    P* operator->() { return port_; }

private:
    GameContext* game_;
    P* port_ = nullptr;
    std::shared_ptr<P> previous_;
};

}  // namespace testcontext
