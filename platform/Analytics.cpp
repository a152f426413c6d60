/*
 * Turns analytics events into tab-separated lines of a log file. The public event calls convert
 * their values to text and pass them to one shared writer, which drops them with a warning until
 * Initialize has run. The initialised state is cleared when the engine resets, so each run has to
 * initialise again.
 */
#include "platform/Analytics.h"

#include <charconv>
#include <filesystem>
#include <initializer_list>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/app/Engine.h"
#include "engine/app/Settings.h"
#include "platform/ServiceFolder.h"

namespace platform {

namespace {

bool g_initialized = false;

// A field never breaks the line: tabs and line breaks become spaces.
std::string Field(std::string s) {
    for (char& c : s)
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    return s;
}

void Write(const char* kind, std::initializer_list<std::string> fields) {
    if (!g_initialized) {
        engine::Debug::LogWarning(std::string("analytics: ") + kind +
                                  " event before initialisation dropped");
        return;
    }
    std::string line = ServiceFolder::UtcNow() + "\t" + kind;
    // Every field is cleaned on its way in, so the number of tabs in a line depends on the event's
    // kind and not on its text.
    for (const auto& f : fields) line += "\t" + Field(f);
    ServiceFolder::AppendLine(Analytics::LogPath(), line);
}

const char* Name(Analytics::ProgressionStatus s) {
    switch (s) {
        case Analytics::ProgressionStatus::Start:
            return "Start";
        case Analytics::ProgressionStatus::Complete:
            return "Complete";
        case Analytics::ProgressionStatus::Fail:
            return "Fail";
    }
    // Reached just for a value outside the enumeration, since each named status returns above.
    return "Start";
}

}  // namespace

void Analytics::Initialize() {
    // The reset handler is added once per process, while the flag below is set again by each call.
    static bool registered = false;
    if (!registered) {
        registered = true;
        engine::Engine::AddResetHandler([] { g_initialized = false; });
    }
    g_initialized = true;
}

bool Analytics::IsInitialized() { return g_initialized; }

void Analytics::NewProgressionEvent(ProgressionStatus status, const std::string& p1,
                                    const std::string& p2, const std::string& p3, int score) {
    Write("progression", {Name(status), p1, p2, p3, std::to_string(score)});
}

void Analytics::NewBusinessEvent(const std::string& currency, int amount,
                                 const std::string& itemType, const std::string& itemId,
                                 const std::string& cartType) {
    Write("business", {currency, std::to_string(amount), itemType, itemId, cartType});
}

void Analytics::NewDesignEvent(const std::string& eventId, double value) {
    char buf[64];
    // Writes the shortest text that reads back as the same double, whatever the locale: 0.5
    // becomes "0.5". There is no terminating zero, so the string is built up to the returned end.
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    Write("design", {eventId, std::string(buf, r.ptr)});
}

std::string Analytics::LogPath() {
    std::string named = engine::Settings::Get("analytics.log", "analytics.log");
    std::filesystem::path p(named);
    // An absolute path from the setting is used as it stands.
    if (p.is_relative()) p = std::filesystem::path(engine::Application::persistentDataPath()) / p;
    return p.string();
}

}  // namespace platform
