#include "game/data/GameContext.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/app/Debug.h"

namespace {

// The running context. It is the one value kept for the whole process: the owner itself.
std::unique_ptr<GameContext>& Running() {
    static std::unique_ptr<GameContext> running = std::make_unique<GameContext>();
    return running;
}

std::string Readable(const char* mangled) {
    int status = 0;
    char* text = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && text != nullptr ? text : mangled;
    std::free(text);
    return name;
}

}  // namespace

GameContext::GameContext() = default;

GameContext::~GameContext() {
    // The ports first: their callables may hold references into the instances' objects.
    ports_.clear();
    state_.clear();
    instances_.clear();
}

GameContext& GameContext::Current() { return *Running(); }

std::size_t GameContext::NextSlot() {
    static std::size_t next = 0;
    return next++;
}

std::unique_ptr<GameContext> GameContext::Replace(std::unique_ptr<GameContext> next) {
    if (!next) next = std::make_unique<GameContext>();
    std::unique_ptr<GameContext> previous = std::move(Running());
    Running() = std::move(next);
    return previous;
}

void GameContext::ReportMissing(const char* mangledName) {
    std::string name = Readable(mangledName);
    if (onMissing_) {
        onMissing_(name);
        return;
    }
    engine::Debug::LogError("game context: nothing installed for " + name);
}
