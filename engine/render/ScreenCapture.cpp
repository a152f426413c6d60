/*
 * Queues screenshot requests during a frame and writes them out when TakePending runs after
 * drawing. Paths are resolved when the request is made, and the queue is shared by the whole
 * program. The texture variant skips the queue and reads the screen at once.
 */
#include "engine/render/ScreenCapture.h"

#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {
std::vector<std::string>& Pending() {
    static std::vector<std::string> p;
    return p;
}
}  // namespace

std::string ScreenCapture::PathFor(const std::string& filename) {
    // Only a leading slash counts as a full path; "shots/a.png" goes under the data folder.
    if (!filename.empty() && filename[0] == '/') return filename;
    return Application::persistentDataPath() + "/" + filename;
}

void ScreenCapture::CaptureScreenshot(const std::string& filename, int) {
    if (filename.empty()) {
        Debug::LogError("screen capture: no file name");
        return;
    }
    Pending().push_back(PathFor(filename));
}

std::shared_ptr<Texture2D> ScreenCapture::CaptureScreenshotAsTexture() {
    std::vector<Color32> px;
    int w = 0, h = 0;
    if (!Graphics::backend().ReadScreen(px, w, h)) return nullptr;
    auto t = std::make_shared<Texture2D>(w, h);
    // The texture already has size w x h, which SetPixels32 checks against the pixel count.
    t->SetPixels32(std::move(px));
    return t;
}

void ScreenCapture::TakePending() {
    auto& pending = Pending();
    if (pending.empty()) return;
    std::vector<Color32> px;
    int w = 0, h = 0;
    // One read serves the whole queue, so requests from the same frame get identical pixels.
    bool have = Graphics::backend().ReadScreen(px, w, h);
    for (auto& path : pending) {
        if (!have) {
            Debug::LogWarning("screen capture " + path + " not taken: there is no window");
            continue;
        }
        WriteImageFile(path, w, h, px);
    }
    // Requests that failed are dropped too, not tried again next frame.
    pending.clear();
}

}  // namespace engine
