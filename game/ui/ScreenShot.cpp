/*
 * Turns the current screen, or a packed poster, into a picture file and hands it with a message to
 * the share sheet. A screen share removes the old capture, asks for a new one at the end of the
 * frame, then polls the disk until the file exists and its writer has let go of it. The routines
 * agree on one file name and pass the outcome through `captureTimedOut`, so a capture that comes
 * too late ends the share quietly. The poster share takes no capture and only copies a file first.
 */
#include "game/ui/ScreenShot.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/app/Settings.h"
#include "engine/core/Time.h"
#include "engine/io/SafeFile.h"
#include "engine/render/Color32.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "game/core/StaticValues.h"
#include "platform/ShareSheet.h"
#include "platform/ShutterSound.h"

namespace fs = std::filesystem;
using engine::Debug;

namespace {

std::string DownloadLink() { return engine::Settings::Get("url.downloadLink"); }

// What a screen without a drawing backend shows: black, at the screen's size (the picture
// writer makes the file appear whole).
void WriteBlackFrame(const std::string& path) {
    // A size that is not positive becomes 1, so the picture has at least one pixel.
    const int w = engine::Graphics::screenWidth() > 0 ? engine::Graphics::screenWidth() : 1;
    const int h = engine::Graphics::screenHeight() > 0 ? engine::Graphics::screenHeight() : 1;
    // Both factors are widened before the product, which could otherwise overflow int on the way.
    std::vector<engine::Color32> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h),
                                        engine::Color32{0, 0, 0, 255});
    if (!engine::WriteImageFile(path, w, h, pixels))
        Debug::LogError("screen capture: cannot write " + path);
}

}  // namespace

std::string ScreenShot::TemporaryScreenshotPath() const {
    // Must name the same file that CaptureScreenshot writes for `temporaryFileName`, since the
    // waiting routine looks only here.
    return (fs::path(engine::Application::persistentDataPath()) / temporaryFileName).string();
}

void ScreenShot::CaptureScreenshot(const std::string& fileName) {
    // An installed port replaces both the engine's capture and the black frame.
    if (port().captureScreenshot) {
        port().captureScreenshot(fileName);
        return;
    }
    // The renderer captures the drawn frame when there is one; without a window the frame is
    // black.
    if (std::string(engine::Graphics::backend().name()) != "null") {
        engine::ScreenCapture::CaptureScreenshot(fileName);
        return;
    }
    WriteBlackFrame(engine::ScreenCapture::PathFor(fileName));
}

std::string ScreenShot::GarageText() {
    return "ماشین جدید من در بازی Korvand : ترافیک رو ببین\nلینک دانلود بازی:\n" + DownloadLink() +
           "?ad=ShareGarage";
}
std::string ScreenShot::ProfileText() {
    return "پروفایل من در بازی Korvand : ترافیک رو ببین\nلینک دانلود بازی:\n" + DownloadLink() +
           "?ad=ShareProfile";
}
std::string ScreenShot::RecordText() {
    return "رکورد جدید من در بازی Korvand : ترافیک رو ببین\nلینک دانلود بازی:\n" + DownloadLink() +
           "?ad=ShareRecord";
}
std::string ScreenShot::ReagentText(const std::string& code) {
    // The code appears twice, once to be typed in and once in the link: code "AB12" ends the text
    // with "?ad=R-AB12".
    return "سلام\nاین بازی حرف نداره. حتما دانلودش کن؛ کد معرفی زیر رو هم وارد کن تا هر دوتامون "
           "جایزه بگیریم.\nکد معرفی: " +
           code + "\n\nلینک دانلود بازی:\n" + DownloadLink() + "?ad=R-" + code;
}

// Starts shooting at once, while the profile and record shares let one frame pass first.
void ScreenShot::ShareGarage() { StartCoroutine(ShootingHandler(GarageText())); }
void ScreenShot::ShareProfile() { StartCoroutine(StartShootingHandler(ProfileText())); }
void ScreenShot::ShareRecord() { StartCoroutine(StartShootingHandler(RecordText())); }
void ScreenShot::ShareFriendReagent() { StartCoroutine(ShareReagentRequestHandler()); }

