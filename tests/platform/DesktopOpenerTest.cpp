/*
 * Checks how links and mail addresses reach the external opener by running a real one: a small
 * shell script that records its arguments. UseRecordingOpener installs it through the
 * "opener.command" setting, and Recorded waits for it to finish before reading the file, as it
 * runs in a process of its own.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "platform/DesktopOpener.h"
#include "tests/support/EngineFixture.h"

namespace {

class DesktopOpenerTest : public EngineFixture {
protected:
    // An opener that writes how many arguments it got and each one on a line of its own.
    void UseRecordingOpener() {
        script = dataDir + "/opener.sh";
        record = dataDir + "/opened.txt";
        // The stream is a temporary, closed at the end of this statement, so the script is
        // complete before it is made executable and run. The argument count comes first and shows
        // whether a link was split.
        std::ofstream(script)
            << "#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do echo \"$a\"; done; } > '" << record
            << "'\n";
        ::chmod(script.c_str(), 0755);
        engine::Settings::Set("opener.command", script);
    }
    std::string Recorded() {
        EXPECT_TRUE(platform::DesktopOpener::WaitForOpeners(5));
        std::ifstream in(record);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    std::string script, record;
};

TEST_F(DesktopOpenerTest, LinkWithShellMetacharactersIsOneArgument) {
    UseRecordingOpener();
    // If a shell parsed this link, its touch command would create a file called "pwned", which the
    // last check looks for.
    const std::string url = "https://example.com/a;touch pwned$(id)`x`|&>b 'q\"";
    ASSERT_TRUE(platform::DesktopOpener::OpenURL(url));
    EXPECT_EQ(Recorded(), "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST_F(DesktopOpenerTest, RefusesLinksTheOpenerWouldMisread) {
    UseRecordingOpener();
    // In turn: empty, starting with a dash like an option, containing a line feed, containing the
    // DEL control character.
    for (const char* bad : {"", "-e https://x", "https://x\nsecond", "https://x\x7f"}) {
        EXPECT_FALSE(platform::DesktopOpener::OpenURL(bad)) << bad;
    }
    // Waiting first gives an opener started by mistake time to write its record.
    EXPECT_TRUE(platform::DesktopOpener::WaitForOpeners(1));
    EXPECT_FALSE(std::filesystem::exists(record));
    engine::Settings::Set("opener.command", "");
    EXPECT_FALSE(platform::DesktopOpener::OpenURL("https://example.com"));
    EXPECT_TRUE(Logged("no opener"));
}

TEST_F(DesktopOpenerTest, MailLinkIsPercentEncoded) {
    EXPECT_EQ(
        platform::DesktopOpener::MailToUrl("a.b@example.com", "انتقاد و پیشنهاد", ""),
        "mailto:a.b@example.com?subject=%D8%A7%D9%86%D8%AA%D9%82%D8%A7%D8%AF%20%D9%88%20%D9%BE"
        "%DB%8C%D8%B4%D9%86%D9%87%D8%A7%D8%AF&body=");
    // Characters that would end or split a field are escaped, & as %26 and a line feed as %0A. An
    // empty body still leaves "&body=" in place.
    EXPECT_EQ(platform::DesktopOpener::MailToUrl("x@y", "a&b=c?", "1\n2"),
              "mailto:x@y?subject=a%26b%3Dc%3F&body=1%0A2");
    UseRecordingOpener();
    ASSERT_TRUE(platform::DesktopOpener::OpenMail("x@y", "hi", ""));
    EXPECT_EQ(Recorded(), "1\nmailto:x@y?subject=hi&body=\n");
}

}  // namespace
