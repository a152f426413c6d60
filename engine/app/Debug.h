#pragma once
#include <functional>
#include <string>

namespace engine {

// The engine log. Errors and warnings always go out; the log switch (the game turns it off at
// start-up) silences only the ordinary lines. Lines go to standard error, or to a sink when one
// is installed (tests capture lines so), and also to the log file when one is set.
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

    // Appends every line that goes out to this file as well (opened anew for each line, so a
    // crash loses nothing); "" stops. False, with a line on stderr, when the file cannot be
    // opened for appending.
    static bool SetLogFile(const std::string& path);
    static const std::string& logFile();

private:
    static void Write(Level level, const std::string& message);
};

}  // namespace engine
