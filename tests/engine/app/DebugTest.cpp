/*
 * Checks the log switch by installing a sink and a log file together, writing a line of each level
 * with the switch on and then off, and comparing what both outputs received.
 */
#include "engine/app/Debug.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

// The log switch silences ordinary lines only: errors and warnings always go out, to the
// writer and to the log file.
TEST(DebugTest, ErrorsAndWarningsPassTheLogSwitch) {
    // The process id in the name keeps test processes running at the same time from sharing one
    // file.
    const std::string file =
        (std::filesystem::temp_directory_path() / ("korvand-debug-" + std::to_string(::getpid()) + ".log")).string();
    std::filesystem::remove(file);
    std::vector<std::string> lines;
    engine::Debug::SetSink([&](engine::Debug::Level, const std::string& l) { lines.push_back(l); });
    ASSERT_TRUE(engine::Debug::SetLogFile(file));
    for (bool on : {true, false}) {
        engine::Debug::setLogEnabled(on);
        engine::Debug::Log(on ? "log on" : "log off");
        engine::Debug::LogWarning(on ? "warning on" : "warning off");
        engine::Debug::LogError(on ? "error on" : "error off");
    }
    engine::Debug::setLogEnabled(true);
    engine::Debug::SetLogFile("");
    // The sink captures the local vector by reference, so it is detached before that vector goes
    // out of scope.
    engine::Debug::SetSink(nullptr);
    EXPECT_EQ(lines, (std::vector<std::string>{"log on", "warning on", "error on", "warning off", "error off"}));
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    // The file carries the level in brackets, while the sink gets it as a separate argument.
    EXPECT_EQ(text.str(),
              "[log] log on\n[warning] warning on\n[error] error on\n[warning] warning off\n[error] error off\n");
    std::filesystem::remove(file);
    EXPECT_FALSE(engine::Debug::SetLogFile("/nonexistent-folder/korvand.log"));
}

}  // namespace
