#pragma once
// Drawing a frame: every live camera (lowest depth first) with the world renderers it sees, then the
// UI canvases. The app installs it once after opening the display (engine/Display.h):
//
//   engine::Display::OpenWindow(settings);      // or OpenHeadless(1920, 1080)
//   engine::Renderer::Install();                // a Render-stage hook of engine::Loop
//   engine::Renderer::CaptureAt("shot.png", 3.0);   // --screenshot shot.png --screenshot-at 3
//
// Each frame the hook lets renderers record per-frame state (trails), then, in a window, draws and
// presents. Headless, it draws only a frame that is captured. Captures are PNG files.

#include <string>

#include "engine/core/Result.h"

namespace engine {

struct ImageRGBA;

class Renderer {
  public:
    static void Install();  // idempotent; Loop::Reset() removes it (Install again after)
    static void Uninstall();

    // Draws the current state now and writes it to `path`. Fails (and writes nothing) when no display
    // is open or the file cannot be written.
    static Result<> CaptureFrame(const std::string& path);
    // Captures, once, the first frame whose unscaled time is at least `unscaledSeconds`.
    static void CaptureAt(std::string path, double unscaledSeconds);
    // Whether a scheduled capture has been taken, and whether writing it worked.
    static bool CaptureTaken();
    static bool CaptureSucceeded();
    // The owner of a headless display promises to draw nothing but a capture scheduled with CaptureAt
    // (no CaptureFrame, no DrawFrame) until the display closes. Until that capture (or for good, with
    // none), per-frame work that only feeds drawing is skipped: particles and trails.
    static void DrawOnlyScheduledCaptures();
    // True while that promise holds and no capture is pending: no frame will be drawn any more.
    static bool NothingWillBeDrawn();

    // Draws the frame into the back buffer (no present).
    static void DrawFrame();
    // Draws the current state now and reads the pixels back (fails when no display is open).
    static Result<> ReadFrame(ImageRGBA& out);

    struct Stats {
        int drawCalls = 0;
        int triangles = 0;
    };
    static Stats LastFrameStats();
};

}  // namespace engine
