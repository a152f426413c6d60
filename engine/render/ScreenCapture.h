#pragma once
#include <memory>
#include <string>

namespace engine {

class Texture2D;

// Pictures of the screen. A capture asked for during a frame is taken once that frame has
// been drawn; the picture is PNG, or JPEG when the name ends in .jpg or .jpeg. A bare file
// name is written in the persistent data folder. Without a window (the null backend) there is
// no picture: the request is logged and no file is written.
class ScreenCapture {
public:
    static void CaptureScreenshot(const std::string& filename, int superSize = 1);
    // The last drawn frame now, or null without a window.
    static std::shared_ptr<Texture2D> CaptureScreenshotAsTexture();
    // Where a capture of `filename` is written.
    static std::string PathFor(const std::string& filename);

    // Called by Graphics after drawing a frame.
    static void TakePending();
};

}  // namespace engine
