#include "engine/app/Debug.h"

#include <cstdio>

namespace engine {
namespace {
bool g_enabled = true;
Debug::Sink g_sink;
}  // namespace

void Debug::Log(const std::string& message) { Write(Level::Log, message); }
void Debug::LogWarning(const std::string& message) { Write(Level::Warning, message); }
void Debug::LogError(const std::string& message) { Write(Level::Error, message); }

bool Debug::logEnabled() { return g_enabled; }
void Debug::setLogEnabled(bool on) { g_enabled = on; }
void Debug::SetSink(Sink sink) { g_sink = std::move(sink); }

void Debug::Write(Level level, const std::string& message) {
    if (!g_enabled) return;
    if (g_sink) {
        g_sink(level, message);
        return;
    }
    const char* tag = level == Level::Error ? "error" : level == Level::Warning ? "warning" : "log";
    std::fprintf(stderr, "[%s] %s\n", tag, message.c_str());
}

}  // namespace engine
