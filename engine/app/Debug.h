#pragma once
#include <functional>
#include <string>

namespace engine {

// The engine log. Every line goes through the log switch (the game turns it off at start-up);
// a sink can be installed to capture lines, which tests use.
class Debug {
public:
    enum class Level { Log, Warning, Error };
    using Sink = std::function<void(Level, const std::string&)>;

    static void Log(const std::string& message);
    static void LogWarning(const std::string& message);
    static void LogError(const std::string& message);

    static bool logEnabled();
    static void setLogEnabled(bool on);

    // Replaces the writer of log lines (stderr by default); an empty sink restores it.
    static void SetSink(Sink sink);

private:
    static void Write(Level level, const std::string& message);
};

}  // namespace engine