void ScreenShot::Share(const std::string& shareText, const std::string& imagePath) {
    const std::string folder = platform::ShareSheet::Share(shareText, imagePath);
    // An empty folder means there is no place to tell the player about, so the port is not called.
    if (!folder.empty() && port().showSharedInto) port().showSharedInto(folder);
}

// The text is taken by value because the routine goes on after its caller has returned; a
// reference to the caller's temporary would dangle after the first wait.
engine::Routine ScreenShot::StartShootingHandler(std::string shareText) {
    co_await engine::NextFrame{};
    StartCoroutine(ShootingHandler(std::move(shareText)));
}

engine::Routine ScreenShot::ShootingHandler(std::string shareText) {
    co_await TakeTemporaryScreenshot();
    // Played once the capture has been asked for, without waiting for the file to be written.
    PlayShutterSound();
    co_await WaitCaptureCompletion();
    // WaitCaptureCompletion has just set or cleared this flag, so it speaks of this capture and
    // not of an earlier one.
    if (captureTimedOut) co_return;
    Share(shareText, TemporaryScreenshotPath());
}

engine::Routine ScreenShot::TakeTemporaryScreenshot() {
    std::error_code ec;
    // An old capture must not pass for the new one.
    if (fs::exists(TemporaryScreenshotPath(), ec)) fs::remove(TemporaryScreenshotPath(), ec);
    // The frame has to be fully drawn before it is captured. CaptureScreenshot gets the bare file
    // name, not the path.
    co_await engine::WaitForEndOfFrame{};
    CaptureScreenshot(temporaryFileName);
}

void ScreenShot::PlayShutterSound() { platform::ShutterSound::Play(); }

engine::Routine ScreenShot::WaitCaptureCompletion() {
    captureTimedOut = false;
    const double start = engine::Time::realtimeSinceStartup();
    // Measured in real time, so the limit does not stretch when the game's time is slowed or
    // paused.
    auto late = [start] {
        return engine::Time::realtimeSinceStartup() - start > kCaptureTimeLimit;
    };
    co_await engine::WaitForSeconds{0.1};
    std::error_code ec;
    // The file appearing is only the first half of the wait, as it may still be growing.
    while (!fs::exists(TemporaryScreenshotPath(), ec)) {
        if (late()) break;
        co_await engine::NextFrame{};
    }
    // Skipped when the time is already up, so a missing file does not cost a further wait.
    if (!late()) {
        co_await engine::WaitForSeconds{0.1};
        while (CheckFileInUse(TemporaryScreenshotPath())) {
            if (late()) break;
            co_await engine::NextFrame{};
        }
    }
    // The clock decides here, not the way the loops ended: a file that becomes free only after the
    // limit is still not shared.
    if (late()) {
        captureTimedOut = true;
        Debug::LogWarning("the screenshot was not written within " +
                          std::to_string(int(kCaptureTimeLimit)) + " s; nothing shared");
    }
}

bool ScreenShot::CheckFileInUse(const std::string& filePath) {
    // Opened without O_CREAT, so the probe never makes the file that the waiting loop looks for. A
    // file that is missing or may not be written counts as in use.
    int fd = ::open(filePath.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return true;
    // Whoever is still writing the file holds a lock on it.
    bool inUse = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    // The lock was taken only to learn whether it could be had. LOCK_NB makes that attempt return
    // at once instead of stalling the frame behind the writer.
    if (!inUse) ::flock(fd, LOCK_UN);
    ::close(fd);
    return inUse;
}

engine::Routine ScreenShot::ShareReagentRequestHandler() {
    co_await CopyReagentPoster();
    // `persistentPosterPath` is filled in by CopyReagentPoster, so the copy must be awaited before
    // this line.
    Share(ReagentText(StaticValues::userStringId), persistentPosterPath);
}

engine::Routine ScreenShot::CopyReagentPoster() {
    persistentPosterPath =
        (fs::path(engine::Application::persistentDataPath()) / "poster.jpg").string();
    streamingAssetPosterPath =
        (fs::path(engine::Application::streamingAssetsPath()) / "poster.jpg").string();
    // On this desktop the packed poster is a plain file: the private copy is replaced by it.
    std::string problem;
    if (!engine::SafeFile::CopyWhole(streamingAssetPosterPath, persistentPosterPath, &problem))
        Debug::LogWarning("the packed poster could not be copied: " + problem);
    co_await engine::WaitForSeconds{0.1};
}
