#pragma once
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "game/data/GameContext.h"

// Shares what is on the screen, or the referral poster, through the share sheet with a Persian
// message and the game's download link (setting `url.downloadLink`). A component on each
// screen that offers sharing; every step runs as a routine on that screen's object, so a screen
// that goes away takes its unfinished share with it.
class ScreenShot : public engine::Behaviour {
    ENGINE_COMPONENT(ScreenShot)

    std::string temporaryFileName = "KorvandTraffic.png";
    std::string persistentPosterPath;
    std::string streamingAssetPosterPath;

    // Where the engine's capture writes the picture: the persistent folder + the file name.
    std::string TemporaryScreenshotPath() const;

    void ShareGarage();
    void ShareProfile();
    void ShareRecord();
    void ShareFriendReagent();
    void Share(const std::string& shareText, const std::string& imagePath);

    engine::Routine StartShootingHandler(std::string shareText);
    engine::Routine ShootingHandler(std::string shareText);
    engine::Routine TakeTemporaryScreenshot();
    void PlayShutterSound();
    engine::Routine WaitCaptureCompletion();
    engine::Routine ShareReagentRequestHandler();
    engine::Routine CopyReagentPoster();
    // Whether the file cannot be had for exclusive use yet (missing, or held by its writer).
    static bool CheckFileInUse(const std::string& filePath);

    // The share texts, with the download link read at the moment of the share.
    static std::string GarageText();
    static std::string ProfileText();
    static std::string RecordText();
    static std::string ReagentText(const std::string& code);

    // A capture that never appears is given up after this much real time.
    static constexpr double kCaptureTimeLimit = 10.0;
    // Set when the last shooting routine gave up waiting for its capture.
    bool captureTimedOut = false;

    static void CaptureScreenshot(const std::string& fileName);

public:
    // What this class asks of the later layers; they install it in the game context.
    struct Port {
        // The engine's screen capture: writes the rendered frame to the persistent folder under the
        // given file name (PNG, or JPEG for ".jpg"/".jpeg"). Replaceable so that a capture that
        // never arrives can be shown.
        std::function<void(const std::string& fileName)> captureScreenshot;
        // Tells the player where a share went: on a desktop the share sheet keeps each share
        // in a folder of its own in the data folder. Until a screen connects it, the log says.
        std::function<void(const std::string& folder)> showSharedInto;
    };
    static Port& port() { return GameContext::Current().Port<Port>(); }
};
