// The app's command line and start-up report, run as the player runs it: the built korvand
// beside the test program.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/data/DataFolderLock.h"
#include "tests/support/TempDatabase.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int code = -1;
    std::string out, err;
};

std::string Korvand() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return (self.parent_path() / "korvand").string();
}

std::string ReadAll(const std::string& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs korvand with `args` (and `env` added to this process's environment), its output in
// files of `folder`.
Outcome RunKorvand(const std::vector<std::string>& args, const std::string& folder,
            const std::vector<std::string>& env = {}) {
    std::vector<std::string> all = {Korvand()};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> envText = env;
    for (char** e = environ; *e; ++e) envText.emplace_back(*e);
    std::vector<char*> envp;
    for (auto& e : envText) envp.push_back(e.data());
    envp.push_back(nullptr);

    const std::string out = folder + "/out.txt", err = folder + "/err.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    Outcome o;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        o.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    o.out = ReadAll(out);
    o.err = ReadAll(err);
    return o;
}

class KorvandTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(Korvand())) GTEST_SKIP() << "korvand is not built beside the tests";
    }
    testdb::TempDatabase output{false};  // a folder for the run's output
    testdb::TempDatabase data{false};    // the run's data folder
};

// Every argument mistake is said plainly, with the usage line after it.
TEST_F(KorvandTest, ArgumentMistakesAreSaid) {
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--frames", "-1"}, "--frames -1: the number of frames must be a whole number"},
        {{"--frames", "abc"}, "--frames abc: the number"},
        {{"--frames", "10abc"}, "--frames 10abc: the number"},
        {{"--frames", "1.5"}, "--frames 1.5: the number"},
        {{"--frames", "1e400"}, "--frames 1e400: the number"},
        {{"--frames", "0x10"}, "--frames 0x10: the number"},
        {{"--seconds", "inf"}, "--seconds inf: the seconds must be a plain number"},
        {{"--seconds", "1e400"}, "--seconds 1e400: the seconds"},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "3", "--seconds", "2"}, "give --frames or --seconds, not both"},
        {{"--data", ""}, "--data needs a folder name"},
        {{"--loud"}, "unknown option --loud"},
        {{"--race", "career"}, "--race career: the race is endless, time-trial, free-ride or local-event"},
        {{"--race", "endless", "--road", "both"}, "--road both: the road is one-way or two-way"},
        {{"--race", "endless", "--map", "5"}, "--map 5: the map is 1, 2, 3 or 4"},
        {{"--race", "endless", "--map", "10"}, "--map 10: the map"},
        {{"--map", "2"}, "--road, --map and --night go with --race"},
        {{"--night"}, "--road, --map and --night go with --race"},
    };
    for (const auto& [args, said] : cases) {
        SCOPED_TRACE(said);
        const Outcome o = RunKorvand(args, output.folder);
        EXPECT_EQ(o.code, 2);
        EXPECT_NE(o.err.find(std::string("korvand: ") + said), std::string::npos) << o.err;
        EXPECT_NE(o.err.find("usage: korvand"), std::string::npos);
    }
}

