#pragma once
#include <functional>
#include <memory>

#include "engine/render/DrawList.h"

namespace engine {

class Camera;
class RenderBackend;

// The frame's drawing: every camera in depth order (render textures first, then the screen),
// then the interface, then the screen captures asked for during the frame. The app calls
// RenderFrame once after every engine step; tests call it (or Camera::Render) themselves.
class Graphics {
public:
    // The null backend until a window installs its own.
    static RenderBackend& backend();
    static void SetBackend(std::unique_ptr<RenderBackend> backend);
    static void UseNullBackend();

    // The size frames are drawn at (the window's drawable size).
    static int screenWidth();
    static int screenHeight();
    static void SetScreenSize(int width, int height);

    static void RenderFrame();
    static void RenderCamera(Camera& camera);

    // Fills `list` with what `camera` sees (culled by frustum and layer mask, sorted).
    static void BuildDrawList(const Camera& camera, DrawList& list);
    static CameraDraw DescribeCamera(const Camera& camera);

    // Interface drawing, run after the cameras: each fills the frame's interface list.
    static int AddInterfaceDrawer(std::function<void(UiDrawList&)> drawer);
    static void RemoveInterfaceDrawer(int id);

    static long long frameCount();
};

}  // namespace engine
