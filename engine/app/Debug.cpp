/*
 * Routes log lines to their outputs: the public calls pass a level to one writer, which applies
 * the log switch, then the file, then either the sink or stderr. The switch, sink and file name
 * are shared by the whole process.
 */
#include "engine/app/Debug.h"

#include <cstdio>

#include "engine/io/SafeFile.h"

namespace engine {
namespace {
bool g_enabled = true;
Debug::Sink g_sink;
std::string g_file;

const char* Tag(Debug::Level level) {
    return level == Debug::Level::Error ? "error" : level == Debug::Level::Warning ? "warning" : "log";
}
}  // namespace

void Debug::Log(const std::string& message) { Write(Level::Log, message); }
void Debug::LogWarning(const std::string& message) { Write(Level::Warning, message); }
void Debug::LogError(const std::string& message) { Write(Level::Error, message); }

bool Debug::logEnabled() { return g_enabled; }
void Debug::setLogEnabled(bool on) { g_enabled = on; }
void Debug::SetSink(Sink sink) { g_sink = std::move(sink); }

// The old file is dropped first, so after a failure no file is written at all. Appending an empty
// string tests the path without adding a line, and the name is kept only once that has worked.
bool Debug::SetLogFile(const std::string& path) {
    g_file.clear();
    if (path.empty()) return true;
    // A link at the log's name is refused, never followed.
    std::string problem;
    if (!SafeFile::Append(path, "", &problem)) {
        std::fprintf(stderr, "[error] the log file %s cannot be written (%s)\n", path.c_str(),
                     problem.c_str());
        return false;
    }
    g_file = path;
    return true;
}

const std::string& Debug::logFile() { return g_file; }

void Debug::Write(Level level, const std::string& message) {
    if (!g_enabled && level == Level::Log) return;
    if (!g_file.empty())
        SafeFile::Append(g_file, std::string("[") + Tag(level) + "] " + message + "\n");
    // The sink takes the place of stderr only; the file above has already had the line.
    if (g_sink) {
        g_sink(level, message);
        return;
    }
    std::fprintf(stderr, "[%s] %s\n", Tag(level), message.c_str());
}

}  // namespace engine