// A settings file that is no regular file of a settings file's size, a number that does not
// read or a time-out outside its range, and a web link that is not https are refused before
// anything starts; an unknown name is only warned about, once.
TEST_F(KorvandTest, BadSettingsAreRefusedAndUnknownNamesWarned) {
    const std::string fifo = output.folder + "/settings.fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string big = output.folder + "/big.ini";
    std::ofstream(big) << "security.key = K7rv4nd0Tr4fX\n" << std::string(2 << 20, '#') << "\n";
    const std::pair<std::string, const char*> files[] = {
        {"/dev/zero", "cannot read the settings file /dev/zero: it is not a regular file"},
        {fifo, "it is not a regular file"},
        {output.folder, "it is not a regular file"},
        {big, "it is larger than a settings file can be"},
    };
    for (const auto& [file, said] : files) {
        SCOPED_TRACE(file);
        const Outcome o = RunKorvand({"--headless", "--frames", "1", "--data", data.folder, "--settings", file},
                                     output.folder);
        EXPECT_EQ(o.code, 2);
        EXPECT_NE(o.err.find(said), std::string::npos) << o.err;
    }

    const std::pair<std::string, const char*> lines[] = {
        {"web.timeout = -1", "web.timeout = -1: must be from 0.1 to 3600"},
        {"web.timeout = 0", "web.timeout = 0: must be from"},
        {"web.timeout = inf", "web.timeout = inf: not a number"},
        {"web.timeout = nan", "web.timeout = nan: not a number"},
        {"web.timeout = 1e300", "web.timeout = 1e300: must be from"},
        {"web.connectTimeout = 0", "web.connectTimeout = 0: must be from"},
        {"web.timeout = 30s", "web.timeout = 30s: not a number"},
        {"billing.delay = half", "billing.delay = half: not a number"},
        {"window.width = 12.5", "window.width = 12.5: not a whole number"},
        {"url.generalTelegramChanelUrl = http://example.com/a", "the link of url.generalTelegramChanelUrl must be an https://"},
        {"market.Myket.generalAppReviewUrl = file:///etc/passwd", "the link of market.Myket.generalAppReviewUrl must be an https://"},
        {"setting.instagramWebUrl = javascript:alert(1)", "the link of setting.instagramWebUrl must be an https://"},
        {"url.downloadLink = https://exa mple.com", "the link of url.downloadLink must be an https://"},
        {"market.CafeBazaar.inAppReviewUrl = http://example.com", "the link of market.CafeBazaar.inAppReviewUrl must be an https://"},
    };
    for (const auto& [line, said] : lines) {
        SCOPED_TRACE(line);
        const std::string file = output.folder + "/bad.ini";
        std::ofstream(file) << "security.key = K7rv4nd0Tr4fX\n" << line << "\n";
        const Outcome o = RunKorvand({"--headless", "--frames", "1", "--data", data.folder, "--settings", file},
                                     output.folder);
        EXPECT_EQ(o.code, 2);
        EXPECT_NE(o.err.find(std::string("korvand: settings ") + file + ": " + said), std::string::npos) << o.err;
    }

    // Good values pass, and a name nothing reads is warned about once, in the log as well.
    const std::string fine = output.folder + "/fine.ini";
    std::ofstream(fine) << "security.key = K7rv4nd0Tr4fX\nweb.timeout = 2.5\nweb.connectTimeout =\n"
                        << "market.CafeBazaar.inAppReviewUrl = bazaar://details?id=korvand\n"
                        << "url.generalTelegramChanelUrl = https://example.com/korvand\n"
                        << "web.timout = 5\nweb.timout = 6\n";
    const Outcome o = RunKorvand({"--headless", "--frames", "1", "--data", data.folder, "--settings", fine},
                                 output.folder);
    EXPECT_NE(o.code, 2) << o.err;
    const std::string warning = "unknown name \"web.timout\" (ignored)";
    const auto first = o.err.find(warning);
    EXPECT_NE(first, std::string::npos) << o.err;
    EXPECT_EQ(o.err.find(warning, first + 1), std::string::npos) << o.err;
    EXPECT_NE(ReadAll(data.folder + "/korvand.log").find(warning), std::string::npos);
    EXPECT_EQ(o.err.find("unknown name \"web.timeout\""), std::string::npos) << o.err;
}

