/*
 * Drives the share actions from request to finished share. A share either captures the screen to a
 * temporary file and waits for it, or takes a ready poster, and the result lands as a folder in
 * the share sheet's outbox, where the tests read the text and picture back. The capture can be
 * replaced through a static port, and the referral code and sound settings are static too, so the
 * fixture puts them back after each test. Time moves only through Step and Advance, which is why
 * shares are looked for after an Advance.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "game/core/StaticValues.h"
#include "game/ui/ScreenShot.h"
#include "platform/ShareSheet.h"
#include "platform/ShutterSound.h"
#include "tests/support/EngineFixture.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class ScreenShotTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        savedCode_ = StaticValues::userStringId;
        shot = engine::GameObject::Create("MainMenu")->AddComponent<ScreenShot>();
        // Gives the new component a frame of its own before a test asks it for a share.
        Step();
    }
    void TearDown() override {
        // The port outlives the test, and a hook may hold references to a test's local variables,
        // so it must not stay set. With no hook the built-in capture runs, which the garage test
        // relies on for a real PNG.
        ScreenShot::port().captureScreenshot = nullptr;
        StaticValues::userStringId = savedCode_;
        StaticValues::musicOn = StaticValues::carSound = StaticValues::enviromentSound =
            Setting::onOrOff::on;
        EngineFixture::TearDown();
    }
    // Lists the outbox, one entry per share. The error code turns a folder that does not exist
    // into an empty list instead of an exception, and sorting is needed because directory order is
    // unspecified. Tests that index the result rely on the names sorting in the order the shares
    // were made.
    std::vector<fs::path> Shares() {
        std::vector<fs::path> out;
        std::error_code ec;
        for (auto& e : fs::directory_iterator(platform::ShareSheet::OutboxFolder(), ec))
            out.push_back(e.path());
        std::sort(out.begin(), out.end());
        return out;
    }
    engine::Ref<ScreenShot> shot;
    std::string savedCode_;
};

TEST_F(ScreenShotTest, GarageShareSendsTheTextAndAScreenSizedPictureWithTheShutterSound) {
    StaticValues::musicOn = StaticValues::carSound = StaticValues::enviromentSound =
        Setting::onOrOff::off;
    // The counter runs on across tests, so only its growth is compared.
    const int shutters = platform::ShutterSound::plays();
    shot->ShareGarage();
    Advance(0.5);
    auto shares = Shares();
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(ReadAll(shares[0] / "text.txt"),
              "ماشین جدید من در بازی Korvand : ترافیک رو ببین\nلینک دانلود بازی:\n"
              "https://example.com/korvand-traffic?ad=ShareGarage");
    // A PNG: the signature, then the header chunk with the width and height.
    const std::string png = ReadAll(shares[0] / "KorvandTraffic.png");
    // The width takes bytes 16 to 19 and the height bytes 20 to 23, after 8 signature bytes, 4
    // length bytes and 4 type bytes, so anything shorter could not be read below.
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // PNG numbers are big-endian: 00 00 05 00 is 5 << 8 = 1280. The casts keep bytes above 127
    // from being sign-extended into the higher bits.
    auto be32 = [&](std::size_t at) {
        return (static_cast<unsigned char>(png[at]) << 24) |
               (static_cast<unsigned char>(png[at + 1]) << 16) |
               (static_cast<unsigned char>(png[at + 2]) << 8) |
               static_cast<unsigned char>(png[at + 3]);
    };
    EXPECT_EQ(be32(16), engine::Graphics::screenWidth());
    EXPECT_EQ(be32(20), engine::Graphics::screenHeight());
    EXPECT_EQ(platform::ShutterSound::plays(), shutters + 1)
        << "the sound settings do not silence it";
}

TEST_F(ScreenShotTest, ProfileAndRecordCaptureOneFrameLaterThanGarage) {
    std::vector<long long> frames;
    // Notes the frame of the capture and writes a one-byte file in its place, so that the waiting
    // share finds its picture and can finish.
    ScreenShot::port().captureScreenshot = [&](const std::string& name) {
        frames.push_back(engine::Time::frameCount());
        std::ofstream(engine::Application::persistentDataPath() + "/" + name) << "x";
    };
    for (auto share :
         {&ScreenShot::ShareGarage, &ScreenShot::ShareProfile, &ScreenShot::ShareRecord}) {
        const long long asked = engine::Time::frameCount() + 1;  // asked for in the next frame
        frames.clear();
        // The request is made from a coroutine so that it falls inside a known frame. The object
        // and method are passed as parameters, which the coroutine frame keeps; captures would
        // live in the lambda object, gone once this statement ends.
        shot->StartCoroutine([](ScreenShot* s, void (ScreenShot::*fn)()) -> engine::Routine {
            co_await engine::NextFrame{};
            (s->*fn)();
        }(shot.get(), share));
        Advance(0.5);
        ASSERT_EQ(frames.size(), 1u);
        // Garage captures in the frame of the request, the other two in the one after it.
        EXPECT_EQ(frames[0] - asked, share == &ScreenShot::ShareGarage ? 0 : 1);
    }
    auto shares = Shares();
    ASSERT_EQ(shares.size(), 3u);
}

TEST_F(ScreenShotTest, ACaptureThatNeverAppearsIsGivenUpAndAnOldOneIsNotSent) {
    // A leftover at the temporary path would satisfy the wait at once and send the wrong picture,
    // so the share has to delete it before it captures.
    std::ofstream(shot->TemporaryScreenshotPath()) << "an older capture";
    ScreenShot::port().captureScreenshot = [](const std::string&) {};  // the capture never arrives
    shot->ShareGarage();
    Step();
    EXPECT_FALSE(fs::exists(shot->TemporaryScreenshotPath()));
    // One second past the limit, so the wait has surely run out.
    Advance(ScreenShot::kCaptureTimeLimit + 1);
    EXPECT_TRUE(shot->captureTimedOut);
    EXPECT_TRUE(Shares().empty());
    EXPECT_TRUE(Logged("nothing shared"));
}

TEST_F(ScreenShotTest, ReferralTextCarriesTheCodeTwiceReadAtEachShare) {
    const std::string streaming = engine::Application::streamingAssetsPath();
    // The poster is read from the streaming assets folder, which is a global setting. It points to
    // a test folder here and is set back at the end.
    engine::Application::SetStreamingAssetsPath(dataDir + "/streaming");
    fs::create_directories(dataDir + "/streaming");
    std::ofstream(dataDir + "/streaming/poster.jpg") << "POSTER";
    for (const char* code : {"K7Q2", "Z9X1"}) {
        // The code changes between two shares of the same component, so a code remembered from the
        // first share would show up in the second text.
        StaticValues::userStringId = code;
        shot->ShareFriendReagent();
        Advance(0.3);
    }
    auto shares = Shares();
    ASSERT_EQ(shares.size(), 2u);
    const std::string expected =
        "سلام\nاین بازی حرف نداره. حتما دانلودش کن؛ کد معرفی زیر رو هم وارد کن تا هر دوتامون جایزه "
        "بگیریم.\nکد معرفی: Z9X1\n\nلینک دانلود "
        "بازی:\nhttps://example.com/korvand-traffic?ad=R-Z9X1";
    EXPECT_EQ(ReadAll(shares[1] / "text.txt"), expected);
    EXPECT_NE(ReadAll(shares[0] / "text.txt").find("?ad=R-K7Q2"), std::string::npos);
    EXPECT_EQ(ReadAll(shares[1] / "poster.jpg"), "POSTER");
    engine::Application::SetStreamingAssetsPath(streaming);
}

TEST_F(ScreenShotTest, AFileHeldByItsWriterIsInUse) {
    const std::string f = dataDir + "/held.png";
    // A missing file counts as in use, the same answer as for one still being written.
    EXPECT_TRUE(ScreenShot::CheckFileInUse(f)) << "missing";
    std::ofstream(f) << "x";
    EXPECT_FALSE(ScreenShot::CheckFileInUse(f));
    int fd = ::open(f.c_str(), O_RDWR);
    // A flock lock belongs to the open file description, so it conflicts with a separate open even
    // inside this process. Closing the descriptor releases it.
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    EXPECT_TRUE(ScreenShot::CheckFileInUse(f));
    ::close(fd);
    EXPECT_FALSE(ScreenShot::CheckFileInUse(f));
}

}  // namespace