// A second copy on a data folder in use says so and stops; so does a data folder that cannot
// be written.
TEST_F(KorvandTest, AFolderInUseOrReadOnlyIsRefused) {
    DataFolderLock running;
    std::string problem;
    ASSERT_EQ(running.Take(data.folder, problem), DataFolderLock::Result::taken);
    Outcome o = RunKorvand({"--headless", "--frames", "1", "--data", data.folder}, output.folder);
    EXPECT_EQ(o.code, 1);
    EXPECT_NE(o.err.find("the game is already running on the data folder " + data.folder), std::string::npos)
        << o.err;
    running.Release();

    fs::permissions(data.folder, fs::perms::owner_read | fs::perms::owner_exec);
    o = RunKorvand({"--headless", "--frames", "1", "--data", data.folder}, output.folder);
    fs::permissions(data.folder, fs::perms::owner_all);
    EXPECT_EQ(o.code, 1);
    EXPECT_NE(o.err.find("the data folder " + data.folder + " cannot be written"), std::string::npos) << o.err;
}

// A headless run whose start-up did not finish says why and fails; the settings' key form is
// checked as the settings are read. A display named without a server to open it is said.
TEST_F(KorvandTest, AnUnfinishedStartUpIsReported) {
    Outcome o = RunKorvand({"--headless", "--frames", "0", "--data", data.folder}, output.folder);
    EXPECT_EQ(o.code, 1);
    EXPECT_NE(o.out.find("in scene (none open yet)"), std::string::npos) << o.out;
    EXPECT_NE(o.err.find("start-up did not finish: the run ended after 0 frames"), std::string::npos) << o.err;

    const std::string settings = output.folder + "/short-key.ini";
    std::ofstream(settings) << "security.key = K7rv4nd0Tr4f\n";
    o = RunKorvand({"--headless", "--frames", "1", "--data", data.folder, "--settings", settings}, output.folder);
    EXPECT_EQ(o.code, 2);
    EXPECT_NE(o.err.find("12 characters, not 13"), std::string::npos) << o.err;

    // A start-up that stops says why on standard error and in the log file of the data folder,
    // though the game's log is switched off.
    const std::string wrongKey = output.folder + "/wrong-key.ini";
    std::ofstream(wrongKey) << "security.key = K7rv4nd0Tr4fY\n";
    o = RunKorvand({"--headless", "--seconds", "1", "--data", data.folder, "--settings", wrongKey}, output.folder);
    EXPECT_EQ(o.code, 1);
    const char* reason = "the key text (security.key) does not open the game's data";
    EXPECT_NE(o.err.find(std::string("start-up did not finish: ") + reason), std::string::npos) << o.err;
    EXPECT_NE(ReadAll(data.folder + "/korvand.log").find(std::string("[error] start-up stopped: ") + reason),
              std::string::npos);
    EXPECT_FALSE(fs::exists(data.folder + "/dornak.dnk"));

    o = RunKorvand({"--frames", "0", "--data", data.folder}, output.folder,
            {"DISPLAY=:97", "SDL_VIDEODRIVER=", "XDG_RUNTIME_DIR=/tmp"});
    EXPECT_NE(o.err.find("no window could be opened on the display :97"), std::string::npos) << o.err;
    EXPECT_NE(o.out.find("headless run"), std::string::npos) << o.out;
}

// A race asked for on the command line starts from the garage once start-up is done, on the
// chosen map, light and road, and its display comes up over it.
TEST_F(KorvandTest, ARaceStartsFromTheGarage) {
    const Outcome o = RunKorvand(
        {"--headless", "--seconds", "9", "--race", "endless", "--map", "2", "--night", "--data", data.folder},
        output.folder);
    EXPECT_EQ(o.code, 0) << o.err;
    const auto garage = o.out.find("scene opened: CarGarage");
    const auto loading = o.out.find("scene opened: SceneLoading");
    ASSERT_NE(garage, std::string::npos) << o.out;
    ASSERT_NE(loading, std::string::npos) << o.out;
    EXPECT_LT(garage, loading);
    EXPECT_NE(o.out.find("scene opened: map2-night-normal (on top)"), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("scene opened: InGameMenu-night (on top)"), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("korvand: race score "), std::string::npos) << o.out;
}

}  // namespace
